import QtQuick
import QtQuick.Controls as T
import ferrow.enums
import ferrow.models

// One filter of a widget's header. A switch shows its choices in a row,
// " / " between them, the current one bright; a click moves to the next
// one and writes true into the widget's property while the first is
// current. A drop-down writes the chosen item's value and shows the item
// whose value the property holds.
Item {
    id: filter

    required property QtObject filterModel
    required property string filterProperty
    required property int type
    property WidgetModel widgetModel

    implicitHeight: type === WidgetFilterType.Switch ? switchRow.implicitHeight : combo.implicitHeight
    implicitWidth: type === WidgetFilterType.Switch ? switchRow.implicitWidth : combo.implicitWidth

    Item {
        id: switchRow

        // The choice shown as current.
        property int current: 0

        implicitHeight: choiceRow.implicitHeight
        implicitWidth: choiceRow.implicitWidth
        objectName: "switchFilter"
        visible: filter.type === WidgetFilterType.Switch

        Row {
            id: choiceRow
            Repeater {
                id: choices
                model: filter.type === WidgetFilterType.Switch ? filter.filterModel : null

                delegate: Text {
                    id: choice

                    required property int index
                    required property var model

                    // qmllint disable unqualified
                    color: index === switchRow.current ? "#1e88e5" : "#b0b6bb"
                    font.bold: index === switchRow.current
                    // qmllint enable unqualified
                    text: (index > 0 ? " / " : "") + choice.model.text
                    textFormat: Text.PlainText
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            objectName: "switchArea"

            onClicked: {
                if (choices.count === 0)
                    return;
                switchRow.current = (switchRow.current + 1) % choices.count;
                filter.widgetModel[filter.filterProperty] = switchRow.current === 0;
            }
        }
    }
    T.ComboBox {
        id: combo
        function sync() {
            if (filter.widgetModel)
                currentIndex = indexOfValue(filter.widgetModel[filter.filterProperty]);
        }

        implicitHeight: 20
        implicitWidth: 100
        padding: 0
        rightPadding: indicator ? indicator.width : 0
        model: filter.type === WidgetFilterType.ComboBox ? filter.filterModel : null
        objectName: "comboFilter"
        textRole: "text"
        valueRole: "value"
        visible: filter.type === WidgetFilterType.ComboBox

        Component.onCompleted: sync()
        onActivated: filter.widgetModel[filter.filterProperty] = currentValue
        onCountChanged: sync()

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

        MouseArea {
            acceptedButtons: Qt.NoButton
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
        }
        Connections {
            function onFilterChanged() {
                combo.sync();
            }

            target: filter.widgetModel
        }
    }
}
