import QtQuick
import QtQuick.Controls as T
import ferrow.models

// A drop-down of a widget's header: it writes the chosen item's value into
// the widget's property and shows the item whose value the property holds.
T.ComboBox {
    id: combo

    required property QtObject filterModel
    required property string filterProperty
    property WidgetModel widgetModel

    function sync() {
        if (combo.widgetModel)
            currentIndex = indexOfValue(combo.widgetModel[combo.filterProperty]);
    }

    implicitHeight: 20
    implicitWidth: 100
    model: combo.filterModel
    objectName: "comboFilter"
    padding: 0
    rightPadding: indicator ? indicator.width : 0
    textRole: "text"
    valueRole: "value"

    // A plain white box with the chosen period at its right and the
    // arrow, turned while the list is open.
    background: Rectangle {
        color: "white"
    }
    contentItem: Text {
        color: "#333333"
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
        rightPadding: 10
        text: combo.displayText
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }
    indicator: Image {
        rotation: combo.down ? 180 : 0
        source: "qrc:/images/arrow.png"
        x: combo.width - width
        y: combo.topPadding + (combo.availableHeight - height) / 2
    }

    Component.onCompleted: sync()
    onActivated: combo.widgetModel[combo.filterProperty] = currentValue
    onCountChanged: sync()

    MouseArea {
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
    }
    Connections {
        function onFilterChanged() {
            combo.sync();
        }

        target: combo.widgetModel
    }
}
