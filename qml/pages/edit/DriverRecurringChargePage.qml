import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml
import "ChargeCode.js" as ChargeCode
import "ChargeDates.js" as ChargeDates

// One recurring charge of a driver: a plain deduction, reimbursement or
// earning on a schedule, limited by an amount or a number of charges, or an
// equipment-leasing or reefer charge the service computes from order miles,
// odometers or engine hours from a collect date on. What the user changes
// proposes dependent values (collect date, limits); what a load brings is
// shown as stored.
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property bool balanceActive: editModel.type === ChargesType.Deduction && (editModel.rateLimit > 0 || editModel.countLimit > 0)
    readonly property alias balanceBox: cbBalance
    readonly property alias chargeDayBox: cChargeDay
    readonly property alias chargeDayLabel: chargeDayLabel
    readonly property alias codeField: eChargesCode
    readonly property bool codeMandatory: String(Config.getValue(Config.UseChargesCodes)) === "1"
    readonly property alias collectField: deCollect
    readonly property alias collectLabel: collectLabel
    readonly property alias companyField: eInvoicingCompany
    readonly property alias countLimitField: eCountLimit
    readonly property alias descriptionField: eDescription
    readonly property alias driverField: eDriver
    readonly property alias fixedChargeField: eFixedCharge
    readonly property bool limitShown: editModel.subtype !== DriverRecurringCharge.EquipmentLeasingMiles && editModel.subtype !== DriverRecurringCharge.EquipmentLeasingOdometer && editModel.subtype !== DriverRecurringCharge.Reefer
    readonly property alias limitSwitch: limitSwitch
    // The position of the limit switch: a number of charges, else an amount.
    property bool numericLimit: false
    readonly property alias ownerBox: cbOwnerCharge
    readonly property bool ownerSubtype: editModel.subtype !== DriverRecurringCharge.Escrow && editModel.subtype !== DriverRecurringCharge.Advance
    readonly property alias rateField: eRate
    readonly property alias rateLimitField: eRateLimit
    readonly property alias ratePerField: eRatePer
    readonly property alias ratePerLabel: ratePerLabel
    readonly property bool rateShown: editModel.subtype === DriverRecurringCharge.None || editModel.subtype === DriverRecurringCharge.Escrow || editModel.subtype === DriverRecurringCharge.Advance
    readonly property alias recurringBox: cRecurring
    readonly property alias startField: deStart
    readonly property alias subtypeBox: cSubtype
    readonly property alias trailerField: eTrailer
    readonly property alias truckField: eTruck
    readonly property alias typeBox: cType

    // The user (or a side label) moves the limit switch: both limits go.
    function chooseLimit(numeric) {
        if (numericLimit === numeric)
            return;
        numericLimit = numeric;
        editModel.rateLimit = 0;
        editModel.countLimit = 0;
    }

    // A new collect date for the start date and frequency the user chose.
    function proposeCollectDate() {
        if (editModel.loading)
            return;
        const start = deStart.date;
        if (isNaN(start.getTime()) || cRecurring.currentIndex <= 0) {
            deCollect.clear();
            return;
        }
        editModel.collectDataFrom = ChargeDates.periodBefore(start, editModel.recurring);
    }

    analyticsName: "Recurring Charge"
    implicitHeight: mainLayout.implicitHeight
    width: 600

    onBalanceActiveChanged: {
        if (!balanceActive && !readOnly && !editModel.loading)
            editModel.showBalanceInSettlement = false;
    }
    onLimitShownChanged: {
        if (!limitShown) {
            editModel.rateLimit = 0;
            editModel.countLimit = 0;
        }
    }
    onRateShownChanged: {
        if (rateShown) {
            editModel.fixedCharge = 0;
            editModel.ratePerMile = 0;
        } else {
            editModel.rate = 0;
        }
    }

    Connections {
        // The switch shows the kind of limit the model holds.
        function onDataChanged() {
            if (page.editModel.rateLimit > 0)
                page.numericLimit = false;
            else if (page.editModel.countLimit > 0)
                page.numericLimit = true;
        }

        target: page.editModel
    }
    GridLayout {
        id: mainLayout
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: parent.width - 20

        RowLayout {
            Layout.columnSpan: 2

            CheckBox {
                id: cbOwnerCharge
                bindingProperty: "ownerCharge"
                bindingTarget: page.editModel
                enabled: page.ownerSubtype && page.editModel.ownerChargeEnabled
                objectName: "ownerChargeBox"
                text: qsTr("Owner Charge")
                toolTipText: qsTr("Selected Charge will be assigned to the Owner-operator")
            }
            CheckBox {
                id: cbBalance
                bindingProperty: "showBalanceInSettlement"
                bindingTarget: page.editModel
                enabled: page.balanceActive
                objectName: "balanceBox"
                text: qsTr("Balance in Settlement")
                toolTipText: qsTr("Once selected, Remaining Balance and Paid Amount will be added to the settlement")
            }
            CheckBox {
                bindingProperty: "pauseDuringPto"
                bindingTarget: page.editModel
                objectName: "ptoBox"
                text: qsTr("Pause During PTO")
            }
        }
        Label {
            text: qsTr("Driver*")
            visible: eDriver.visible
        }
        ExtraDataSearchTextField {
            id: eDriver
            Layout.fillWidth: true
            bindingProperty: "driverId"
            bindingTarget: page.editModel
            enabled: page.editModel.isNew
            extraFields: ["ownerChargeEnabled"]
            field: "driverFullName"
            mandatory: true
            objectName: "driverField"
            table: "drivers"
            visible: page.editModel.driverVisible

            onHandleRelatedFields: {
                if (itemId === "")
                    return;
                const owner = helper.fieldValue("ownerChargeEnabled");
                page.editModel.ownerChargeEnabled = owner === true || owner === 1 || owner === "1" || owner === "true";
            }
        }
        Label {
            text: qsTr("Type*")
            toolTipText: qsTr("The type of recurring Charge")
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            enabled: !page.codeMandatory
            mandatory: true
            model: page.editModel.typeModel
            objectName: "typeBox"

            onCurrentIndexChanged: page.editModel.fillSubtype()
        }
        Label {
            text: qsTr("Subtype")
            toolTipText: qsTr("Charge subtype")
            visible: cSubtype.visible
        }
        ComboBox {
            id: cSubtype
            Layout.fillWidth: true
            bindingProperty: "subtype"
            bindingTarget: page.editModel
            model: page.editModel.subtypeModel
            objectName: "subtypeBox"
            toolTipText: page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingMiles ? qsTr("Create an Equipment Leasing Charge for the Driver, based on the Order miles has been driven in the system") : page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingOdometer ? qsTr("Create an Equipment Leasing Charge to charge the driver based on the odometer difference pulled by the ELD integration") : ""
            visible: count > 1

            onCurrentIndexChanged: {
                if (page.editModel.ownerCharge && !page.ownerSubtype)
                    page.editModel.ownerCharge = false;
            }
        }
        Label {
            text: qsTr("Truck") + (eTruck.mandatory ? "*" : "")
            visible: eTruck.visible
        }
        SearchTextField {
            id: eTruck
            Layout.fillWidth: true
            bindingProperty: "truckId"
            bindingTarget: page.editModel
            field: "unitNumber"
            mandatory: page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingOdometer
            objectName: "truckField"
            table: "trucks"
            visible: mandatory
        }
        Label {
            text: qsTr("Trailer") + (eTrailer.mandatory ? "*" : "")
            visible: eTrailer.visible
        }
        SearchTextField {
            id: eTrailer
            Layout.fillWidth: true
            bindingProperty: "trailerId"
            bindingTarget: page.editModel
            field: "unitNumber"
            mandatory: page.editModel.subtype === DriverRecurringCharge.Reefer
            objectName: "trailerField"
            table: "trailers"
            visible: mandatory

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "type"
                    value: "R"
                }
            }
        }
        Label {
            text: qsTr("Charges Code") + (eChargesCode.mandatory ? "*" : "")
            toolTipText: qsTr("Use Charge Code to create a new Recurring Charge")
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
                    name: "requireOrderNumber"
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
            enabled: String(page.editModel.invoicingCompany) !== ""
            field: "name"
            isReadOnly: page.codeMandatory
            mandatory: true
            objectName: "accountField"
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
            text: qsTr("Rate") + (eRate.mandatory ? "*" : "")
            toolTipText: qsTr("Charge Amount")
            visible: eRate.visible
        }
        MoneyField {
            id: eRate
            Layout.fillWidth: true
            bindingProperty: "rate"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "rateField"
            type: MoneyValidator.UnsignedPositive
            visible: page.rateShown
        }
        Label {
            text: qsTr("Charge Limit")
            toolTipText: qsTr("Set the certain amount/numbers of transaction the user wants to create")
            visible: limitRow.visible
        }
        RowLayout {
            id: limitRow
            Layout.fillWidth: true
            visible: page.limitShown

            MoneyField {
                id: eRateLimit
                Layout.fillWidth: true
                bindingProperty: "rateLimit"
                bindingTarget: page.editModel
                objectName: "rateLimitField"
                type: MoneyValidator.UnsignedPositive
                visible: !page.numericLimit
            }
            TextField {
                id: eCountLimit
                Layout.fillWidth: true
                bindingProperty: "countLimit"
                bindingTarget: page.editModel
                objectName: "countLimitField"
                visible: page.numericLimit

                validator: RegularExpressionValidator {
                    regularExpression: /\d{0,3}/
                }
            }
            Label {
                color: limitRow.enabled && !page.numericLimit ? "#434a54" : "lightgray"
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Amount")

                MouseArea {
                    anchors.fill: parent
                    enabled: limitSwitch.enabled

                    onClicked: page.chooseLimit(false)
                }
            }
            T.Switch {
                id: limitSwitch
                checked: page.numericLimit
                objectName: "limitSwitch"

                onToggled: page.chooseLimit(checked)
            }
            Label {
                color: limitRow.enabled && page.numericLimit ? "#434a54" : "lightgray"
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Numeric")

                MouseArea {
                    anchors.fill: parent
                    enabled: limitSwitch.enabled

                    onClicked: page.chooseLimit(true)
                }
            }
        }
        Label {
            text: qsTr("Fixed Charge")
            toolTipText: qsTr("Optional fixed-rate added to the Equipment Leasing Charge")
            visible: eFixedCharge.visible
        }
        MoneyField {
            id: eFixedCharge
            Layout.fillWidth: true
            bindingProperty: "fixedCharge"
            bindingTarget: page.editModel
            objectName: "fixedChargeField"
            type: MoneyValidator.Unsigned
            visible: !page.rateShown
        }
        Label {
            id: ratePerLabel
            text: qsTr("Rate Per ") + (eTrailer.mandatory ? qsTr("Hour") : qsTr("Mile")) + (eRatePer.mandatory ? "*" : "")
            toolTipText: qsTr("Required rate per Mile/Hour for Equipment Leasing Charge")
            visible: eRatePer.visible
        }
        MoneyField {
            id: eRatePer
            Layout.fillWidth: true
            bindingProperty: "ratePerMile"
            bindingTarget: page.editModel
            decimals: 3
            mandatory: !page.rateShown
            max: 999999999999.999
            objectName: "ratePerField"
            type: mandatory ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
            visible: !page.rateShown
        }
        Label {
            text: qsTr("Start Date*")
            toolTipText: qsTr("Set start date for the recurring charge. Can be past date")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: page.rateShown ? 0 : 10

            DateField {
                id: deStart
                Layout.preferredWidth: 160
                bindingProperty: "startDate"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "startField"
                toolTipText: qsTr("First charge creation date")

                onDateChanged: page.proposeCollectDate()
            }
            Label {
                id: collectLabel
                text: qsTr("Collect Data From*")
                toolTipText: deCollect.toolTipText
                visible: deCollect.visible
            }
            DateField {
                id: deCollect
                Layout.preferredWidth: 160
                bindingProperty: "collectDataFrom"
                bindingTarget: page.editModel
                enabled: !isNaN(deStart.date.getTime()) && cRecurring.currentIndex > 0
                mandatory: !page.rateShown
                objectName: "collectField"
                toolTipText: qsTr("Select the date from which you want to start calculating ") + (page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingMiles ? qsTr("order miles") : page.editModel.subtype === DriverRecurringCharge.EquipmentLeasingOdometer ? qsTr("odometers") : page.editModel.subtype === DriverRecurringCharge.Reefer ? qsTr("engine hours") : "")
                visible: !page.rateShown
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Label {
            text: qsTr("End Date")
            toolTipText: qsTr("Set an end date for a recurring charge, to keep it from being created past it")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "endDate"
            bindingTarget: page.editModel
            objectName: "endField"
        }
        Label {
            text: qsTr("Recurring*")
            toolTipText: qsTr("Select the frequency of planned Charges")
        }
        ComboBox {
            id: cRecurring
            Layout.fillWidth: true
            bindingProperty: "recurring"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.recurringModel
            objectName: "recurringBox"

            onCurrentIndexChanged: {
                if (page.editModel.recurring === Recurring.Monthly)
                    page.editModel.chargeDay = 0;
                page.proposeCollectDate();
            }
        }
        Label {
            id: chargeDayLabel
            text: qsTr("Charge Day") + (cChargeDay.mandatory ? "*" : "")
            toolTipText: qsTr("Select a day of the week when a charge should be created. Not required for monthly Charges")
        }
        ComboBox {
            id: cChargeDay
            Layout.fillWidth: true
            bindingProperty: "chargeDay"
            bindingTarget: page.editModel
            enabled: mandatory
            mandatory: page.editModel.recurring !== Recurring.Monthly
            model: page.editModel.deductionDayModel
            objectName: "chargeDayBox"
        }
        Label {
            text: qsTr("Description*")
            toolTipText: qsTr("Description of a Charge")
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
    }
}
