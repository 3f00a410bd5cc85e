import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// Marks an order Truck Order Not Used: the fee the customer is billed, what
// the driver and co-driver are paid for the trip that did not happen (each
// with its company, account and date), and the empty move that takes the
// truck from the start point to where it is now. Every field writes the
// order's TONU model; OK checks the fields a value makes mandatory.
T.Dialog {
    id: root

    readonly property alias coDriverPercentDialog: coDriverPercentDialog
    readonly property alias d: d
    readonly property alias driverPercentDialog: driverPercentDialog
    readonly property alias okButton: okButton
    required property var orderModel
    readonly property var tonu: orderModel.tonuModel

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    // The OK button: accepts once every shown mandatory field is filled,
    // else marks the unfilled ones and stays open.
    function tryAccept() {
        okButton.forceActiveFocus();
        let filled = true;
        for (const field of d.allFields) {
            if (!field.visible || !field.mandatory)
                continue;
            field.highlightMandatory = true;
            if (!d.isFilled(field))
                filled = false;
        }
        if (filled)
            accept();
    }

    focus: true
    height: 130 + 40 * ((driverRateLabel.visible ? 1 : 0) + (d.driverChargeVisible ? 3 : 0) + (coDriverRateLabel.visible ? 1 : 0) + (d.coDriverChargeVisible ? 3 : 0) + (eLastLocation.visible ? 2 : 0))
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("TONU")
    width: 365
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            id: okButton
            enabled: !root.tonu.processing
            flat: true
            objectName: "okButton"
            text: qsTr("OK")

            onClicked: root.tryAccept()
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
            flat: true
            objectName: "cancelButton"
            text: qsTr("Cancel")
        }
    }

    onAboutToShow: {
        for (const field of d.allFields)
            field.clear();
        eDriverChargeCompany.itemId = orderModel.invoicingCompanyId;
        eCoDriverChargeCompany.itemId = orderModel.invoicingCompanyId;
        for (const field of d.allFields)
            field.highlightMandatory = false;
    }
    onAccepted: orderModel.markTonu()

    QtObject {
        id: d

        readonly property var allFields: [eCustomerRate, eDriverRate, eDriverChargeCompany, eDriverChargeAccount, deDriverDate, eCoDriverRate, eCoDriverChargeCompany, eCoDriverChargeAccount, deCoDriverDate, eLastLocation, dfMovementEndDate]
        readonly property bool assigned: root.orderModel.status === Order.Assigned || root.orderModel.status === Order.InProgress
        readonly property bool coDriverChargeVisible: eCoDriverRate.visible && root.tonu.coDriverRate > 0
        readonly property bool driverChargeVisible: eDriverRate.visible && root.tonu.driverRate > 0

        function isFilled(field) {
            if (field.helper !== undefined)
                return field.helper.isValidItemId;
            if (field.date !== undefined)
                return field.text !== "" && field.acceptableInput && !isNaN(field.date.getTime());
            return field.text.replace(/[\s$]/g, "") !== "" && field.acceptableInput;
        }
    }
    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("TONU Fee")
            toolTipText: qsTr("Create accessorial fee")
        }
        MoneyField {
            id: eCustomerRate
            Layout.fillWidth: true
            bindingProperty: "customerRate"
            bindingTarget: root.tonu
            objectName: "customerRateField"
            type: MoneyValidator.Unsigned
        }
        Label {
            id: driverRateLabel
            text: qsTr("Pay to Driver")
            toolTipText: qsTr("Create a driver Earnings charge")
            visible: d.assigned && root.isSet(root.orderModel.driverId)
        }
        RowLayout {
            Layout.fillWidth: true
            visible: driverRateLabel.visible

            MoneyField {
                id: eDriverRate
                Layout.fillWidth: true
                bindingProperty: "driverRate"
                bindingTarget: root.tonu
                objectName: "driverRateField"
                type: MoneyValidator.Unsigned
                visible: driverRateLabel.visible
            }
            Button {
                id: driverPercentButton
                enabled: eCustomerRate.getMoney() > 0
                objectName: "driverPercentButton"
                text: "%"
                toolTipText: qsTr("Enter percentage of TONU Fee")

                onClicked: {
                    driverPercentButton.forceActiveFocus();
                    driverPercentDialog.percent = 0;
                    driverPercentDialog.open();
                }
            }
        }
        Label {
            Layout.maximumWidth: 55
            text: qsTr("Invoicing Company") + (eDriverChargeCompany.mandatory ? "*" : "")
            toolTipText: qsTr("QuickBooks Invoicing Company (for Driver)")
            visible: eDriverChargeCompany.visible
            wrapMode: Text.WordWrap
        }
        SearchTextField {
            id: eDriverChargeCompany
            Layout.fillWidth: true
            bindingProperty: "driverChargeInvoicingCompanyId"
            bindingTarget: root.tonu
            field: "name"
            mandatory: root.tonu.driverRate > 0
            objectName: "driverCompanyField"
            table: "companies"
            visible: d.driverChargeVisible

            onItemIdChanged: eDriverChargeAccount.clear()
            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
        Label {
            Layout.maximumWidth: 55
            text: qsTr("Expense Account") + (eDriverChargeAccount.mandatory ? "*" : "")
            toolTipText: qsTr("QuickBooks Expense Account (for Driver)")
            visible: eDriverChargeAccount.visible
            wrapMode: Text.WordWrap
        }
        SearchTextField {
            id: eDriverChargeAccount
            Layout.fillWidth: true
            bindingProperty: "driverChargeAccountId"
            bindingTarget: root.tonu
            enabled: String(root.tonu.driverChargeInvoicingCompanyId) !== ""
            field: "name"
            mandatory: root.tonu.driverRate > 0
            objectName: "driverAccountField"
            table: "accounts"
            visible: d.driverChargeVisible

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "companyId"
                    value: root.tonu.driverChargeInvoicingCompanyId
                }
                TableFilterColumn {
                    name: "accountType"
                    operation: "IN"
                    value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold", "OtherCurrentAsset", "LongTermLiability", "OtherCurrentLiability"]
                }
            }

            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
        Label {
            text: qsTr("Date") + (deDriverDate.mandatory ? "*" : "")
            toolTipText: qsTr("Date of the Charge (for Driver)")
            visible: deDriverDate.visible
        }
        DateField {
            id: deDriverDate
            Layout.fillWidth: true
            bindingProperty: "driverChargeDate"
            bindingTarget: root.tonu
            mandatory: root.tonu.driverRate > 0
            objectName: "driverDateField"
            visible: d.driverChargeVisible

            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
        Label {
            id: coDriverRateLabel
            text: qsTr("Pay to Co-Driver")
            toolTipText: qsTr("Create a co-driver Earnings charge")
            visible: d.assigned && root.isSet(root.orderModel.coDriverId)
        }
        RowLayout {
            Layout.fillWidth: true
            visible: coDriverRateLabel.visible

            MoneyField {
                id: eCoDriverRate
                Layout.fillWidth: true
                bindingProperty: "coDriverRate"
                bindingTarget: root.tonu
                objectName: "coDriverRateField"
                type: MoneyValidator.Unsigned
                visible: coDriverRateLabel.visible
            }
            Button {
                id: coDriverPercentButton
                enabled: eCustomerRate.getMoney() > 0
                objectName: "coDriverPercentButton"
                text: "%"
                toolTipText: qsTr("Enter percentage of TONU Fee")

                onClicked: {
                    coDriverPercentButton.forceActiveFocus();
                    coDriverPercentDialog.percent = 0;
                    coDriverPercentDialog.open();
                }
            }
        }
        Label {
            Layout.maximumWidth: 55
            text: qsTr("Invoicing Company") + (eCoDriverChargeCompany.mandatory ? "*" : "")
            toolTipText: qsTr("QuickBooks Invoicing Company (for Co-Driver)")
            visible: eCoDriverChargeCompany.visible
            wrapMode: Text.WordWrap
        }
        SearchTextField {
            id: eCoDriverChargeCompany
            Layout.fillWidth: true
            bindingProperty: "coDriverChargeInvoicingCompanyId"
            bindingTarget: root.tonu
            field: "name"
            mandatory: root.tonu.coDriverRate > 0
            objectName: "coDriverCompanyField"
            table: "companies"
            visible: d.coDriverChargeVisible

            onItemIdChanged: eCoDriverChargeAccount.clear()
            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
        Label {
            Layout.maximumWidth: 55
            text: qsTr("Expense Account") + (eCoDriverChargeAccount.mandatory ? "*" : "")
            toolTipText: qsTr("QuickBooks Expense Account (for Co-Driver)")
            visible: eCoDriverChargeAccount.visible
            wrapMode: Text.WordWrap
        }
        SearchTextField {
            id: eCoDriverChargeAccount
            Layout.fillWidth: true
            bindingProperty: "coDriverChargeAccountId"
            bindingTarget: root.tonu
            enabled: String(root.tonu.coDriverChargeInvoicingCompanyId) !== ""
            field: "name"
            mandatory: root.tonu.coDriverRate > 0
            objectName: "coDriverAccountField"
            table: "accounts"
            visible: d.coDriverChargeVisible

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "companyId"
                    value: root.tonu.coDriverChargeInvoicingCompanyId
                }
                TableFilterColumn {
                    name: "accountType"
                    operation: "IN"
                    value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold", "OtherCurrentAsset", "LongTermLiability", "OtherCurrentLiability"]
                }
            }

            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
        Label {
            text: qsTr("Date") + (deCoDriverDate.mandatory ? "*" : "")
            toolTipText: qsTr("Date of the Charge (for Co-Driver)")
            visible: deCoDriverDate.visible
        }
        DateField {
            id: deCoDriverDate
            Layout.fillWidth: true
            bindingProperty: "coDriverChargeDate"
            bindingTarget: root.tonu
            mandatory: root.tonu.coDriverRate > 0
            objectName: "coDriverDateField"
            visible: d.coDriverChargeVisible

            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
        Label {
            text: qsTr("Last Location")
            toolTipText: qsTr("Empty movement destination, the movement starts at the order start point")
            visible: eLastLocation.visible
        }
        SearchTextField {
            id: eLastLocation
            Layout.fillWidth: true
            bindingProperty: "movementDestinationId"
            bindingTarget: root.tonu
            field: "name"
            objectName: "lastLocationField"
            table: "locations"
            visible: d.assigned && !root.orderModel.firstPickupCheckedIn

            onItemIdChanged: {
                if (itemId === "")
                    dfMovementEndDate.highlightMandatory = false;
            }
        }
        Label {
            text: qsTr("Location Date") + (dfMovementEndDate.mandatory ? "*" : "")
            toolTipText: qsTr("Empty movement end date")
            visible: dfMovementEndDate.visible
        }
        DateField {
            id: dfMovementEndDate
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "movementEndDate"
            bindingTarget: root.tonu
            mandatory: d.assigned && !root.orderModel.firstPickupCheckedIn && String(root.tonu.movementDestinationId) !== ""
            objectName: "movementEndDateField"
            type: DateTimeValidator.DateTime
            visible: eLastLocation.visible

            onMandatoryChanged: {
                if (!mandatory)
                    highlightMandatory = false;
            }
        }
    }
    PercentDialog {
        id: driverPercentDialog
        objectName: "driverPercentDialog"
        title: qsTr("Enter percent...")

        // The fee as the field shows it, committed or not.
        onPercentAccepted: percent => root.tonu.driverRate = MoneyConverter.roundMoney(percent * eCustomerRate.getMoney() / 100)
    }
    PercentDialog {
        id: coDriverPercentDialog
        objectName: "coDriverPercentDialog"
        title: qsTr("Enter percent...")

        onPercentAccepted: percent => root.tonu.coDriverRate = MoneyConverter.roundMoney(percent * eCustomerRate.getMoney() / 100)
    }
}
