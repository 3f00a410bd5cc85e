import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.enums
import ferrow.utils

// The order's documents: uploading (also by dropping files on the table),
// approving, viewing, downloading one file or several merged into one PDF,
// sending them by e-mail, and the rate confirmation, bill of lading and
// invoice the service makes from the order.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias approveButton: approveButton
    property bool canceling: false
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialogLoader.item
    readonly property alias downloadButton: downloadButton
    readonly property alias downloadProgressDialog: downloadProgressLoader.item
    // The drop area over the table, once made.
    readonly property var dropArea: made ? table.dropArea : null
    // The files of the running drop; 0 when none runs.
    readonly property int droppedCount: dropArea ? dropArea.filesCount : 0
    readonly property alias editButton: editButton
    // What sends the order's files by e-mail: the order's action dialogs,
    // whose composer the Send menu opens too.
    property var emailComposer: null
    readonly property bool emailPageAvailable: EditFactory.hasWindowPage("messengers/sms/SendEmailPage")
    readonly property alias errorsDialog: errorsDialogLoader.item
    readonly property alias exportProgressDialog: exportProgressLoader.item
    readonly property alias fileViewerPopup: fileViewerLoader.item
    readonly property alias generateBolButton: generateBolButton
    readonly property alias generateRcButton: generateRcButton
    // The record window's page hosting the order page, found once made.
    property var host: null
    // Whether the order page holds edits not yet saved.
    readonly property bool modified: host !== null && host.modified === true
    readonly property alias saveFileDialog: saveFileDialog
    readonly property alias sendButton: sendButton
    readonly property alias updateInvoiceDialog: updateInvoiceLoader.item
    readonly property alias uploadProgressDialog: uploadProgressLoader.item
    readonly property alias viewButton: viewButton

    // The file viewer's room, for the record window.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    // The files model's checked rows into the table's count.
    function countChecked() {
        if (made)
            table.checkedCount = editModel.filesModel.checkedIdList().length;
    }
    // One more file of the running drop failed to upload.
    function countUploadError(errorText) {
        const upload = dialog(uploadProgressLoader);
        upload.errors = upload.errors.concat([errorText]);
        upload.value = upload.value + 1;
    }
    function download() {
        let name = "";
        if (table.checkedCount > 1) {
            name = "Order " + editModel.itemId + ".pdf";
        } else {
            const column = table.columnIndex("name");
            if (column >= 0)
                name = FileHelper.safeFileName(table.columnTextById(column, fileToFetch()), fileToFetch());
        }
        saveFileDialog.fileName = name;
        saveFileDialog.open();
    }
    // The id the single-file actions act on: the one checked file, else the
    // selected one.
    function fileToFetch() {
        if (table.checkedCount === 1)
            return String(editModel.filesModel.checkedIdList()[0]);
        return selectedId();
    }
    // The order's e-mail composer (the one of the Send menu) with the file,
    // or the ticked files, attached.
    function sendByEmail() {
        if (emailComposer)
            emailComposer.sendFiles(table.checkedCount > 1 ? "" : fileToFetch());
    }
    function showErrors(text) {
        const errors = dialog(errorsDialogLoader);
        errors.detailedText = text;
        errors.open();
    }
    function startCanceling() {
        canceling = true;
        editModel.filesModel.cancel();
    }
    function startDownload(fileName) {
        dialog(downloadProgressLoader).open();
        const checked = table.checkedCount === 1 ? fileToFetch() : "";
        Tracker.customScreenTriggered(root, "File", "file_download", parseInt(checked, 10) || 0);
        if (table.checkedCount > 1)
            editModel.downloadFiles(fileName);
        else
            editModel.downloadFiles(fileName, fileToFetch());
    }
    function updateText() {
        if (made)
            approveButton.text = editModel.isFileApproved(table.currentRow) ? qsTr("Unapprove") : qsTr("Approve");
    }
    function viewFile() {
        if (!rowSelected)
            return;
        const files = editModel.filesModel;
        const viewer = dialog(fileViewerLoader);
        const controller = viewer.viewerController;
        controller.isPhoto = false;
        controller.path = files.path;
        controller.idList = files.idList;
        controller.currentIndex = table.currentRow;
        Tracker.customScreenTriggered(root, "File", "file_view", parseInt(table.selectedId, 10) || 0);
        viewer.viewFile(table.columnText(table.columnIndex("name")));
        viewer.forceActiveFocus();
    }

    tableModel: editModel.filesModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        property int checkedCount: 0
        readonly property alias dropArea: dropArea
        property bool fileDropped: false

        isFilesTable: true
        model: root.editModel.filesModel
        objectName: "filesTable"
        pagerEnabled: true

        // On the row's own menu: a right click selects the row, so the entry
        // follows the file clicked, and a full list leaves no room below.
        contextMenuItems: [
            MenuItem {
                readonly property bool shown: root.editModel.updateFileEnabled && !root.editModel.isNew && root.editModel.status !== Order.Void

                height: shown ? implicitHeight : 0
                objectName: "updateDocumentItem"
                text: qsTr("Update Document")
                visible: shown

                onTriggered: root.dialog(updateInvoiceLoader).open()
            }
        ]

        onEnterPressed: root.viewFile()
        onExportFiles: directory => {
            root.dialog(exportProgressLoader).open();
            root.editModel.filesModel.exportFiles(directory);
        }
        onRowDoubleClicked: root.viewFile()
        onSelectedIdChanged: {
            root.updateText();
            const column = columnIndex("fileType");
            root.editModel.updateFileEnabled = column >= 0 && currentRow >= 0 && columnText(column) === "Invoice";
        }

        DropArea {
            id: dropArea
            anchors.fill: parent
            dragAccepted: addButton.visible && addButton.enabled
            logDragError: true

            onError: errorText => {
                if (dropArea.filesCount === 0) {
                    root.editModel.error(errorText);
                    return;
                }
                root.countUploadError(errorText);
            }
            onFileDropped: (fileName, fileData) => {
                root.table.fileDropped = true;
                root.editModel.filesModel.addFile(fileName, fileData, dropArea.filesCount === 1);
            }
            onFilesUploadStarted: {
                const upload = root.dialog(uploadProgressLoader);
                upload.value = 0;
                upload.errors = [];
                upload.open();
            }
        }
    }

    // qmllint enable unqualified
    Component.onCompleted: {
        const read = (object, name) => object[name];
        let item = parent;
        while (item && read(item, "viewLoader") === undefined)
            item = item.parent;
        host = item || null;
    }

    Button {
        id: addButton
        alwaysEnabledOnReadOnly: root.voidKeepsEditing
        enabled: root.made
        icon.name: "add"
        objectName: "addFileButton"
        text: qsTr("Add")

        onClicked: root.popups.openFile(0)
    }
    Button {
        id: approveButton
        enabled: root.rowSelected
        icon.name: "add"
        objectName: "approveFileButton"
        rights: Rights.OrderFileApprove
        text: qsTr("Approve")

        onClicked: root.editModel.approveFile(root.selectedId(), root.table.currentRow)
    }
    Button {
        id: editButton
        enabled: root.rowSelected
        icon.name: "edit"
        objectName: "editFileButton"
        rights: Rights.OrderView
        text: root.readOnly ? qsTr("View") : qsTr("Edit")

        onClicked: root.popups.openFile(root.selectedId())
    }
    Button {
        id: deleteButton
        alwaysEnabledOnReadOnly: root.voidKeepsEditing
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "deleteFileButton"
        text: qsTr("Delete")

        onClicked: root.dialog(deleteDialogLoader).open()
    }
    Label {
        Layout.fillWidth: true
    }
    Button {
        id: viewButton
        enabled: root.rowSelected && root.editModel.viewEnabled
        icon.name: "view"
        objectName: "viewFileButton"
        rights: Rights.OrderView
        text: qsTr("View")

        onClicked: root.viewFile()
    }
    Button {
        id: downloadButton
        // One ticked file is fetched as it is, several merged: either needs no selected row.
        enabled: (root.rowSelected || (root.made && root.table.checkedCount > 0)) && root.editModel.viewEnabled
        icon.name: "export"
        objectName: "downloadFileButton"
        rights: Rights.OrderView
        text: qsTr("Download")

        onClicked: root.download()
    }
    Button {
        id: sendButton
        enabled: root.rowSelected || (root.made && root.table.checkedCount > 0)
        icon.name: "send_via_email"
        objectName: "sendFileButton"
        rights: Rights.OrderSendEmail
        text: qsTr("Send via Email")
        // The e-mail page comes with the messaging part of the program.
        visible: root.editModel.emailFeature && root.emailPageAvailable && root.emailComposer !== null

        onClicked: root.sendByEmail()
    }
    Button {
        id: generateRcButton
        enabled: root.editModel.generateRCEnabled
        icon.name: "export"
        objectName: "generateRcButton"
        text: qsTr("Generate RC")
        visible: root.isSet(root.editModel.carrierId)

        onClicked: root.editModel.generateRC()
    }
    ButtonWithToolTip {
        id: generateBolButton
        buttonEnabled: root.editModel.generateBOLEnabled && !root.modified
        iconName: "export"
        objectName: "generateBolButton"
        text: qsTr("Generate BOL")
        toolTipText: buttonEnabled ? "" : qsTr("Please, save your changes!")
        visible: root.isSet(root.editModel.carrierId) || root.isSet(root.editModel.truckId)

        onButtonClicked: root.editModel.generateBOL()
    }
    Connections {
        function onCheckedAllChanged() {
            root.countChecked();
        }
        function onCheckedChanged() {
            root.countChecked();
        }
        function onCheckedRangeChanged() {
            root.countChecked();
        }
        function onError(errorText) {
            root.editModel.error(errorText);
        }
        function onExportFilesError(errString) {
            root.showErrors(errString);
        }
        function onFileAdded(id) {
            if (root.droppedCount === 0)
                return;
            const single = root.droppedCount === 1 && root.table.fileDropped;
            const upload = root.dialog(uploadProgressLoader);
            upload.value = upload.value + 1;
            if (single)
                root.popups.openFile(String(id));
        }
        function onFileUploadError(errorText) {
            if (root.droppedCount === 0) {
                root.editModel.error(errorText);
                return;
            }
            root.countUploadError(errorText);
        }
        function onFinished() {
            root.canceling = false;
            if (exportProgressLoader.item)
                (exportProgressLoader.item as ProgressDialog).close();
        }
        function onRowsLoaded() {
            root.updateText();
            root.countChecked();
        }

        ignoreUnknownSignals: true
        target: root.editModel.filesModel
    }
    Connections {
        function onDownloadFileFinished() {
            if (downloadProgressLoader.item)
                (downloadProgressLoader.item as ProgressDialog).close();
        }

        target: root.editModel
    }
    Loader {
        id: deleteDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemId: root.selectedId()
            objectName: "deleteFileDialog"
            parent: T.Overlay.overlay

            onAccepted: root.editModel.filesModel.deleteFile(itemId)
        }
        // qmllint enable unqualified
    }
    Loader {
        id: updateInvoiceLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: T.Dialog {
            anchors.centerIn: T.Overlay.overlay
            modal: true
            objectName: "updateInvoiceDialog"
            parent: T.Overlay.overlay
            standardButtons: T.Dialog.Yes | T.Dialog.No
            title: qsTr("Do you want to update the Invoice Date?")
            width: 300

            onAccepted: root.editModel.updateInvoice()
        }
        // qmllint enable unqualified
    }
    FileSaveDialog {
        id: saveFileDialog
        onAccepted: root.startDownload(fileName)
    }
    Loader {
        id: downloadProgressLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: ProgressDialog {
            anchors.centerIn: parent
            from: 0
            objectName: "downloadProgressDialog"
            title: qsTr("Downloading files...")
            to: 100
            value: root.editModel.progressValue

            onRejected: root.editModel.cancelFilesDownloading()
        }
        // qmllint enable unqualified
    }
    Loader {
        id: exportProgressLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: ProgressDialog {
            anchors.centerIn: T.Overlay.overlay
            from: 0
            messageText: qsTr("Downloading ") + root.editModel.filesModel.progressValue + qsTr(" out of ") + root.editModel.filesModel.progressMaximum
            objectName: "exportProgressDialog"
            parent: T.Overlay.overlay
            standardButtons: T.Dialog.NoButton
            title: root.canceling ? qsTr("Canceling...") : qsTr("Downloading...")
            to: root.editModel.filesModel.progressMaximum
            value: root.editModel.filesModel.progressValue

            footer: T.DialogButtonBox {
                alignment: Qt.AlignRight | Qt.AlignBottom

                T.Button {
                    enabled: !root.canceling
                    objectName: "cancelExportButton"
                    text: qsTr("Cancel")

                    onClicked: root.startCanceling()
                }
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: uploadProgressLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: UploadFilesProgressDialog {
            anchors.centerIn: T.Overlay.overlay
            objectName: "uploadProgressDialog"
            parent: T.Overlay.overlay
            to: root.droppedCount

            onFinish: errors => {
                if (root.dropArea)
                    root.dropArea.filesCount = 0;
                if (errors.length === 0)
                    return;
                root.showErrors(errors.join("\n"));
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: errorsDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: MessageDialog {
            anchors.centerIn: T.Overlay.overlay
            objectName: "errorsDialog"
            parent: T.Overlay.overlay
            title: qsTr("Finished with errors")
        }
        // qmllint enable unqualified
    }
    Loader {
        id: fileViewerLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: FileViewerPopup {
            enableEditing: true

            onAboutToHide: {
                if (root.made)
                    root.table.returnFocus();
            }
            onError: text => root.editModel.error(String(text))
            onPopupOpened: (opened, newWidth, newHeight) => root.popupOpened(opened, newWidth, newHeight)
        }
        // qmllint enable unqualified
    }
}
