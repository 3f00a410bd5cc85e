import QtQuick
import QtQuick.Controls as T

// A masked single-line input with an eye button that shows or hides what
// was typed. Blanks can be neither typed nor pasted.
Item {
    id: root

    readonly property alias acceptableInput: textField.acceptableInput
    property alias bindingProperty: textField.bindingProperty
    property alias bindingTarget: textField.bindingTarget
    property alias highlightMandatory: textField.highlightMandatory
    property alias isReadOnly: textField.isReadOnly
    property alias mandatory: textField.mandatory
    property alias maximumLength: textField.maximumLength
    property alias readOnly: textField.readOnly
    property alias text: textField.text
    readonly property alias textActiveFocus: textField.activeFocus
    property alias validator: textField.validator

    signal editingFinished

    implicitHeight: textField.implicitHeight
    implicitWidth: textField.implicitWidth

    onFocusChanged: {
        if (focus)
            textField.forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        TextField {
            id: textField
            anchors.fill: parent
            echoMode: TextInput.Password
            noUpper: true
            objectName: "textField"
            rightPadding: eyeButton.width

            validator: RegularExpressionValidator {
                regularExpression: /\S*$/
            }

            onEditingFinished: root.editingFinished()
            // A cleared field hides the next text again.
            onTextChanged: {
                if (text === "")
                    echoMode = TextInput.Password;
            }
        }
        T.AbstractButton {
            id: eyeButton
            anchors.right: parent.right
            focusPolicy: Qt.NoFocus
            height: textField.height
            objectName: "bView"
            visible: root.enabled && textField.text !== ""
            width: height

            contentItem: Image {
                fillMode: Image.Pad
                source: "qrc:/images/view.png"
            }

            onClicked: textField.echoMode = textField.echoMode === TextInput.Normal ? TextInput.Password : TextInput.Normal
        }
    }
}
