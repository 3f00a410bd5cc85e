import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Comdata's own record of a purchase, read-only: card, dates and Comdata's
// codes (a cancelled record, the service used, the item Comdata does not
// fund), the truck stop, trip and driver, and the tractor, reefer, other
// fuel, oil, cash-advance and product lines with the total due. Every value
// shows as Comdata sent it: whole, and signed.
EditPage {
    id: page
    analyticsName: "Comdata Fuel Card"
    implicitHeight: mainLayout.implicitHeight
    implicitWidth: mainLayout.implicitWidth
    readOnly: true

    GridLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.top: parent.top
        columnSpacing: 10
        columns: 4

        Label {
            Layout.columnSpan: 3
        }
        CheckBox {
            bindingProperty: "cancelFlag"
            bindingTarget: page.editModel
            objectName: "cancelFlag"
            text: qsTr("Cancel Flag")
        }
        Label {
            text: qsTr("Card Number*")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "cardNumber"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 10
            objectName: "cardNumber"

            validator: RegularExpressionValidator {
                regularExpression: /([\d]{1,10})*/
            }
        }
        Label {
            text: qsTr("Record Identifier")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "recordIdentifier"
            bindingTarget: page.editModel
            model: page.editModel.recordIdentifierModel
            objectName: "recordIdentifier"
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
            text: qsTr("Service Used")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "serviceUsed"
            bindingTarget: page.editModel
            model: page.editModel.serviceUsedModel
            objectName: "serviceUsed"
        }
        Label {
            text: qsTr("Original Transaction Date")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "originalTransactionDate"
            bindingTarget: page.editModel
            objectName: "originalTransactionDate"
        }
        Label {
            text: qsTr("Non Funded Item")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "nonFundedItem"
            bindingTarget: page.editModel
            model: page.editModel.nonFundedItemModel
            objectName: "nonFundedItem"
        }
        Label {
            text: qsTr("Unit Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "unitNumber"
            bindingTarget: page.editModel
            maximumLength: 6
            objectName: "unitNumber"
        }
        Label {
            text: qsTr("Tractor Gallons")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "quantity"
            bindingTarget: page.editModel
            objectName: "quantity"
        }
        Label {
            text: qsTr("Trailer Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "trailerNumber"
            bindingTarget: page.editModel
            maximumLength: 10
            objectName: "trailerNumber"
        }
        Label {
            text: qsTr("Tractor Fuel PPG")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "tractorFuelPricePerGallon"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "tractorFuelPricePerGallon"
        }
        Label {
            text: qsTr("Truck Stop Code")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "truckStopCode"
            bindingTarget: page.editModel
            maximumLength: 5
            objectName: "truckStopCode"
        }
        Label {
            text: qsTr("Tractor Fuel Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "amount"
            bindingTarget: page.editModel
            objectName: "amount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Truck Stop Name")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "truckStopName"
            bindingTarget: page.editModel
            maximumLength: 15
            objectName: "truckStopName"
        }
        Label {
            text: qsTr("Reefer Gallons")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "reeferGallons"
            bindingTarget: page.editModel
            objectName: "reeferGallons"
        }
        Label {
            text: qsTr("City / State")
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 100

            TextField {
                Layout.fillWidth: true
                bindingProperty: "truckStopCity"
                bindingTarget: page.editModel
                maximumLength: 12
                objectName: "truckStopCity"

                validator: CityValidator {
                    length: 12
                }
            }
            TextField {
                Layout.maximumWidth: 50
                Layout.preferredWidth: 50
                bindingProperty: "truckStopState"
                bindingTarget: page.editModel
                objectName: "truckStopState"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Z]{2}/i
                }
            }
        }
        Label {
            text: qsTr("Reefer PPG")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "reeferPricePerGallon"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "reeferPricePerGallon"
        }
        Label {
            text: qsTr("Invoice Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "truckStopInvoiceNumber"
            bindingTarget: page.editModel
            maximumLength: 8
            objectName: "truckStopInvoiceNumber"
        }
        Label {
            text: qsTr("Reefer Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "reeferFuelAmount"
            bindingTarget: page.editModel
            objectName: "reeferFuelAmount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Transaction Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "transactionNumber"
            bindingTarget: page.editModel
            maximumLength: 5
            objectName: "transactionNumber"
        }
        Label {
            text: qsTr("Oil Quarts")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "quartsOil"
            bindingTarget: page.editModel
            objectName: "quartsOil"
        }
        Label {
            text: qsTr("Transaction Number Indicator")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "tranNumberIndicator"
            bindingTarget: page.editModel
            maximumLength: 1
            objectName: "tranNumberIndicator"

            validator: IntValidator {
                bottom: 0
                top: 9
            }
        }
        Label {
            text: qsTr("Oil Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "oilAmount"
            bindingTarget: page.editModel
            objectName: "oilAmount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Driver Name")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "driverName"
            bindingTarget: page.editModel
            maximumLength: 12
            objectName: "driverName"
        }
        Label {
            text: qsTr("Other Fuel Gallons")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "otherFuelGallons"
            bindingTarget: page.editModel
            objectName: "otherFuelGallons"
        }
        Label {
            text: qsTr("Trip Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "tripNumber"
            bindingTarget: page.editModel
            maximumLength: 10
            objectName: "tripNumber"
        }
        Label {
            text: qsTr("Other Fuel PPG")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "otherFuelPricePerGallon"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            objectName: "otherFuelPricePerGallon"
        }
        Label {
            text: qsTr("Hubometer Reading")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "hubometerReading"
            bindingTarget: page.editModel
            maximumLength: 6
            objectName: "hubometerReading"
        }
        Label {
            text: qsTr("Other Fuel Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "otherFuelAmount"
            bindingTarget: page.editModel
            objectName: "otherFuelAmount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Employee Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "employeeNumber"
            bindingTarget: page.editModel
            maximumLength: 16
            objectName: "employeeNumber"
        }
        Label {
            text: qsTr("Cash Advance Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "cashAdvanceAmount"
            bindingTarget: page.editModel
            objectName: "cashAdvanceAmount"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Account Code")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "accountCode"
            bindingTarget: page.editModel
            maximumLength: 5
            objectName: "accountCode"
        }
        Label {
            text: qsTr("Charges For Cash Advance")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "cashAdvanceCharges"
            bindingTarget: page.editModel
            objectName: "cashAdvanceCharges"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Customer ID")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "customerId"
            bindingTarget: page.editModel
            maximumLength: 5
            objectName: "customerId"
        }
        Label {
            text: qsTr("Fuel Oil Fees")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "fuelOilFees"
            bindingTarget: page.editModel
            objectName: "fuelOilFees"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Product Amount 1")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "productAmount1"
            bindingTarget: page.editModel
            objectName: "productAmount1"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Product Amount 2")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "productAmount2"
            bindingTarget: page.editModel
            objectName: "productAmount2"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Product Amount 3")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "productAmount3"
            bindingTarget: page.editModel
            objectName: "productAmount3"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Total Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "totalAmount"
            bindingTarget: page.editModel
            objectName: "totalAmount"
            type: MoneyValidator.Unsigned
        }
    }
}
