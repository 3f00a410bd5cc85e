import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// "Finished successfully": where an export was saved, with buttons that
// open the file or its folder (the dialog stays open) and OK.
T.Dialog {
    id: root

    property string path: ""

    signal openFile(string path)
    signal showFolder(string path)

    height: 120
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Finished successfully")
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    footer: Item {
        implicitHeight: 50

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 5

            Button {
                Layout.fillWidth: true
                Layout.maximumWidth: 120
                flat: true
                objectName: "openFileButton"
                text: qsTr("Open file")

                onClicked: root.openFile(root.path)
            }
            Button {
                Layout.fillWidth: true
                Layout.maximumWidth: 120
                flat: true
                objectName: "showFolderButton"
                text: qsTr("Show in folder")

                onClicked: root.showFolder(root.path)
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "okButton"
                text: qsTr("OK")

                onClicked: root.accept()
            }
        }
    }

    Label {
        anchors.centerIn: parent
        clip: true
        elide: Text.ElideRight
        fontSizeMode: Text.VerticalFit
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        text: qsTr("File saved to ") + root.path
        verticalAlignment: Text.AlignVCenter
        width: root.width - 20
        wrapMode: Text.WordWrap
    }
}
