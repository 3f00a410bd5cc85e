import QtQuick
import QtQuick.Controls as T
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.utils

// The Import button of a list page: a spreadsheet upload for the lists
// imported from one sample layout, the template choice for the others;
// each accepted import opens a window of its own that owns its model and
// reloads the list when it ends.
Item {
    id: root

    readonly property alias fileDialog: uploadDialog
    // The list page, a TableViewPage (untyped: the page's own document
    // names this one).
    required property var page
    readonly property alias sampleSaveDialog: sampleSaveDialog
    readonly property string tableName: page["tableModel"] ? page["tableModel"].tableName : ""
    readonly property alias templateDialog: templateDialog

    // Opens an import window for the model and starts reading source.
    function openImport(model, source, fromFile, parentItem) {
        if (!model)
            return null;
        const window = WindowFactory.createWindow("../ImportViewPage", {
                "importModel": model,
                "analyticsName": page["analyticsName"]
            }, parentItem);
        if (!window) {
            model.destroy();
            return null;
        }
        // The window's page owns the model from now on.
        ImportFactory.adopt(model, window.page);
        const list = page["tableModel"];
        window.page.imported.connect(list.select);
        window.page.load(source, fromFile);
        WindowFactory.showWindow(window);
        return window;
    }
    function start() {
        switch (tableName) {
        case "customers":
            uploadDialog.extraText = qsTr("Please note! Billing information needs to be input manually after import.");
            uploadDialog.open();
            break;
        case "locations":
        case "carriers":
        case "trailers":
        case "vendors":
            uploadDialog.open();
            break;
        default:
            templateDialog.open();
        }
    }

    anchors.centerIn: parent
    height: 1
    width: 1

    UploadDialog {
        id: uploadDialog
        anchors.centerIn: T.Overlay.overlay
        messageText: qsTr("Supported file type for import is *.xlsx <br> <a href=\"download\">Download Sample File</a>")
        nameFilters: [qsTr("XLSX File (*.xlsx)")]
        tableName: root.tableName

        onAccepted: root.openImport(takeModel(), fileName, true, null)
        onError: errorText => root.page["messageNotifier"].showError(errorText)
        onSampleFileLoaded: fileName => {
            sampleSaveDialog.fileName = fileName !== "" ? fileName : qsTr("Import Template.xlsx");
            sampleSaveDialog.open();
        }
    }
    FileSaveDialog {
        id: sampleSaveDialog
        fileName: qsTr("Import Template.xlsx")

        onAccepted: uploadDialog.saveSampleFile(fileName)
    }
    ImportTemplateDialog {
        id: templateDialog
        anchors.centerIn: T.Overlay.overlay
        tableName: root.tableName

        onRequestImportFileDialog: uploadDialog.open()
        onTemplateAccepted: (type, value) => {
            const model = ImportFactory.model(type);
            if (!model)
                return;
            model.error.connect(root.page["messageNotifier"].showError);
            root.openImport(model, value, templateDialog.importFromFile, root.page);
        }
    }
}
