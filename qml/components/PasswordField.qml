import QtQuick
import QtQuick.Controls as T

// A masked single-line input with an eye button that shows or hides what
// was typed. Blanks can be neither typed nor pasted.
Item {
    id: root

    property alias text: textField.text
    property alias isReadOnly: textField.isReadOnly
    property alias readOnly: textField.readOnly
    property alias mandatory: textField.mandatory
    property alias maximumLength: textField.maximumLength
    property alias highlightMandatory: textField.highlightMandatory
    property alias validator: textField.validator
    readonly property alias acceptableInput: textField.acceptableInput
    readonly property alias textActiveFocus: textField.activeFocus
    property alias bindingTarget: textField.bindingTarget
    property alias bindingProperty: textField.bindingProperty

    signal editingFinished

    implicitWidth: textField.implicitWidth
    implicitHeight: textField.implicitHeight
    onFocusChanged: {
        if (focus)
            textField.forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        TextField {
            id: textField

            objectName: "textField"
            anchors.fill: parent
            echoMode: TextInput.Password
            noUpper: true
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

            objectName: "bView"
            anchors.right: parent.right
            width: height
            height: textField.height
            visible: root.enabled && textField.text !== ""
            focusPolicy: Qt.NoFocus
            onClicked: textField.echoMode = textField.echoMode === TextInput.Normal ? TextInput.Password : TextInput.Normal

            contentItem: Image {
                source: "qrc:/images/view.png"
                fillMode: Image.Pad
            }
        }
    }
}
