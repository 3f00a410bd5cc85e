import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The rows of one contact person of a customer or a carrier: the flag
// that heads the form, name, title, phone and fax, e-mail, the carrier's
// toll-free and after-hours numbers and a short comment. Phone or e-mail
// must be given; a filled one must be valid.
GridLayout {
    id: root

    // A carrier's contact: the "Primary" flag and two more numbers.
    property bool carrier: false
    required property var editModel
    readonly property alias emailField: emailField
    readonly property bool emailMandatory: emailField.text !== "" || phoneField.text === ""
    readonly property alias phoneField: phoneField
    readonly property bool phoneMandatory: phoneField.text !== "" || emailField.text === ""

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.top
    columnSpacing: 10
    columns: 2
    width: 380

    Item {
        visible: root.carrier
    }
    CheckBox {
        Layout.columnSpan: root.carrier ? 1 : 2
        Layout.preferredHeight: 30
        bindingProperty: root.carrier ? "primary" : "billing"
        bindingTarget: root.editModel
        objectName: "flagBox"
        text: root.carrier ? qsTr("Primary") : qsTr("Billing")
    }
    Label {
        text: qsTr("Name*")
    }
    TextField {
        Layout.fillWidth: true
        bindingProperty: "name"
        bindingTarget: root.editModel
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
        bindingTarget: root.editModel
        maximumLength: 100
        objectName: "titleField"
    }
    Label {
        objectName: "phoneLabel"
        text: root.phoneMandatory ? qsTr("Phone*") : qsTr("Phone")
    }
    PhoneNumberField {
        id: phoneField
        Layout.fillWidth: true
        bindingProperty: "phone"
        bindingTarget: root.editModel
        extentionEnabled: true
        mandatory: root.phoneMandatory
        maximumLength: 50
        objectName: "phoneField"
    }
    Label {
        text: qsTr("Fax")
    }
    PhoneNumberField {
        Layout.fillWidth: true
        bindingProperty: "fax"
        bindingTarget: root.editModel
        maximumLength: 50
        objectName: "faxField"
    }
    Label {
        objectName: "emailLabel"
        text: root.emailMandatory ? qsTr("Email*") : qsTr("Email")
    }
    TextField {
        id: emailField
        Layout.fillWidth: true
        bindingProperty: "email"
        bindingTarget: root.editModel
        mandatory: root.emailMandatory
        maximumLength: 100
        noUpper: true
        objectName: "emailField"

        validator: EmailValidator {
        }
    }
    Label {
        text: qsTr("Toll-Free Number")
        visible: root.carrier
    }
    PhoneNumberField {
        Layout.fillWidth: true
        bindingProperty: root.carrier ? "tollFreeNumber" : ""
        bindingTarget: root.carrier ? root.editModel : null
        maximumLength: 50
        objectName: "tollFreeField"
        visible: root.carrier
    }
    Label {
        text: qsTr("After Hours Number")
        visible: root.carrier
    }
    PhoneNumberField {
        Layout.fillWidth: true
        bindingProperty: root.carrier ? "afterHoursNumber" : ""
        bindingTarget: root.carrier ? root.editModel : null
        maximumLength: 50
        objectName: "afterHoursField"
        visible: root.carrier
    }
    Label {
        text: qsTr("Comments")
    }
    TextField {
        Layout.fillWidth: true
        bindingProperty: "comments"
        bindingTarget: root.editModel
        maximumLength: 50
        objectName: "commentsField"
    }
}
