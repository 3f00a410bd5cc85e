import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// Asks for a rate per mile and a distance; accepting hands over their
// product rounded to cents, unless the product is 0. OK is offered only
// while both inputs are acceptable.
T.Dialog {
    id: root

    property alias distance: distanceField.value
    readonly property alias distanceField: distanceField
    property alias rate: rateField.money
    readonly property alias rateField: rateField

    signal money(double money)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: rateField.acceptableInput && distanceField.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAccepted: {
        if (!rateField.acceptableInput || !distanceField.acceptableInput)
            return;
        const product = rateField.getMoney() * distanceField.getValue();
        if (!isNaN(product) && product !== 0)
            money(MoneyConverter.roundMoney(product));
    }

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Rate")
        }
        MoneyField {
            id: rateField
            Layout.fillWidth: true
            objectName: "dialogRate"
            type: MoneyValidator.UnsignedPositive

            onAccepted: root.accept()
        }
        Label {
            text: qsTr("Distance")
        }
        DoubleField {
            id: distanceField
            Layout.fillWidth: true
            decimals: 3
            max: 9999999.999
            min: 0
            objectName: "dialogDistance"

            onAccepted: root.accept()
        }
    }
}
