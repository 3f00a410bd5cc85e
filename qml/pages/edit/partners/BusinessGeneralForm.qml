import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The General tab of an invoicing company or a vendor: profile and address,
// registration numbers, the bank data of NACHA payment files and a
// comment. A vendor has a type, a vendor name and the 1099 flag, and no
// company name, USDOT PIN or Macropoint id.
ColumnLayout {
    id: root

    readonly property alias address: address
    required property var editModel
    readonly property int labelWidth: 130
    readonly property alias taxField: taxField
    property bool vendor: false

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 198
            isReadOnly: true
            objectName: "idField"
            text: root.editModel.itemId
        }
        CheckBox {
            Layout.preferredHeight: 30
            bindingProperty: root.vendor ? "f1099" : ""
            bindingTarget: root.vendor ? root.editModel : null
            objectName: "f1099Box"
            text: qsTr("1099")
            visible: root.vendor
        }
        CheckBox {
            Layout.preferredHeight: 30
            bindingProperty: "active"
            bindingTarget: root.editModel
            objectName: "activeBox"
            text: qsTr("Active")
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        T.GroupBox {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: qsTr("Profile")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Vendor Type")
                    toolTipText: qsTr("Driver as company's contractor")
                    visible: root.vendor
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: root.vendor ? "type" : ""
                    bindingTarget: root.vendor ? root.editModel : null
                    model: root.vendor ? root.editModel.typeModel : null
                    objectName: "typeField"
                    visible: root.vendor
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Business Type")
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: "businessType"
                    bindingTarget: root.editModel
                    model: root.editModel.businessTypeModel
                    objectName: "businessTypeField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.vendor ? qsTr("Vendor Name") : qsTr("Company Name")
                    toolTipText: root.vendor ? qsTr("The name of Vendor's Company") : qsTr("The name of Company")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: root.vendor ? "vendorName" : "companyName"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: root.vendor ? "vendorNameField" : "companyNameField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("First Name")
                    toolTipText: qsTr("Company's contractor first name")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "firstName"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: "firstNameField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Last Name")
                    toolTipText: qsTr("Company's contractor last name")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "lastName"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: "lastNameField"
                }
                AddressRows {
                    id: address
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    cityStateSeparator: "/"
                    cityValidated: true
                    editModel: root.editModel
                    labelWidth: root.labelWidth
                    mandatory: true
                    restrictedCountry: false
                    stateWidth: 50
                    zipLength: 10
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Phone")
                }
                PhoneNumberField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 198
                    bindingProperty: "phoneNumber"
                    bindingTarget: root.editModel
                    objectName: "phoneField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Fax Number")
                }
                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "faxNumber"
                    bindingTarget: root.editModel
                    objectName: "faxField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Email")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "email"
                    bindingTarget: root.editModel
                    noUpper: true
                    objectName: "emailField"

                    validator: EmailValidator {
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("USDOT")
                    toolTipText: qsTr("Company USDOT number. Up to 9 digits.")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "usdot"
                    bindingTarget: root.editModel
                    objectName: "usdotField"

                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9]{3,9}/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("USDOT PIN")
                    toolTipText: qsTr("Company USDOT PIN in the following format: NLNNLLNL, where N=a number and L=a letter")
                    visible: !root.vendor
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: root.vendor ? "" : "usdotPin"
                    bindingTarget: root.vendor ? null : root.editModel
                    noUpper: false
                    objectName: "usdotPinField"
                    visible: !root.vendor

                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9][a-zA-Z][0-9]{2}[a-zA-Z]{2}[0-9][a-zA-Z]/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Macropoint Carrier ID")
                    visible: macropointField.visible
                }
                TextField {
                    id: macropointField
                    Layout.fillWidth: true
                    bindingProperty: root.vendor ? "" : "macropointCarrierId"
                    bindingTarget: root.vendor ? null : root.editModel
                    noUpper: true
                    objectName: "macropointField"
                    visible: !root.vendor && root.editModel.macropointCarrierIdVisible === true
                }
            }
        }
        T.GroupBox {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: qsTr("Registration")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Legal Name*")
                    toolTipText: root.vendor ? qsTr("The legal name of Vendor's Company") : qsTr("The legal name of Company")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "name"
                    bindingTarget: root.editModel
                    mandatory: true
                    maximumLength: 100
                    objectName: "legalNameField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Tax ID") + "*"
                    toolTipText: qsTr("Contractor's SSN, EIN, ITIN, ATIN or PTIN in one of the following formats: XX-XXXXXXX or XXX-XX-XXXX")
                }
                TextField {
                    id: taxField
                    Layout.fillWidth: true
                    bindingProperty: "taxID"
                    bindingTarget: root.editModel
                    mandatory: true
                    objectName: "taxField"

                    validator: RegularExpressionValidator {
                        regularExpression: /^([-]*\d[-]*){1,9}$/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("MC Number")
                    toolTipText: qsTr("Contractor's MC Number")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "mcNumber"
                    bindingTarget: root.editModel
                    objectName: "mcField"

                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9]{3,8}/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Bank Name")
                    toolTipText: qsTr("Bank Name used for NACHA file")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "bankName"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: "bankNameField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Bank Number")
                    toolTipText: qsTr("Bank Number used for NACHA file, provided by the bank")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "bankNumber"
                    bindingTarget: root.editModel
                    maximumLength: 9
                    objectName: "bankNumberField"
                    toolTipText: qsTr("IMMEDIATE DESTINATION field on the NACHA file")
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Originator Identifier")
                    toolTipText: qsTr("Originator Identifier used for NACHA file, provided by the bank")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "originatorIdentifier"
                    bindingTarget: root.editModel
                    objectName: "originatorField"
                    toolTipText: qsTr("COMPANY IDENTIFICATION field on the NACHA file")

                    validator: RegularExpressionValidator {
                        regularExpression: /\d{10}$/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Account Number")
                    toolTipText: root.vendor ? qsTr("Vendor's Account Number used for NACHA file") : qsTr("Account Number used for NACHA file")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "accountNumber"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: "accountField"

                    validator: RegularExpressionValidator {
                        regularExpression: /([A-Za-z0-9] ?){1,34}$/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Routing")
                    toolTipText: qsTr("Bank Routing Number used for NACHA file, provided by the bank")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "routing"
                    bindingTarget: root.editModel
                    objectName: "routingField"

                    validator: RegularExpressionValidator {
                        regularExpression: /\d{9}$/
                    }
                }
            }
        }
    }
    Label {
        text: qsTr("Comment")
    }
    TextArea {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: root.vendor ? 30 : 70
        bindingProperty: "comments"
        bindingTarget: root.editModel
        maximumLength: 255
        objectName: "commentsField"
    }
}
