import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for one line of text. OK is offered, and Return accepts, while the
// input is acceptable; accepting hands the text over when it is not empty,
// or with allowEmpty. Opening clears the field, so a caller pre-fills the
// text right after open().
T.Dialog {
    id: root

    property bool allowEmpty: false
    // Whether accepting now would hand a text over.
    readonly property bool deliverable: !readOnly && field.acceptableInput && (field.text !== "" || allowEmpty)
    property alias maximumLength: field.maximumLength
    property alias noUpper: field.noUpper
    property alias placeholderText: field.placeholderText
    property alias readOnly: field.isReadOnly
    property alias text: field.text
    property alias validator: field.validator

    signal textAccepted(string text)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: readOnly ? T.Dialog.Close : field.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Input text...")
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        field.text = "";
        field.forceActiveFocus();
    }
    onAccepted: {
        if (deliverable)
            textAccepted(field.text);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        TextField {
            id: field
            Layout.fillWidth: true
            focus: true
            objectName: "dialogText"

            onAccepted: {
                if (!root.readOnly && acceptableInput)
                    root.accept();
            }
        }
    }
}
