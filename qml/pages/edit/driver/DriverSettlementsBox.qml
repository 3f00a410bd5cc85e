import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// How the driver is paid and charged: the vendor paid, the pay method with
// its rates, the owner-operator's share, fuel cards and transponders with
// who bears their costs, stop fees and the fuel discount. Only a user who
// may both see and edit the financial data changes the pay data (the save
// leaves it out for anyone else, so the controls are read-only for them).
T.GroupBox {
    id: root

    required property var editModel
    readonly property bool financialEdit: Rights.hasRight(Rights.DriverFinancialDataEdit)
    // Pay values, stop fees and fuel discount are stored for this user only.
    readonly property bool financialEditable: financialView && financialEdit
    readonly property bool financialView: Rights.hasRight(Rights.DriverFinancialDataView)
    readonly property alias fuelCardsBox: cFuelCards
    readonly property alias guaranteedMilesField: eGuaranteedMiles
    readonly property alias payMethodBox: cPayMethod
    readonly property alias payToField: ePayTo
    readonly property alias payToOwnerField: ePayToOwner
    readonly property alias payValue2Field: ePayValue2
    readonly property alias payValueField: ePayValue
    readonly property alias payValueLabel: lPayValue
    readonly property alias percentField: ePercent
    readonly property alias rateField: eRate
    readonly property alias stopFeeBox: cStopFee
    readonly property alias transpondersBox: cTransponders

    // The unit label of the pay value follows the Active flag: "*" marks a
    // pay value an active driver must have.
    function activeChanged(active) {
        const text = lPayValue.text;
        if (active) {
            if (text !== "" && editModel.payMethod !== Driver.PayMethod.FlatSalary && text.indexOf("*") < 0)
                lPayValue.text = text + "*";
        } else {
            lPayValue.text = text.replace("*", "");
        }
    }
    // Keeps only the pay values of the pay method now chosen and names its
    // unit. A method the list does not offer (movement flat) keeps its values.
    function payMethodChanged(method) {
        const model = editModel;
        if (method === Driver.PayMethod.MovementFlat) {
            lPayValue.text = "";
            cPayMethod.payValueMandatory = false;
            return;
        }
        const units = {
            [Driver.PayMethod.Miles]: ["mile", ["percent", "payValue2", "guaranteedMiles"]],
            [Driver.PayMethod.LoadedMiles]: ["loaded mile", ["percent", "guaranteedMiles"]],
            [Driver.PayMethod.Percent]: ["percent", ["payValue", "payValue2", "guaranteedMiles"]],
            [Driver.PayMethod.FlatSalary]: ["flat", ["percent", "payValue2", "guaranteedMiles"]],
            [Driver.PayMethod.GuaranteedMiles]: ["mile", ["percent", "payValue2"]]
        };
        const entry = units[method] ?? ["", ["percent", "payValue", "payValue2", "guaranteedMiles"]];
        // A driver being read keeps the values stored with the method.
        if (!model.loading) {
            for (const name of entry[1])
                model[name] = 0;
        }
        const unit = entry[0];
        lPayValue.text = unit !== "" && method !== Driver.PayMethod.FlatSalary && model.active ? unit + "*" : unit;
        cPayMethod.payValueMandatory = method !== 0 && method !== Driver.PayMethod.FlatSalary;
    }
    function required(name) {
        return !!editModel.fieldsModel && editModel.fieldsModel.isRequired(name);
    }
    function shown(name) {
        return !editModel.fieldsModel || editModel.fieldsModel.isVisible(name);
    }

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    title: qsTr("Settlements")
    // Shown while a row shows, or the settings show a field the user may not see.
    visible: (financialView && (shown("PayTo") || shown("PayMethod") || shown("PayToOwner"))) || shown("FuelCard") || shown("Transponders") || shown("StopFee") || shown("FuelDiscount") || editModel.isSettlementGroupPresented

    GridLayout {
        id: grid
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Pay To") + (ePayTo.mandatory ? "*" : "")
            toolTipText: qsTr("Insert the driver's company (vendor), for which settlements will be generated under")
            visible: ePayTo.visible
        }
        SearchTextField {
            id: ePayTo
            Layout.fillWidth: true
            Layout.preferredWidth: 220
            bindingProperty: "payToDriver"
            bindingTarget: root.editModel
            field: "name"
            isReadOnly: !root.financialEdit
            mandatory: !readOnly && root.required("PayTo")
            objectName: "payToField"
            readOnly: !root.financialEdit
            table: "vendors"
            visible: root.financialView && root.shown("PayTo")
        }
        Label {
            text: qsTr("Pay Method") + (cPayMethod.mandatory ? "*" : "")
            toolTipText: qsTr("Select a Pay method for the driver's settlements")
            visible: cPayMethod.visible
        }
        ComboBox {
            id: cPayMethod

            // The current method asks for a pay value (all but none and flat salary).
            property bool payValueMandatory: false

            Layout.fillWidth: true
            bindingProperty: "payMethod"
            bindingTarget: root.editModel
            enabled: root.financialEdit
            isReadOnly: !root.financialEdit
            mandatory: enabled && root.required("PayMethod")
            model: root.editModel.payMethodModel
            objectName: "payMethodBox"
            visible: root.financialView && root.shown("PayMethod")

            // The model holds the method chosen by the time the value changes.
            onActualValueChanged: root.payMethodChanged(actualValue ?? 0)
        }
        Item {
            Layout.rowSpan: 2
            visible: cPayMethod.visible
        }
        RowLayout {
            id: payValueRow
            Layout.fillWidth: true
            enabled: cPayMethod.currentIndex > 0
            objectName: "payValueRow"
            spacing: lPayValue.text !== "" ? 5 : 0
            visible: cPayMethod.visible

            Label {
                id: lPayValue
                objectName: "payValueLabel"
            }
            PercentField {
                id: ePercent
                Layout.fillWidth: true
                bindingProperty: "percent"
                bindingTarget: root.editModel
                isReadOnly: !root.financialEditable
                mandatory: visible && root.editModel.active
                objectName: "percentField"
                readOnly: !root.financialEditable
                visible: root.editModel.payMethod === Driver.PayMethod.Percent
            }
            MoneyField {
                id: ePayValue
                Layout.fillWidth: true
                bindingProperty: "payValue"
                bindingTarget: root.editModel
                decimals: 3
                isReadOnly: !root.financialEditable
                mandatory: root.editModel.payMethod !== Driver.PayMethod.Percent && root.editModel.active && cPayMethod.payValueMandatory
                max: 999999999999.999
                objectName: "payValueField"
                readOnly: !root.financialEditable
                type: mandatory ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                visible: root.editModel.payMethod !== Driver.PayMethod.Percent
            }
        }
        RowLayout {
            Layout.fillWidth: true
            objectName: "payValue2Row"
            spacing: rlPayValue2.visible ? 5 : 0
            visible: cPayMethod.visible && root.financialView

            Label {
                Layout.preferredHeight: ePayToOwner.implicitHeight
                visible: root.editModel.payMethod !== Driver.PayMethod.LoadedMiles
            }
            Label {
                Layout.minimumWidth: lPayValue.implicitWidth
                objectName: "payValue2Label"
                text: root.editModel.payMethod === Driver.PayMethod.GuaranteedMiles ? qsTr("guaranteed miles") : qsTr("empty mile")
                visible: rlPayValue2.visible
            }
            RowLayout {
                id: rlPayValue2
                Layout.fillWidth: true
                visible: root.editModel.payMethod === Driver.PayMethod.LoadedMiles || root.editModel.payMethod === Driver.PayMethod.GuaranteedMiles

                MoneyField {
                    id: ePayValue2
                    Layout.fillWidth: true
                    bindingProperty: "payValue2"
                    bindingTarget: root.editModel
                    decimals: 3
                    isReadOnly: !root.financialEditable
                    max: 999999999999.999
                    objectName: "payValue2Field"
                    readOnly: !root.financialEditable
                    type: MoneyValidator.Unsigned
                    visible: root.editModel.payMethod === Driver.PayMethod.LoadedMiles
                }
                TextField {
                    id: eGuaranteedMiles
                    Layout.fillWidth: true
                    bindingProperty: "guaranteedMiles"
                    bindingTarget: root.editModel
                    isReadOnly: !root.financialEditable
                    objectName: "guaranteedMilesField"
                    readOnly: !root.financialEditable
                    visible: root.editModel.payMethod === Driver.PayMethod.GuaranteedMiles

                    validator: IntValidator {
                        bottom: 0
                        top: 99999
                    }

                    onEditingFinished: {
                        if (text === "")
                            text = "0";
                    }
                }
            }
        }
        Label {
            text: qsTr("Pay To Owner") + (ePayToOwner.mandatory ? "*" : "")
            toolTipText: qsTr("Pay Driver's settlement to his Owner-operator")
            visible: ePayToOwner.visible
        }
        SearchTextField {
            id: ePayToOwner
            Layout.fillWidth: true
            bindingProperty: "payToOwner"
            bindingTarget: root.editModel
            field: "name"
            isReadOnly: !root.financialEdit
            mandatory: !readOnly && root.required("PayToOwner")
            objectName: "payToOwnerField"
            readOnly: !root.financialEdit
            table: "vendors"
            visible: root.editModel.type !== Driver.Company && root.editModel.type !== Driver.Lease && root.financialView && root.shown("PayToOwner")
        }
        Item {
            Layout.preferredHeight: 1
            visible: ePayToOwner.visible
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: root.editModel.payToOwner !== ""
            objectName: "ownerPercentRow"
            visible: ePayToOwner.visible

            Label {
                text: qsTr("percent")
            }
            PercentField {
                Layout.fillWidth: true
                bindingProperty: "payToOwnerValue"
                bindingTarget: root.editModel
                isReadOnly: !root.financialEdit
                objectName: "ownerPercentField"
                readOnly: !root.financialEdit
            }
        }
        Label {
            text: qsTr("Fuel Card(s) #") + (cFuelCards.mandatory ? "*" : "")
            toolTipText: qsTr("Enter full fuel card numbers assigned to this driver. If you have active integrations, Ferrow will automatically assign incoming transactions based on your input in this field.") + "\n" + qsTr("Ferrow will assign transactions from the truck the driver is currently assigned to, if this field is left empty.")
            visible: lFuelCard.visible
        }
        RowLayout {
            id: lFuelCard
            Layout.fillWidth: true
            visible: root.shown("FuelCard")

            SearchMultiComboBox {
                id: cFuelCards
                Layout.fillWidth: true
                // A search of digits alone is a card number, else an RFID.
                foreignKeyNameField: /^\d+$/.test(model ? model.searchText : "") ? "cardNumber" : "rfid"
                mandatory: root.required("FuelCard")
                model: root.editModel.fuelCardsModel
                objectName: "fuelCardsBox"
            }
            ComboBox {
                Layout.maximumWidth: 138
                Layout.preferredWidth: 138
                bindingProperty: "deductFuelCards"
                bindingTarget: root.editModel
                model: root.editModel.deductFuelCardModel
                objectName: "deductFuelCardsBox"
                toolTipText: qsTr("Select Driver for driver-deductible transactions, or Non-deductible for  transactions paid by the company and not visible on driver settlements")
            }
        }
        Label {
            text: qsTr("Transponder(s) #") + (cTransponders.mandatory ? "*" : "")
            toolTipText: qsTr("Enter full transponders numbers assigned to this driver, to have the toll transactions automatically assigned to the driver")
            visible: lTransponder.visible
        }
        RowLayout {
            id: lTransponder
            Layout.fillWidth: true
            visible: root.shown("Transponders")

            SearchMultiComboBox {
                id: cTransponders
                Layout.fillWidth: true
                foreignKeyNameField: "transponderNumber"
                mandatory: root.required("Transponders")
                model: root.editModel.transpondersModel
                objectName: "transpondersBox"
            }
            ComboBox {
                Layout.maximumWidth: 138
                Layout.minimumWidth: 138
                bindingProperty: "deductTolls"
                bindingTarget: root.editModel
                model: root.editModel.deductTollModel
                objectName: "deductTollsBox"
                toolTipText: qsTr("Select Driver for driver-deductible transactions, or Non-deductible for transactions paid by the company and not visible on driver settlements")
            }
        }
        Label {
            text: qsTr("Stop Fee")
            toolTipText: qsTr("Stop fee which Driver gets as Earnings for the selected types of stops")
            visible: cStopFee.visible
        }
        MultiComboBox {
            id: cStopFee
            Layout.fillWidth: true
            enabled: root.financialEditable
            isReadOnly: !root.financialEditable
            model: root.editModel.stopFeeTypeModel
            objectName: "stopFeeBox"
            readOnly: !root.financialEditable
            toolTipText: qsTr("Stops in the Order you want to create Earning for")
            visible: root.shown("StopFee")
        }
        Label {
            text: qsTr("Rate") + (eRate.mandatory ? "*" : "")
            visible: eRate.visible
        }
        MoneyField {
            id: eRate
            Layout.fillWidth: true
            bindingProperty: "stopFeeRate"
            bindingTarget: root.editModel
            enabled: cStopFee.displayText !== ""
            isReadOnly: !root.financialEditable
            mandatory: enabled && visible
            objectName: "rateField"
            readOnly: !root.financialEditable
            toolTipText: qsTr("Additional stop fee rate to be created as Earning for the Driver")
            type: MoneyValidator.UnsignedPositive
            visible: cStopFee.visible
        }
        Label {
            text: qsTr("Fuel Discount") + (root.required("FuelDiscount") ? "*" : "")
            toolTipText: qsTr("The Fuel Discount applied to this driver's fuel card transactions that override general fuel discount preferences:") + "\n" + qsTr("Empty selection - Discount based on general fuel discount preferences (none or full)") + "\n" + qsTr("None - No discount for this specific Driver (Pay retail price)") + "\n" + qsTr("% of Total Transaction - A percentage discount based on the total transaction amount") + "\n" + qsTr("% of Fuel discount - A percentage discount based on the fuel discount amount of the original transaction") + "\n" + qsTr("$ per gallon - A cents discount based on the number of gallons purchased")
            visible: laFuelDiscount.visible
        }
        RowLayout {
            id: laFuelDiscount
            Layout.fillWidth: true
            visible: root.shown("FuelDiscount")

            ComboBox {
                Layout.fillWidth: true
                Layout.maximumWidth: 195
                Layout.minimumWidth: 80
                bindingProperty: "fuelDiscountType"
                bindingTarget: root.editModel
                enabled: root.financialEditable
                isReadOnly: !root.financialEditable
                model: root.editModel.fuelDiscountTypesModel
                objectName: "fuelDiscountTypeBox"
            }
            PercentField {
                id: eFuelDiscountPercent
                Layout.fillWidth: true
                Layout.minimumWidth: 20
                bindingProperty: "fuelDiscountPercent"
                bindingTarget: root.editModel
                isReadOnly: !root.financialEditable
                mandatory: visible && root.required("FuelDiscount")
                objectName: "fuelDiscountPercentField"
                readOnly: !root.financialEditable
                visible: root.editModel.fuelDiscountType === Driver.FuelDiscountTypes.TransactionAmount || root.editModel.fuelDiscountType === Driver.FuelDiscountTypes.FuelProviderDiscount
            }
            MoneyField {
                id: eFuelDiscountMoney
                Layout.fillWidth: true
                bindingProperty: "fuelDiscountValue"
                bindingTarget: root.editModel
                decimals: 3
                isReadOnly: !root.financialEditable
                mandatory: visible && root.required("FuelDiscount")
                max: 999.999
                min: 0
                objectName: "fuelDiscountMoneyField"
                readOnly: !root.financialEditable
                type: mandatory ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                visible: root.editModel.fuelDiscountType === Driver.FuelDiscountTypes.PerGallon
            }
            Item {
                Layout.fillWidth: true
                visible: !eFuelDiscountPercent.visible && !eFuelDiscountMoney.visible
            }
        }
    }
}
