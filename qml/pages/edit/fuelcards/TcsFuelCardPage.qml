import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// TCS's own record of a purchase, read-only: card, unit, truck stop,
// trailer and driver with the cash, check, discounts, fee and amount, and
// the fuel, bio, reefer, oil, DEF and gas lines with their amounts,
// quantities, prices per gallon and discounts.
EditPage {
    id: page
    analyticsName: "Tcs Fuel Card"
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
                maximumLength: 10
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
                text: qsTr("Unit #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "unitNumber"
                bindingTarget: page.editModel
                maximumLength: 10
                objectName: "unitNumber"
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
                    objectName: "state"

                    validator: RegularExpressionValidator {
                        regularExpression: /[A-Z]{2}/i
                    }
                }
            }
            Label {
                text: qsTr("Trailer #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "trailerNumber"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 10
                objectName: "trailerNumber"
            }
            Label {
                text: qsTr("Driver Name")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "driverName"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "driverName"
            }
            Label {
                text: qsTr("Check Driver Info")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "checkDriverInformation"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "checkDriverInformation"
            }
            Label {
                text: qsTr("Cash")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.cash
                objectName: "cash"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Check Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.checkAmount
                objectName: "checkAmount"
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
                text: qsTr("Company Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.companyDiscount
                objectName: "companyDiscount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Driver Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.driverDiscount
                objectName: "driverDiscount"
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
                text: qsTr("Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.amount
                objectName: "amount"
                type: MoneyValidator.Unsigned
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Fuel Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.fuelAmount
                objectName: "fuelAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Fuel Quantity")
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
                text: qsTr("Fuel Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "fuelPpg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "fuelPpg"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Fuel Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.fuelDiscount
                objectName: "fuelDiscount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Bio Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.bioAmount
                objectName: "bioAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Bio Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "bioQuantity"
                bindingTarget: page.editModel
                decimals: 2
                max: 9999999.99
                objectName: "bioQuantity"
            }
            Label {
                text: qsTr("Bio Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "bioPpg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "bioPpg"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Bio Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.bioDiscount
                objectName: "bioDiscount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Reefer Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.reeferAmount
                objectName: "reeferAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Reefer Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "reeferQuantity"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "reeferQuantity"
            }
            Label {
                text: qsTr("Reefer Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "reeferPpg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "reeferPpg"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Reefer Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.reeferDiscount
                objectName: "reeferDiscount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Oil Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.oilAmount
                objectName: "oilAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Oil Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "oilQuantity"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "oilQuantity"
            }
            Label {
                text: qsTr("Def Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.defAmount
                objectName: "defAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Def Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "defQuantity"
                bindingTarget: page.editModel
                decimals: 2
                max: 9999999.99
                objectName: "defQuantity"
            }
            Label {
                text: qsTr("Def Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "defPpg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "defPpg"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Gas Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.gasAmount
                objectName: "gasAmount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Gas Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "gasQuantity"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "gasQuantity"
            }
            Label {
                text: qsTr("Gas Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "gasPpg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "gasPpg"
                type: MoneyValidator.Unsigned
            }
        }
    }
}
