import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.utils
import ferrow.validators

// The bar below a table: search button, page size, page number and count,
// first/previous/refresh/next/last, and on the right the "Active" box, the
// columns button and the export button with its menu and dialogs (made on
// the first export: most tables are never exported). Paging writes the
// model's page size, offset and page; nothing is kept in the settings. The
// bar's controls are made when the pager first shows: a table whose pager
// stays hidden pages through it all the same, without them.
Item {
    id: root

    readonly property bool activeOnlyFilter: model && model.hasActiveOnlyFilter === true
    property bool columnsEnabled: true
    property int currentPage: 1
    readonly property var exportDialog: d.exports ? d.exports.exportDialog : null
    property bool exportEnabled: true
    readonly property var exportErrorDialog: d.exports ? d.exports.exportErrorDialog : null
    property string exportFileName: ""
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
        const suffix = useHttpExport ? exports.exportDialog.typeToExport : filterSuffix(exports.saveDialog.nameFilters);
        const url = withSuffix(String(fileUrl), suffix);
        if (useHttpExport) {
            const path = withSuffix(filePath !== undefined && filePath !== "" ? String(filePath) : fileUrlPath(fileUrl), suffix);
            model.httpExport(url, exports.exportDialog.itemsToExport, exports.exportDialog.pageToExport, exports.exportDialog.typeToExport, path);
            exports.progressDialog.value = 0;
            exports.progressDialog.open();
        } else {
            model.exportToFile(url);
        }
        exports.saveDialog.fileName = exportFileName;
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
        dialog.itemsToExport = -1;
        dialog.itemsToExport = pageLimit;
        dialog.pageToExport = currentPage;
        dialog.open();
    }
    function openSaveDialog(filter) {
        const dialog = d.makeExports().saveDialog;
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
    // The name with "." and the suffix appended unless it ends so already
    // (in any case).
    function withSuffix(name, suffix) {
        if (suffix === "" || name.toLowerCase().endsWith("." + suffix.toLowerCase()))
            return name;
        return name + "." + suffix;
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
        d.makeBarIfShown();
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
    onVisibleChanged: d.makeBarIfShown()

    QtObject {
        id: d

        // The export menu and dialogs, once made (an object of
        // exportsComponent, whose type has no name to check against).
        property var exports: null
        // The row of the page size box.
        property int sizeIndex: 0
        // The page sizes the box offers, its rows.
        readonly property var sizes: [500, 200, 100, 50, 25, 10]
        property bool sizesReady: false

        function makeBarIfShown() {
            if (root.visible && d.sizesReady)
                bar.active = true;
        }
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

        // The box shows the row the pager keeps.
        onSizeIndexChanged: {
            // The bar's type has no name to check against.
            const read = (object, name) => object[name];
            if (bar.item)
                read(bar.item, "sizeBox").currentIndex = sizeIndex;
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
    // The bar, made when the pager first shows.
    Loader {
        id: bar
        active: false
        anchors.fill: parent
        sourceComponent: barComponent
    }
    // The bar reaches the ids of this file.
    // qmllint disable unqualified
    Component {
        id: barComponent
        RowLayout {
            readonly property alias sizeBox: sizeBox

            spacing: 5

            PagerButton {
                id: searchButton
                icon.color: root.isSearchSet ? "#1d97d4" : "#ffffff"
                icon.name: "search"
                visible: root.searchEnabled

                onClicked: root.filterClicked()
            }
            RowLayout {
                spacing: 10

                ComboBox {
                    id: sizeBox
                    Layout.preferredWidth: 90
                    model: d.sizes
                    objectName: "sizeBox"

                    Component.onCompleted: currentIndex = d.sizeIndex
                    onActivated: index => root.setPageLimit(d.sizes[index])
                }
                Label {
                    font.pixelSize: 14
                    text: qsTr("Page") + " "
                    visible: root.width > 670
                }
                TextField {
                    id: pageField
                    Layout.maximumWidth: 60
                    objectName: "pageField"
                    text: String(root.currentPage)

                    validator: IntValidator {
                        bottom: 1
                        top: Math.max(1, root.totalPages)
                    }

                    onEditingFinished: {
                        const page = parseInt(text);
                        root.goToPage(isNaN(page) || page === 0 ? 1 : page);
                        text = Qt.binding(() => String(root.currentPage));
                    }
                }
                Label {
                    id: countLabel
                    Layout.maximumWidth: 150
                    font.pixelSize: 14
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    objectName: "countLabel"
                    text: qsTr(" of ") + (root.hasCountLimited ? qsTr("many") : String(root.totalPages)) + (root.width > 780 ? " (" + (root.hasCountLimited ? "10000+" : String(root.table ? root.table.count : 0)) + qsTr(" items)") : "")
                }
                RowLayout {
                    spacing: 5

                    PagerButton {
                        icon.name: "first"
                        objectName: "firstPageButton"
                        visible: root.width > 540

                        onClicked: root.goToFirstPage()
                    }
                    PagerButton {
                        icon.name: "previous"
                        objectName: "previousPageButton"

                        onClicked: root.goToPrevPage()
                    }
                    PagerButton {
                        enabled: root.refreshEnabled
                        icon.name: "refresh"
                        objectName: "refreshButton"

                        onClicked: {
                            if (root.table)
                                root.table.load();
                            root.refreshClicked();
                        }
                    }
                    PagerButton {
                        icon.name: "next"
                        objectName: "nextPageButton"

                        onClicked: root.goToNextPage()
                    }
                    PagerButton {
                        enabled: !root.hasCountLimited
                        icon.name: "last"
                        objectName: "lastButton"
                        visible: root.width > 540

                        onClicked: root.goToLastPage()
                    }
                    T.BusyIndicator {
                        Layout.preferredHeight: 30
                        Layout.preferredWidth: 32
                        running: root.loading
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            // The "Active" box, made for a list that has that filter.
            Loader {
                Layout.preferredWidth: root.width > 820 ? 70 : 20
                active: root.activeOnlyFilter
                visible: root.activeOnlyFilter

                sourceComponent: CheckBox {
                    checked: root.model ? root.model.activeOnly === true : false
                    text: root.width > 820 ? qsTr("Active") : ""

                    onClicked: {
                        root.model.activeOnly = checked;
                        if (root.table)
                            root.table.load();
                    }
                }
            }
            Button {
                icon.name: "columns"
                implicitWidth: 40
                toolTipText: qsTr("Visible Columns")
                visible: root.columnsEnabled && root.width > 630

                onClicked: root.table.openColumnsDialog()
            }
            Button {
                id: exportButton
                icon.name: "export"
                implicitWidth: 40
                objectName: "exportButton"
                toolTipText: qsTr("Export")
                visible: root.exportEnabled && root.width > 630

                onClicked: {
                    if (root.useHttpExport && !root.showExportMenu) {
                        root.openExportDialog();
                        return;
                    }
                    d.makeExports().exportMenu.popup(exportButton, 0, exportButton.height);
                }
            }
        }
    }
    // qmllint enable unqualified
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
                fileName: root.exportFileName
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
