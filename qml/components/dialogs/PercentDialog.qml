import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks for a percentage (0 to 100, two decimals). Accepting hands over the
// number the text shows at that moment.
T.Dialog {
    id: root

    readonly property alias field: field
    property alias percent: field.percent

    signal percentAccepted(double percent)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: field.acceptableInput ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: field.text = field.percentText(field.percent)
    onAccepted: {
        if (field.acceptableInput)
            percentAccepted(field.getPercent());
    }

    ColumnLayout {
        anchors.fill: parent

        PercentField {
            id: field
            Layout.fillWidth: true
            focus: true
            objectName: "dialogPercent"

            onAccepted: {
                if (acceptableInput)
                    root.accept();
            }
        }
    }
}
