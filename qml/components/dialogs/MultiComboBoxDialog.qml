import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Asks to tick rows of a list; callers read the ticked values of the model
// when it is accepted. OK is offered while something is ticked.
T.Dialog {
    id: root

    property alias model: box.model

    height: 150
    modal: true
    parent: T.Overlay.overlay
    standardButtons: box.displayText !== "" ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        MultiComboBox {
            id: box
            Layout.fillWidth: true
            objectName: "dialogMultiComboBox"
        }
    }
}
