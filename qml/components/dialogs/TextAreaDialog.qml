import QtQuick
import QtQuick.Controls as T
import ferrow.components

// Asks for a longer text; callers read text when it is accepted. Opening
// clears the area.
T.Dialog {
    id: root

    property alias maximumLength: area.maximumLength
    property alias readOnly: area.isReadOnly
    property alias text: area.text

    height: 300
    modal: true
    parent: T.Overlay.overlay
    standardButtons: readOnly ? T.Dialog.Close : T.Dialog.Ok | T.Dialog.Cancel
    title: qsTr("Input text...")
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        area.text = "";
        area.forceActiveFocus();
    }

    T.ScrollView {
        anchors.fill: parent
        clip: true

        TextArea {
            id: area
            focus: true
            objectName: "dialogTextArea"
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
        }
    }
}
