import QtQuick
import QtQuick.Controls as T
import ferrow.components

// A long read-only message with OK. Callers set title and detailedText,
// then open it.
T.Dialog {
    id: root

    property string detailedText: ""
    property alias textFormat: area.textFormat

    height: 200
    modal: true
    parent: T.Overlay.overlay
    standardButtons: T.Dialog.Ok
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    T.ScrollView {
        anchors.fill: parent
        clip: true

        Component.onCompleted: contentItem.boundsBehavior = Flickable.StopAtBounds

        TextArea {
            id: area
            objectName: "detailsArea"
            readOnly: true
            text: root.detailedText
            textFormat: TextEdit.PlainText
        }
    }
}
