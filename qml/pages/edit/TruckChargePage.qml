import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators
import qml

// One one-time charge of a truck (the trailer form is the same): type,
// booking company and optional expense account and vendor, date, rate and
// description. A charge a recurring charge made keeps its type and date.
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property alias accountLabel: accountLabel
    readonly property alias companyField: eInvoicingCompany
    readonly property alias dateField: deDate
    readonly property alias descriptionField: eDescription
    readonly property alias rateField: eRate
    readonly property alias typeBox: cType
    readonly property alias vendorField: eVendor

    analyticsName: "Truck Charge"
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
            enabled: String(page.editModel.recurringChargeId) === ""
            mandatory: true
            model: page.editModel.typesModel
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
            id: accountLabel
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
            text: qsTr("Date*")
            toolTipText: qsTr("Date of the Charge")
        }
        DateField {
            id: deDate
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            enabled: String(page.editModel.recurringChargeId) === ""
            mandatory: true
            objectName: "dateField"
        }
        Label {
            text: qsTr("Rate*")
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
    }
}
