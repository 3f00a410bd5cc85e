import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine

// The multi-line text input: wraps at words (or anywhere for a word longer
// than the line), keeps at most maximumLength characters, shows the missing
// look when mandatory and empty after the first finished edit, offers the
// edit menu on a right press and mirrors a model property both ways.
T.TextArea {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property bool highlightMandatory: false
    property bool isReadOnly: false
    property bool mandatory: false
    // -1: no limit.
    property int maximumLength: -1

    // Emitted when the edit menu has changed the text.
    signal textEdited

    // A text over the limit loses the characters just typed or pasted before
    // the cursor, never the user's earlier text further on; a text that
    // arrives with the cursor at its start (from the model) is cut at its end.
    function enforceMaximumLength() {
        const excess = text.length - maximumLength;
        if (maximumLength < 0 || excess <= 0)
            return false;
        const cursor = cursorPosition;
        if (cursor >= excess && cursor < text.length) {
            text = text.substring(0, cursor - excess) + text.substring(cursor);
            cursorPosition = cursor - excess;
        } else {
            text = text.substring(0, maximumLength);
            cursorPosition = text.length;
        }
        return true;
    }

    readOnly: isReadOnly
    selectByMouse: true
    verticalAlignment: TextEdit.AlignTop
    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere

    Component.onCompleted: {
        const keptPath = Imagine.path;
        Imagine.path = Qt.binding(() => highlightMandatory && mandatory && text === "" ? "qrc:/imagine-assets-mandatory" : keptPath);
    }
    onEditingFinished: {
        if (mandatory)
            highlightMandatory = true;
    }
    onMaximumLengthChanged: enforceMaximumLength()
    onTextChanged: {
        if (!enforceMaximumLength())
            mirror.write(text);
    }

    TextMenuArea {
        target: root
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return value === undefined || value === null ? "" : String(value);
        }

        target: root
        property: "text"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
