import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// The General tab of a customer: profile and address, registration numbers
// with the MC look-up, sales people and groups, billing address and
// preferences, credit, and comments. Rows follow the tenant's field
// settings; the billing rows mirror the main ones until billing
// information is switched on.
ColumnLayout {
    id: root

    readonly property alias address: address
    readonly property alias billing: billing
    readonly property alias billingTypeField: billingTypeField
    readonly property alias blacklistedBox: blacklistedBox
    readonly property alias companyNameField: companyNameField
    readonly property alias creditLimitField: creditLimitField
    required property var editModel
    readonly property var fields: editModel.fieldsModel
    readonly property int labelWidth: 120
    readonly property alias legalNameField: legalNameField
    readonly property alias mailOnlyBox: mailOnlyBox
    readonly property alias mcButton: mcButton
    readonly property alias mcField: mcField
    // The look-ups by name and MC number follow the setting as it was when
    // the window opened (the model reads it once).
    readonly property bool parseEnabled: editModel.mcButtonVisible
    readonly property alias wexField: wexField

    // A search button beside an address: the main one or the billing one.
    signal locationSearch(bool isBilling)

    function needed(key) {
        return fields !== null && fields.isRequired(key);
    }

    // Whether a key of the field settings shows its row or makes it mandatory.
    function shown(key) {
        return fields === null || fields.isVisible(key);
    }
    function star(text, key) {
        return needed(key) ? text + "*" : text;
    }
    // Suggestions are asked only while the form is idle and the look-up is on.
    function suggest(list, text) {
        if (!editModel.loading && !editModel.isMcChecking && parseEnabled)
            list.fillSuggestion(text);
    }

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "idField"
            text: root.editModel.itemId
        }
        CheckBox {
            Layout.preferredHeight: 30
            bindingProperty: "active"
            bindingTarget: root.editModel
            objectName: "activeBox"
            text: qsTr("Active")
            toolTipText: qsTr("Activate/Deactivate Customer")
        }
        CheckBox {
            id: blacklistedBox
            Layout.preferredHeight: 30
            bindingProperty: "blacklisted"
            bindingTarget: root.editModel
            objectName: "blacklistedBox"
            showFullToolTip: true
            text: qsTr("Blacklisted")
            toolTipText: qsTr("Users won't be able to dispatch orders with added customers")
            visible: Rights.hasRight(Rights.CustomerBlacklist)
        }
        CheckBox {
            id: mailOnlyBox
            Layout.preferredHeight: 30
            bindingProperty: "mailOnly"
            bindingTarget: root.editModel
            enabled: root.editModel.billingType === 2
            objectName: "mailOnlyBox"
            showFullToolTip: true
            text: qsTr("Mail Only")
            toolTipText: qsTr("Billing documents won't be sent to the Customer via Billing Email, available only for Direct Billing Type")
        }
        CheckBox {
            Layout.preferredHeight: 30
            bindingProperty: "fourkitesUpdates"
            bindingTarget: root.editModel
            objectName: "fourkitesBox"
            showFullToolTip: true
            text: qsTr("Fourkites Updates")
            toolTipText: qsTr("When active dispatch data and Truck's location of orders for this customers will be updated on Fourkites")
            visible: root.editModel.fourkitesUpdatesVisible
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            T.GroupBox {
                Layout.fillWidth: true
                title: qsTr("Profile")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("Company Name"), "CompanyName")
                        toolTipText: qsTr("Customer's Company Name")
                        visible: companyNameField.visible
                    }
                    DynamicSuggestionEditField {
                        id: companyNameField
                        Layout.fillWidth: true
                        bindingProperty: "companyName"
                        bindingTarget: root.editModel
                        mandatory: root.needed("CompanyName")
                        maximumLength: 100
                        minSearchTextLength: 3
                        model: root.editModel.nameSuggestionModel
                        objectName: "companyNameField"
                        visible: root.shown("CompanyName")

                        onTextEdited: (text, index) => root.editModel.fillNameSuggestion(index)
                        onUpdateSuggestion: text => root.suggest(root.editModel.nameSuggestionModel, text)
                    }
                    AddressRows {
                        id: address
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        editModel: root.editModel
                        labelWidth: root.labelWidth
                        mandatory: root.needed("Address")
                        placeToolTip: qsTr("Customer's Address")
                        searchVisible: true

                        onSearchClicked: root.locationSearch(false)
                    }
                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("Email"), "Email")
                        visible: emailField.visible
                    }
                    TextField {
                        id: emailField
                        Layout.fillWidth: true
                        bindingProperty: "email"
                        bindingTarget: root.editModel
                        mandatory: root.needed("Email")
                        noUpper: true
                        objectName: "emailField"
                        visible: root.shown("Email")

                        // Up to five addresses, separated by commas.
                        // qmllint disable type
                        validator: EmailValidator {
                            count: 5
                        }
                        // qmllint enable type
                    }
                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("Phone Number"), "PhoneNumber")
                        toolTipText: qsTr("Customer's Phone number")
                        visible: phoneField.visible
                    }
                    PhoneNumberField {
                        id: phoneField
                        Layout.fillWidth: true
                        bindingProperty: "phoneNumber"
                        bindingTarget: root.editModel
                        mandatory: root.needed("PhoneNumber")
                        objectName: "phoneField"
                        visible: root.shown("PhoneNumber")
                    }
                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("Fax Number"), "FaxNumber")
                        toolTipText: qsTr("Customer's Fax number")
                        visible: faxField.visible
                    }
                    PhoneNumberField {
                        id: faxField
                        Layout.fillWidth: true
                        bindingProperty: "faxNumber"
                        bindingTarget: root.editModel
                        mandatory: root.needed("FaxNumber")
                        objectName: "faxField"
                        visible: root.shown("FaxNumber")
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
                        text: qsTr("Legal Name*")
                        toolTipText: qsTr("Customer's Legal Name")
                    }
                    DynamicSuggestionEditField {
                        id: legalNameField
                        Layout.fillWidth: true
                        bindingProperty: "name"
                        bindingTarget: root.editModel
                        mandatory: true
                        maximumLength: 100
                        minSearchTextLength: 3
                        model: root.editModel.legalNameSuggestionModel
                        objectName: "legalNameField"

                        onTextEdited: (text, index) => root.editModel.fillLegalNameSuggestion(index)
                        onUpdateSuggestion: text => root.suggest(root.editModel.legalNameSuggestionModel, text)
                    }
                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("MC Number"), "McNumber")
                        toolTipText: qsTr("Customer's MC Number")
                        visible: mcRow.visible
                    }
                    RowLayout {
                        id: mcRow
                        Layout.fillWidth: true
                        visible: root.shown("McNumber")

                        TextField {
                            id: mcField
                            Layout.fillWidth: true
                            bindingProperty: "mcNumber"
                            bindingTarget: root.editModel
                            mandatory: root.needed("McNumber")
                            objectName: "mcField"

                            validator: RegularExpressionValidator {
                                regularExpression: /[0-9]{3,8}/
                            }
                        }
                        Button {
                            id: mcButton
                            Layout.maximumWidth: 40
                            enabled: mcField.acceptableInput
                            icon.name: "search"
                            objectName: "mcButton"
                            toolTipText: qsTr("Update Customer's information by the MC number")
                            visible: root.parseEnabled && !root.editModel.isMcChecking

                            onClicked: root.editModel.checkMcNumber()
                        }
                        T.BusyIndicator {
                            Layout.maximumHeight: 30
                            Layout.maximumWidth: 40
                            objectName: "mcBusy"
                            running: root.editModel.isMcChecking
                            visible: running
                        }
                    }
                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("DOT Number"), "DotNumber")
                        toolTipText: qsTr("Customer's DOT Number")
                        visible: dotField.visible
                    }
                    TextField {
                        id: dotField
                        Layout.fillWidth: true
                        bindingProperty: "dotNumber"
                        bindingTarget: root.editModel
                        mandatory: root.needed("DotNumber")
                        objectName: "dotField"
                        visible: root.shown("DotNumber")

                        validator: RegularExpressionValidator {
                            regularExpression: /[0-9]{3,9}/
                        }
                    }
                }
            }
            T.GroupBox {
                Layout.fillWidth: true
                objectName: "groupsBox"
                title: qsTr("Groups")
                visible: usersField.visible || groupsField.visible

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("Sales Rep"), "SalesRep")
                        toolTipText: qsTr("Sales manager responsible for this customer")
                        visible: usersField.visible
                    }
                    MultiComboBox {
                        id: usersField
                        Layout.fillWidth: true
                        Layout.preferredWidth: 50
                        mandatory: root.needed("SalesRep")
                        model: root.editModel.usersModel
                        objectName: "usersField"
                        visible: root.shown("SalesRep")
                    }
                    Label {
                        Layout.preferredWidth: root.labelWidth
                        text: root.star(qsTr("Customer Groups"), "CustomerGroups")
                        toolTipText: qsTr("Add a Customer to the Group for additional sorting purposes")
                        visible: groupsField.visible
                    }
                    MultiComboBox {
                        id: groupsField
                        Layout.fillWidth: true
                        Layout.preferredWidth: 50
                        mandatory: root.needed("CustomerGroups")
                        model: root.editModel.groupsModel
                        objectName: "groupsField"
                        visible: root.shown("CustomerGroups")
                    }
                }
            }
        }
        T.GroupBox {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: qsTr("Billing & Rating")

            GridLayout {
                anchors.fill: parent
                columnSpacing: 10
                columns: 2

                CheckBox {
                    id: billingBox
                    Layout.columnSpan: 2
                    Layout.preferredHeight: 30
                    bindingProperty: "billingActive"
                    bindingTarget: root.editModel
                    objectName: "billingBox"
                    text: qsTr("Billing Information")
                    toolTipText: qsTr("Once enabled, the information added below will be used on the Invoices if different from main address")
                    visible: root.shown("BillingInformation")
                }
                CustomerBillingRows {
                    id: billing
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    editModel: root.editModel
                    labelWidth: root.labelWidth
                    visible: billingBox.visible

                    onLocationSearch: root.locationSearch(true)
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Billing Method"), "BillingMethod")
                    toolTipText: qsTr("Billing Method preferred by the Customer")
                    visible: methodField.visible
                }
                ComboBox {
                    id: methodField
                    Layout.fillWidth: true
                    bindingProperty: "billingMethod"
                    bindingTarget: root.editModel
                    mandatory: root.needed("BillingMethod")
                    model: root.editModel.billingMethodModel
                    objectName: "billingMethodField"
                    toolTipText: ["", qsTr("Prepaid Billing Method"), qsTr("Collect Billing Method"), qsTr("Cash on Delivery")][root.editModel.billingMethod] || ""
                    visible: root.shown("BillingMethod")
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Billing Type"), "BillingType")
                    visible: billingTypeField.visible
                }
                ComboBox {
                    id: billingTypeField
                    Layout.fillWidth: true
                    bindingProperty: "billingType"
                    bindingTarget: root.editModel
                    mandatory: root.needed("BillingType")
                    model: root.editModel.billingTypeModel
                    objectName: "billingTypeField"
                    toolTipText: root.editModel.billingType === 1 ? qsTr("Billing via Factoring company") : root.editModel.billingType === 2 ? qsTr("Billing directly to the Customer") : ""
                    visible: root.shown("BillingType")

                    // Only the user's own choice clears the flag: loading a
                    // Direct customer keeps its stored one.
                    onActivated: root.editModel.mailOnly = false
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Wex Capital REFNO")
                    visible: wexField.visible
                }
                TextField {
                    id: wexField
                    Layout.fillWidth: true
                    bindingProperty: "wexCapitalRefNo"
                    bindingTarget: root.editModel
                    maximumLength: 10
                    objectName: "wexField"
                    visible: root.editModel.wexCapitalVisible && root.editModel.billingType === 1
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Payment Terms"), "PaymentTerms")
                    visible: termsField.visible
                }
                ComboBox {
                    id: termsField
                    Layout.fillWidth: true
                    bindingProperty: "paymentTerms"
                    bindingTarget: root.editModel
                    mandatory: root.needed("PaymentTerms")
                    model: root.editModel.paymentTermsModel
                    objectName: "paymentTermsField"
                    visible: root.shown("PaymentTerms")
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Credit Rating"), "CreditRating")
                    toolTipText: qsTr("Credit Rating selected by user or pulled from RTS Pro integration")
                    visible: ratingField.visible
                }
                ComboBox {
                    id: ratingField
                    Layout.fillWidth: true
                    bindingProperty: "creditRating"
                    bindingTarget: root.editModel
                    mandatory: root.needed("CreditRating")
                    model: root.editModel.creditRatingModel
                    objectName: "creditRatingField"
                    visible: root.shown("CreditRating")
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Credit Check Date")
                    toolTipText: qsTr("Date of the last credit rating check")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "creditCheckDate"
                    bindingTarget: root.editModel
                    displayFormat: "M/d/yyyy"
                    objectName: "creditCheckDateField"
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Credit Limit"), "CreditLimit")
                    toolTipText: qsTr("Customer's Credit Limit set by user")
                    visible: creditLimitField.visible
                }
                MoneyField {
                    id: creditLimitField
                    Layout.fillWidth: true
                    bindingProperty: "creditLimit"
                    bindingTarget: root.editModel
                    isReadOnly: !Rights.hasRight(Rights.CustomerEditCreditLimit)
                    mandatory: root.needed("CreditLimit")
                    objectName: "creditLimitField"
                    type: MoneyValidator.Unsigned
                    visible: root.shown("CreditLimit")
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Balance"), "Balance")
                    toolTipText: qsTr("Current Balance of Orders by Order Rate")
                    visible: balanceField.visible
                }
                MoneyField {
                    id: balanceField
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.balance
                    objectName: "balanceField"
                    type: MoneyValidator.Unsigned
                    visible: root.shown("Balance")
                }
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: root.star(qsTr("Total Balance"), "TotalBalance")
                    toolTipText: qsTr("Current Balance of Orders by Order Total (includes accessorials)")
                    visible: totalBalanceField.visible
                }
                MoneyField {
                    id: totalBalanceField
                    Layout.fillWidth: true
                    isReadOnly: true
                    money: root.editModel.totalBalance
                    objectName: "totalBalanceField"
                    type: MoneyValidator.Unsigned
                    visible: root.shown("TotalBalance")
                }
            }
        }
    }
    Label {
        text: root.star(qsTr("Comments"), "Comments")
        visible: commentsField.visible
    }
    TextArea {
        id: commentsField
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 70
        bindingProperty: "comments"
        bindingTarget: root.editModel
        mandatory: root.needed("Comments")
        maximumLength: 255
        objectName: "commentsField"
        visible: root.shown("Comments")
    }
}
