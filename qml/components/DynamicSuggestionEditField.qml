import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// A free-text field (a business name, an address, a city) with suggestions
// from an outside search: once the text is long enough and the user
// pauses, the page is asked to refill the model; its answer drops the list
// down, and a picked row goes to the page, which fills its record from it.
// The text itself is the value.
FocusScope {
    id: root

    // With clearOnFocusChanged: asked, when the field is left without a
    // pick, whether the page can take the typed text as it stands (a ZIP
    // that one of the suggestions carries); true keeps the text.
    property var acceptTypedText: null
    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property bool clearOnFocusChanged: false
    property bool expandEnabled: true
    property bool highlightMandatory: false
    property bool mandatory: false
    readonly property bool marked: highlightMandatory && mandatory && text === ""
    property alias maximumLength: textField.maximumLength
    property int minSearchTextLength: 5
    // Rows with the roles text and isValid, and a suggestionsUpdated() signal.
    property var model: null
    property alias placeholderText: textField.placeholderText
    // A suggestion was picked since the last answer of the model.
    property bool selected: false
    // How the suggestion rows draw their text (Text.StyledText for a model
    // whose rows mark up escaped values).
    property alias suggestionTextFormat: popup.textFormat
    property alias text: textField.text
    // The inner field, for the pages and tests that reach into it.
    readonly property alias textField: textField
    property bool trim: false
    readonly property bool validInput: text !== "" && selected
    property alias validator: textField.validator

    signal editingFinished
    signal invalidSuggestionClicked
    signal popupOpened(bool opened, int newWidth, int newHeight)
    // A valid row was picked: its text and its row.
    signal textEdited(string text, int index)
    // With clearOnFocusChanged: a typed text that no suggestion took was
    // emptied when the field was left.
    signal typedTextDropped(string text)
    signal updateSuggestion(string text)

    implicitHeight: textField.implicitHeight
    implicitWidth: textField.implicitWidth

    QtObject {
        id: d

        // The field has asked for suggestions of its text at least once.
        property bool asked: false

        function pick(row, text, isValid) {
            root.selected = true;
            if (isValid) {
                root.textEdited(text, row);
                popup.close();
                searchTimer.stop();
            } else {
                root.invalidSuggestionClicked();
                popup.close();
            }
        }
    }
    Connections {
        function onSuggestionsUpdated() {
            popup.list.currentIndex = -1;
            // The answer to a text the user has typed on from since it was
            // asked for fills no list: the next pause asks for the text as
            // it stands.
            if (d.asked && searchTimer.running) {
                popup.close();
                return;
            }
            const focused = textField.activeFocus || popup.list.activeFocus;
            if (popup.list.count > 0 && root.text !== "" && !root.selected && root.text.length >= root.minSearchTextLength && focused)
                popup.open();
            else
                popup.close();
            root.selected = false;
        }

        ignoreUnknownSignals: true
        target: root.model
    }
    Timer {
        id: searchTimer
        interval: Timing.ms(500)

        onTriggered: {
            d.asked = true;
            root.updateSuggestion(root.text);
        }
    }
    TextField {
        id: textField

        // True while the Down key hands the focus to the list: the field is
        // not being left.
        property bool movingIntoList: false

        anchors.fill: parent
        bindingProperty: root.bindingProperty
        bindingTarget: root.bindingTarget
        focus: true
        modelValidationPassed: !root.marked
        readOnly: !root.expandEnabled

        Keys.onDownPressed: event => {
            if (!popup.visible) {
                event.accepted = false;
                return;
            }
            movingIntoList = true;
            popup.list.forceActiveFocus();
            movingIntoList = false;
        }
        Keys.onEscapePressed: event => {
            if (popup.visible)
                popup.close();
            else
                event.accepted = false;
        }
        onActiveFocusChanged: {
            if (activeFocus || movingIntoList)
                return;
            if (root.mandatory && !root.highlightMandatory)
                root.highlightMandatory = true;
            if (!root.validInput && !popup.list.activeFocus && root.clearOnFocusChanged) {
                const typed = text;
                if (typed !== "" && root.acceptTypedText && root.acceptTypedText(typed)) {
                    root.selected = true;
                    popup.close();
                    searchTimer.stop();
                    return;
                }
                root.invalidSuggestionClicked();
                text = "";
                if (typed !== "")
                    root.typedTextDropped(typed);
            }
        }
        onEditingFinished: {
            if (movingIntoList)
                return;
            if (!activeFocus && root.mandatory && !root.highlightMandatory)
                root.highlightMandatory = true;
            if (!popup.list.activeFocus)
                popup.close();
            if (popup.list.count === 0)
                root.editingFinished();
            if (root.trim)
                text = text.trim();
        }
        onTextEdited: {
            if (text.length < root.minSearchTextLength) {
                popup.close();
                searchTimer.stop();
                root.selected = false;
            } else {
                searchTimer.restart();
            }
        }
    }
    SuggestionPopup {
        id: popup
        closeWhenEmpty: false
        field: root
        model: root.model

        onClosed: {
            if (!root.selected)
                root.editingFinished();
            root.popupOpened(false, 0, 0);
        }
        onOpened: root.popupOpened(true, width, height + root.height)
        onPicked: (row, itemId, text, isValid) => d.pick(row, text, isValid)
    }
}
