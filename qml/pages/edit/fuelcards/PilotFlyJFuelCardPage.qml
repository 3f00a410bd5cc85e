import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Pilot Flying J's own record of a purchase, read-only: card and its
// description, date, transaction and store numbers, the store's place,
// driver, trailer, vehicle and odometer, then the product, quantity, fuel,
// merchandise, detail total and invoice amount.
EditPage {
    id: page
    analyticsName: "Pilot Flying J Fuel Card"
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
                text: qsTr("Card Description")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "cardDescription"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 100
                objectName: "cardDescription"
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
                text: qsTr("Transaction Number")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "transactionNumber"
                bindingTarget: page.editModel
                objectName: "transactionNumber"

                validator: IntValidator {
                    bottom: 0
                }
            }
            Label {
                text: qsTr("Store Number")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "storeNumber"
                bindingTarget: page.editModel
                objectName: "storeNumber"

                validator: IntValidator {
                    bottom: 0
                }
            }
            Label {
                text: qsTr("City / State")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 80

                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "storeCity"
                    bindingTarget: page.editModel
                    maximumLength: 50
                    objectName: "storeCity"

                    validator: CityValidator {
                    }
                }
                TextField {
                    Layout.maximumWidth: 50
                    Layout.preferredWidth: 50
                    bindingProperty: "storeState"
                    bindingTarget: page.editModel
                    objectName: "storeState"

                    validator: RegularExpressionValidator {
                        regularExpression: /[A-Z]{2}/i
                    }
                }
            }
            Label {
                text: qsTr("Driver")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "driver"
                bindingTarget: page.editModel
                maximumLength: 20
                objectName: "driver"
            }
            Label {
                text: qsTr("Trailer")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "trailer"
                bindingTarget: page.editModel
                maximumLength: 20
                objectName: "trailer"
            }
            Label {
                text: qsTr("Vehicle")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "vehicle"
                bindingTarget: page.editModel
                maximumLength: 20
                objectName: "vehicle"
            }
            Label {
                text: qsTr("Odometer")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "odometer"
                bindingTarget: page.editModel
                maximumLength: 100
                objectName: "odometer"

                validator: IntValidator {
                    bottom: 0
                }
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Product")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "product"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 100
                objectName: "product"
            }
            Label {
                text: qsTr("Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "quantity"
                bindingTarget: page.editModel
                objectName: "quantity"
            }
            Label {
                text: qsTr("Fuel")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.amount
                objectName: "amount"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Merchandise")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.merchandise
                objectName: "merchandise"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Detail Total")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.detailTotal
                objectName: "detailTotal"
                type: MoneyValidator.Unsigned
            }
            Label {
                text: qsTr("Invoice Amount")
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: page.editModel.invoiceAmount
                objectName: "invoiceAmount"
                type: MoneyValidator.Unsigned
            }
        }
    }
}
