import QtQuick
import ferrow.models

// A switch of a widget's header: its choices in one line, " / " between
// them, the current one bright and bold. A click moves to the next one and
// writes true into the widget's property while the first is current. One
// text item for all the choices: every widget's header makes its switches
// anew with the dashboard.
Text {
    id: switchRow

    // The choice shown as current.
    property int current: 0
    // The choices' texts, read once: a widget fills its choice lists
    // before its header is made.
    readonly property var choices: filterModel ? (filterModel as ComboBoxListModel).texts() : []
    required property QtObject filterModel
    required property string filterProperty
    property WidgetModel widgetModel

    function escaped(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    objectName: "switchFilter"
    text: {
        let line = "";
        for (let i = 0; i < choices.length; ++i) {
            const shown = escaped((i > 0 ? " / " : "") + choices[i]);
            line += i === current ? "<font color=\"#1e88e5\"><b>" + shown + "</b></font>" : "<font color=\"#b0b6bb\">" + shown + "</font>";
        }
        return line;
    }
    textFormat: Text.StyledText

    // An area, not a hover handler, for the pointing cursor: a hover
    // handler would have the window hand it the pointer at every frame.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        objectName: "switchArea"

        onClicked: {
            if (switchRow.choices.length === 0)
                return;
            switchRow.current = (switchRow.current + 1) % switchRow.choices.length;
            switchRow.widgetModel[switchRow.filterProperty] = switchRow.current === 0;
        }
    }
}
