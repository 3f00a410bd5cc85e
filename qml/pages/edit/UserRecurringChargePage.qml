import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml
import "ChargeCode.js" as ChargeCode

// One recurring charge of a staff user. The model ties the limit to its
// kind and the charge day to the frequency; the page shows the limit the
// switch names and the day only where the model offers it.
EditPage {
    id: page

    readonly property alias accountField: expenseAccount
    readonly property alias chargeDayBox: cChargeDay
    readonly property alias codeField: eChargesCode
    readonly property alias companyField: eInvoicingCompany
    readonly property alias countLimitField: eCountLimit
    readonly property alias descriptionField: eDescription
    readonly property alias limitSwitch: limitSwitch
    readonly property alias rateField: eRate
    readonly property alias rateLimitField: eRateLimit
    readonly property alias recurringBox: cRecurring
    readonly property alias startField: deStart
    readonly property alias typeBox: cType

    // The user asks for a kind of limit: the model empties the other one.
    function chooseLimit(numeric) {
        if (limitSwitch.enabled && numeric !== editModel.isNumericChargeLimit)
            editModel.isNumericChargeLimit = numeric;
        limitSwitch.checked = Qt.binding(() => page.editModel.isNumericChargeLimit);
    }

    analyticsName: "User Recurring Charge"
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
            text: qsTr("Charge Limit")
            toolTipText: qsTr("Set the certain amount/numbers of transaction the user wants to create")
        }
        RowLayout {
            id: limitRow
            Layout.fillWidth: true

            MoneyField {
                id: eRateLimit
                Layout.fillWidth: true
                bindingProperty: "rateLimit"
                bindingTarget: page.editModel
                objectName: "rateLimitField"
                type: MoneyValidator.UnsignedPositive
                visible: !page.editModel.isNumericChargeLimit
            }
            TextField {
                id: eCountLimit
                Layout.fillWidth: true
                bindingProperty: "countLimit"
                bindingTarget: page.editModel
                objectName: "countLimitField"
                visible: page.editModel.isNumericChargeLimit

                validator: RegularExpressionValidator {
                    regularExpression: /\d{0,3}/
                }
            }
            Label {
                color: !page.editModel.isNumericChargeLimit ? "#434a54" : "lightgray"
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Amount")

                MouseArea {
                    anchors.fill: parent

                    onClicked: page.chooseLimit(false)
                }
            }
            T.Switch {
                id: limitSwitch
                checked: page.editModel.isNumericChargeLimit
                objectName: "limitSwitch"

                onToggled: page.chooseLimit(checked)
            }
            Label {
                color: page.editModel.isNumericChargeLimit ? "#434a54" : "lightgray"
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Numeric")

                MouseArea {
                    anchors.fill: parent

                    onClicked: page.chooseLimit(true)
                }
            }
        }
        Label {
            text: qsTr("Start Date*")
            toolTipText: qsTr("Set start date for the recurring charge. Can be past date")
        }
        DateField {
            id: deStart
            Layout.fillWidth: true
            bindingProperty: "startDate"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "startField"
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
        }
        Label {
            text: qsTr("Charge Day*")
            toolTipText: qsTr("Select a day of the week when a charge should be created. Not required for monthly Charges")
            visible: cChargeDay.visible
        }
        ComboBox {
            id: cChargeDay
            Layout.fillWidth: true
            bindingProperty: "deductionDay"
            bindingTarget: page.editModel
            mandatory: page.editModel.isDeductionDayAvailable
            model: page.editModel.deductionDayModel
            objectName: "chargeDayBox"
            visible: page.editModel.isDeductionDayAvailable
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
    }
}
