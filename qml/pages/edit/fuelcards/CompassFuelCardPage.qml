import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Compass's own record of a purchase, read-only: card, date, invoice, unit
// and place, the fuel, DEF and reefer lines, oil, other, cash and its fee,
// the cost-plus discount and the total to pay.
EditPage {
    id: page
    analyticsName: "Compass Fuel Card"
    implicitHeight: mainLayout.implicitHeight
    implicitWidth: mainLayout.implicitWidth
    readOnly: true

    GridLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        columnSpacing: 10
        columns: 4

        Label {
            text: qsTr("Card Number*")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "cardNumber"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 20
            objectName: "cardNumber"

            validator: RegularExpressionValidator {
                regularExpression: /([\d]{1,20})*/
            }
        }
        Label {
            text: qsTr("Fuel Quantity")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "quantity"
            bindingTarget: page.editModel
            decimals: 2
            max: 9999999.99
            objectName: "quantity"
        }
        Label {
            text: qsTr("Tran Date")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "tranDate"
            bindingTarget: page.editModel
            objectName: "tranDate"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Fuel PPG")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "ppg"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "ppg"
        }
        Label {
            text: qsTr("Invoice")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "invoice"
            bindingTarget: page.editModel
            maximumLength: 20
            objectName: "invoice"
        }
        Label {
            text: qsTr("Fuel Discount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "discount"
            bindingTarget: page.editModel
            max: eAmount.money
            objectName: "discount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Unit")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "unit"
            bindingTarget: page.editModel
            maximumLength: 20
            objectName: "unit"
        }
        Label {
            text: qsTr("Fuel Amount")
        }
        MoneyField {
            id: eAmount
            Layout.fillWidth: true
            bindingProperty: "amount"
            bindingTarget: page.editModel
            objectName: "amount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("City / State")
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 80

            TextField {
                Layout.fillWidth: true
                bindingProperty: "city"
                bindingTarget: page.editModel
                maximumLength: 50
                objectName: "city"

                validator: CityValidator {
                }
            }
            TextField {
                Layout.maximumWidth: 50
                Layout.preferredWidth: 50
                bindingProperty: "state"
                bindingTarget: page.editModel
                noUpper: false
                objectName: "state"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Z]{2}/i
                }
            }
        }
        Label {
            text: qsTr("DEF Quantity")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "defQuantity"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "defQuantity"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("DEF PPG")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "defppg"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "defppg"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("DEF Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "additive"
            bindingTarget: page.editModel
            objectName: "additive"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Reefer Quantity")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "reeferQuantity"
            bindingTarget: page.editModel
            decimals: 2
            max: 9999999.99
            objectName: "reeferQuantity"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Reefer PPG")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "reeferPpg"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "reeferPpg"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Reefer Discount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "reeferDiscount"
            bindingTarget: page.editModel
            objectName: "reeferDiscount"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Reefer Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "reeferAmount"
            bindingTarget: page.editModel
            objectName: "reeferAmount"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Oil Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "oil"
            bindingTarget: page.editModel
            objectName: "oil"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Other Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "other"
            bindingTarget: page.editModel
            objectName: "other"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Cost Plus Discount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "costPlusDiscount"
            bindingTarget: page.editModel
            objectName: "costPlusDiscount"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Cash")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "cash"
            bindingTarget: page.editModel
            objectName: "cash"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Carrier Cash Advance Fee")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "carrierCashAdvanceFee"
            bindingTarget: page.editModel
            objectName: "carrierCashAdvanceFee"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Fees")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "fee"
            bindingTarget: page.editModel
            objectName: "fee"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Total to Pay")
        }
        MoneyField {
            Layout.fillWidth: true
            isReadOnly: true
            money: page.editModel.totalToPay
            objectName: "totalToPay"
            type: MoneyValidator.Unsigned
        }
    }
}
