import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.validators
import qml

// One fuel-card purchase: the company's record of it on "General" (card,
// date, prices, quantity, fees and discount with the amount and total they
// give, item and type, truck, driver with his groups and owner charge,
// place) and, for a purchase a provider reported, the provider's own record
// on "Original Transaction", read-only.
EditPage {
    id: page

    readonly property alias amountField: amountField
    readonly property alias cardNumberField: cardNumberField
    readonly property alias cityField: cityField
    readonly property alias dateField: dateField
    readonly property alias discountField: discountField
    readonly property alias driverField: driverField
    readonly property alias driverGroupLabel: driverGroupLabel
    readonly property alias driverGroupsBox: driverGroupsBox
    readonly property bool efs: editModel.provider === FuelCardProvider.EfsIMAP || editModel.provider === FuelCardProvider.EfsSOAP
    readonly property alias feesField: feesField
    readonly property alias idField: idField
    readonly property alias itemField: itemField
    readonly property alias itemLabel: itemLabel
    readonly property alias originalLoader: originalLoader
    // The provider's page once it has loaded.
    readonly property EditPage originalPage: originalLoader.item as EditPage
    readonly property alias ownerChargeBox: ownerChargeBox
    readonly property alias paidByDriverBox: paidByDriverBox
    readonly property alias quantityField: quantityField
    readonly property alias retailPriceField: retailPriceField
    readonly property alias retailPriceLabel: retailPriceLabel
    readonly property alias stack: stack
    readonly property alias stateField: stateField
    readonly property alias totalField: totalField
    readonly property alias truckField: truckField
    readonly property alias typeBox: typeBox
    // At least one unit price above 0 is needed: while both are empty, both are mandatory.
    readonly property bool unitPriceMandatory: empty(editModel.retailUnitPrice) && empty(editModel.yourUnitPrice)
    readonly property alias yourPriceField: yourPriceField
    readonly property alias yourPriceLabel: yourPriceLabel
    readonly property alias zipField: zipField
    readonly property alias zipLabel: zipLabel

    function counted(value) {
        return isNaN(value) ? 0 : value;
    }

    // A money value that is not there (0, or an emptied field).
    function empty(value) {
        return isNaN(value) || value === 0;
    }
    // The provider's record of the purchase, on its own page.
    function showOriginal() {
        const original = page.editModel.originalTransactionModel;
        if (original)
            originalLoader.setSource(original.viewSource, {
                    "editModel": original
                });
    }

    analyticsName: "Fuel Card"
    implicitHeight: generalRow.implicitHeight
    implicitWidth: generalRow.implicitWidth

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            enabled: page.editModel.fuelCardTransactionId !== ""
            forceSendAnalitycs: true
            iconName: "tab_fuel_card_transactions"
            text: qsTr("Original Transaction")
        }
    }

    Connections {
        function onOriginalTransactionChanged() {
            page.showOriginal();
        }

        target: page.editModel
    }
    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        Item {
            RowLayout {
                id: generalRow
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
                        text: qsTr("ID")
                    }
                    TextField {
                        id: idField
                        Layout.fillWidth: true
                        isReadOnly: true
                        objectName: "idField"
                        readOnly: true
                        text: page.editModel.itemId
                    }
                    Label {
                        text: qsTr("Card Number*")
                        toolTipText: qsTr("Fuel Card number from the Fuel provider")
                    }
                    TextField {
                        id: cardNumberField
                        Layout.fillWidth: true
                        bindingProperty: "cardNumber"
                        bindingTarget: page.editModel
                        mandatory: true
                        maximumLength: 25
                        noUpper: false
                        objectName: "cardNumberField"

                        validator: RegularExpressionValidator {
                            regularExpression: /([\da-zA-Z]{1,25})*/
                        }
                    }
                    Label {
                        text: qsTr("Transaction Date*")
                        toolTipText: qsTr("Date of the Fuel Card transaction")
                    }
                    DateField {
                        id: dateField
                        Layout.fillWidth: true
                        bindingProperty: "transactionDate"
                        bindingTarget: page.editModel
                        isReadOnly: page.editModel.fuelCardTransactionId !== ""
                        mandatory: true
                        objectName: "dateField"
                        type: DateTimeValidator.DateTime
                    }
                    Label {
                        id: retailPriceLabel
                        text: qsTr("Retail Unit Price") + (retailPriceField.mandatory ? "*" : "")
                        toolTipText: qsTr("Retail unit price set by the fuel provider")
                    }
                    MoneyField {
                        id: retailPriceField
                        Layout.fillWidth: true
                        bindingProperty: "retailUnitPrice"
                        bindingTarget: page.editModel
                        decimals: 3
                        mandatory: page.unitPriceMandatory
                        max: 9999999.999
                        min: 0
                        objectName: "retailPriceField"
                        type: mandatory ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                    }
                    Label {
                        id: yourPriceLabel
                        text: qsTr("Your Unit Price") + (yourPriceField.mandatory ? "*" : "")
                        toolTipText: qsTr("Your unit price set by the Fuel provider")
                    }
                    MoneyField {
                        id: yourPriceField
                        Layout.fillWidth: true
                        bindingProperty: "yourUnitPrice"
                        bindingTarget: page.editModel
                        decimals: 3
                        mandatory: page.unitPriceMandatory
                        max: 9999999.999
                        min: 0
                        objectName: "yourPriceField"
                        type: mandatory ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Quantity*")
                        toolTipText: qsTr("Quantity of items set by the Fuel provider")
                    }
                    DoubleField {
                        id: quantityField
                        Layout.fillWidth: true
                        bindingProperty: "quantity"
                        bindingTarget: page.editModel
                        decimals: 3
                        mandatory: true
                        max: 9999999.999
                        objectName: "quantityField"
                    }
                    Label {
                        text: qsTr("Fees")
                        toolTipText: qsTr("Fuel provider Fees")
                    }
                    MoneyField {
                        id: feesField
                        Layout.fillWidth: true
                        bindingProperty: "fees"
                        bindingTarget: page.editModel
                        objectName: "feesField"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Amount")
                        toolTipText: qsTr("Transaction amount")
                    }
                    MoneyField {
                        id: amountField
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.editModel.amount
                        objectName: "amountField"
                        readOnly: true
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Discount")
                        toolTipText: qsTr("A discount amount set by the fuel provider")
                    }
                    MoneyField {
                        id: discountField
                        Layout.fillWidth: true
                        bindingProperty: "discount"
                        bindingTarget: page.editModel
                        max: page.counted(amountField.money) + page.counted(feesField.money)
                        objectName: "discountField"
                        type: MoneyValidator.Unsigned
                    }
                    Label {
                        text: qsTr("Total")
                        toolTipText: qsTr("Total amount of a transaction")
                    }
                    MoneyField {
                        id: totalField
                        Layout.fillWidth: true
                        isReadOnly: true
                        money: page.counted(page.editModel.fees) + page.counted(page.editModel.amount) - page.counted(page.editModel.discount)
                        objectName: "totalField"
                        readOnly: true
                        type: MoneyValidator.Unsigned
                    }
                    Item {
                        Layout.columnSpan: 2
                        Layout.fillHeight: true
                    }
                }
                GridLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    columnSpacing: 10
                    columns: 2

                    RowLayout {
                        Layout.columnSpan: 2
                        Layout.preferredHeight: itemField.height

                        CheckBox {
                            id: ownerChargeBox
                            bindingProperty: "payToOwner"
                            bindingTarget: page.editModel
                            enabled: page.editModel.payToOwnerEnabled
                            objectName: "ownerChargeBox"
                            text: qsTr("Owner Charge")
                            toolTipText: qsTr("Transfer transaction to the Owner-operator's Settlement")
                        }
                        CheckBox {
                            id: paidByDriverBox
                            bindingProperty: "paidByDriver"
                            bindingTarget: page.editModel
                            objectName: "paidByDriverBox"
                            text: qsTr("Paid By Driver")
                            toolTipText: qsTr("Transactions considered as paid and won't be available on the Generate Settlements window")
                        }
                    }
                    Label {
                        id: itemLabel
                        text: qsTr("Item") + (itemField.mandatory ? "*" : "")
                        toolTipText: qsTr("Fuel provider's transaction code")
                    }
                    SuggestionEditField {
                        id: itemField
                        Layout.fillWidth: true
                        bindingProperty: "item"
                        bindingTarget: page.editModel
                        expandEnabled: !page.efs
                        mandatory: page.efs
                        objectName: "itemField"

                        model: SuggestionsListFilterModel {
                            model: page.editModel.itemsModel
                            searchText: itemField.text
                        }
                    }
                    Label {
                        text: qsTr("Type")
                        toolTipText: qsTr("Type of the Fuel Card")
                    }
                    ComboBox {
                        id: typeBox
                        Layout.fillWidth: true
                        bindingProperty: "type"
                        bindingTarget: page.editModel
                        mandatory: true
                        model: page.editModel.typeModel
                        objectName: "typeBox"
                    }
                    Label {
                        text: qsTr("Truck")
                        toolTipText: qsTr("Truck assigned to the Fuel Card transaction")
                    }
                    SearchTextField {
                        id: truckField
                        Layout.fillWidth: true
                        bindingProperty: "truckId"
                        bindingTarget: page.editModel
                        field: "unitNumber"
                        objectName: "truckField"
                        table: "trucks"
                    }
                    Label {
                        text: qsTr("Invoice")
                        toolTipText: qsTr("Invoice number provided by the Fuel provider")
                    }
                    TextField {
                        Layout.fillWidth: true
                        bindingProperty: "invoice"
                        bindingTarget: page.editModel
                        maximumLength: 20
                        objectName: "invoiceField"
                    }
                    Label {
                        text: qsTr("Unit")
                        toolTipText: qsTr("Unit number provided by the Fuel provider")
                    }
                    TextField {
                        Layout.fillWidth: true
                        bindingProperty: "unit"
                        bindingTarget: page.editModel
                        maximumLength: 20
                        objectName: "unitField"
                    }
                    Label {
                        text: qsTr("Driver")
                    }
                    ExtraDataSearchTextField {
                        id: driverField
                        Layout.fillWidth: true
                        bindingProperty: "driverId"
                        bindingTarget: page.editModel
                        extraFields: ["fuelCardDeducted", "ownerChargeEnabled", "currentDriverGroupIds"]
                        field: "driverFullName"
                        objectName: "driverField"
                        table: "drivers"

                        onHandleRelatedFields: {
                            if (itemId === "")
                                return;
                            const groups = helper.fieldValue("currentDriverGroupIds");
                            page.editModel.updateDriverRelatedFields(helper.fieldValue("ownerChargeEnabled"), helper.fieldValue("fuelCardDeducted"), groups === undefined || groups === null ? "" : String(groups));
                        }
                    }
                    Label {
                        id: driverGroupLabel
                        text: qsTr("Driver Group")
                        toolTipText: qsTr("A Group assigned to the Driver")
                        visible: page.editModel.driverId !== ""
                    }
                    MultiComboBox {
                        id: driverGroupsBox
                        Layout.fillWidth: true
                        model: page.editModel.driverGroupsModel
                        objectName: "driverGroupsBox"
                        visible: page.editModel.driverId !== ""
                    }
                    Label {
                        text: qsTr("Location Name")
                        toolTipText: qsTr("Location where the transaction was submitted")
                    }
                    TextField {
                        Layout.fillWidth: true
                        bindingProperty: "locationName"
                        bindingTarget: page.editModel
                        maximumLength: 200
                        objectName: "locationNameField"
                    }
                    Label {
                        text: qsTr("City / State")
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 80

                        TextField {
                            id: cityField
                            Layout.fillWidth: true
                            bindingProperty: "city"
                            bindingTarget: page.editModel
                            maximumLength: 50
                            objectName: "cityField"

                            validator: CityValidator {
                            }
                        }
                        TextField {
                            id: stateField
                            Layout.preferredWidth: 50
                            bindingProperty: "state"
                            bindingTarget: page.editModel
                            noUpper: false
                            objectName: "stateField"

                            validator: RegularExpressionValidator {
                                regularExpression: /[A-Z]{2}/i
                            }
                        }
                    }
                    Label {
                        id: zipLabel
                        text: qsTr("ZIP")
                        visible: zipField.visible
                    }
                    ZipTextField {
                        id: zipField
                        Layout.fillWidth: true
                        objectName: "zipField"
                        visible: page.editModel.city === "" && page.editModel.state === ""

                        // The place of the code goes to the city and state fields,
                        // and through them to the record.
                        onValuesChanged: {
                            if (city !== "")
                                page.editModel.city = city;
                            if (state !== "")
                                page.editModel.state = state;
                        }
                    }
                    Item {
                        Layout.columnSpan: 2
                        Layout.fillHeight: true
                    }
                }
            }
        }
        Item {
            Flickable {
                id: originalView
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                contentHeight: Math.max(page.originalPage ? page.originalPage.implicitHeight : 0, height)
                contentWidth: Math.max(page.originalPage ? page.originalPage.implicitWidth : 0, width)
                flickableDirection: Flickable.AutoFlickIfNeeded

                T.ScrollIndicator.horizontal: T.ScrollIndicator {
                }
                T.ScrollIndicator.vertical: T.ScrollIndicator {
                }

                Loader {
                    id: originalLoader
                    anchors.fill: parent
                    enabled: !page.editModel.loading && !page.editModel.saving && !page.processing
                    objectName: "originalLoader"

                    onLoaded: {
                        if (page.originalPage)
                            page.originalPage.setReadOnly(page.originalPage, true);
                    }
                }
            }
        }
    }
}
