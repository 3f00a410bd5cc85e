import QtQuick
import ferrow.models

// A switch of a widget's header: its choices in a row, " / " between them,
// the current one bright. A click moves to the next one and writes true
// into the widget's property while the first is current.
Item {
    id: switchRow

    // The choice shown as current.
    property int current: 0
    required property QtObject filterModel
    required property string filterProperty
    property WidgetModel widgetModel

    implicitHeight: choiceRow.implicitHeight
    implicitWidth: choiceRow.implicitWidth
    objectName: "switchFilter"

    Row {
        id: choiceRow
        Repeater {
            id: choices
            model: switchRow.filterModel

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
    // An area, not a hover handler, for the pointing cursor: a hover
    // handler would have the window hand it the pointer at every frame.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        objectName: "switchArea"

        onClicked: {
            if (choices.count === 0)
                return;
            switchRow.current = (switchRow.current + 1) % choices.count;
            switchRow.widgetModel[switchRow.filterProperty] = switchRow.current === 0;
        }
    }
}
