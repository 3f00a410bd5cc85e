import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Motive's own record of a purchase, read-only: card, date, vehicle,
// driver, merchant and invoice with the totals paid, rebated and net, and
// the three item groups (empty for a purchase of fewer items). Its text
// fields are as wide as their column, so a long text does not widen it.
EditPage {
    id: page
    analyticsName: "Motive Fuel Card"
    implicitHeight: mainLayout.implicitHeight
    implicitWidth: mainLayout.implicitWidth
    readOnly: true

    RowLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true

            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("General")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Card #*")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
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
                        text: qsTr("Vehicle ID")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "vehicleId"
                        bindingTarget: page.editModel
                        maximumLength: 20
                        objectName: "vehicleId"
                    }
                    Label {
                        text: qsTr("Driver Name")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "driverName"
                        bindingTarget: page.editModel
                        maximumLength: 100
                        objectName: "driverName"
                    }
                    Label {
                        text: qsTr("Merchant Name")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "merchantName"
                        bindingTarget: page.editModel
                        maximumLength: 100
                        objectName: "merchantName"
                    }
                    Label {
                        text: qsTr("City / State")
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 80

                        TextField {
                            Layout.fillWidth: true
                            bindingProperty: "merchantCity"
                            bindingTarget: page.editModel
                            maximumLength: 50
                            objectName: "merchantCity"

                            validator: CityValidator {
                            }
                        }
                        TextField {
                            Layout.maximumWidth: 50
                            Layout.preferredWidth: 50
                            bindingProperty: "merchantState"
                            bindingTarget: page.editModel
                            noUpper: false
                            objectName: "merchantState"

                            validator: RegularExpressionValidator {
                                regularExpression: /[A-Z]{2}/i
                            }
                        }
                    }
                    Label {
                        text: qsTr("Invoice #")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "invoiceNumber"
                        bindingTarget: page.editModel
                        mandatory: true
                        maximumLength: 20
                        objectName: "invoiceNumber"
                    }
                    Label {
                        text: qsTr("Amount Paid")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.amountPaid
                        objectName: "amountPaid"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Rebates")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.rebates
                        objectName: "rebates"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Net Amount")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.netAmount
                        objectName: "netAmount"
                        type: MoneyValidator.Unsigned
                    }
                }
            }
            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("Item 1")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Category 1")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "category1"
                        bindingTarget: page.editModel
                        maximumLength: 100
                        objectName: "category1"
                    }
                    Label {
                        text: qsTr("Cost 1")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.cost1
                        objectName: "cost1"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Rebate 1")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.rebate1
                        objectName: "rebate1"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Net Amount 1")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.netAmount1
                        objectName: "netAmount1"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Quantity 1")
                    }
                    ReportedNumberField {
                        Layout.fillWidth: true
                        bindingProperty: "quantity1"
                        bindingTarget: page.editModel
                        decimals: 3
                        max: 9999999.999
                        objectName: "quantity1"
                    }
                    Label {
                        text: qsTr("Price per Unit 1")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        decimals: 3
                        isReadOnly: true
                        max: 9999999.999
                        min: 0
                        money: page.editModel.pricePerUnit1
                        objectName: "pricePerUnit1"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Your Price 1")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        decimals: 3
                        isReadOnly: true
                        max: 9999999.999
                        min: 0
                        money: page.editModel.yourPrice1
                        objectName: "yourPrice1"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Description 1")
                    }
                    TextArea {
                        Layout.fillWidth: true
                        Layout.minimumHeight: 30
                        Layout.preferredWidth: 150
                        maximumLength: 300
                        objectName: "description1"
                        text: page.editModel.description1
                    }
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true

            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("Item 2")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Category 2")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "category2"
                        bindingTarget: page.editModel
                        maximumLength: 100
                        objectName: "category2"
                    }
                    Label {
                        text: qsTr("Cost 2")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.cost2
                        objectName: "cost2"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Rebate 2")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.rebate2
                        objectName: "rebate2"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Net Amount 2")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.netAmount2
                        objectName: "netAmount2"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Quantity 2")
                    }
                    ReportedNumberField {
                        Layout.fillWidth: true
                        bindingProperty: "quantity2"
                        bindingTarget: page.editModel
                        decimals: 3
                        max: 9999999.999
                        objectName: "quantity2"
                    }
                    Label {
                        text: qsTr("Price per Unit 2")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        decimals: 3
                        isReadOnly: true
                        max: 9999999.999
                        min: 0
                        money: page.editModel.pricePerUnit2
                        objectName: "pricePerUnit2"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Your Price 2")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        decimals: 3
                        isReadOnly: true
                        max: 9999999.999
                        min: 0
                        money: page.editModel.yourPrice2
                        objectName: "yourPrice2"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Description 2")
                    }
                    TextArea {
                        Layout.fillWidth: true
                        Layout.minimumHeight: 30
                        Layout.preferredWidth: 150
                        maximumLength: 300
                        objectName: "description2"
                        text: page.editModel.description2
                    }
                }
            }
            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("Item 3")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Category 3")
                    }
                    TextField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        bindingProperty: "category3"
                        bindingTarget: page.editModel
                        maximumLength: 100
                        objectName: "category3"
                    }
                    Label {
                        text: qsTr("Cost 3")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.cost3
                        objectName: "cost3"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Rebate 3")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.rebate3
                        objectName: "rebate3"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Net Amount 3")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.netAmount3
                        objectName: "netAmount3"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Quantity 3")
                    }
                    ReportedNumberField {
                        Layout.fillWidth: true
                        bindingProperty: "quantity3"
                        bindingTarget: page.editModel
                        decimals: 3
                        max: 9999999.999
                        objectName: "quantity3"
                    }
                    Label {
                        text: qsTr("Price per Unit 3")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        decimals: 3
                        isReadOnly: true
                        max: 9999999.999
                        min: 0
                        money: page.editModel.pricePerUnit3
                        objectName: "pricePerUnit3"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Your Price 3")
                    }
                    MoneyField {
                        Layout.fillWidth: true
                        decimals: 3
                        isReadOnly: true
                        max: 9999999.999
                        min: 0
                        money: page.editModel.yourPrice3
                        objectName: "yourPrice3"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Description 3")
                    }
                    TextArea {
                        Layout.fillWidth: true
                        Layout.minimumHeight: 30
                        Layout.preferredWidth: 150
                        maximumLength: 300
                        objectName: "description3"
                        text: page.editModel.description3
                    }
                }
            }
        }
    }
}
