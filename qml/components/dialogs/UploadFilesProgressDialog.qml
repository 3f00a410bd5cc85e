import QtQuick
import QtQuick.Controls as T

// How many of the dropped files are done. The owner sets `to` to the number
// of files, resets and opens the dialog when a drop starts, adds to `value`
// for every file added or refused and collects the refusals in `errors`. The
// dialog closes itself when all are done and hands the texts to finish().
// Closing it early stops nothing: it keeps counting while closed.
ProgressDialog {
    id: root

    // Error texts of the current drop.
    property var errors: []

    signal finish(var errors)

    function updateMessage() {
        const shown = root.value === 0 && root.to > 0 ? 1 : root.value;
        root.messageText = "<b>" + qsTr("Uploading files %1 out of %2").arg(shown).arg(root.to) + "</b><br><br>" + qsTr("The upload will continue in the background") + "<br>" + qsTr("if this window is closed");
    }

    height: 170
    standardButtons: T.Dialog.Close
    title: qsTr("Processing files")

    onAboutToShow: updateMessage()
    onValueChanged: {
        if (root.value === 0)
            return;
        updateMessage();
        if (root.value === root.to) {
            const collected = root.errors;
            root.close();
            root.finish(collected);
            root.errors = [];
        }
    }
}
