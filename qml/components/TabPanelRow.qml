import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// One row of the tab bar: the tab's icon, text and counter, coloured by
// its state; hovering and clicks go back to the panel's model.
Rectangle {
    id: row

    readonly property int counter: model.counter
    readonly property bool elementEnabled: model.enabled
    readonly property bool elementVisible: model.visible
    property bool expanded: false
    readonly property string iconName: model.iconName
    required property int index
    required property var model
    // The bar that hosts the row, a TabPanel (untyped: the bar's own
    // document names this one).
    required property var panel
    property bool pointerOver: false
    readonly property string text: model.text
    readonly property string toolTip: model.toolTip
    readonly property bool toolTipVisible: model.toolTipVisible

    color: (rowArea.pressed || ListView.isCurrentItem) && elementEnabled ? "#0D98DA" : pointerOver ? "#47569F" : panel.color
    height: elementVisible ? 40 : 0
    visible: elementVisible

    MouseArea {
        id: rowArea
        anchors.fill: parent
        hoverEnabled: true

        onClicked: row.panel.activate(row.index)
        onContainsMouseChanged: {
            row.pointerOver = containsMouse;
            row.panel.setHovered(containsMouse);
            if (row.elementVisible)
                row.panel.tabsModel.hover(row.index, containsMouse);
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        T.ToolButton {
            id: iconButton
            Layout.preferredWidth: 20
            enabled: row.elementEnabled
            icon.color: enabled ? "#FEFEFE" : "grey"
            icon.name: row.iconName !== "" ? row.iconName : "next"
            icon.width: 20
            padding: 0

            background: Rectangle {
                color: row.color
            }

            onClicked: row.panel.activate(row.index)

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                color: "lightgreen"
                height: 6
                radius: 3
                visible: row.counter !== 0
                width: 6
            }
        }
        Text {
            Layout.fillHeight: true
            Layout.fillWidth: true
            color: "#FEFEFE"
            fontSizeMode: Text.VerticalFit
            opacity: row.elementEnabled ? 1.0 : 0.3
            text: row.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            visible: row.pointerOver || row.expanded
            wrapMode: row.expanded ? Text.WordWrap : Text.NoWrap
        }
        Rectangle {
            Layout.maximumHeight: 26
            Layout.minimumWidth: 26
            Layout.preferredHeight: 26
            Layout.preferredWidth: counterText.implicitWidth + 16
            color: "#E7F5FB"
            radius: height / 2
            visible: row.expanded && row.counter !== 0

            Text {
                id: counterText
                anchors.centerIn: parent
                font.bold: true
                font.pixelSize: 12
                text: row.counter
                textFormat: Text.PlainText
            }
        }
    }
    ToolTip {
        delay: 2000
        text: row.toolTip
        visible: row.toolTipVisible && row.toolTip !== ""
    }
}
