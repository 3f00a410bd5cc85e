import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import ferrow.validators

// What the customer pays and the driver earns, the margin, the accessorial
// fees and the invoice total, the cargo value, the miles and the rates per
// mile.
T.GroupBox {
    id: root

    required property var editModel
    required property var general
    readonly property alias emptyMilesField: emptyMiles
    readonly property alias grossPayField: grossPay
    readonly property alias loadedMilesField: loadedMiles
    readonly property alias rateField: rate
    readonly property alias totalMilesField: totalMiles
    // A tender's rate stays as the tender gave it unless the tender was canceled.
    readonly property int tenderCanceled: 1

    // The three distances, as the page shows them after each change of miles.
    function showMiles() {
        const model = editModel;
        emptyMiles.text = model.emptyMiles < 0 ? "" : Number(model.emptyMiles).toLocaleString(Qt.locale(), "f", 3);
        loadedMiles.text = model.loadedMiles < 0 ? "" : Number(model.loadedMiles).toLocaleString(Qt.locale(), "f", 3);
        totalMiles.text = model.totalMiles < 0 ? qsTr("Calculating...") : Number(model.totalMiles).toLocaleString(Qt.locale(), "f", 3);
    }

    Component.onCompleted: showMiles()
    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    title: qsTr("Financials and Miles")

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Rate*")
            toolTipText: qsTr("The rate that you are getting paid from the Customer. This amount will be listed on the Invoice")
        }
        MoneyField {
            id: rate
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            bindingProperty: "rate"
            bindingTarget: root.editModel
            enabled: root.general.isStatusDatesEditable
            isReadOnly: root.general.isTender && root.editModel.tenderStatus !== root.tenderCanceled
            mandatory: true
            objectName: "rateField"
            toolTipText: qsTr("Orders Rate value")
            type: MoneyValidator.Unsigned

            // Enter and then leaving the field check the amount once.
            property bool finishHandled: false

            onActiveFocusChanged: {
                if (activeFocus)
                    finishHandled = false;
            }
            onEditingFinished: {
                if (finishHandled)
                    return;
                finishHandled = true;
                const amount = amountOfText();
                if (!isNaN(amount) && amount === 0)
                    root.editModel.warning(qsTr("Order Rate is $0.00, please check your entry"), EditModel.TextLarge);
            }
            onTextEdited: finishHandled = false
        }
        Label {
            text: qsTr("Gross Pay") + (grossPay.mandatory ? "*" : "")
            toolTipText: qsTr("Rate that will be taken for Driver's Pay based on their profile Pay Method. Typically this matches the Rate unless manually changed")
            visible: grossPay.visible
        }
        MoneyField {
            id: grossPay
            Layout.fillWidth: true
            bindingProperty: "targetCost"
            bindingTarget: root.editModel
            enabled: root.general.isStatusEditable
            isReadOnly: !root.editModel.isNew && !Rights.hasRight(Rights.OrderEditGrossPay)
            mandatory: root.editModel.fieldsModel.isRequired("GrossPay")
            objectName: "grossPayField"
            type: MoneyValidator.Unsigned
            visible: root.editModel.fieldsModel.isVisible("GrossPay")
        }
        Label {
            text: qsTr("Margin")
            toolTipText: qsTr("Order's Margin (can be a positive or a negative value. Rate minus Gross Pay)")
            visible: margin.visible
        }
        MoneyField {
            id: margin
            Layout.fillWidth: true
            isReadOnly: true
            money: root.editModel.rate - root.editModel.targetCost
            objectName: "marginField"
            readOnly: true
            type: MoneyValidator.Signed
            visible: root.editModel.fieldsModel.isVisible("Margin")
        }
        Label {
            text: qsTr("Accessorial")
            toolTipText: qsTr("Accessorial Fees ie lumpers, detention, etc created in the \"Accessorials\" Tab which will also be visible on the Invoice to the Customer")
            visible: accessorial.visible
        }
        MoneyField {
            id: accessorial
            Layout.fillWidth: true
            isReadOnly: true
            money: root.editModel.accessorial
            objectName: "accessorialField"
            readOnly: true
            visible: root.editModel.fieldsModel.isVisible("Accessorial")
        }
        Label {
            text: qsTr("Total")
            toolTipText: qsTr("Invoice Total")
            visible: total.visible
        }
        MoneyField {
            id: total
            Layout.fillWidth: true
            isReadOnly: true
            money: root.editModel.rate + root.editModel.accessorial
            objectName: "totalField"
            readOnly: true
            visible: root.editModel.fieldsModel.isVisible("Total")
        }
        Label {
            text: qsTr("Cargo Value") + (cargoValue.mandatory ? "*" : "")
            toolTipText: qsTr("Total Cargo Value of the Load")
            visible: cargoValue.visible
        }
        MoneyField {
            id: cargoValue
            Layout.fillWidth: true
            bindingProperty: "cargoValue"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("CargoValue")
            objectName: "cargoValueField"
            type: MoneyValidator.Unsigned
            visible: root.editModel.fieldsModel.isVisible("CargoValue")
        }
        Label {
            text: qsTr("Empty Miles")
            toolTipText: qsTr("Miles driven from the Truck's last location, to the Order's shipper with an empty/no Trailer")
            visible: emptyMiles.visible
        }
        TextField {
            id: emptyMiles
            Layout.fillWidth: true
            objectName: "emptyMilesField"
            readOnly: true
            visible: root.editModel.fieldsModel.isVisible("DistanceEmpty")
        }
        Label {
            text: qsTr("Loaded Miles")
            toolTipText: qsTr("Truck's Loaded miles for the current Order")
            visible: loadedMilesRow.visible
        }
        RowLayout {
            id: loadedMilesRow
            Layout.fillWidth: true
            visible: root.editModel.fieldsModel.isVisible("DistanceLoaded")

            TextField {
                id: loadedMiles
                Layout.fillWidth: true
                objectName: "loadedMilesField"
                readOnly: true
            }
            DoubleField {
                Layout.fillWidth: true
                bindingProperty: "fixedLoadedMiles"
                bindingTarget: root.editModel
                decimals: 3
                max: 9999999.999
                min: 0
                objectName: "fixedLoadedMilesField"
                toolTipText: root.general.isTender ? qsTr("Loaded miles sent in EDI 204. Also used to calculate distance rate Accessorials") : qsTr("Loaded miles used to calculate on the Accessorials - Distance Rate")

                onEditingFinished: {
                    if (text === "")
                        setValue(0);
                }
            }
        }
        Label {
            text: qsTr("Total Miles")
            toolTipText: qsTr("Truck's Total miles for the current Order")
            visible: totalMiles.visible
        }
        TextField {
            id: totalMiles
            Layout.fillWidth: true
            noUpper: true
            objectName: "totalMilesField"
            readOnly: true
            visible: root.editModel.fieldsModel.isVisible("Distance")
        }
        Label {
            text: qsTr("RpM/RpLM")
            toolTipText: qsTr("Rate per Mile/Rate per Loaded mile")
            visible: perMileRow.visible
        }
        RowLayout {
            id: perMileRow
            Layout.fillWidth: true
            visible: root.editModel.fieldsModel.isVisible("RatePerMile")

            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: root.editModel.totalMiles > 0 ? root.editModel.rate / root.editModel.totalMiles : 0
                objectName: "ratePerMileField"
                readOnly: true
            }
            MoneyField {
                Layout.fillWidth: true
                isReadOnly: true
                money: root.editModel.loadedMiles > 0 ? root.editModel.rate / root.editModel.loadedMiles : 0
                objectName: "ratePerLoadedMileField"
                readOnly: true
            }
        }
    }
}
