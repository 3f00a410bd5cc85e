import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.utils
import ferrow.items
import "PageSizes.js" as PageSizes

// The bar below a table: its controls (TablePagerBar: search button, page
// size, page number and count, first/previous/refresh/next/last, the
// "Active" box, the columns and export buttons), and the export menu and
// dialogs (made on the first export: most tables are never exported).
// Paging writes the model's page size, offset and page; nothing is kept in
// the settings. The controls are made when the pager first shows, and the
// pagers of a record's tabs share them: a table whose pager stays hidden
// pages through it all the same, without them.
Item {
    id: root

    readonly property bool activeOnlyFilter: model && model.hasActiveOnlyFilter === true
    property bool columnsEnabled: true
    property int currentPage: 1
    readonly property var exportDialog: d.exports ? d.exports.exportDialog : null
    property bool exportEnabled: true
    readonly property var exportErrorDialog: d.exports ? d.exports.exportErrorDialog : null
    property string exportFileName: ""
    // The title of an exported document: the list's name.
    property string exportTitle: ""
    property list<T.MenuItem> exportMenuItems
    readonly property var exportedFileDialog: d.exports ? d.exports.exportedFileDialog : null
    readonly property bool hasCountLimited: model && model.countLimited === true
    property bool isFilesTable: false
    property bool isHttpModel: false
    property bool isSearchSet: false
    property bool loading: false
    readonly property var model: table ? table.model : null
    readonly property int pageLimit: model && model.limitCount !== undefined && model.limitCount !== 0 ? model.limitCount : 50
    property var parentPage
    readonly property var progressDialog: d.exports ? d.exports.progressDialog : null
    property bool refreshEnabled: true
    readonly property var saveDialog: d.exports ? d.exports.saveDialog : null
    property bool searchEnabled: true
    property bool showExportMenu: false
    // The grid it serves (a TableViewControl, untyped: the control's
    // document names this one).
    property var table: null
    readonly property int totalPages: {
        if (hasCountLimited)
            return 9999999;
        if (!model)
            return 0;
        if (model.limitCount <= 0)
            return 1;
        return Math.ceil(model.count / model.limitCount);
    }
    // The row of the page size box.
    readonly property alias sizeIndex: d.sizeIndex
    readonly property bool useHttpExport: model && model.useHttpExport === true

    signal exportFiles(string directory)
    signal filterClicked
    signal refreshClicked

    // The save dialog was accepted: export to that file. A name without the
    // suffix of the type chosen gets it ("Orders List 2026-12-28" becomes
    // "Orders List 2026-12-28.xlsx"), so that the file opens as what it is.
    function exportTo(fileUrl, filePath) {
        const model = root.model;
        if (!model)
            return;
        const exports = d.makeExports();
        // The chosen file is the file written, in the chosen type, whatever
        // it ends in ("notes.txt" stays so); only a name without any ending
        // gets the type's (the dialog gives it one and asks before replacing
        // that file).
        const suffix = useHttpExport ? exports.exportDialog.typeToExport : filterSuffix(exports.saveDialog.nameFilters);
        const url = withSuffix(String(fileUrl), suffix);
        if (useHttpExport) {
            const path = withSuffix(filePath !== undefined && filePath !== "" ? String(filePath) : fileUrlPath(fileUrl), suffix);
            model.httpExport(url, exports.exportDialog.itemsToExport, exports.exportDialog.pageToExport, exports.exportDialog.typeToExport, path, exportTitle);
            exports.progressDialog.value = 0;
            exports.progressDialog.open();
        } else {
            model.exportToFile(url, suffix);
        }
        exports.saveDialog.fileName = proposedFileName();
    }
    // The name the save dialog proposes: the page's own, else one named
    // for the table ("order_history" gives "Order History 2026-12-31"), so
    // that a table of a record's tab saves as what it is in the user's
    // folder, not as the folder's name beside it.
    function proposedFileName() {
        if (exportFileName !== "")
            return exportFileName;
        const table = model && model.tableName ? String(model.tableName) : "";
        const words = table.split(/[_\s]+/).filter(word => word !== "").map(word => word.charAt(0).toUpperCase() + word.slice(1));
        return (words.length > 0 ? words.join(" ") : qsTr("Export")) + " " + Qt.formatDate(new Date(), "yyyy-MM-dd");
    }
    function fileUrlPath(fileUrl) {
        const text = String(fileUrl);
        return text.startsWith("file://") ? decodeURIComponent(text.substring(7)) : text;
    }
    // The suffix of the first name filter ("Excel Files (*.xlsx)" gives
    // "xlsx"); empty when there is none.
    function filterSuffix(filters) {
        const found = filters && filters.length > 0 ? /\*\.([A-Za-z0-9]+)/.exec(String(filters[0])) : null;
        return found ? found[1] : "";
    }
    // The name with "." and the suffix appended when its last part has no
    // ending at all; a name that ends in any is kept as it is.
    function withSuffix(name, suffix) {
        const last = name.slice(name.lastIndexOf("/") + 1);
        if (suffix === "" || last.indexOf(".") !== -1)
            return name;
        return name + "." + suffix;
    }
    function goToFirstPage() {
        goToPage(1);
    }
    function goToLastPage() {
        goToPage(totalPages);
    }
    function goToNextPage() {
        if (currentPage + 1 > totalPages)
            return;
        goToPage(currentPage + 1);
    }
    function goToPage(page) {
        if (page === 0)
            return;
        updateOffset(page);
        loadTable();
    }
    function goToPrevPage() {
        if (currentPage === 1)
            return;
        goToPage(currentPage - 1);
    }
    function loadTable() {
        if (!model || !table)
            return;
        model.skipCount = true;
        table.load();
        model.skipCount = false;
    }
    function openExportDialog() {
        const dialog = d.makeExports().exportDialog;
        dialog.modelCount = model && model.count !== undefined ? model.count : 0;
        // Set afresh at each opening, so that neither a size nor a page
        // typed into the dialog before stays: the list's page size (or the
        // dialog's nearest) and the page the list shows, which the dialog
        // lowers to its last page only.
        dialog.itemsToExport = -1;
        dialog.itemsToExport = pageLimit;
        dialog.pageToExport = 0;
        dialog.pageToExport = currentPage;
        dialog.open();
    }
    // The export menu below the bar's export button.
    function openExportMenu(button) {
        d.makeExports().exportMenu.popup(button, 0, button.height);
    }
    function openSaveDialog(filter) {
        const dialog = d.makeExports().saveDialog;
        dialog.fileName = proposedFileName();
        dialog.nameFilters = [filter];
        dialog.open();
    }
    function setPageLimit(limit) {
        if (!model || limit === model.limitCount)
            return;
        model.limitCount = limit;
        updateOffset(currentPage);
        if (limit < 0) {
            model.limitOffset = 0;
            if (isHttpModel)
                model.page = 1;
        }
        loadTable();
    }
    function updateOffset(page) {
        if (!model)
            return;
        const offset = pageLimit * (page - 1);
        currentPage = model.limitCount <= 0 ? 1 : offset / pageLimit + 1;
        if (model.limitOffset === offset)
            return;
        model.limitOffset = offset;
        if (isHttpModel)
            model.page = page;
    }

    implicitHeight: 30
    implicitWidth: 1000

    Component.onCompleted: {
        const limit = root.pageLimit;
        let row = 0;
        for (let i = 0; i < d.sizes.length; ++i) {
            if (d.sizes[i] === limit)
                row = i;
        }
        d.sizeIndex = row;
        d.sizesReady = true;
    }
    Component.onDestruction: {
        if (model && useHttpExport && model.cancelExport !== undefined)
            model.cancelExport();
    }
    onModelChanged: {
        currentPage = model && model.limitCount > 0 ? Math.floor(model.limitOffset / pageLimit) + 1 : 1;
        if (d.sizesReady)
            d.selectLimit();
    }

    QtObject {
        id: d

        // The export menu and dialogs, once made (an object of
        // exportsComponent, whose type has no name to check against).
        property var exports: null
        // The row of the page size box.
        property int sizeIndex: 0
        // The page sizes the box offers, its rows.
        readonly property var sizes: PageSizes.sizes
        property bool sizesReady: false

        function makeExports() {
            if (!d.exports)
                d.exports = exportsComponent.createObject(root);
            return d.exports;
        }
        // Shows the page size of a model given after the pager was made.
        function selectLimit() {
            const limit = root.model && root.model.limitCount > 0 ? root.model.limitCount : 50;
            for (let row = 0; row < sizes.length; ++row) {
                if (sizes[row] === limit)
                    sizeIndex = row;
            }
        }
        // Shows the model's page size; another size sets the first.
        function showLimit() {
            const limit = root.model ? root.model.limitCount : -1;
            for (let row = 0; row < sizes.length; ++row) {
                if (sizes[row] === limit) {
                    sizeIndex = row;
                    return;
                }
            }
            sizeIndex = 0;
            if (sizesReady)
                root.setPageLimit(sizes[0]);
        }
    }
    Connections {
        function onExportError(error) {
            const exports = d.makeExports();
            exports.progressDialog.close();
            exports.exportErrorDialog.detailedText = error;
            exports.exportErrorDialog.open();
        }
        function onExportFinished(path) {
            const exports = d.makeExports();
            exports.progressDialog.close();
            exports.exportedFileDialog.path = path;
            exports.exportedFileDialog.open();
        }
        function onExportProgressChanged(progress) {
            if (d.exports)
                d.exports.progressDialog.value = progress;
        }
        function onLimitCountChanged() {
            d.showLimit();
        }
        function onModelReset() {
            if (root.currentPage > root.totalPages && root.totalPages > 0)
                root.goToLastPage();
        }

        ignoreUnknownSignals: true
        target: root.model
    }
    Connections {
        function onLoadingFinished() {
            root.loading = false;
        }
        function onLoadingStarted() {
            root.loading = true;
        }

        target: root.table
    }
    // The bar, once the pager shows: the one the pagers of a record's tabs
    // share, or one of its own.
    SharedItem {
        id: bar
        active: root.visible && d.sizesReady
        holder: root
        source: "qrc:/ferrow/components/table/TablePagerBar.qml"
    }
    // The components reach the ids of this file.
    // qmllint disable unqualified
    Component {
        id: exportsComponent
        Item {
            readonly property alias exportDialog: exportDialog
            readonly property alias exportErrorDialog: exportErrorDialog
            readonly property alias exportMenu: exportMenu
            readonly property alias exportedFileDialog: exportedFileDialog
            readonly property alias progressDialog: progressDialog
            readonly property alias saveDialog: saveDialog

            anchors.fill: parent

            T.Menu {
                id: exportMenu

                property bool itemsAdded: false

                objectName: "exportMenu"
                title: qsTr("Export")

                onAboutToShow: {
                    if (itemsAdded)
                        return;
                    itemsAdded = true;
                    for (let i = 0; i < root.exportMenuItems.length; ++i)
                        addItem(root.exportMenuItems[i]);
                }

                T.MenuItem {
                    enabled: root.useHttpExport
                    height: enabled ? implicitHeight : 0
                    text: qsTr("Export to File")
                    visible: enabled

                    onTriggered: root.openExportDialog()
                }
                T.MenuItem {
                    enabled: !root.useHttpExport
                    height: enabled ? implicitHeight : 0
                    text: qsTr("Export to HTML")
                    visible: enabled

                    onTriggered: root.openSaveDialog(qsTr("HTML Files (*.html)"))
                }
                T.MenuItem {
                    enabled: !root.useHttpExport
                    height: enabled ? implicitHeight : 0
                    text: qsTr("Export to CSV")
                    visible: enabled

                    onTriggered: root.openSaveDialog(qsTr("CSV Files (*.csv)"))
                }
                T.MenuItem {
                    enabled: !root.useHttpExport
                    height: enabled ? implicitHeight : 0
                    text: qsTr("Export to PDF")
                    visible: enabled

                    onTriggered: root.openSaveDialog(qsTr("PDF Files (*.pdf)"))
                }
                T.MenuItem {
                    enabled: !root.useHttpExport
                    height: enabled ? implicitHeight : 0
                    text: qsTr("Export to Excel")
                    visible: enabled

                    onTriggered: root.openSaveDialog(qsTr("Excel Files (*.xlsx)"))
                }
                T.MenuItem {
                    enabled: root.isFilesTable
                    height: enabled ? implicitHeight : 0
                    text: qsTr("Export Files")
                    visible: enabled

                    onTriggered: folderDialog.open()
                }
            }
            ExportDialog {
                id: exportDialog
                onExportAccepted: {
                    const filters = {
                        "pdf": qsTr("PDF Files (*.pdf)"),
                        "xlsx": qsTr("Excel Files (*.xlsx)"),
                        "csv": qsTr("CSV Files (*.csv)")
                    };
                    root.openSaveDialog(filters[typeToExport]);
                }
            }
            FileSaveDialog {
                id: saveDialog
                fileName: root.proposedFileName()
                folder: FileHelper.homeFolder()
                title: qsTr("Export to file")

                onAccepted: root.exportTo(fileUrl, fileName)
            }
            FileSaveDialog {
                id: folderDialog
                folder: FileHelper.downloadsFolder()
                selectFolder: true

                onAccepted: root.exportFiles(root.fileUrlPath(fileUrl))
            }
            ProgressDialog {
                id: progressDialog
                from: 0
                messageText: qsTr("Exporting ") + Math.round(value) + qsTr(" out of 100%")
                title: qsTr("Processing...")
                to: 100

                onRejected: {
                    if (root.model)
                        root.model.cancelExport();
                }
            }
            ExportedFileDialog {
                id: exportedFileDialog
                onOpenFile: path => root.model.openFile(path)
                onShowFolder: path => root.model.showFolder(path)
            }
            MessageDialog {
                id: exportErrorDialog
                title: qsTr("Finished with errors")
            }
        }
    }
    // qmllint enable unqualified
}
