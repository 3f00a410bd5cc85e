import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// Asks for the hours of a detention and the rate per hour; accepting hands
// over their product, unless an input is not acceptable or the product is 0.
T.Dialog {
    id: root

    property real hours: 0
    readonly property alias hoursField: hoursField
    property alias rate: rateField.money
    readonly property alias rateField: rateField

    signal detentionAccepted(double detention)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: hoursField.text = hours > 0 ? String(hours) : ""
    onAccepted: {
        if (!rateField.acceptableInput || !hoursField.acceptableInput)
            return;
        const product = Number(hoursField.text) * rateField.getMoney();
        if (!isNaN(product) && product !== 0)
            detentionAccepted(product);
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
                regularExpression: /[0-9]{1,2}(\.[0-9]{1,2})?/
            }

            onTextChanged: root.hours = acceptableInput ? Number(text) : 0
        }
        Label {
            text: qsTr("Rate")
        }
        MoneyField {
            id: rateField
            Layout.fillWidth: true
            objectName: "dialogRate"
            type: MoneyValidator.UnsignedPositive
        }
    }
}
