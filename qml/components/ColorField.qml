import QtQuick
import ferrow.utils

// A colour swatch (group colours, highlight rules): shows the colour held
// as text, grey for none, and reports clicks; the caller picks the colour.
Item {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property string color: ""
    readonly property alias hovered: mouseArea.containsMouse
    property string toolTipText: ""

    signal clicked

    implicitHeight: 30

    onColorChanged: mirror.write(color)

    Rectangle {
        id: swatch
        anchors.fill: parent
        border.color: "#aab2bd"
        border.width: 1
        color: root.color === "" ? "#aab2bd" : root.color
        objectName: "swatch"
        opacity: root.enabled ? 1 : 0.5
        radius: height / 6

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true

            onClicked: root.clicked()
        }
    }
    ToolTip {
        delay: Timing.ms(500)
        objectName: "colorToolTip"
        text: root.toolTipText
        visible: mouseArea.containsMouse && root.toolTipText !== ""
        width: Math.min(naturalWidth, 350) + 20
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return value === undefined || value === null ? "" : String(value);
        }

        target: root
        property: "color"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
