import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// QuikQ's own record of a purchase, read-only: card, date, unit, truck
// stop, trailer, driver and QuikQ's numbers and product, then the quantity,
// prices per gallon, amount, fee, discount, tax and total.
EditPage {
    id: page
    analyticsName: "QuikQ Fuel Card"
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
                maximumLength: 16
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
                maximumLength: 20
                objectName: "unitNumber"
            }
            Label {
                text: qsTr("Truck Stop")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "truckStop"
                bindingTarget: page.editModel
                maximumLength: 50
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
                    maximumLength: 20
                    objectName: "city"

                    validator: CityValidator {
                        length: 20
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
                text: qsTr("Trailer #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "trailerNumber"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 20
                objectName: "trailerNumber"
            }
            Label {
                text: qsTr("Driver Name")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "driverName"
                bindingTarget: page.editModel
                maximumLength: 60
                objectName: "driverName"
            }
            Label {
                text: qsTr("Transaction #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "transactionNumber"
                bindingTarget: page.editModel
                maximumLength: 20
                objectName: "transactionNumber"
            }
            Label {
                text: qsTr("Sequence #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "sequenceNumber"
                bindingTarget: page.editModel
                maximumLength: 10
                objectName: "sequenceNumber"
            }
            Label {
                text: qsTr("POS Ticket #")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "posTicketNumber"
                bindingTarget: page.editModel
                maximumLength: 12
                objectName: "posTicketNumber"
            }
            Label {
                text: qsTr("Product Description")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "productDescription"
                bindingTarget: page.editModel
                maximumLength: 60
                objectName: "productDescription"
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Quantity")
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
                text: qsTr("Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "ppg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "ppg"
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
            Label {
                text: qsTr("Adjusted Ppg")
            }
            MoneyField {
                Layout.fillWidth: true
                bindingProperty: "adjustedPpg"
                bindingTarget: page.editModel
                decimals: 3
                mandatory: true
                max: 9999999.999
                min: 0
                objectName: "adjustedPpg"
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
                text: qsTr("Tax")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.tax
                objectName: "tax"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Total")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.total
                objectName: "total"
                type: MoneyValidator.Unsigned
            }
        }
    }
}
