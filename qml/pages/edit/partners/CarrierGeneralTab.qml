import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The General tab of an outside carrier: profile and address, contract and
// rating, registration numbers and the credit approval.
RowLayout {
    id: root

    readonly property alias address: address
    readonly property alias daysField: daysField
    required property var editModel
    readonly property int labelWidth: 120
    readonly property alias macropointField: macropointField
    readonly property alias nameField: nameField
    readonly property alias scacField: scacField
    readonly property alias taxField: taxField

    spacing: 10

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            Label {
                text: qsTr("ID")
            }
            TextField {
                Layout.fillWidth: true
                isReadOnly: true
                objectName: "idField"
                text: root.editModel.itemId
            }
        }
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Profile")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Name*")
                    toolTipText: qsTr("Carrier's name; can be the same as the legal name")
                }
                TextField {
                    id: nameField
                    Layout.fillWidth: true
                    bindingProperty: "name"
                    bindingTarget: root.editModel
                    mandatory: true
                    maximumLength: 100
                    objectName: "nameField"
                }
                AddressRows {
                    id: address
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    editModel: root.editModel
                    labelWidth: root.labelWidth
                    mandatory: true
                    stateWidth: 50
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Website")
                    toolTipText: qsTr("The Carrier's website")
                }
                WebUrlField {
                    Layout.fillWidth: true
                    bindingProperty: "website"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: "websiteField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("ELD Provider")
                    toolTipText: qsTr("The Carrier's ELD provider")
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: "eldProvider"
                    bindingTarget: root.editModel
                    editable: true
                    maximumLength: 20
                    model: ["", "Motive", "Samsara", "GPSTab", "TrackEnsure", "Alfa ELD", "Swift ELD"]
                    objectName: "eldProviderField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Ferrow Provider")
                    toolTipText: qsTr("The Carrier's Ferrow Provider")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "ferrowProvider"
                    bindingTarget: root.editModel
                    maximumLength: 20
                    noUpper: true
                    objectName: "ferrowProviderField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Phone Number")
                    toolTipText: qsTr("Carrier's phone number")
                }
                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "phoneNumber"
                    bindingTarget: root.editModel
                    maximumLength: 50
                    objectName: "phoneField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Fax")
                    toolTipText: qsTr("Carrier's fax number")
                }
                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "faxNumber"
                    bindingTarget: root.editModel
                    maximumLength: 50
                    objectName: "faxField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Email")
                    toolTipText: qsTr("Carrier's  email")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "email"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    noUpper: true
                    objectName: "emailField"

                    validator: EmailValidator {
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
                    bindingProperty: "macropointCarrierId"
                    bindingTarget: root.editModel
                    noUpper: true
                    objectName: "macropointField"
                    visible: root.editModel.macropointCarrierIdVisible
                }
            }
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            // The delegates reach the ids of this file.
            // qmllint disable unqualified
            Repeater {
                model: [["f1099", qsTr("1099")], ["monitor", qsTr("Monitor ins.")], ["certInsOnFile", qsTr("Cert. ins. on file")], ["active", qsTr("Active")]]

                CheckBox {
                    id: flag

                    required property var modelData

                    Layout.preferredHeight: 30
                    bindingProperty: flag.modelData[0]
                    bindingTarget: root.editModel
                    objectName: flag.modelData[0] + "Box"
                    text: flag.modelData[1]
                }
            }
            // qmllint enable unqualified
        }
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Billing & Rating")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Contract Date")
                    toolTipText: qsTr("Start date of the contract with the Carrier")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "contractDate"
                    bindingTarget: root.editModel
                    objectName: "contractDateField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Days to Pay")
                }
                TextField {
                    id: daysField
                    Layout.fillWidth: true
                    bindingProperty: "daysToPay"
                    bindingTarget: root.editModel
                    objectName: "daysToPayField"

                    validator: RegularExpressionValidator {
                        regularExpression: /0|[1-9][0-9]{0,8}/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Factoring Company")
                    toolTipText: qsTr("Factoring Company of the Carrier")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "factoringCompany"
                    bindingTarget: root.editModel
                    maximumLength: 30
                    objectName: "factoringField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Credit Check Date")
                    toolTipText: qsTr("Date the Carrier's credit was last checked")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "creditCheckDate"
                    bindingTarget: root.editModel
                    objectName: "creditCheckDateField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Safety Rating")
                    toolTipText: qsTr("Carrier's Safety Rating selected by user or pulled from Carrier 411")
                }
                ComboBox {
                    Layout.fillWidth: true
                    bindingProperty: "safetyRating"
                    bindingTarget: root.editModel
                    model: root.editModel.safetyRatingModel
                    objectName: "safetyRatingField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Safety Rating Date")
                    toolTipText: qsTr("Carrier's Safety Rating Date selected by user or pulled from Carrier 411")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "safetyRatingDate"
                    bindingTarget: root.editModel
                    objectName: "safetyRatingDateField"
                }
            }
        }
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Registration")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Legal Name")
                    toolTipText: qsTr("Carrier's Legal Name")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "legalName"
                    bindingTarget: root.editModel
                    maximumLength: 100
                    objectName: "legalNameField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("USDOT")
                    toolTipText: qsTr("Carrier's USDOT number. Up to 9 digits.")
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
                    text: qsTr("MC Number")
                    toolTipText: qsTr("Carrier's MC Number, (if Carrier 411 integration is used,  will import Carrier's data via MC# search)")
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
                    text: qsTr("SCAC")
                    toolTipText: qsTr("Carrier's Standard Carrier Alpha Code")
                }
                TextField {
                    id: scacField
                    Layout.fillWidth: true
                    bindingProperty: "scac"
                    bindingTarget: root.editModel
                    noUpper: false
                    objectName: "scacField"
                    placeholderText: "XXXX"

                    validator: RegularExpressionValidator {
                        regularExpression: /[a-zA-Z]{3,4}/
                    }
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Tax ID")
                }
                TextField {
                    id: taxField

                    // The text's length after the last change.
                    property int direction: 0

                    // A stored number takes its hyphen once it is shown, not
                    // while the model's value is being handed to the field.
                    function hyphenate() {
                        if (text.length === 2)
                            text += "-";
                    }

                    Layout.fillWidth: true
                    bindingProperty: "taxId"
                    bindingTarget: root.editModel
                    maximumLength: 10
                    objectName: "taxField"
                    placeholderText: "XX-XXXXXXX"

                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9]{2}-[0-9]{7}/
                    }

                    onTextChanged: {
                        const grew = text.length > direction;
                        direction = text.length;
                        if (!grew || text.length !== 2)
                            return;
                        if (activeFocus)
                            hyphenate();
                        else
                            Qt.callLater(hyphenate);
                    }
                }
            }
        }
        CheckBox {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            bindingProperty: "creditApproved"
            bindingTarget: root.editModel
            objectName: "creditApprovedBox"
            text: qsTr("Credit approved")
        }
    }
}
