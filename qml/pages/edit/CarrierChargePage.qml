import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators
import qml

// One charge of an outside carrier, paid through carrier settlements. The
// blank first type counts as no choice, so a type must be picked; only
// expense and income accounts are offered.
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property alias companyField: eInvoicingCompany
    readonly property alias dateField: deDate
    readonly property alias descriptionField: eDescription
    readonly property alias negativeNotice: negativeNotice
    readonly property alias rateField: eRate
    readonly property alias typeBox: cType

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
        }
        ComboBox {
            id: cType
            Layout.fillWidth: true
            bindingProperty: "type"
            bindingTarget: page.editModel
            mandatory: true
            model: page.editModel.model
            objectName: "typeBox"
        }
        Label {
            text: qsTr("Invoicing Company*")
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
            text: qsTr("Expense Account*")
        }
        SearchTextField {
            id: expenseAccount
            Layout.fillWidth: true
            bindingProperty: "accountId"
            bindingTarget: page.editModel
            enabled: String(page.editModel.invoicingCompany) !== ""
            field: "name"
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
                    value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold"]
                }
            }
        }
        Label {
            text: qsTr("Distribute*")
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
        }
        DateField {
            id: deDate
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "dateField"
        }
        Label {
            text: qsTr("Description*")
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
            visible: String(page.editModel.negativeSettlementId) !== ""
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }
}
