import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// Turns a driver's total gross pay and a percent into the amount of a
// percent-of-gross charge. Every opening starts from an empty percent; the
// amount follows each keystroke. OK (and Enter in the percent) only once
// the amount is at least a cent.
T.Dialog {
    id: root

    readonly property real distribute: mfDistribute.money
    readonly property alias distributeField: mfDistribute
    readonly property alias percentField: ePercentField
    property real totalGross: 0
    readonly property alias totalGrossField: mfTotalGross

    function recalculate() {
        const percent = parseFloat(ePercentField.text);
        const rounded = isNaN(percent) ? 0 : Math.round(percent * 100) / 100;
        mfDistribute.setMoney(mfTotalGross.money * rounded / 100);
    }

    focus: true
    height: 250
    modal: true
    parent: T.Overlay.overlay
    standardButtons: mfDistribute.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Create Gross Pay based Charge")
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onVisibleChanged: {
        if (visible) {
            mfDistribute.setMoney(0);
            ePercentField.forceActiveFocus();
            ePercentField.text = "";
        } else {
            ePercentField.highlightMandatory = false;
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
            text: qsTr("Total Gross Pay")
        }
        MoneyField {
            id: mfTotalGross
            Layout.fillWidth: true
            mandatory: true
            money: root.totalGross
            objectName: "totalGrossField"
            readOnly: true
            type: MoneyValidator.UnsignedPositive
        }
        Label {
            text: qsTr("Percent*")
        }
        PercentField {
            id: ePercentField
            Layout.fillWidth: true
            mandatory: true
            objectName: "percentField"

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
