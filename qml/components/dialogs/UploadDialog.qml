import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.utils

// "Select import file...": the spreadsheet of an import, with the service's
// sample file of that import behind the message's link. The dialog makes
// its import model on opening and hands it to whoever starts the import
// (takeModel()); the next opening makes a new one.
T.Dialog {
    id: root

    property alias extraText: note.text
    property alias fileName: fileField.text
    readonly property alias fileOpenDialog: openDialog
    property var importModel: null
    property alias messageText: message.richText
    property alias nameFilters: openDialog.nameFilters
    property string tableName: ""

    // A failure of the sample file (its download or its writing) once the
    // dialog has closed; while it is open the dialog shows it itself.
    signal error(string errorText)
    signal linkActivated(string link)
    signal sampleFileLoaded(string fileName)

    function saveSampleFile(path) {
        if (importModel)
            importModel.saveSampleFile(path);
    }
    // The model of the chosen file, for the import window that now owns it.
    function takeModel() {
        const model = importModel;
        importModel = null;
        return model;
    }

    height: 200
    modal: true
    parent: T.Overlay.overlay
    standardButtons: fileField.text !== "" ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Select import file...")
    width: 350

    onAboutToShow: {
        fileField.text = "";
        if (!importModel)
            importModel = ImportFactory.model(tableName);
    }
    onLinkActivated: {
        if (importModel)
            importModel.downloadSampleFile(tableName);
    }

    Connections {
        function onError(errorText) {
            if (root.opened)
                notifier.showError(errorText);
            else
                root.error(errorText);
        }
        function onSampleFileLoaded(fileName) {
            root.sampleFileLoaded(fileName);
        }

        ignoreUnknownSignals: true
        target: root.importModel
    }
    ColumnLayout {
        anchors.fill: parent

        HyperLabel {
            id: message
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            objectName: "messageLabel"

            onLinkActivated: link => root.linkActivated(link)
        }
        RowLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true

            Label {
                text: qsTr("File *")
            }
            TextField {
                id: fileField
                Layout.fillWidth: true
                objectName: "fileField"
                readOnly: true
            }
            Button {
                icon.name: "upload"
                objectName: "uploadButton"
                toolTipText: qsTr("Upload")

                onClicked: openDialog.open()
            }
        }
        Label {
            id: note
            Layout.fillWidth: true
            clip: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            wrapMode: Text.WordWrap
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
    FileOpenDialog {
        id: openDialog
        title: root.title

        onAccepted: fileField.text = fileName
    }
}
