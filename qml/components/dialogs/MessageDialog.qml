import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A long read-only message with OK. Callers set title and detailedText,
// then open it.
T.Dialog {
    id: root

    property string detailedText: ""
    property alias textFormat: area.textFormat

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 400
    height: 200
    modal: true
    standardButtons: T.Dialog.Ok

    T.ScrollView {
        anchors.fill: parent
        clip: true

        TextArea {
            id: area

            objectName: "detailsArea"
            readOnly: true
            textFormat: TextEdit.PlainText
            text: root.detailedText
        }

        Component.onCompleted: contentItem.boundsBehavior = Flickable.StopAtBounds
    }
}
