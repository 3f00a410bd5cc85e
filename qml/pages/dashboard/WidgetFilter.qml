import QtQuick
import QtQuick.Controls as T
import ferrow.enums
import ferrow.models

// One filter of a widget's header. A switch shows its choices in a row,
// " / " between them, the current one bright; a click moves to the next
// one and writes true into the widget's property while the first is
// current. A drop-down writes the chosen item's value and shows the item
// whose value the property holds. Only the control of the filter's type is
// made.
Item {
    id: filter

    required property QtObject filterModel
    required property string filterProperty
    required property int type
    property WidgetModel widgetModel

    implicitHeight: control.implicitHeight
    implicitWidth: control.implicitWidth

    Loader {
        id: control
        sourceComponent: filter.type === WidgetFilterType.Switch ? switchComponent : filter.type === WidgetFilterType.ComboBox ? comboComponent : null
    }
    // The controls reach the filter by its id.
    // qmllint disable unqualified
    Component {
        id: switchComponent
        Item {
            id: switchRow

            // The choice shown as current.
            property int current: 0

            implicitHeight: choiceRow.implicitHeight
            implicitWidth: choiceRow.implicitWidth
            objectName: "switchFilter"

            Row {
                id: choiceRow
                Repeater {
                    id: choices
                    model: filter.filterModel

                    delegate: Text {
                        id: choice

                        required property int index
                        required property var model

                        color: index === switchRow.current ? "#1e88e5" : "#b0b6bb"
                        font.bold: index === switchRow.current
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
    }
    Component {
        id: comboComponent
        T.ComboBox {
            id: combo
            function sync() {
                if (filter.widgetModel)
                    currentIndex = indexOfValue(filter.widgetModel[filter.filterProperty]);
            }

            implicitHeight: 20
            implicitWidth: 100
            model: filter.filterModel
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
            onActivated: filter.widgetModel[filter.filterProperty] = currentValue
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

                target: filter.widgetModel
            }
        }
    }
    // qmllint enable unqualified
}
