import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// Turns a driver's total miles, a rate per mile and a fixed charge into the
// amount of an equipment leasing charge. Every opening starts from zero;
// the amount follows each keystroke, since a click on OK may leave the
// field being typed in without ending its edit. OK (and Enter in the rate)
// only once the amount is at least a cent.
T.Dialog {
    id: root

    readonly property real distribute: mfDistribute.money
    readonly property alias distributeField: mfDistribute
    readonly property alias fixedChargeField: eFixedCharge
    readonly property alias ratePerMileField: eRatePerMile
    property real totalDistance: 0.0
    readonly property alias totalMilesField: eTotalMiles

    function amount(field) {
        const value = field.getMoney();
        return isNaN(value) ? 0 : value;
    }
    function recalculate() {
        mfDistribute.setMoney(amount(eRatePerMile) * eTotalMiles.value + amount(eFixedCharge));
    }

    focus: true
    height: 250
    modal: true
    parent: T.Overlay.overlay
    standardButtons: mfDistribute.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Create Miles based Charge")
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onVisibleChanged: {
        if (visible) {
            eFixedCharge.setMoney(0);
            eRatePerMile.setMoney(0);
            mfDistribute.setMoney(0);
            eRatePerMile.forceActiveFocus();
        } else {
            eRatePerMile.highlightMandatory = false;
            mfDistribute.highlightMandatory = false;
        }
    }

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Total Miles")
        }
        DoubleField {
            id: eTotalMiles
            Layout.fillWidth: true
            decimals: 3
            max: 9999999.999
            objectName: "totalMilesField"
            readOnly: true
            value: root.totalDistance
        }
        Label {
            text: qsTr("Fixed Charge")
        }
        MoneyField {
            id: eFixedCharge
            Layout.fillWidth: true
            money: 0
            objectName: "fixedChargeField"
            type: MoneyValidator.Unsigned

            // With no rate yet the amount waits for one.
            onTextChanged: {
                if (root.amount(eRatePerMile) !== 0)
                    root.recalculate();
            }
        }
        Label {
            text: qsTr("Rate Per Mile*")
        }
        MoneyField {
            id: eRatePerMile
            Layout.fillWidth: true
            decimals: 2
            mandatory: true
            money: 0
            objectName: "ratePerMileField"
            type: MoneyValidator.UnsignedPositive

            onAccepted: {
                if (mfDistribute.acceptableInput && mfDistribute.money > 0)
                    root.accept();
            }
            onTextChanged: root.recalculate()
        }
        Label {
            text: qsTr("Distribute*")
        }
        MoneyField {
            id: mfDistribute
            Layout.fillWidth: true
            mandatory: true
            objectName: "distributeField"
            readOnly: true
            type: MoneyValidator.UnsignedPositive
        }
    }
}
