import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine

// The multi-line text input: wraps at words (or anywhere for a word longer
// than the line), keeps at most maximumLength characters, shows the missing
// look when mandatory and empty after the first finished edit, offers the
// edit menu on a right press and mirrors a model property both ways.
T.TextArea {
    id: root

    property bool mandatory: false
    property bool highlightMandatory: false
    property bool isReadOnly: false
    // -1: no limit.
    property int maximumLength: -1
    property QtObject bindingTarget: null
    property string bindingProperty: ""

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
    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
    verticalAlignment: TextEdit.AlignTop

    onTextChanged: {
        if (!enforceMaximumLength())
            mirror.write(text);
    }
    onMaximumLengthChanged: enforceMaximumLength()
    onEditingFinished: {
        if (mandatory)
            highlightMandatory = true;
    }
    Component.onCompleted: {
        const keptPath = Imagine.path;
        Imagine.path = Qt.binding(() => highlightMandatory && mandatory && text === "" ? "qrc:/imagine-assets-mandatory" : keptPath);
    }

    TextMenuArea {
        target: root
    }

    TwoWayBinding {
        id: mirror

        control: root
        controlProperty: "text"
        target: root.bindingTarget
        targetProperty: root.bindingProperty

        function read(value) {
            return value === undefined || value === null ? "" : String(value);
        }
    }
}
