import QtQuick
import QtQuick.Controls as T
import ferrow.components

// The drop-down list of the search and suggestion fields: directly under
// its field, as wide, at most 250 high, one wrapped row per suggestion,
// the current row highlighted. A click, or Return on the current row,
// picks it; the field decides what a pick means.
Popup {
    id: popup

    // Whether the list closes once it has no rows.
    property bool closeWhenEmpty: true
    // The field the list belongs to; the list lies under it, and the field
    // takes the keyboard back when the list lets it go.
    required property Item field
    readonly property alias list: list
    property alias model: list.model
    // Rows read "id: text" (the id alone for an empty text).
    property bool showIds: false
    // How the rows draw their text: plain unless the list marks up rows
    // whose values it escaped.
    property int textFormat: Text.PlainText

    signal picked(int row, string itemId, string text, bool isValid)

    // Picks the row; nothing for a row the list does not have.
    function pick(row) {
        const item = list.itemAtIndex(row) as SuggestionRow;
        if (item)
            picked(row, item.itemId, item.text, item.isValid);
    }

    bottomPadding: 1
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
    height: Math.min(250, list.contentHeight + topPadding + bottomPadding)
    leftPadding: 0
    objectName: "suggestionPopup"
    rightPadding: 0
    topPadding: 1
    width: field.width
    y: field.height - 1

    // The rows reach the pop-up by id.
    // qmllint disable unqualified deferred-property-id
    contentItem: ListView {
        id: list
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        focus: true
        interactive: contentHeight > height
        keyNavigationEnabled: true
        objectName: "suggestionList"

        T.ScrollBar.vertical: T.ScrollBar {
        }
        delegate: SuggestionRow {
            required property var model

            isValid: model.isValid !== undefined ? model.isValid === true : true
            itemId: model.itemId !== undefined && model.itemId !== null ? String(model.itemId) : ""
            showIds: popup.showIds
            textFormat: popup.textFormat
            text: model.text !== undefined && model.text !== null ? String(model.text) : ""

            onClicked: popup.pick(index)
        }

        Keys.onEnterPressed: popup.pick(currentIndex)
        Keys.onReturnPressed: popup.pick(currentIndex)
        onActiveFocusChanged: {
            if (activeFocus)
                currentIndex = 0;
            else
                popup.field.forceActiveFocus();
        }
        onCountChanged: {
            if (count === 0 && popup.closeWhenEmpty)
                popup.close();
        }
    }

    // qmllint enable unqualified deferred-property-id
    onAboutToShow: list.currentIndex = -1
}
