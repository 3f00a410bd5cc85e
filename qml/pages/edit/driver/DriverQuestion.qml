import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A modal question of the driver page, centred on the window at whole
// pixels. It opens with the focus on its dismissing button and reports one
// answer when it closes: the button pressed, or `dismissButton` when it was
// closed by Escape or a press outside.
T.Dialog {
    id: dialog

    readonly property alias buttonBox: box
    property int buttons: T.Dialog.Yes | T.Dialog.No
    property int dismissButton: T.Dialog.No
    // The question, wrapped and centred.
    property alias text: label.text
    property alias textFormat: label.textFormat

    // The button that answered.
    signal answered(int button)

    function buttonOf(item) {
        for (const kind of [T.Dialog.Ok, T.Dialog.Cancel, T.Dialog.Yes, T.Dialog.No]) {
            if (box.standardButton(kind) === item)
                return kind;
        }
        return dismissButton;
    }

    modal: true
    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    footer: T.DialogButtonBox {
        id: box

        property int pressed: 0

        standardButtons: dialog.buttons

        onClicked: button => pressed = dialog.buttonOf(button)
    }

    onAboutToShow: box.pressed = 0
    onClosed: answered(box.pressed !== 0 ? box.pressed : dismissButton)
    onOpened: {
        const button = box.standardButton(dismissButton);
        if (button)
            button.forceActiveFocus();
    }

    Label {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
