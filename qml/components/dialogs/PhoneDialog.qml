import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for a phone number and hands it over in E.164 form. Opening clears
// the field; OK is offered once the text is a valid number.
T.Dialog {
    id: root

    property bool acceptable: false

    signal phoneAccepted(string text)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: acceptable ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        field.text = "";
        field.highlightMandatory = false;
        acceptable = false;
        field.forceActiveFocus();
    }
    onAccepted: {
        if (field.text !== "" && field.acceptableInput)
            phoneAccepted(field.formatE164());
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        PhoneNumberField {
            id: field
            Layout.fillWidth: true
            focus: true
            objectName: "dialogPhone"

            onAccepted: {
                if (text !== "" && acceptableInput)
                    root.accept();
            }
            onTextChanged: root.acceptable = text !== "" && acceptableInput
        }
    }
}
