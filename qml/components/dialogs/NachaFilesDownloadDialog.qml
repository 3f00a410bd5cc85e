import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.models

// "Generating...", then "Download Files": has the service make the NACHA
// payment files of the given settlements (one per invoicing company) and
// saves each one the user picks. Errors of the generation or of a download
// show in "Finished with errors". Escape and clicks outside do not close it.
T.Dialog {
    id: root

    readonly property alias d: d
    // The item the dialog is centred on.
    property Item host: parent
    readonly property alias nachaFilesModel: nachaFilesModel
    readonly property alias progressBar: progressBar
    readonly property alias saveFileDialog: saveFileDialog
    readonly property alias warningDialog: warningDialog

    function load(ids) {
        progressBar.value = 0;
        d.generating = true;
        nachaFilesModel.loadModel(ids);
    }

    closePolicy: T.Popup.NoAutoClose
    height: d.generating ? 150 : 400
    // Modal, but not over its own message: a modal dialog takes the wheel
    // from a modal one opened over it, and the refusals could not be
    // scrolled. The message is modal itself.
    modal: !warningDialog.visible
    standardButtons: T.Dialog.Cancel
    title: d.generating ? qsTr("Generating...") : qsTr("Download Files")
    width: d.generating ? 300 : 400
    x: host ? Math.round((host.width - width) / 2) : 0
    y: host ? Math.round((host.height - height) / 2) : 0

    onRejected: {
        if (d.generating)
            nachaFilesModel.cancel();
        d.generating = false;
    }

    QtObject {
        id: d

        property bool generating: false
    }
    NachaFilesModel {
        id: nachaFilesModel
        onFinished: error => {
            d.generating = false;
            if (error !== "") {
                warningDialog.detailedText = error;
                warningDialog.open();
            }
        }
        onProgressChanged: progress => progressBar.value = progress
    }
    ColumnLayout {
        anchors.centerIn: parent
        visible: d.generating
        width: parent.width

        Label {
            Layout.alignment: Qt.AlignHCenter
            objectName: "progressLabel"
            text: progressBar.value + qsTr(" out of 100%")
        }
        T.ProgressBar {
            id: progressBar
            Layout.fillWidth: true
            from: 0
            to: 100
        }
    }
    ListView {
        id: list
        anchors.bottomMargin: 32
        anchors.fill: parent
        clip: true
        model: nachaFilesModel
        objectName: "filesList"
        visible: !d.generating

        // The delegate reaches the ids of this file.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: row

            required property int index
            required property string name
            required property string url

            color: index % 2 === 0 ? "#e7f5fb" : "white"
            height: 40
            width: ListView.view.width

            RowLayout {
                anchors.fill: parent
                anchors.margins: 2
                spacing: 5

                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    text: row.name
                    verticalAlignment: Text.AlignVCenter
                }
                Button {
                    icon.name: "export"
                    objectName: "downloadButton"
                    toolTipText: qsTr("Download")

                    onClicked: {
                        root.saveFileDialog.fileName = row.name + ".txt";
                        root.saveFileDialog.downloadUrl = row.url;
                        root.saveFileDialog.open();
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
    FileSaveDialog {
        id: saveFileDialog

        property string downloadUrl: ""

        nameFilters: [qsTr("NACHA Files (*.txt *.ach)")]
        title: qsTr("NACHA File")

        // The file chosen is the file written: a name typed without an
        // ending got ".txt" from the dialog, before it asked about replacing.
        onAccepted: nachaFilesModel.downloadFile(downloadUrl, fileUrl)
    }
    MessageDialog {
        id: warningDialog
        objectName: "nachaWarningDialog"
        title: qsTr("Finished with errors")
    }
}
