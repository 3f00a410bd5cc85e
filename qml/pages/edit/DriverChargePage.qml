import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml
import "ChargeCode.js" as ChargeCode

// One one-time charge of a driver: standing alone or belonging to a claim,
// an order's extra pay, a maintenance record or a settlement run (the host
// tells the model which). A charges code fills type, company and account at
// once; a settled charge keeps only its groups (and, before it reached
// QuickBooks, its account) open.
EditPage {
    id: page

    readonly property alias accessorialBox: cbAccessorial
    readonly property alias accountField: expenseAccount
    readonly property alias codeField: eChargesCode
    readonly property alias codeFilter: codeFilter
    readonly property bool codeMandatory: String(Config.getValue(Config.UseChargesCodes)) === "1"
    readonly property alias companyField: eInvoicingCompany
    readonly property alias dateField: deDate
    readonly property alias descriptionField: eDescription
    readonly property alias engineHoursField: eEngineHours
    readonly property alias groupsBox: eDriverGroups
    readonly property alias mileageField: eMileage
    readonly property alias negativeNotice: negativeNotice
    readonly property alias ownerBox: cbOwnerCharge
    readonly property alias rateField: eRate
    readonly property alias splitButton: bSplit
    readonly property alias splitDialog: splitDialog
    readonly property alias subtypeBox: cSubtype
    readonly property alias typeBox: cType

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "";
    }

    analyticsName: "Driver Charge"
    implicitHeight: mainLayout.implicitHeight
    width: 600

    // The model may have taken its type before the page was made.
    Component.onCompleted: editModel.fillSubtype()

    GridLayout {
        id: mainLayout
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: parent.width - 20

        CheckBox {
            id: cbOwnerCharge
            bindingProperty: "ownerCharge"
            bindingTarget: page.editModel
            enabled: cSubtype.ownerSubtype && page.editModel.ownerChargeEnabled
            objectName: "ownerChargeBox"
            text: qsTr("Owner Charge")
            toolTipText: qsTr("Selected Charge will be assigned to the Owner-operator")
        }
        Button {
            id: bSplit
            Layout.alignment: Qt.AlignRight
            enabled: !page.editModel.readOnly && page.saved
            objectName: "splitButton"
            rights: Rights.Settlements
            text: qsTr("Split")
            toolTipText: qsTr("Please save your changes before")
            visible: Rights.hasRight(Rights.Settlements) && !page.editModel.isNew && Math.round(page.editModel.rate * 100) > 100 && !page.isSet(page.editModel.settlementId)

            onClicked: {
                splitDialog.money = 0;
                splitDialog.open();
            }
        }
        Label {
            Layout.column: 0
            Layout.row: 1
            text: qsTr("Type*")
            toolTipText: qsTr("The type of the Charge")
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            enabled: !page.isSet(page.editModel.claimId) && !page.isSet(page.editModel.recurringChargeId) && !page.codeMandatory && page.editModel.subtype !== DriverRecurringCharge.EquipmentLeasingMiles && page.editModel.subtype !== DriverRecurringCharge.PercentGrossPay
            mandatory: true
            model: page.editModel.typesModel
            objectName: "typeBox"
        }
        Label {
            text: qsTr("Subtype")
            toolTipText: qsTr("Charge subtype")
            visible: cSubtype.visible
        }
        ComboBox {
            id: cSubtype

            readonly property bool ownerSubtype: page.editModel.subtype !== DriverRecurringCharge.Escrow && page.editModel.subtype !== DriverRecurringCharge.Advance

            Layout.fillWidth: true
            bindingProperty: "subtype"
            bindingTarget: page.editModel
            enabled: !page.isSet(page.editModel.recurringChargeId) && page.editModel.subtype !== DriverRecurringCharge.EquipmentLeasingMiles && page.editModel.subtype !== DriverRecurringCharge.PercentGrossPay
            model: page.editModel.subtypesModel
            objectName: "subtypeBox"
            visible: !page.isSet(page.editModel.claimId) && !page.isSet(page.editModel.orderId) && !page.isSet(page.editModel.maintenanceId)

            onCurrentIndexChanged: {
                if (page.editModel.ownerCharge && !ownerSubtype)
                    page.editModel.ownerCharge = false;
            }
        }
        Label {
            text: qsTr("Charges Code") + (eChargesCode.mandatory ? "*" : "")
            toolTipText: qsTr("Use Charge Code to create a new Charge")
        }
        ExtraDataSearchTextField {
            id: eChargesCode
            Layout.fillWidth: true
            bindingProperty: "chargesCodeId"
            bindingTarget: page.editModel
            extraFields: ["type", "accountId", "invoicingCompanyId"]
            field: "name"
            mandatory: page.codeMandatory
            objectName: "codeField"
            table: "charges_codes"

            filterModel: TableFilterModel {
                id: codeFilter
                TableFilterColumn {
                    name: "active"
                    value: 1
                }
                // A code names the staff users who may use it: the signed-in user's
                // record, a uint, a type qmllint does not know.
                // qmllint disable type
                TableFilterColumn {
                    name: "user"
                    value: Rights.userRecordId
                }
                // qmllint enable type
                TableFilterColumn {
                    name: page.isSet(page.editModel.orderId) ? "" : "requireOrderNumber"
                    value: 0
                }
                TableFilterColumn {
                    name: page.isSet(page.editModel.claimId) || page.isSet(page.editModel.recurringChargeId) ? "type" : ""
                    value: page.editModel.type
                }
                TableFilterColumn {
                    name: page.isSet(page.editModel.maintenanceId) ? "type" : ""
                    operation: "<>"
                    value: ChargesType.Earnings
                }
                TableFilterColumn {
                    name: page.isSet(page.editModel.orderId) && page.editModel.moveStatus !== 0 ? "definedOrderStatus" : ""
                    operation: "SQLREPLACE"
                    value: [page.editModel.moveStatus]
                }
                TableFilterColumn {
                    condition: page.editModel.moveStatus !== 0 ? "OR" : "AND"
                    groupOr: page.editModel.moveStatus !== 0
                    name: page.isSet(page.editModel.orderId) ? "emptyOrderStatus" : ""
                    value: 0
                }
            }

            // Company before account: the account belongs to the company.
            onHandleRelatedFields: {
                if (page.editModel.isNew)
                    page.editModel.type = ChargeCode.typeOf(helper.fieldValue("type"));
                page.editModel.invoicingCompany = ChargeCode.field(helper, "invoicingCompanyId");
                page.editModel.accountId = ChargeCode.field(helper, "accountId");
            }
        }
        Label {
            text: qsTr("Invoicing Company*")
            toolTipText: qsTr("QuickBooks Invoicing Company")
        }
        SearchTextField {
            id: eInvoicingCompany
            Layout.fillWidth: true
            bindingProperty: "invoicingCompany"
            bindingTarget: page.editModel
            field: "name"
            isReadOnly: page.codeMandatory
            mandatory: true
            objectName: "companyField"
            table: "companies"

            // A company the user picks takes its own accounts; a loaded record
            // shows the account it was stored with, and a chosen code brings its
            // own after its company.
            onPicked: page.editModel.accountId = "";
        }
        Label {
            text: qsTr("Expense Account*")
            toolTipText: qsTr("QuickBooks Expense Account")
        }
        SearchTextField {
            id: expenseAccount
            Layout.fillWidth: true
            bindingProperty: "accountId"
            bindingTarget: page.editModel
            enabled: page.isSet(page.editModel.invoicingCompany)
            field: "name"
            mandatory: true
            objectName: "accountField"
            readOnly: page.codeMandatory
            table: "accounts"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "companyId"
                    value: page.editModel.invoicingCompany
                }
                TableFilterColumn {
                    name: "accountType"
                    operation: "IN"
                    value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold", "OtherCurrentAsset", "LongTermLiability", "OtherCurrentLiability"]
                }
            }
        }
        Label {
            text: qsTr("Mileage")
            visible: eMileage.visible
        }
        TextField {
            id: eMileage
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "mileageField"
            readOnly: true
            text: String(page.editModel.mileage)
            visible: page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingMiles || page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingOdometer
        }
        Label {
            text: qsTr("Engine Hours")
            visible: eEngineHours.visible
        }
        TextField {
            id: eEngineHours
            Layout.fillWidth: true
            isReadOnly: true
            objectName: "engineHoursField"
            readOnly: true
            text: String(page.editModel.engineHours)
            visible: page.editModel.subtype === DriverRecurringCharge.Reefer
        }
        Label {
            text: qsTr("Distribute*")
            toolTipText: qsTr("Amount to pay/deduct/reimburse")
        }
        MoneyField {
            id: eRate
            Layout.fillWidth: true
            bindingProperty: "rate"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "rateField"
            type: MoneyValidator.UnsignedPositive
        }
        Label {
            text: qsTr("Date*")
            toolTipText: qsTr("Date of the Charge")
        }
        DateField {
            id: deDate
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            enabled: !page.isSet(page.editModel.recurringChargeId)
            mandatory: true
            objectName: "dateField"
        }
        Label {
            text: qsTr("Driver Group")
            toolTipText: qsTr("A Group assigned to the Driver")
        }
        MultiComboBox {
            id: eDriverGroups
            Layout.fillWidth: true
            model: page.editModel.driverGroupsModel
            objectName: "groupsBox"
        }
        Label {
            text: qsTr("Description*")
            toolTipText: qsTr("Description of the Charge")
        }
        TextField {
            id: eDescription
            Layout.fillWidth: true
            bindingProperty: "description"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 100
            objectName: "descriptionField"
        }
        CheckBox {
            id: cbAccessorial
            Layout.columnSpan: 2
            Layout.preferredHeight: eChargesCode.height
            bindingProperty: "addAccessorial"
            bindingTarget: page.editModel
            objectName: "accessorialBox"
            text: qsTr("Add Accessorial")
            toolTipText: qsTr("Automatically creates Order Accessorial using the Rate and Description added on the Extra Pay")
            visible: page.editModel.addAccessorialVisible
        }
        Label {
            id: negativeNotice
            Layout.bottomMargin: 10
            Layout.columnSpan: 2
            Layout.fillWidth: true
            color: "#EB5858"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            objectName: "negativeNotice"
            text: qsTr("Unable to manually edit the charge linked to the negative settlement")
            visible: page.isSet(page.editModel.negativeSettlementId)
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
    MoneyDialog {
        id: splitDialog
        max: page.editModel.rate - 0.01
        min: 0.01
        objectName: "splitDialog"
        parent: page
        title: qsTr("Enter split value")
        type: MoneyValidator.UnsignedPositive
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        onMoneyAccepted: money => page.editModel.splitCharge(money)
    }
    Connections {
        function onReadOnlyAccount(readOnly) {
            if (!readOnly)
                expenseAccount.readOnly = false;
        }
        function onReadOnlyCharge(readOnly) {
            if (!readOnly)
                return;
            page.setReadOnly(page, true);
            eDriverGroups.enabled = true;
        }
        // A type chosen by the user or brought by a load offers its own
        // subtypes; the subtype stays when the new list has it.
        function onTypeChanged() {
            page.editModel.fillSubtype();
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
}
