import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// Where and how a customer's invoices go when they differ from its main
// address: the billing address, e-mail, phone and fax. Editable only while
// billing information is on; until then the model mirrors the main values.
GridLayout {
    id: root

    readonly property alias address: address
    required property var editModel
    readonly property alias emailField: emailField
    property int labelWidth: 110

    signal locationSearch

    columnSpacing: 10
    columns: 2
    enabled: editModel.billingActive

    AddressRows {
        id: address
        Layout.columnSpan: 2
        Layout.fillWidth: true
        editModel: root.editModel
        labelWidth: root.labelWidth
        prefix: "billing"
        searchVisible: true

        onSearchClicked: root.locationSearch()
    }
    Label {
        Layout.preferredWidth: root.labelWidth
        text: qsTr("Email")
    }
    TextField {
        id: emailField
        Layout.fillWidth: true
        bindingProperty: "billingEmail"
        bindingTarget: root.editModel
        noUpper: true
        objectName: "billingEmailField"

        // Up to five addresses, separated by commas.
        // qmllint disable type
        validator: EmailValidator {
            count: 5
        }
        // qmllint enable type
    }
    Label {
        Layout.preferredWidth: root.labelWidth
        text: qsTr("Phone Number")
    }
    PhoneNumberField {
        Layout.fillWidth: true
        bindingProperty: "billingPhoneNumber"
        bindingTarget: root.editModel
        objectName: "billingPhoneField"
    }
    Label {
        Layout.preferredWidth: root.labelWidth
        text: qsTr("Fax Number")
    }
    PhoneNumberField {
        Layout.fillWidth: true
        bindingProperty: "billingFaxNumber"
        bindingTarget: root.editModel
        objectName: "billingFaxField"
    }
}
