import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// One contact person of an insurance claim, edited in the claim's contacts
// pop-up: name, title, phone (with an extension), fax, e-mail and a comment.
EditPage {
    id: page

    readonly property alias form: form

    implicitHeight: form.implicitHeight

    GridLayout {
        id: form

        readonly property alias emailField: emailField
        readonly property alias faxField: faxField
        readonly property alias nameField: nameField
        readonly property alias phoneField: phoneField

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Name*")
        }
        TextField {
            id: nameField
            Layout.fillWidth: true
            bindingProperty: "name"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "nameField"
        }
        Label {
            text: qsTr("Title")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "title"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "titleField"
        }
        Label {
            text: qsTr("Phone")
        }
        PhoneNumberField {
            id: phoneField
            Layout.fillWidth: true
            bindingProperty: "phone"
            bindingTarget: page.editModel
            extentionEnabled: true
            maximumLength: 50
            objectName: "phoneField"
        }
        Label {
            text: qsTr("Fax")
        }
        PhoneNumberField {
            id: faxField
            Layout.fillWidth: true
            bindingProperty: "fax"
            bindingTarget: page.editModel
            maximumLength: 50
            objectName: "faxField"
        }
        Label {
            text: qsTr("Email")
        }
        TextField {
            id: emailField
            Layout.fillWidth: true
            bindingProperty: "email"
            bindingTarget: page.editModel
            maximumLength: 100
            noUpper: true
            objectName: "emailField"

            validator: EmailValidator {
            }
        }
        Label {
            text: qsTr("Comments")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "comments"
            bindingTarget: page.editModel
            maximumLength: 255
            objectName: "commentsField"
        }
    }
}
