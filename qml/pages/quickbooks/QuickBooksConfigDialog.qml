import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import Qt.labs.platform as Platform
import ferrow.components
import ferrow.controllers
import ferrow.dialogs
import ferrow.utils

// The QuickBooks company file of the page's invoicing company, kept on this
// computer only, one per company: chosen in a file dialog or cleared, and
// stored at every change of the field. Nothing connects to the file.
T.Dialog {
    id: root

    readonly property alias clearButton: clearButton
    readonly property alias companyFileField: companyFileField
    // The page's invoicing company; the field shows its stored file.
    property int companyId: 0
    readonly property alias config: config
    readonly property alias fileButton: fileButton
    readonly property alias fileDialog: fileDialog

    // Where the file dialog starts: the usual folder of company files when
    // this computer has it, else the documents folder.
    function startFolder() {
        const usual = config.companyFilePath;
        if (FileHelper.exists(FileHelper.localPath(usual)))
            return usual;
        return Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation);
    }

    // Room for the title, the file row and OK.
    height: 160
    modal: true
    parent: T.Overlay.overlay
    standardButtons: T.Dialog.Ok
    title: qsTr("QuickBooks Configuration")
    width: 400
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onCompanyIdChanged: companyFileField.text = root.companyId > 0 ? config.getCompanyFile(root.companyId) : ""

    QuickBooksConfiguration {
        id: config
    }
    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Company File")
        }
        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: companyFileField
                Layout.fillWidth: true
                noUpper: true
                objectName: "companyFileField"
                readOnly: true

                onTextChanged: {
                    companyFileField.cursorPosition = companyFileField.text.length;
                    if (root.companyId > 0)
                        config.setCompanyFile(root.companyId, companyFileField.text);
                }
            }
            Button {
                id: fileButton
                objectName: "fileButton"
                text: "..."

                onClicked: {
                    fileDialog.folder = root.startFolder();
                    fileDialog.fileName = companyFileField.text;
                    fileDialog.open();
                }
            }
            Button {
                id: clearButton
                enabled: companyFileField.text !== ""
                icon.name: "clear"
                objectName: "clearButton"

                onClicked: companyFileField.text = ""
            }
        }
    }
    FileOpenDialog {
        id: fileDialog
        nameFilters: [qsTr("QB Company File (*.qbw)")]
        title: qsTr("Select QB Company File")

        onAccepted: companyFileField.text = fileName
    }
}
