import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml
import "ChargeCode.js" as ChargeCode

// One charge of a staff user, paid through staff settlements. A charges
// code fills type (of a new charge), company and account, but locks none
// of them; the company keeps its account when it changes.
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property alias codeField: eChargesCode
    readonly property alias codeLabel: codeLabel
    readonly property alias companyField: eInvoicingCompany
    readonly property alias dateField: deDate
    readonly property alias descriptionArea: eDescription
    readonly property alias negativeNotice: negativeNotice
    readonly property alias rateField: eRate
    readonly property alias typeBox: cType

    analyticsName: "User Charge"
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
            model: page.editModel.typeModel
            objectName: "typeBox"
        }
        Label {
            text: qsTr("Invoicing Company*")
        }
        SearchTextField {
            id: eInvoicingCompany
            Layout.fillWidth: true
            bindingProperty: "invoicingCompanyId"
            bindingTarget: page.editModel
            field: "name"
            mandatory: true
            objectName: "companyField"
            table: "companies"
        }
        Label {
            id: codeLabel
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
            mandatory: String(Config.getValue(Config.UseChargesCodes)) === "1"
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
            }

            onHandleRelatedFields: {
                if (page.editModel.isNew)
                    page.editModel.type = ChargeCode.typeOf(helper.fieldValue("type"));
                page.editModel.invoicingCompanyId = ChargeCode.field(helper, "invoicingCompanyId");
                page.editModel.accountId = ChargeCode.field(helper, "accountId");
            }
        }
        Label {
            text: qsTr("Expense Account*")
        }
        SearchTextField {
            id: expenseAccount
            Layout.fillWidth: true
            bindingProperty: "accountId"
            bindingTarget: page.editModel
            enabled: String(page.editModel.invoicingCompanyId) !== ""
            field: "name"
            mandatory: true
            objectName: "accountField"
            table: "accounts"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "companyId"
                    value: page.editModel.invoicingCompanyId
                }
                TableFilterColumn {
                    name: "accountType"
                    operation: "IN"
                    value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold", "OtherCurrentAsset", "LongTermLiability", "OtherCurrentLiability"]
                }
            }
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
            mandatory: true
            objectName: "dateField"
        }
        Label {
            text: qsTr("Rate*")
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
            Layout.alignment: Qt.AlignTop
            text: qsTr("Description*")
        }
        TextArea {
            id: eDescription
            Layout.fillWidth: true
            Layout.minimumHeight: 70
            bindingProperty: "description"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 650
            objectName: "descriptionArea"
            wrapMode: TextEdit.Wrap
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
