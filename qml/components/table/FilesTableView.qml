import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.utils

// The files tab of a record page: the record's attached files in a table,
// with adding through the file record pop-up (or straight from an open-file
// dialog), dropping from the desktop, capturing a photo, editing a file's
// details, deleting, viewing, downloading one file or every file of the
// page into a folder, and sending one by e-mail. The files model owns the
// data and the requests; the view turns its signals into progress, errors
// and the sizes of its pop-ups.
ColumnLayout {
    id: root

    property bool addButtonEnabled: true
    readonly property alias addFileDialog: addFileDialog
    property bool cameraButtonVisible: false
    readonly property alias cameraPopup: cameraPopup
    property bool canceling: false
    readonly property alias d: d
    property bool deleteButtonEnabled: true
    readonly property alias deleteFileDialog: deleteFileDialog
    readonly property alias dropArea: dropArea
    property bool editButtonEnabled: editButtonVisible
    property bool editButtonVisible: true
    readonly property alias emailPageItem: emailLoader.item
    readonly property alias exportProgressDialog: exportProgressDialog
    property var extraPropertiesForEditPage: ({})
    // The file record page while the file record pop-up is open.
    readonly property alias filePage: filesLoader.item
    readonly property alias fileViewerPopup: fileViewerPopup
    readonly property alias filesPopup: filesPopup
    property alias hightEditPage: filesPopup.height
    readonly property alias messageDialog: messageDialog
    readonly property alias progressDialog: progressDialog
    property bool readOnly: false
    property var rights: undefined
    readonly property alias saveFileDialog: saveFileDialog
    property bool sendButtonVisible: false
    readonly property alias sendEmailPopup: sendEmailPopup
    property alias table: table
    property var tableModel: null

    signal error(string errorText)
    signal popupOpened(bool opened, int newWidth, int newHeight)
    signal sendEmailClicked

    function setExtraProperties() {
        const model = d.editModel();
        if (!model)
            return;
        const extra = extraPropertiesForEditPage || {};
        for (const name of Object.keys(extra)) {
            if (name in model)
                model[name] = extra[name];
        }
    }
    function startCanceling() {
        canceling = true;
        if (tableModel)
            tableModel.cancel();
    }
    function viewFile() {
        if (!tableModel || table.currentRow < 0)
            return;
        const controller = fileViewerPopup.viewerController;
        controller.isPhoto = false;
        controller.path = tableModel.path;
        controller.idList = tableModel.idList;
        controller.currentIndex = table.currentRow;
        Tracker.customScreenTriggered(root, qsTr("File"), "file_view", parseInt(table.selectedId, 10) || 0);
        fileViewerPopup.viewFile(table.columnText(table.columnIndex("name")));
    }

    spacing: 5

    QtObject {
        id: d

        readonly property bool addAllowed: addVisible && !root.readOnly && root.addButtonEnabled
        // Adding through the file record pop-up needs the record's file page.
        readonly property bool addVisible: !root.editButtonVisible || filePageAvailable
        readonly property bool cameraPageAvailable: pageExists(cameraPageUrl)
        readonly property string cameraPageUrl: "qrc:/qml/pages/shop/CameraPage.qml"
        readonly property bool emailEnabled: {
            const value = Config.getValue(Config.EmailEnabled);
            return value === true || Number(value) > 0 || String(value) === "true";
        }
        readonly property bool emailPageAvailable: pageExists(emailPageUrl)
        readonly property string emailPageUrl: "qrc:/qml/pages/messengers/sms/SendEmailPage.qml"
        // Whether the files' table names a file record the program can open.
        readonly property bool filePageAvailable: root.tableModel !== null && EditFactory.hasPage(root.tableModel.tableName)
        // The record page lives with the record windows, which are built on these controls.
        readonly property string recordPageUrl: "qrc:/qml/EditViewPage.qml"
        readonly property bool rowSelected: root.table.selectedId !== undefined && root.table.selectedId !== null && String(root.table.selectedId) !== ""

        // A drop's errors count toward its progress; any other is the view's.
        function countDropError(errorText) {
            if (dropArea.filesCount === 0) {
                root.error(errorText);
                return;
            }
            progressDialog.errors = progressDialog.errors.concat([errorText]);
            progressDialog.value = progressDialog.value + 1;
        }
        function countUpload() {
            if (dropArea.filesCount > 0)
                progressDialog.value = progressDialog.value + 1;
        }
        function editModel() {
            return member(filesLoader.item, "editModel") || null;
        }
        // A member of an object whose type is known only when it is running.
        function member(object, name) {
            return object ? object[name] : undefined;
        }
        // Opens the file record pop-up on a new record, or on `id`.
        function openFilePage(id, saveEnabled) {
            filesPopup.open();
            const page = filesLoader.item;
            if (!page)
                return null;
            const model = member(page, "editModel");
            if (model)
                model.foreignKey = String(root.tableModel.foreignKeyId());
            root.setExtraProperties();
            member(page, "load")(id, saveEnabled);
            return page;
        }
        // Whether a page that another part of the program brings is built in.
        function pageExists(url) {
            return EditFactory.hasWindowPage(url.replace("qrc:/qml/pages/", "").replace(/\.qml$/, ""));
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.topMargin: 5

        Button {
            enabled: d.addAllowed
            icon.name: "add"
            objectName: "addButton"
            text: qsTr("Add")
            visible: d.addVisible

            onClicked: {
                if (root.editButtonVisible)
                    d.openFilePage(undefined, false);
                else
                    addFileDialog.open();
            }
        }
        Button {
            icon.name: "photo"
            objectName: "captureButton"
            text: qsTr("Capture Photo")
            visible: root.cameraButtonVisible && root.tableModel !== null && root.tableModel.cameraFeature === true && d.cameraPageAvailable

            onClicked: cameraPopup.open()
        }
        Button {
            enabled: root.editButtonEnabled && d.rowSelected
            icon.name: "edit"
            objectName: "editButton"
            rights: root.rights
            text: root.readOnly ? qsTr("View") : qsTr("Edit")
            visible: root.editButtonVisible && d.filePageAvailable

            onClicked: d.openFilePage(root.table.selectedId, false)
        }
        Button {
            enabled: root.deleteButtonEnabled && d.rowSelected
            icon.name: "delete"
            objectName: "deleteButton"
            text: qsTr("Delete")

            onClicked: deleteFileDialog.open()
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            enabled: root.tableModel !== null && root.tableModel.viewEnabled && d.rowSelected
            icon.name: "view"
            objectName: "viewButton"
            rights: root.rights
            text: qsTr("View")

            onClicked: root.viewFile()
        }
        Button {
            enabled: d.rowSelected
            icon.name: "export"
            objectName: "downloadButton"
            rights: root.rights
            text: qsTr("Download")

            onClicked: {
                const column = root.table.columnIndex("name");
                saveFileDialog.fileName = column >= 0 ? root.table.columnText(column) : "";
                saveFileDialog.open();
            }
        }
        Button {
            enabled: d.rowSelected
            icon.name: "send_via_email"
            objectName: "sendButton"
            rights: root.rights
            text: qsTr("Send via Email")
            visible: root.sendButtonVisible && Rights.hasRight(Rights.SendEmail) && d.emailEnabled && d.emailPageAvailable

            onClicked: {
                sendEmailPopup.open();
                const page = emailLoader.item;
                if (page)
                    page.clearAll();
                root.tableModel.sendFile(String(root.table.selectedId));
                root.sendEmailClicked();
            }
        }
    }
    TableViewControl {
        id: table
        Layout.fillHeight: true
        Layout.fillWidth: true
        isFilesTable: true
        model: root.tableModel
        objectName: "filesTable"
        pagerEnabled: true

        onEnterPressed: root.viewFile()
        onError: errorString => root.error(errorString)
        onExportFiles: directory => {
            exportProgressDialog.open();
            root.tableModel.exportFiles(directory);
        }
        onRowDoubleClicked: root.viewFile()

        DropArea {
            id: dropArea
            anchors.fill: parent
            dragAccepted: d.addAllowed
            logDragError: true

            onError: errorText => d.countDropError(errorText)
            onFileDropped: (fileName, fileData) => {
                if (dropArea.filesCount === 1) {
                    progressDialog.close();
                    dropArea.filesCount = 0;
                    const page = d.openFilePage(0, true);
                    const model = d.member(page, "editModel");
                    if (model) {
                        model.fileName = fileName;
                        model.fileData = fileData;
                    }
                    return;
                }
                root.tableModel.addFile(fileName, fileData);
            }
            onFilesUploadStarted: {
                progressDialog.value = 0;
                progressDialog.errors = [];
                progressDialog.open();
            }
        }
    }
    Connections {
        function onAddUrl(name, url, size) {
            const page = emailLoader.item;
            if (page)
                d.member(page, "addUrl")(name, url, size);
        }
        function onError(errorText) {
            root.error(errorText);
        }
        function onExportFilesError(errString) {
            messageDialog.detailedText = errString;
            messageDialog.open();
        }
        function onFileAdded(id) {
            d.countUpload();
        }
        function onFileUploadError(errorText) {
            d.countDropError(errorText);
        }
        function onFinished() {
            root.canceling = false;
            exportProgressDialog.close();
        }
        function onRemoved(id) {
            Tracker.itemDeleteTriggered(root, qsTr("File"), parseInt(id, 10) || 0);
        }

        ignoreUnknownSignals: true
        target: root.tableModel
    }
    Popup {
        id: filesPopup
        focus: true
        height: 180
        modal: true
        parent: T.Overlay.overlay
        width: 400
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: root.table.returnFocus()
        onAboutToShow: filesLoader.setSource(d.recordPageUrl, {
                "analyticsName": qsTr("File"),
                "closeOnSave": true,
                "height": Qt.binding(() => filesPopup.height),
                "name": root.tableModel ? root.tableModel.tableName : "",
                "width": 400
            })
        onClosed: filesLoader.source = ""

        Loader {
            id: filesLoader
            anchors.fill: parent
        }
        Connections {
            function onClose() {
                filesPopup.close();
            }
            function onSaved() {
                root.table.load();
            }

            ignoreUnknownSignals: true
            target: filesLoader.item
        }
    }
    Popup {
        id: sendEmailPopup
        focus: true
        height: 570
        modal: true
        parent: T.Overlay.overlay
        width: 870
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: {
            root.popupOpened(false, 0, 0);
            root.table.returnFocus();
        }
        onAboutToShow: {
            emailLoader.active = true;
            root.popupOpened(true, width, height);
        }

        Loader {
            id: emailLoader
            active: false
            source: d.emailPageUrl

            onLoaded: {
                const page = emailLoader.item;
                page.width = 850;
                page.height = 550;
                page["waitForFile"] = Qt.binding(() => root.tableModel ? root.tableModel.waitForFile : false);
            }
        }
    }
    Popup {
        id: cameraPopup
        closeButtonVisible: true
        focus: true
        height: Math.min(650, parent ? parent.height : 650)
        modal: true
        parent: T.Overlay.overlay
        width: Math.min(800, parent ? parent.width : 800)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: {
            root.popupOpened(false, 0, 0);
            root.table.returnFocus();
        }
        onAboutToShow: {
            cameraLoader.active = true;
            root.popupOpened(true, width, height);
        }

        Loader {
            id: cameraLoader
            active: false
            anchors.fill: parent
            source: d.cameraPageUrl
        }
        Connections {
            function onSavePhoto(fileName, fileData) {
                root.tableModel.addFile(fileName, fileData);
                cameraPopup.close();
            }

            ignoreUnknownSignals: true
            target: cameraLoader.item
        }
    }
    FileViewerPopup {
        id: fileViewerPopup
        enableEditing: true

        onAboutToHide: root.table.returnFocus()
        onError: text => root.error(text)
        onPopupOpened: (opened, newWidth, newHeight) => root.popupOpened(opened, newWidth, newHeight)
    }
    T.Dialog {
        id: deleteFileDialog
        height: 100
        modal: true
        objectName: "deleteFileDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to delete the selected item(s)?")
        width: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAccepted: root.tableModel.removeRow(root.table.currentRow)
    }
    FileOpenDialog {
        id: addFileDialog
        onAccepted: root.tableModel.addLocalFile(fileName)
    }
    FileSaveDialog {
        id: saveFileDialog
        onAccepted: {
            root.tableModel.saveFile(String(root.table.selectedId), fileName);
            Tracker.customScreenTriggered(root, qsTr("File"), "file_download", parseInt(root.table.selectedId, 10) || 0);
        }
    }
    ProgressDialog {
        id: exportProgressDialog
        from: 0
        messageText: qsTr("Downloading ") + (root.tableModel ? root.tableModel.progressValue : 0) + qsTr(" out of ") + (root.tableModel ? root.tableModel.progressMaximum : 0)
        standardButtons: T.Dialog.NoButton
        title: root.canceling ? qsTr("Canceling...") : qsTr("Downloading...")
        to: root.tableModel ? root.tableModel.progressMaximum : 0
        value: root.tableModel ? root.tableModel.progressValue : 0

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
    UploadFilesProgressDialog {
        id: progressDialog
        to: dropArea.filesCount

        onFinish: errors => {
            dropArea.filesCount = 0;
            if (errors.length === 0)
                return;
            messageDialog.detailedText = errors.join("\n");
            messageDialog.open();
        }
    }
    MessageDialog {
        id: messageDialog
        title: qsTr("Finished with errors")
    }
}
