import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// The "Documents" tab of a driver or a company: one row per document type
// with the first file filed under it, its issue and expiration dates (an
// expired one marked red), and the actions to view, download and upload the
// file and to create, rename, hide, show and remove types. The list is the
// record model's documents list; the page hands over its file viewer pop-up
// and its message line.
Item {
    id: root

    // The RightsChecker right that allows changes here.
    property var editRight: undefined
    property FileViewerPopup fileViewerPopup: null
    // The record's documents list (DocumentsListModel).
    property var model: null
    property MessageNotifier notifier: null

    function downloadFile(fileId, fileName) {
        saveFileDialog.fileId = fileId;
        saveFileDialog.fileName = FileHelper.safeFileName(fileName);
        saveFileDialog.open();
    }
    // Opens the record page of a file of the type (fileId 0: a new file).
    function editFile(index, fileId, type) {
        tabState.fileRow = index;
        filesPopup.open();
        const page = filesPopup.page;
        if (!page)
            return;
        page.editModel.foreignKey = root.model.foreignKeyId();
        page.load(fileId);
        // After the load, which clears them.
        page.editModel.fixDocumentType(String(type));
    }
    function load() {
        if (root.model)
            root.model.select();
    }
    // The row in the documents list itself of a row of the filtered view.
    function sourceRow(viewRow) {
        const filter = documentsList.model;
        return filter.mapToSource(filter.index(viewRow, 0)).row;
    }
    function uploadFile(index, type) {
        editFile(index, 0, type);
    }
    function viewFile(fileId) {
        const ids = root.model.filesIdList();
        const position = ids.findIndex(id => Number(id) === Number(fileId));
        if (position < 0 || !root.fileViewerPopup)
            return;
        const controller = root.fileViewerPopup.viewerController;
        controller.path = root.model.filesPath();
        controller.idList = ids;
        controller.currentIndex = position;
        root.fileViewerPopup.viewFile();
    }

    QtObject {
        id: tabState

        // The row of the documents list the file pop-up is open for.
        property int fileRow: -1
        readonly property bool mayEdit: root.editRight !== undefined && Rights.hasRight(root.editRight)

        function editName() {
            const types = root.model ? root.model.tableName() : "";
            if (types === "company-document-types")
                return "company_files";
            if (types === "driver-document-types")
                return "driver_files";
            return "";
        }
        // Whether imports of this kind of type exist.
        function importKnown() {
            return root.model ? ImportFactory.hasModel(root.model.tableName()) : false;
        }
        // A document is marked from its expiration day on.
        function isExpired(date) {
            return date instanceof Date && !isNaN(date.getTime()) && date.getTime() <= Date.now();
        }
    }
    Connections {
        function onError(errorText) {
            if (root.notifier)
                root.notifier.showError(errorText);
        }

        ignoreUnknownSignals: true
        target: root.model
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // A layout fills the height it is given unless told otherwise: the
        // header keeps its 40 and leaves the rest to the list. It is laid out
        // as a row is (two halves, margins 2, spacing 5), so that each caption
        // stands over its date field.
        RowLayout {
            Layout.fillHeight: false
            Layout.fillWidth: true
            Layout.leftMargin: 2
            Layout.preferredHeight: 40
            Layout.rightMargin: 2
            spacing: 5

            RowLayout {
                Layout.fillHeight: true
                Layout.fillWidth: false
                Layout.preferredWidth: (root.width - 9) / 2

                Button {
                    id: addButton
                    Layout.preferredHeight: 30
                    Layout.preferredWidth: 30
                    display: T.AbstractButton.IconOnly
                    flat: true
                    icon.name: "add"
                    objectName: "addButton"
                    visible: tabState.mayEdit

                    onClicked: addMenu.popup()
                }
                TextField {
                    id: searchField
                    Layout.fillWidth: true
                    objectName: "searchField"
                    placeholderText: qsTr("Search...")
                }
            }
            RowLayout {
                id: captions
                Layout.fillHeight: true
                Layout.fillWidth: false
                Layout.preferredWidth: (root.width - 9) / 2
                objectName: "captions"

                T.Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    elide: Text.ElideRight
                    leftPadding: 8
                    objectName: "issueCaption"
                    text: qsTr("Issue Date")
                }
                T.Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    elide: Text.ElideRight
                    leftPadding: 8
                    objectName: "expirationCaption"
                    text: qsTr("Expiration Date")
                }
                // Over the rows' Upload buttons.
                Item {
                    Layout.preferredWidth: uploadRoom.implicitWidth
                }
            }
        }
        ListView {
            id: documentsList
            Layout.fillHeight: true
            Layout.fillWidth: true
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            currentIndex: 0
            objectName: "documentsList"
            spacing: 5

            T.ScrollBar.vertical: T.ScrollBar {
            }
            // The rows reach the tab by its ids.
            // qmllint disable unqualified
            delegate: DocumentTabRow {
                mayEdit: tabState.mayEdit
                tab: root
                width: documentsList.width

                onContextMenuRequested: row => {
                    if (!root.enabled || (!row.hasFile && !tabState.mayEdit))
                        return;
                    rowMenu.row = row;
                    rowMenu.popup();
                }
            }
            // qmllint enable unqualified
            model: DocumentsFilterModel {
                model: root.model
                searchText: searchField.text
            }
        }
    }
    // As wide as a row's Upload button, for the captions' room above it.
    Button {
        id: uploadRoom
        display: T.AbstractButton.IconOnly
        flat: true
        icon.name: "upload"
        visible: false
    }
    T.Menu {
        id: addMenu
        objectName: "addMenu"

        T.MenuItem {
            text: qsTr("Add document type")

            onTriggered: typeDialogs.create()
        }
        T.MenuItem {
            height: visible ? implicitHeight : 0
            text: qsTr("Add multiple")
            visible: tabState.importKnown()

            onTriggered: importFileDialog.open()
        }
    }
    DocumentTabMenu {
        id: rowMenu
        hiddenCount: root.model ? root.model.countHidden : 0
        importKnown: tabState.importKnown()
        mayEdit: tabState.mayEdit
        showHidden: root.model ? root.model.showHidden : false

        onAddMultiple: importFileDialog.open()
        onAddType: typeDialogs.create()
        onDownload: root.downloadFile(rowMenu.row.fileId, rowMenu.row.fileName)
        onEditFileRequested: root.editFile(root.sourceRow(rowMenu.row.index), rowMenu.row.fileId, rowMenu.row.documentTypeId)
        onEditType: {
            typeDialogs.rename(rowMenu.row.documentTypeId, rowMenu.row.name);
        }
        onHideOrShow: {
            if (rowMenu.row.hidden)
                root.model.showDocumentType(rowMenu.row.documentTypeId);
            else
                root.model.hideDocumentType(rowMenu.row.documentTypeId);
        }
        onRemoveType: {
            typeDialogs.remove(rowMenu.row.documentTypeId, rowMenu.row.name);
        }
        onToggleHidden: root.model.showOrHideHiddenDocumentType()
        onUpload: root.uploadFile(root.sourceRow(rowMenu.row.index), rowMenu.row.documentTypeId)
        onView: root.viewFile(rowMenu.row.fileId)
    }
    DocumentTypeDialogs {
        id: typeDialogs
        model: root.model
    }
    T.Popup {
        id: filesPopup

        readonly property var page: pageLoader.item

        focus: true
        height: 250
        modal: true
        objectName: "filesPopup"
        parent: T.Overlay.overlay
        width: 400
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        Loader {
            id: pageLoader
            active: filesPopup.visible
            height: filesPopup.availableHeight
            width: 400

            // qmllint disable unqualified
            sourceComponent: EditViewPage {
                closeOnSave: true
                name: tabState.editName()

                onClose: {
                    filesPopup.close();
                    root.load();
                }
                onSaved: root.model.refreshFile(Number(editModel.itemId), tabState.fileRow)
            }
            // qmllint enable unqualified
        }
    }
    FileSaveDialog {
        id: saveFileDialog

        property int fileId: 0

        onAccepted: root.model.saveFile(saveFileDialog.fileName, saveFileDialog.fileId)
    }
    UploadDialog {
        id: importFileDialog
        objectName: "importFileDialog"
        messageText: qsTr("Supported file type for import is *.xlsx") + "<br><a href=\"download\">" + qsTr("Download Sample File") + "</a>"
        nameFilters: [qsTr("XLSX File (*.xlsx)")]
        tableName: root.model ? root.model.tableName() : ""

        onAccepted: {
            const window = WindowFactory.createWindow("../ImportViewPage", {
                    "importModel": importFileDialog.takeModel()
                });
            if (!window)
                return;
            window.page.imported.connect(root.load);
            window.page.load(importFileDialog.fileName, true);
            window.show();
        }
        onError: errorText => {
            if (root.notifier)
                root.notifier.showError(errorText);
        }
        onSampleFileLoaded: fileName => {
            downloadSampleFileDialog.fileName = fileName !== "" ? fileName : "typeImportTemplate.xlsx";
            downloadSampleFileDialog.open();
        }
    }
    FileSaveDialog {
        id: downloadSampleFileDialog
        onAccepted: importFileDialog.saveSampleFile(downloadSampleFileDialog.fileName)
    }
}
