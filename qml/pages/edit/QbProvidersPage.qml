import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import qml
import ferrow.utils

// The QuickBooks connection of one invoicing company: the edition it uses,
// the bank account and memo of its invoices, the export switches, and the
// invoice items and expense accounts for company drivers, owner-operators,
// lease-purchase drivers and staff. The accounts are the company's own; a
// QuickBooks Online company connects by signing in to QuickBooks inside the
// page, once the record is saved.
EditPage {
    id: page

    // The fourteen account choosers, in the order of the form.
    readonly property list<Item> accountFields: [driverFuelField, driverExpressField, driverTollsField, driverPaycheckField, ownerFuelField, ownerExpressField, ownerTollsField, ownerPaycheckField, leaseFuelField, leaseExpressField, leaseTollsField, leasePaycheckField, staffChargesField, staffPaycheckField]
    readonly property alias bankAccountField: bankAccountField
    readonly property alias companyField: companyField
    readonly property alias connectButton: connectButton
    readonly property alias driverGroup: driverGroup
    readonly property alias generateInvoiceBox: generateInvoiceBox
    readonly property alias invoiceItemField: invoiceItemField
    readonly property alias invoiceMemoField: invoiceMemoField
    readonly property alias invoiceMemoLabel: invoiceMemoLabel
    readonly property bool isDesktop: editModel.type === QbProviders.Desktop
    readonly property bool isOnline: editModel.type === QbProviders.Online
    readonly property alias leaseGroup: leaseGroup
    readonly property alias ownerGroup: ownerGroup
    readonly property alias rewriteExistingBox: rewriteExistingBox
    readonly property alias sandboxBox: sandboxBox
    readonly property alias signInPopup: signInPopup
    readonly property alias staffGroup: staffGroup
    readonly property alias typeBox: typeBox
    readonly property alias useCheckBox: useCheckBox

    // qmllint disable
    // The lint tool knows no unsigned type, which the user id is.
    function isServiceStaff(): bool {
        const id = Rights.userId;
        return Number(id) === 0;
    }
    // qmllint enable

    analyticsName: "QuickBooks Provider"
    implicitHeight: column.implicitHeight
    processing: editModel.processing

    // Desktop takes memos of at most 20 characters; Online keeps whatever
    // memo the record holds, unshown. Applied after the type's change has
    // settled: a shortened memo is a change of the record.
    Binding {
        delayed: true
        property: "maximumLength"
        target: invoiceMemoField
        value: page.isDesktop ? 20 : 32767
    }
    Connections {
        function onUrlAuthorized(success, url) {
            if (success)
                signInPopup.show(url);
            else
                signInPopup.close();
        }

        target: page.editModel
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Label {
                text: qsTr("Invoicing Company*")
                toolTipText: qsTr("Select the Invoicing Company you want to apply settings below on")
            }
            SearchTextField {
                id: companyField
                Layout.fillWidth: true
                bindingProperty: "companyId"
                bindingTarget: page.editModel
                field: "name"
                mandatory: true
                objectName: "companyField"
                table: "companies"
            }
        }
        T.GroupBox {
            Layout.fillWidth: true
            title: qsTr("Configuration")

            GridLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.minimumWidth: 110
                    text: qsTr("Type")
                    toolTipText: qsTr("Select the type of your QuickBooks")
                }
                ComboBox {
                    id: typeBox
                    Layout.fillWidth: true
                    bindingProperty: "type"
                    bindingTarget: page.editModel
                    model: page.editModel.typeModel
                    objectName: "typeBox"
                }
                Label {
                    text: qsTr("Bank Account")
                    toolTipText: qsTr("Add Bank's Account name from your Charts of Accounts")
                }
                TextField {
                    id: bankAccountField
                    Layout.fillWidth: true
                    bindingProperty: "bankAccount"
                    bindingTarget: page.editModel
                    maximumLength: 100
                    noUpper: true
                    objectName: "bankAccountField"
                }
                Label {
                    id: invoiceMemoLabel
                    text: qsTr("Invoice Memo")
                    visible: page.isDesktop
                }
                TextField {
                    id: invoiceMemoField
                    Layout.fillWidth: true
                    bindingProperty: "invoiceMemo"
                    bindingTarget: page.editModel
                    noUpper: true
                    objectName: "invoiceMemoField"
                    visible: page.isDesktop
                }
                Item {
                    implicitWidth: 1
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10

                    CheckBox {
                        id: sandboxBox
                        bindingProperty: "isSandbox"
                        bindingTarget: page.editModel
                        objectName: "sandboxBox"
                        text: qsTr("Sandbox")
                        visible: page.isOnline && page.isServiceStaff()
                    }
                    CheckBox {
                        id: generateInvoiceBox
                        bindingProperty: "generateInvoice"
                        bindingTarget: page.editModel
                        objectName: "generateInvoiceBox"
                        text: qsTr("Generate Invoice File")
                        toolTipText: qsTr("Invoice PDF files will be generated on the Order - Files while exporting Orders to QuickBooks")
                    }
                    CheckBox {
                        id: rewriteExistingBox
                        bindingProperty: "rewriteExisting"
                        bindingTarget: page.editModel
                        objectName: "rewriteExistingBox"
                        text: qsTr("Export: Rewrite Existing")
                        toolTipText: qsTr("When user export data from Ferrow to QuickBooks Ferrow will edit data based on the Changes done in Ferrow for Customers and Vendors")
                    }
                    CheckBox {
                        id: useCheckBox
                        bindingProperty: "useCheck"
                        bindingTarget: page.editModel
                        objectName: "useCheckBox"
                        text: qsTr("Use Check")
                        visible: page.isDesktop
                    }
                }
                Item {
                    implicitWidth: 1
                    visible: page.isOnline
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: page.isOnline

                    Item {
                        Layout.fillWidth: true
                    }
                    ButtonWithToolTip {
                        id: connectButton
                        // At least 90 wide, and wide enough for "Disconnect".
                        Layout.preferredWidth: Math.max(90, implicitWidth)
                        buttonEnabled: !page.editModel.isNew && page.editModel.connectButtonEnabled
                        buttonWidth: width
                        color: page.editModel.loggedIn ? ButtonColors.Red : ButtonColors.Green
                        objectName: "connectButton"
                        text: page.editModel.loggedIn ? qsTr("Disconnect") : qsTr("Connect")
                        toolTipText: page.editModel.isNew ? qsTr("Please save provider before connect") : ""

                        onButtonClicked: {
                            page.editModel.connectButtonEnabled = false;
                            if (page.editModel.loggedIn) {
                                page.editModel.logout();
                            } else {
                                signInPopup.open();
                                page.editModel.processing = true;
                            }
                        }
                    }
                }
            }
        }
        ExpandingGroupBox {
            id: driverGroup
            Layout.fillWidth: true
            objectName: "driverGroup"
            title: qsTr("Item / Expense Accounts (Company Driver)")

            GridLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.minimumWidth: 110
                    text: qsTr("Invoice Item")
                    toolTipText: qsTr("Add Invoice Item for the Company Driver/Owner Operator/Lease-Purchase Driver based on your QuickBooks Charts of Accounts")
                }
                TextField {
                    id: invoiceItemField
                    Layout.fillWidth: true
                    bindingProperty: "invoiceItem"
                    bindingTarget: page.editModel
                    noUpper: true
                    objectName: "invoiceItemField"
                }
                Label {
                    text: qsTr("Fuel Cards")
                    toolTipText: qsTr("Select your Fuel cards to account for Company Driver/Owner Operator/Lease-Purchase Driver")
                }
                QbAccountField {
                    id: driverFuelField
                    bindingProperty: "fuelCardsAccountId"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                    objectName: "fuelCardsAccountField"
                }
                Label {
                    text: qsTr("Express Codes")
                    toolTipText: qsTr("Select your Express Codes to account for Company Driver/Owner Operator/Lease-Purchase Driver")
                }
                QbAccountField {
                    id: driverExpressField
                    bindingProperty: "expressCodesAccountId"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                    objectName: "expressCodesAccountField"
                }
                Label {
                    text: qsTr("Tolls")
                    toolTipText: qsTr("Select your Tolls to account for Company Driver/Owner Operator/Lease-Purchase Driver")
                }
                QbAccountField {
                    id: driverTollsField
                    bindingProperty: "tollsAccountId"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                    objectName: "tollsAccountField"
                }
                Label {
                    text: qsTr("Paycheck")
                    toolTipText: qsTr("Select your Paycheck account for Company Driver/Owner Operator/Lease-Purchase Driver")
                }
                QbAccountField {
                    id: driverPaycheckField
                    bindingProperty: "paycheckAccountId"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                    objectName: "paycheckAccountField"
                }
            }
        }
        ExpandingGroupBox {
            id: ownerGroup
            Layout.fillWidth: true
            expanded: false
            objectName: "ownerGroup"
            title: qsTr("Item / Expense Accounts (Owner-Operator)")

            GridLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.minimumWidth: 110
                    text: qsTr("Invoice Item")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "invoiceItemOwner"
                    bindingTarget: page.editModel
                    noUpper: true
                    objectName: "invoiceItemOwnerField"
                }
                Label {
                    text: qsTr("Fuel Cards")
                }
                QbAccountField {
                    id: ownerFuelField
                    bindingProperty: "fuelCardsAccountIdOwner"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Express Codes")
                }
                QbAccountField {
                    id: ownerExpressField
                    bindingProperty: "expressCodesAccountIdOwner"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Tolls")
                }
                QbAccountField {
                    id: ownerTollsField
                    bindingProperty: "tollsAccountIdOwner"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Paycheck")
                }
                QbAccountField {
                    id: ownerPaycheckField
                    bindingProperty: "paycheckAccountIdOwner"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
            }
        }
        ExpandingGroupBox {
            id: leaseGroup
            Layout.fillWidth: true
            expanded: false
            objectName: "leaseGroup"
            title: qsTr("Item / Expense Accounts (Lease-Purchase)")

            GridLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.minimumWidth: 110
                    text: qsTr("Invoice Item")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "invoiceItemLease"
                    bindingTarget: page.editModel
                    noUpper: true
                    objectName: "invoiceItemLeaseField"
                }
                Label {
                    text: qsTr("Fuel Cards")
                }
                QbAccountField {
                    id: leaseFuelField
                    bindingProperty: "fuelCardsAccountIdLease"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Express Codes")
                }
                QbAccountField {
                    id: leaseExpressField
                    bindingProperty: "expressCodesAccountIdLease"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Tolls")
                }
                QbAccountField {
                    id: leaseTollsField
                    bindingProperty: "tollsAccountIdLease"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Paycheck")
                }
                QbAccountField {
                    id: leasePaycheckField
                    bindingProperty: "paycheckAccountIdLease"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
            }
        }
        ExpandingGroupBox {
            id: staffGroup
            Layout.fillWidth: true
            expanded: false
            objectName: "staffGroup"
            title: qsTr("Expense Accounts (Staff)")

            GridLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                columnSpacing: 10
                columns: 2

                Label {
                    Layout.minimumWidth: 110
                    text: qsTr("Charges (Default)")
                }
                QbAccountField {
                    id: staffChargesField
                    bindingProperty: "chargesAccountIdStaff"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
                Label {
                    text: qsTr("Paycheck")
                }
                QbAccountField {
                    id: staffPaycheckField
                    bindingProperty: "paycheckAccountIdStaff"
                    bindingTarget: page.editModel
                    companyId: page.editModel.companyId
                }
            }
        }
        Label {
            Layout.fillHeight: true
        }
    }
    ProviderSignInPopup {
        id: signInPopup
        callbackSegment: "/quickbooks/callback"
        editModel: page.editModel
        height: 780
        objectName: "signInPopup"
        width: 800

        onViewReady: page.editModel.authorizeRedirect()
    }
}
