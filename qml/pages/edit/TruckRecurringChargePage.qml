import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.validators
import qml

// One recurring charge of a truck (the trailer form is the same): what the
// service books weekly, every two weeks, monthly or quarterly, weekly ones
// on a chosen day.
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property alias chargeDayBox: cChargeDay
    readonly property alias companyField: eInvoicingCompany
    readonly property bool dayShown: editModel.recurring === TruckRecurringCharge.Weekly || editModel.recurring === TruckRecurringCharge.Biweekly
    readonly property alias descriptionField: eDescription
    readonly property alias rateField: eRate
    readonly property alias recurringBox: cRecurring
    readonly property alias startField: deStart
    readonly property alias typeBox: cType
    readonly property alias vendorField: eVendor

    analyticsName: "Truck Recurring Charge"
    implicitHeight: mainLayout.implicitHeight
    width: 600

    GridLayout {
        id: mainLayout
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: parent.width - 20

        Label {
            text: qsTr("Type*")
            toolTipText: qsTr("The type of recurring Charge")
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.typeModel
            objectName: "typeBox"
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
            mandatory: true
            objectName: "companyField"
            table: "companies"

            // A company the user picks takes its own accounts; a loaded record
            // shows the account it was stored with, and a chosen code brings its
            // own after its company.
            onPicked: page.editModel.accountId = "";
        }
        Label {
            text: qsTr("Expense Account")
            toolTipText: qsTr("QuickBooks Expense Account")
        }
        SearchTextField {
            id: expenseAccount
            Layout.fillWidth: true
            bindingProperty: "accountId"
            bindingTarget: page.editModel
            enabled: String(page.editModel.invoicingCompany) !== ""
            field: "name"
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
            text: qsTr("Vendor")
        }
        SearchTextField {
            id: eVendor
            Layout.fillWidth: true
            bindingProperty: "vendorId"
            bindingTarget: page.editModel
            field: "name"
            objectName: "vendorField"
            table: "vendors"
        }
        Label {
            text: qsTr("Rate") + (eRate.mandatory ? "*" : "")
            toolTipText: qsTr("Charge Amount")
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
            text: qsTr("Start Date*")
            toolTipText: qsTr("Set start date for the recurring charge. Can be past date")
        }
        DateField {
            id: deStart
            Layout.preferredWidth: 160
            bindingProperty: "startDate"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "startField"
            toolTipText: qsTr("First charge creation date")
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
            text: qsTr("Frequency*")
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

            // Only weekly charges fall on a day of the week.
            onCurrentIndexChanged: {
                if (!page.dayShown)
                    page.editModel.chargeDay = 0;
            }
        }
        Label {
            text: qsTr("Charge Day") + (cChargeDay.mandatory ? "*" : "")
            toolTipText: qsTr("Select a day of the week when a charge should be created. Not required for monthly Charges")
            visible: cChargeDay.visible
        }
        ComboBox {
            id: cChargeDay
            Layout.fillWidth: true
            bindingProperty: "chargeDay"
            bindingTarget: page.editModel
            mandatory: page.dayShown
            model: page.editModel.recurringChargeDayModel
            objectName: "chargeDayBox"
            visible: page.dayShown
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
