import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A question of a truck page with OK and Cancel, 300 by 120 in the middle
// of the window. It opens with the focus on Cancel, so that Return does not
// answer OK by surprise; Escape or a press outside answers Cancel.
T.Dialog {
    id: root

    property bool answered: false
    property alias text: label.text

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true
    height: 120
    modal: true
    parent: T.Overlay.overlay
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: answered = false
    onAccepted: answered = true
    // Closed without an answer (Escape, a press outside): Cancel.
    onClosed: unanswered.start()
    onOpened: {
        const cancel = standardButton(T.Dialog.Cancel);
        if (cancel)
            cancel.forceActiveFocus();
    }
    onRejected: answered = true

    // Runs once the dialog's own answer, if any, has been given.
    Timer {
        id: unanswered
        interval: 0

        onTriggered: {
            if (!root.answered)
                root.reject();
        }
    }
    Label {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        objectName: "questionLabel"
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
