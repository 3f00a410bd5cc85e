import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Fleet One's own record of a purchase, read-only: card, date, unit and
// truck stop, the diesel and reefer lines, three products by code (a code
// Fleet One's list lacks shows as it came), the discount, fees, cash
// advance, net price per unit and the invoice total.
EditPage {
    id: page
    analyticsName: "Fuel Card"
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
            maximumLength: 8
            objectName: "cardNumber"

            validator: RegularExpressionValidator {
                regularExpression: /([\d]{1,8})*/
            }
        }
        Label {
            text: qsTr("Diesel Gallons")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "quantity"
            bindingTarget: page.editModel
            objectName: "quantity"
        }
        Label {
            text: qsTr("Date*")
        }
        DateField {
            Layout.fillWidth: true
            bindingProperty: "date"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "date"
            type: DateTimeValidator.DateTime
        }
        Label {
            text: qsTr("Diesel Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "amount"
            bindingTarget: page.editModel
            objectName: "amount"
            type: MoneyValidator.Unsigned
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
            text: qsTr("Reefer Gallons")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "reeferGallons"
            bindingTarget: page.editModel
            objectName: "reeferGallons"
        }
        Label {
            text: qsTr("Truck Stop Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "truckStopNumber"
            bindingTarget: page.editModel
            maximumLength: 5
            objectName: "truckStopNumber"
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
            text: qsTr("Product 1")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "productCode1"
            bindingTarget: page.editModel
            model: page.editModel.product1Model
            objectName: "productCode1"
        }
        Label {
            text: qsTr("City / State")
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 80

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
                maximumLength: 2
                objectName: "truckStopState"

                validator: RegularExpressionValidator {
                    regularExpression: /[A-Z]{2}/i
                }
            }
        }
        Label {
            text: qsTr("Product 1 Amount")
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
            text: qsTr("Product 2")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "productCode2"
            bindingTarget: page.editModel
            model: page.editModel.product2Model
            objectName: "productCode2"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Product 2 Amount")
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
            text: qsTr("Product 3")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "productCode3"
            bindingTarget: page.editModel
            model: page.editModel.product3Model
            objectName: "productCode3"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Product 3 Amount")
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
            text: qsTr("Discount")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "discount"
            bindingTarget: page.editModel
            objectName: "discount"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Fuel Related Fees")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "fuelRelatedFees"
            bindingTarget: page.editModel
            objectName: "fuelRelatedFees"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Cash Advance")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "cashAdvance"
            bindingTarget: page.editModel
            objectName: "cashAdvance"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Cash Advance Fees")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "cashAdvanceFees"
            bindingTarget: page.editModel
            objectName: "cashAdvanceFees"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Net PPU")
        }
        MoneyField {
            Layout.fillWidth: true
            isReadOnly: true
            money: page.editModel.netPPU
            objectName: "netPPU"
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Invoice Total")
        }
        MoneyField {
            Layout.fillWidth: true
            isReadOnly: true
            money: page.editModel.totalAmount
            objectName: "totalAmount"
        }
    }
}
