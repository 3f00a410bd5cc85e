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
                objectName: "cardNumber"
            }
            Label {
                text: qsTr("Transaction Date*")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "transactionDate"
                bindingTarget: page.editModel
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
                objectName: "unitNumber"
            }
            Label {
                text: qsTr("Truck Stop")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "truckStop"
                bindingTarget: page.editModel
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
                    objectName: "city"
                }
                TextField {
                    Layout.maximumWidth: 50
                    Layout.preferredWidth: 50
                    bindingProperty: "state"
                    bindingTarget: page.editModel
                    objectName: "state"
                }
            }
            Label {
                text: qsTr("Trailer #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "trailerNumber"
                bindingTarget: page.editModel
                objectName: "trailerNumber"
            }
            Label {
                text: qsTr("Driver Name")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "driverName"
                bindingTarget: page.editModel
                objectName: "driverName"
            }
            Label {
                text: qsTr("Check Driver Info")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "checkDriverInformation"
                bindingTarget: page.editModel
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
            }
            Label {
                text: qsTr("Check Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.checkAmount
                objectName: "checkAmount"
            }
            Label {
                text: qsTr("Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.discount
                objectName: "discount"
            }
            Label {
                text: qsTr("Company Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.companyDiscount
                objectName: "companyDiscount"
            }
            Label {
                text: qsTr("Driver Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.driverDiscount
                objectName: "driverDiscount"
            }
            Label {
                text: qsTr("Fee")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.fee
                objectName: "fee"
            }
            Label {
                text: qsTr("Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.amount
                objectName: "amount"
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
                max: 9999999.999
                objectName: "fuelPpg"
            }
            Label {
                text: qsTr("Fuel Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.fuelDiscount
                objectName: "fuelDiscount"
            }
            Label {
                text: qsTr("Bio Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.bioAmount
                objectName: "bioAmount"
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
                max: 9999999.999
                objectName: "bioPpg"
            }
            Label {
                text: qsTr("Bio Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.bioDiscount
                objectName: "bioDiscount"
            }
            Label {
                text: qsTr("Reefer Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.reeferAmount
                objectName: "reeferAmount"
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
                max: 9999999.999
                objectName: "reeferPpg"
            }
            Label {
                text: qsTr("Reefer Discount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.reeferDiscount
                objectName: "reeferDiscount"
            }
            Label {
                text: qsTr("Oil Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.oilAmount
                objectName: "oilAmount"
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
                max: 9999999.999
                objectName: "defPpg"
            }
            Label {
                text: qsTr("Gas Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.gasAmount
                objectName: "gasAmount"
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
                max: 9999999.999
                objectName: "gasPpg"
            }
        }
    }
}
