import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// Asks for the hours of a detention and the rate per hour; accepting hands
// over their product rounded to cents, unless an input is not acceptable or
// the product is 0. Hours end with a point while being typed ("12." is 12).
T.Dialog {
    id: root

    property alias hours: hoursField.text
    readonly property alias hoursField: hoursField
    property alias rate: rateField.money
    readonly property alias rateField: rateField

    signal detentionAccepted(double detention)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: rateField.acceptableInput && hoursField.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAccepted: {
        if (!rateField.acceptableInput || !hoursField.acceptableInput)
            return;
        const product = Number(hoursField.text) * rateField.getMoney();
        if (!isNaN(product) && product !== 0)
            detentionAccepted(MoneyConverter.roundMoney(product));
    }

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Hours")
        }
        TextField {
            id: hoursField
            Layout.fillWidth: true
            objectName: "dialogHours"

            validator: RegularExpressionValidator {
                regularExpression: /[0-9]{1,2}(\.[0-9]{0,2})?/
            }

            onAccepted: root.accept()
        }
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
    }
}
