import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators
import qml

// EFS's own record of a purchase, read-only: card and item (by its EFS
// name), the day and use type, invoice, unit and place, the prices,
// quantity and fees, then the discount, the amounts and their total: fees
// plus the retail amount (or, without one, the amount) less the discount.
EditPage {
    id: page

    // Fees plus the retail amount when there is one, else the amount, less the discount.
    readonly property real total: editModel.fees + (editModel.retailAmount !== 0 ? editModel.retailAmount : editModel.amount) - editModel.discount

    analyticsName: "EFS Fuel Card"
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
            maximumLength: 25
            objectName: "cardNumber"

            validator: RegularExpressionValidator {
                regularExpression: /([\d]{1,25})*/
            }
        }
        Label {
            text: qsTr("Item*")
        }
        SuggestionEditField {
            id: itemField
            Layout.fillWidth: true
            bindingProperty: "item"
            bindingTarget: page.editModel
            mandatory: true
            objectName: "item"

            model: SuggestionsListFilterModel {
                model: page.editModel.itemsModel
                searchText: itemField.text
            }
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
        }
        Label {
            text: qsTr("Type")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "useType"
            bindingTarget: page.editModel
            model: page.editModel.typeModel
            objectName: "useType"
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
            text: qsTr("Unit Price*")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "unitPrice"
            bindingTarget: page.editModel
            decimals: 3
            mandatory: true
            max: 9999999.999
            min: 0
            objectName: "unitPrice"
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
            text: qsTr("Retail Unit Price")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "retailUnitPrice"
            bindingTarget: page.editModel
            decimals: 3
            max: 9999999.999
            min: 0
            objectName: "retailUnitPrice"
            type: MoneyValidator.Unsigned
        }
        Label {
            text: qsTr("Location Name")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "locationName"
            bindingTarget: page.editModel
            maximumLength: 200
            objectName: "locationName"
        }
        Label {
            text: qsTr("Quantity*")
        }
        ReportedNumberField {
            Layout.fillWidth: true
            bindingProperty: "quantity"
            bindingTarget: page.editModel
            decimals: 2
            mandatory: true
            max: 9999999.99
            objectName: "quantity"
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
            text: qsTr("Fees")
        }
        MoneyField {
            Layout.fillWidth: true
            bindingProperty: "fees"
            bindingTarget: page.editModel
            objectName: "fees"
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
            isReadOnly: true
            money: page.editModel.discount
            objectName: "discount"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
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
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Retail Amount")
        }
        MoneyField {
            Layout.fillWidth: true
            isReadOnly: true
            money: page.editModel.retailAmount
            objectName: "retailAmount"
            type: MoneyValidator.Unsigned
        }
        RowLayout {
            Layout.columnSpan: 2
        }
        Label {
            text: qsTr("Total")
        }
        MoneyField {
            Layout.fillWidth: true
            isReadOnly: true
            money: page.total
            objectName: "total"
            type: MoneyValidator.Unsigned
        }
    }
}
