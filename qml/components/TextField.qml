import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine
import ferrow.items
import ferrow.utils

// The single-line text input of every form. Turns typed text to upper case
// unless the company asks otherwise, never holds a line break, marks itself
// as missing or invalid once the user has been through it, offers the edit
// menu on a right press, shows a hover tool tip and mirrors a property of a
// model object both ways (bindingTarget, bindingProperty).
T.TextField {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property color defaultPlaceholderTextColor
    property bool highlightMandatory: false
    property bool isReadOnly: false
    property bool mandatory: false

    // Whether the field is drawn as missing or invalid: blank means nothing
    // but white space and "$" (the lone currency sign of a money field).
    readonly property bool marked: {
        if (!modelValidationPassed)
            return true;
        if (!highlightMandatory)
            return false;
        const blank = text.replace(/[\s$]/g, "") === "";
        return (mandatory && (blank || !acceptableInput)) || (validator !== null && !blank && !acceptableInput);
    }
    // The property of the field that bindingTarget's property mirrors: the
    // text, or a value a special field keeps (its amount, its number).
    property string mirroredProperty: "text"
    property bool modelValidationPassed: true
    property bool modifiedOnReadOnly: false
    property bool noSpace: false
    // Read once, when the field is made: a later change of the company
    // preference affects only fields made after it.
    property bool noUpper: Config.getValue(Config.UppercaseFields) === "0"
    property bool showFullToolTip: false
    property string toolTipText: ""
    property bool trim: false

    // Integer and decimal validators, of Qt Quick or of the program, all
    // have a range.
    function hasNumberValidator() {
        return validator !== null && ("bottom" in validator) && ("top" in validator);
    }
    function markVisited() {
        if ((mandatory || validator !== null) && !highlightMandatory)
            highlightMandatory = true;
    }

    // Turns the model's value into the mirrored property's.
    function readMirrored(value) {
        return value === undefined || value === null ? "" : singleLine(String(value));
    }

    // A line break (a pasted or loaded second line) becomes a blank, so
    // that the words on either side stay apart; none at either end.
    function singleLine(value) {
        if (!/[\r\n]/.test(value))
            return value;
        return value.replace(/^[ \t]*[\r\n][\s]*|[\s]*[\r\n][ \t]*$/g, "").replace(/[ \t]*[\r\n]+[ \t]*/g, " ");
    }
    // Replaces the text, keeping the cursor after the same characters.
    function rewrite(transform) {
        const cursor = cursorPosition;
        const rewritten = transform(text);
        if (rewritten === text)
            return;
        const newCursor = transform(text.substring(0, cursor)).length;
        text = rewritten;
        cursorPosition = Math.min(newCursor, text.length);
    }
    function typedForm(value) {
        let result = noUpper ? value : value.toUpperCase();
        return noSpace ? result.replace(/\s/g, "") : result;
    }

    // The text as typing leaves it: upper case unless noUpper, no white
    // space with noSpace.
    // Hands the model its value as the field shows it, while it still holds
    // that value with its line breaks.
    function writeCleaned() {
        if (mirror.active && singleLine(readMirrored(bindingTarget[bindingProperty])) === text)
            mirror.write(text);
    }
    // Hands the mirrored property's new value to the model, once the field
    // is set up.
    function writeMirrored(value) {
        if (setup.complete)
            mirror.write(value);
    }

    autoScroll: false
    readOnly: isReadOnly
    selectByMouse: true

    Component.onCompleted: {
        setup.complete = true;
        // A text cleaned while the field was made goes back to the model.
        if (mirroredProperty === "text" && text !== "")
            mirror.write(text);
        defaultPlaceholderTextColor = placeholderTextColor;
        if (!enabled)
            placeholderTextColor = "transparent";
        const keptPath = Imagine.path;
        Imagine.path = Qt.binding(() => marked ? "qrc:/imagine-assets-mandatory" : keptPath);
    }

    // Pasting by the keyboard counts as typing, where typing can change
    // the text: a read-only field keeps its text and tells nobody of an edit.
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Paste)) {
            event.accepted = true;
            if (readOnly)
                return;
            paste();
            textEdited();
        }
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            markVisited();
    }
    onCursorVisibleChanged: autoScroll = true
    onEditingFinished: {
        markVisited();
        // A read-only field shows its value as it is.
        if (readOnly)
            return;
        if (text === "" && hasNumberValidator())
            text = "0";
        if (trim)
            text = text.trim();
    }
    onEnabledChanged: {
        // Until the field is made, the style's colour is not kept yet: its
        // completion hides the hint of a field made disabled.
        if (setup.complete && placeholderText !== "")
            placeholderTextColor = enabled ? defaultPlaceholderTextColor : "transparent";
    }
    onTextChanged: {
        if (/[\r\n]/.test(text)) {
            rewrite(singleLine);
            return;
        }
        // The model's value wins over the text the field starts with. A
        // read-only field only shows it: the model keeps what it holds.
        if (mirroredProperty !== "text" || !setup.complete || readOnly)
            return;
        // The model's own value with its line breaks made blanks goes back
        // once the model has handed it over, not while it does.
        const held = mirror.active ? bindingTarget[bindingProperty] : undefined;
        if (typeof held === "string" && held !== text && singleLine(held) === text)
            Qt.callLater(writeCleaned);
        else
            mirror.write(text);
    }
    onTextEdited: {
        if (!readOnly)
            rewrite(typedForm);
    }

    QtObject {
        id: setup

        property bool complete: false
    }
    TextMenuArea {
        target: root
    }
    ToolTipHost {
        control: root
        showOnFullWidth: root.showFullToolTip
        shown: root.hovered
        text: root.toolTipText
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return root.readMirrored(value);
        }

        target: root
        property: root.mirroredProperty
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
