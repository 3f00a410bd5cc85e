pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.dialogs
import ferrow.items
import ferrow.utils

// One attached file as an 80 x 80 tile with its name below: a preview of an
// image (a GIF plays), otherwise a paper clip with the file's extension.
// While its message is being sent the tile is veiled; a left click asks to
// view the file, a right click offers "Download" to a chosen path.
Item {
    id: root

    required property int index
    required property string fileName
    required property string type
    required property var fileData

    property bool canRemove: false
    property bool failed: false
    property bool sending: false
    readonly property bool hasBytes: byteCount(fileData) > 0
    readonly property bool stillPreview: byteCount(fileData) > 0 && FileConverter.isImage(previewKind(fileData)) && !FileConverter.isAnimated(previewKind(fileData))
    readonly property bool animatedPreview: byteCount(fileData) > 0 && FileConverter.isAnimated(previewKind(fileData))
    readonly property int kind: FileConverter.fileType(fileName)
    readonly property alias fileMenu: fileMenu
    readonly property alias saveDialog: saveDialog

    signal removeFile
    signal viewFile
    signal downloadFile(string fileName)

    // The size of a role's bytes; a missing file's empty bytes reach QML as a
    // buffer without storage, whose length reading throws.
    function byteCount(bytes) {
        if (bytes === undefined || bytes === null)
            return 0;
        try {
            return bytes.byteLength;
        } catch (e) {
            return 0;
        }
    }
    // What the bytes on hand are: a sent file's preview is the service's
    // PNG thumbnail, whatever the file (a GIF's is its first picture); a
    // file still to be sent shows its own bytes, known by its name.
    function previewKind(bytes) {
        const byBytes = byteCount(bytes) > 0 ? FileConverter.fileType("", bytes) : FileConverter.Undefined;
        return byBytes !== FileConverter.Undefined ? byBytes : root.kind;
    }
    // The extension of the proposed name, for the save dialog's filter.
    function suffix(name) {
        const dot = name.lastIndexOf(".");
        return dot < 0 ? "" : name.substring(dot + 1);
    }
    function askForPath() {
        const proposed = FileHelper.safeFileName(root.fileName);
        saveDialog.fileName = proposed;
        const extension = suffix(proposed);
        saveDialog.nameFilters = extension !== "" ? [qsTr("File (*.%1)").arg(extension)] : [];
        saveDialog.open();
    }

    height: 80
    width: 80

    Column {
        anchors.fill: parent
        spacing: 1

        Rectangle {
            id: tile
            objectName: "tile"
            color: root.stillPreview || root.animatedPreview ? "white" : "lightgray"
            height: 80 - nameLabel.height
            radius: 10
            width: 80

            Item {
                id: still
                anchors.fill: parent
                opacity: root.failed ? 0.5 : 1
                visible: root.stillPreview

                ImageItem {
                    anchors.centerIn: parent
                    height: implicitHeight
                    imageSource: root.stillPreview ? root.fileData : ""
                    maxHeight: tile.height
                    maxWidth: tile.width
                    usePredefinedSize: false
                    width: implicitWidth
                }
                Rectangle {
                    anchors.fill: parent
                    color: "gray"
                    opacity: 0.2
                    radius: tile.radius
                }
            }
            AnimatedImage {
                anchors.centerIn: parent
                fillMode: Image.PreserveAspectFit
                height: tile.height
                source: root.animatedPreview ? "data:image/gif;base64," + FileConverter.toBase64(root.fileData) : ""
                visible: root.animatedPreview
                width: tile.width
            }
            Column {
                objectName: "placeholder"
                anchors.centerIn: parent
                visible: !root.stillPreview && !root.animatedPreview

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/images/attach_grey.png"
                }
                Label {
                    objectName: "typeLabel"
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    leftPadding: 1
                    rightPadding: 1
                    text: root.type
                    textFormat: Text.PlainText
                    width: 80
                }
            }
            Rectangle {
                anchors.fill: parent
                color: "white"
                opacity: 0.9
                radius: tile.radius
                visible: root.sending

                T.BusyIndicator {
                    anchors.centerIn: parent
                    height: 25
                    running: root.sending
                    width: running ? 25 : 0
                }
            }
            MouseArea {
                objectName: "tileArea"
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                anchors.fill: parent
                // A file waiting in the composer is neither viewed nor saved.
                enabled: !root.sending && !root.failed && !root.canRemove

                onClicked: mouse => {
                    if (mouse.button === Qt.RightButton)
                        fileMenu.popup(tile, 0, 0);
                    else
                        root.viewFile();
                }
            }
            Rectangle {
                objectName: "removeButton"
                color: removeArea.containsMouse ? "lightblue" : "white"
                height: 20
                radius: 10
                visible: root.canRemove
                width: 20
                x: tile.width - 20 + 3
                y: -3
                z: 1

                Image {
                    anchors.fill: parent
                    anchors.margins: 5
                    source: "qrc:/images/close.png"
                }
                MouseArea {
                    id: removeArea
                    anchors.fill: parent
                    hoverEnabled: true

                    onClicked: root.removeFile()
                }
            }
        }
        Label {
            id: nameLabel
            objectName: "nameLabel"
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            leftPadding: 1
            rightPadding: 1
            text: root.fileName
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            width: 80
        }
    }
    T.Menu {
        id: fileMenu

        MenuItem {
            objectName: "downloadEntry"
            text: qsTr("Download")

            onTriggered: root.askForPath()
        }
    }
    FileSaveDialog {
        id: saveDialog
        folder: FileHelper.downloadsFolder()

        onAccepted: root.downloadFile(fileName)
    }
}
