import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The paycheck of a driver on a flat salary for one pay run: units times
// rate. The opener sets both before each opening; OK reports the rate and
// units the texts hold, committed or not, and is offered only while the
// paycheck is an acceptable amount.
T.Dialog {
    id: root

    property alias money: eMoneyField.money
    readonly property alias moneyField: eMoneyField
    property alias rate: eRateField.money
    readonly property alias rateField: eRateField
    property alias units: eUnitField.value
    readonly property alias unitsField: eUnitField

    signal moneyAccepted(double money, double rate, double units)

    function recalculate() {
        eMoneyField.setMoney(rate * units);
    }

    height: 200
    modal: true
    parent: T.Overlay.overlay
    standardButtons: eMoneyField.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300

    onAccepted: {
        if (!eMoneyField.acceptableInput)
            return;
        const typedRate = eRateField.getMoney();
        const typedUnits = eUnitField.getValue();
        moneyAccepted(eMoneyField.getMoney(), isNaN(typedRate) ? 0 : typedRate, isNaN(typedUnits) ? 0 : Math.round(typedUnits * 100) / 100);
    }
    onRateChanged: recalculate()
    onUnitsChanged: recalculate()
    onVisibleChanged: {
        if (visible)
            eUnitField.forceActiveFocus();
    }

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Units")
        }
        DoubleField {
            id: eUnitField
            Layout.fillWidth: true
            decimals: 2
            max: 99999.99
            objectName: "unitsField"

            onAccepted: {
                if (eMoneyField.acceptableInput)
                    root.accept();
            }
        }
        Label {
            text: qsTr("Rate")
        }
        MoneyField {
            id: eRateField
            Layout.fillWidth: true
            objectName: "rateField"

            onAccepted: {
                if (eMoneyField.acceptableInput)
                    root.accept();
            }
        }
        Label {
            text: qsTr("Paycheck")
        }
        MoneyField {
            id: eMoneyField
            Layout.fillWidth: true
            objectName: "paycheckField"
            readOnly: true
        }
    }
}
