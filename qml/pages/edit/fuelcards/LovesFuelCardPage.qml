import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Love's own record of a purchase, read-only: card, cardholder, driver
// code, unit and truck stop, then the diesel, reefer, DEF and oil lines,
// cash advance, product, fee, discount and the total due.
EditPage {
    id: page
    analyticsName: "LOVEs Fuel Card"
    implicitHeight: mainLayout.implicitHeight
    implicitWidth: mainLayout.implicitWidth
    readOnly: true

    RowLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 10

        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Card #*")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "cardNumber"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 20
                objectName: "cardNumber"
            }
            Label {
                text: qsTr("Transaction Date*")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "transactionDate"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "transactionDate"
                type: DateTimeValidator.DateTime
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
                text: qsTr("Truck Stop")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "truckStop"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "truckStop"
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
                text: qsTr("Cardholder Name")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "cardholderName"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 100
                objectName: "cardholderName"
            }
            Label {
                text: qsTr("Driver Code")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "driverCode"
                bindingTarget: page.editModel
                maximumLength: 20
                objectName: "driverCode"
            }
            Label {
                text: qsTr("Product1 Description")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "product1Description"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "product1Description"
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Diesel Gross Cost")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.amount
                objectName: "amount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Diesel Gallons")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "quantity"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "quantity"
            }
            Label {
                text: qsTr("Reefer Cost")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.reeferCost
                objectName: "reeferCost"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Reefer Gallons")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "reeferGallons"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "reeferGallons"
            }
            Label {
                text: qsTr("DEF Cost")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.defCost
                objectName: "defCost"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("DEF Gallons")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "defGallons"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "defGallons"
            }
            Label {
                text: qsTr("Oil Cost")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.oilCost
                objectName: "oilCost"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Quarts of Oil")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "quartsOfOil"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "quartsOfOil"
            }
            Label {
                text: qsTr("Cash Advance Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.cashAdvanceAmount
                objectName: "cashAdvanceAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Cash Advance Charges")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.cashAdvanceCharges
                objectName: "cashAdvanceCharges"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Product1 Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.product1Amount
                objectName: "product1Amount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Fee")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.fee
                objectName: "fee"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.discount
                objectName: "discount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Total Amount Due")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.totalAmountDue
                objectName: "totalAmountDue"
                type: MoneyValidator.Unsigned
            }
        }
    }
}
