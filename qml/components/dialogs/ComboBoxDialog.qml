import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks to choose one row of a list; opening selects the first row. OK is
// offered while the chosen row has a value.
T.Dialog {
    id: root

    readonly property alias count: box.count
    property alias model: box.model

    signal valueAccepted(var value, var extraValue)

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: box.actualValue ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        box.currentIndex = box.count > 0 ? 0 : -1;
        box.takeCurrentValue();
    }
    onAccepted: {
        if (box.actualValue)
            valueAccepted(box.actualValue, box.extraValue);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        ComboBox {
            id: box
            Layout.fillWidth: true
            objectName: "dialogComboBox"
        }
    }
}
