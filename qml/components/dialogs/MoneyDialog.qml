import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for an amount. Accepting hands over the amount the text shows at that
// moment, whether or not the field has committed it yet.
T.Dialog {
    id: root

    property alias decimals: field.decimals
    property alias max: field.max
    property alias min: field.min
    property alias money: field.money
    property alias readOnly: field.isReadOnly
    property alias type: field.type

    signal moneyAccepted(double money)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: readOnly ? T.Dialog.Close : field.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAccepted: {
        if (!readOnly && field.acceptableInput)
            moneyAccepted(field.getMoney());
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        MoneyField {
            id: field
            Layout.fillWidth: true
            focus: true
            objectName: "dialogMoney"

            onAccepted: {
                if (!root.readOnly && acceptableInput)
                    root.accept();
            }
        }
    }
}
