import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// What the driver (or the co-driver) of an order is paid or has deducted
// for an accessorial: the amount, pay or deduct, and the charges code,
// invoicing company and expense account of that driver charge.
GridLayout {
    id: root

    readonly property alias accountField: accountField
    readonly property alias amountField: amountField
    readonly property alias codeField: codeField
    readonly property bool codeMandatory: String(Config.getValue(Config.UseChargesCodes)) === "1"
    readonly property alias companyField: companyField
    required property var editModel
    readonly property bool hasAmount: Number(editModel[prefix + "ChargeAmount"]) > 0
    property int labelWidth: 110
    readonly property alias percentDialog: percentDialog
    // "driver" or "coDriver": the model's properties of these rows.
    required property string prefix
    property bool shown: false
    readonly property alias switchControl: deductSwitch
    property string title: ""
    // "Driver" or "Co-Driver", for the tool tips.
    property string who: ""

    // A member of an object whose type is known only when it is running.
    function member(object, name) {
        return object[name];
    }

    columnSpacing: 10
    columns: 2
    visible: shown

    Label {
        Layout.preferredWidth: root.labelWidth
        text: root.title
    }
    RowLayout {
        Layout.fillWidth: true
        enabled: !root.editModel.readOnly

        MoneyField {
            id: amountField
            Layout.fillWidth: true
            bindingProperty: root.prefix + "ChargeAmount"
            bindingTarget: root.editModel
            isReadOnly: root.editModel.readOnly
            objectName: root.prefix + "AmountField"
            placeholderText: qsTr("Amount")
            type: MoneyValidator.Unsigned
        }
        Button {
            objectName: root.prefix + "PercentButton"
            text: "%"
            toolTipText: qsTr("Enter percentage of Charge's Rate")

            onClicked: {
                percentDialog.percent = 0;
                percentDialog.open();
            }
        }
        RowLayout {
            id: payRow
            Layout.preferredWidth: 135

            Label {
                color: payRow.enabled && !deductSwitch.checked ? "#434a54" : "lightgray"
                text: qsTr("Pay")
            }
            T.Switch {
                id: deductSwitch
                checked: root.editModel[root.prefix + "DeductionSelected"]
                enabled: !root.editModel.readOnly
                objectName: root.prefix + "DeductSwitch"

                onToggled: {
                    root.editModel[root.prefix + "DeductionSelected"] = checked;
                    codeField.itemId = "";
                    codeField.text = "";
                }
            }
            Label {
                color: payRow.enabled && deductSwitch.checked ? "#434a54" : "lightgray"
                text: qsTr("Deduct")
            }
        }
    }
    Label {
        Layout.maximumWidth: 55
        Layout.preferredWidth: root.labelWidth
        text: qsTr("Charges Code") + (codeField.mandatory ? "*" : "")
        toolTipText: qsTr("Use Charge Code to create a new Charge (for %1)").arg(root.who)
        visible: root.hasAmount
        wrapMode: Text.WordWrap
    }
    ExtraDataSearchTextField {
        id: codeField
        Layout.fillWidth: true
        bindingProperty: root.prefix + "ChargesCodeId"
        bindingTarget: root.editModel
        extraFields: ["accountId", "invoicingCompanyId"]
        field: "name"
        mandatory: root.codeMandatory
        objectName: root.prefix + "CodeField"
        table: "charges_codes"
        visible: root.hasAmount

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "active"
                value: 1
            }
            TableFilterColumn {
                name: "user"
                value: root.member(Rights, "userRecordId")
            }
            TableFilterColumn {
                name: "type"
                operation: "IN"
                value: root.editModel[root.prefix + "DeductionSelected"] ? [ChargesType.Deduction] : [ChargesType.Earnings, ChargesType.Reimbursement]
            }
            TableFilterColumn {
                name: "definedOrderStatus"
                operation: "SQLREPLACE"
                value: [root.editModel.orderStatus]
            }
            TableFilterColumn {
                condition: "OR"
                groupOr: true
                name: "emptyOrderStatus"
                value: 0
            }
        }

        onHandleRelatedFields: {
            const value = name => {
                const found = helper.fieldValue(name);
                return found === undefined || found === null ? "" : String(found);
            };
            root.editModel[root.prefix + "ChargeInvoicingCompanyId"] = value("invoicingCompanyId");
            root.editModel[root.prefix + "ChargeAccountId"] = value("accountId");
        }
    }
    Label {
        Layout.maximumWidth: 55
        Layout.preferredWidth: root.labelWidth
        text: qsTr("Invoicing Company*")
        toolTipText: qsTr("QuickBooks Invoicing Company (for %1)").arg(root.who)
        visible: root.hasAmount
        wrapMode: Text.WordWrap
    }
    SearchTextField {
        id: companyField
        Layout.fillWidth: true
        bindingProperty: root.prefix + "ChargeInvoicingCompanyId"
        bindingTarget: root.editModel
        field: "name"
        isReadOnly: root.codeMandatory
        mandatory: true
        objectName: root.prefix + "CompanyField"
        table: "companies"
        visible: root.hasAmount

        onItemIdChanged: {
            if (activeFocus)
                root.editModel[root.prefix + "ChargeAccountId"] = "";
        }
    }
    Label {
        Layout.maximumWidth: 55
        Layout.preferredWidth: root.labelWidth
        text: qsTr("Expense Account*")
        toolTipText: qsTr("QuickBooks Expense Account (for %1)").arg(root.who)
        visible: root.hasAmount
        wrapMode: Text.WordWrap
    }
    SearchTextField {
        id: accountField
        Layout.fillWidth: true
        bindingProperty: root.prefix + "ChargeAccountId"
        bindingTarget: root.editModel
        enabled: String(root.editModel[root.prefix + "ChargeInvoicingCompanyId"] || "") !== ""
        field: "name"
        mandatory: root.hasAmount
        objectName: root.prefix + "AccountField"
        table: "accounts"
        visible: root.hasAmount

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "companyId"
                value: root.editModel[root.prefix + "ChargeInvoicingCompanyId"]
            }
            TableFilterColumn {
                name: "accountType"
                operation: "IN"
                value: ["Expense", "OtherExpense", "Income", "OtherIncome", "CostOfGoodsSold", "OtherCurrentAsset", "LongTermLiability", "OtherCurrentLiability"]
            }
        }
    }
    PercentDialog {
        id: percentDialog
        anchors.centerIn: parent
        objectName: root.prefix + "PercentDialog"
        parent: root.parent
        title: qsTr("Enter percent...")

        onPercentAccepted: percent => root.editModel[root.prefix + "ChargeAmount"] = MoneyConverter.roundMoney(percent * root.editModel.rate / 100)
    }
}
