import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// The file viewer and the message line of record windows, reached as a user
// reaches them: View on a settlement of Maria Lopez and of Red River
// Carriers, on an inspection of truck 101 and of trailer 5301, and on the
// Documents tab of Maria Lopez and of Northwind Freight Lines; a file the
// service refuses, and a refused change of the Documents tab, show the
// service's text.
TestCase {
    id: testCase

    property var window: null

    // Clicks the tab titled `title` as the tab bar does.
    function activate(title) {
        const elements = window.page.item.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === title) {
                verify(elements[i].visible && elements[i].enabled, title);
                window.page.tabPanel.activate(i);
                return;
            }
        }
        fail("no tab " + title);
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                // A PDF page is drawn off the main thread from the viewer's
                // document: the window goes once nothing is being drawn.
                tryVerify(() => !drawing(open.contentItem), 10000, "pages drawn");
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
        TestServer.clearFaults();
    }
    // The row of a document type, brought to the top of the list by typing
    // its name into the search field.
    function documentRow(tab, name) {
        findChild(tab, "searchField").text = name;
        const list = findChild(tab, "documentsList");
        tryVerify(() => list.count === 1 && list.itemAtIndex(0) !== null && list.itemAtIndex(0).name === name, 5000);
        return list.itemAtIndex(0);
    }
    function documentRows() {
        return [{
                "tag": "Maria Lopez",
                "window": "drivers",
                "path": "drivers",
                "field": "lastName",
                "value": "Lopez",
                "alert": page => page.dialogs.messageDialog,
                "document": "MVR",
                "fileName": "mvr.pdf",
                "refused": "CDL"
            }, {
                "tag": "Northwind Freight Lines",
                "window": "companies",
                "path": "companies",
                "field": "name",
                "value": "Northwind Freight Lines",
                "document": "W-9",
                "fileName": "w9-2026.pdf",
                "refused": "Insurance certificate"
            }];
    }
    // The Documents tab of a record, its rows read from the service.
    function documentsOf(data) {
        open(data);
        activate("Documents");
        let tab = null;
        tryVerify(() => {
                tab = findChild(window.page.item, "documentsTab");
                return tab !== null && findChild(tab, "documentRow_" + data.document) !== null;
            }, 10000, "the rows of the Documents tab");
        return tab;
    }
    // Whether an image under `item` is still being drawn.
    function drawing(item) {
        if (!item)
            return false;
        if (item instanceof Image && item.status === Image.Loading)
            return true;
        for (let i = 0; i < item.children.length; ++i) {
            if (drawing(item.children[i]))
                return true;
        }
        return false;
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Opens the demo record of `data` in its record window, and closes the
    // alert of its comments that shows first when it has one.
    function open(data) {
        const page = openRecord(data.window, data.path, data.field, data.value);
        if (data.alert) {
            const alert = data.alert(page);
            tryVerify(() => alert.opened, 10000, "the alert");
            alert.close();
            tryVerify(() => !alert.visible);
        }
        return page;
    }
    // Opens the demo record whose `field` holds `value` in its record window.
    function openRecord(name, path, field, value) {
        const id = ViewersFixture.idOf(path, field, value);
        verify(id !== "", value);
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        // Clicks go to the window once it shows and is active.
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    // The tab of `data` with a row chosen that has a file; its id.
    function selectFile(data) {
        const page = open(data);
        activate(data.tab);
        const tab = data.find(page);
        tryVerify(() => tab.made && tab.table.count > 0, 10000, "rows");
        for (let row = 0; row < tab.table.count; ++row) {
            tab.table.selection.select(row, Qt.NoModifier);
            tryVerify(() => tab.selectedId !== "");
            if (data.hasFile(page, tab))
                return tab;
        }
        fail("no row with a file");
        return null;
    }
    // After the Documents tab's files, a settlement shows alone: no arrows,
    // and the keys do not step into the documents.
    function test_aSettlementAfterTheDocumentsStandsAlone() {
        const rows = test_viewOpensThePagesViewer_data();
        const data = rows[0];
        const tab = documentsOf(Object.assign({}, data, {
                    "document": "MVR"
                }));
        mouseClick(findChild(documentRow(tab, "MVR"), "viewButton"));
        const popup = window.page.fileViewerPopup;
        tryCompare(popup.viewer, "loading", false, 10000);
        verify(popup.viewerController.showButtons);
        popup.close();
        tryCompare(popup, "visible", false);
        activate(data.tab);
        const settlements = data.find(window.page.item);
        tryVerify(() => settlements.made && settlements.table.count > 0, 10000, "rows");
        settlements.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => settlements.selectedId !== "");
        mouseClick(settlements.viewButton);
        tryCompare(popup, "opened", true, 10000);
        tryCompare(popup.viewer, "loading", false, 10000);
        const shown = popup.viewer.fileName;
        compare(shown, data.fileName(window.page.item, settlements));
        compare(popup.viewerController.showButtons, false);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Left);
        compare(popup.viewer.loading, false);
        compare(popup.viewer.fileName, shown);
    }
    function test_documentsTabRefusalShowsTheServiceText(data) {
        const tab = documentsOf(data);
        TestServer.armFault("*-document-types/*/hide", 409, 1, {
                "method": "POST",
                "body": {
                    "message": "Document types are locked today."
                }
            });
        const row = documentRow(tab, data.document);
        // On the type's name, clear of the tab bar at the window's left edge.
        mouseClick(row, row.width / 4, row.height / 2, Qt.RightButton);
        const menu = findChild(tab, "rowMenu");
        tryCompare(menu, "opened", true);
        const hide = findChild(menu, "hideItem");
        verify(hide.visible);
        mouseClick(hide);
        tryCompare(window.page.messageNotifier, "text", "Document types are locked today.", 10000);
        verify(window.page.messageNotifier.visible);
    }
    function test_documentsTabRefusalShowsTheServiceText_data() {
        return documentRows();
    }
    function test_documentsTabViewsInThePagesViewer(data) {
        const tab = documentsOf(data);
        const row = documentRow(tab, data.document);
        mouseClick(findChild(row, "viewButton"));
        const popup = window.page.fileViewerPopup;
        tryCompare(popup, "opened", true, 10000);
        tryCompare(popup.viewer, "loading", false, 10000);
        compare(popup.viewer.fileName, data.fileName);
        verify(popup.viewer.pdfView !== null);
        compare(popup.viewerController.idList[popup.viewerController.currentIndex], String(row.fileId));
        // The window makes room for the viewer.
        tryVerify(() => window.width >= popup.width + 50 && window.height >= popup.height + 50, 5000);
        popup.close();
        tryCompare(popup, "visible", false);
        // A file the service refuses: the viewer's error page and the
        // window's message line say why.
        TestServer.armFault(popup.viewerController.path + "/*", 404, 1, {
                "method": "GET",
                "body": {
                    "message": "The archive is resting."
                }
            });
        // (Another file: one viewed before comes from the media cache.)
        mouseClick(findChild(documentRow(tab, data.refused), "viewButton"));
        tryCompare(window.page.messageNotifier, "text", "The archive is resting.", 10000);
        verify(popup.viewer.errorView !== null);
        compare(findChild(popup.viewer.errorView, "errorText").text, "\nThe archive is resting.");
    }
    function test_documentsTabViewsInThePagesViewer_data() {
        return documentRows();
    }
    function test_viewOpensThePagesViewer(data) {
        const tab = selectFile(data);
        const popup = window.page.fileViewerPopup;
        verify(!popup.opened);
        mouseClick(tab.viewButton);
        tryCompare(popup, "opened", true, 10000);
        tryCompare(popup.viewer, "loading", false, 10000);
        compare(popup.viewer.fileName, data.fileName(window.page.item, tab));
        verify(popup.viewer.pdfView !== null);
        compare(popup.viewer.editModeEnabled, false);
        tryVerify(() => window.width >= popup.width + 50 && window.height >= popup.height + 50, 5000);
        popup.close();
        tryCompare(popup, "visible", false);
        // A file the service refuses: the viewer gives way to the message.
        TestServer.armFault(data.file(window.page.item, tab), 404, 1, {
                "method": "GET",
                "body": {
                    "message": "The archive is resting."
                }
            });
        tryVerify(() => tab.viewButton.enabled);
        mouseClick(tab.viewButton);
        tryCompare(window.page.messageNotifier, "text", "The archive is resting.", 10000);
        tryCompare(popup, "visible", false, 5000);
        tryVerify(() => tab.viewButton.enabled, 5000);
    }
    function test_viewOpensThePagesViewer_data() {
        const settlementFile = (page, tab) => "settlements/" + tab.selectedId + "/file";
        const inspectionFile = kind => (page, tab) => kind + "/" + page.editModel.itemId + "/inspections/" + tab.selectedId + "/file";
        const inspectionName = (page, tab) => page.editModel.inspectionFileName(tab.table.currentRow);
        return [{
                "tag": "a settlement of Maria Lopez",
                "window": "drivers",
                "path": "drivers",
                "field": "lastName",
                "value": "Lopez",
                "alert": page => page.dialogs.messageDialog,
                "tab": "Settlements",
                "find": page => page.tabs.settlements,
                "hasFile": () => true,
                "fileName": (page, tab) => tab.fileName(tab.selectedId),
                "file": settlementFile
            }, {
                "tag": "a settlement of Red River Carriers",
                "window": "carriers",
                "path": "carriers",
                "field": "name",
                "value": "Red River Carriers",
                "tab": "Settlements",
                "find": page => page.settlements,
                "hasFile": () => true,
                "fileName": (page, tab) => tab.settlementName(),
                "file": settlementFile
            }, {
                "tag": "an inspection of truck 101",
                "window": "trucks",
                "path": "trucks",
                "field": "unitNumber",
                "value": "101",
                "alert": page => page.alertDialog,
                "tab": "Inspections",
                "find": page => page.tabs.inspections,
                "hasFile": (page, tab) => tab.fileName !== "",
                "fileName": inspectionName,
                "file": inspectionFile("trucks")
            }, {
                "tag": "an inspection of trailer 5301",
                "window": "trailers",
                "path": "trailers",
                "field": "unitNumber",
                "value": "5301",
                "alert": page => page.alertDialog,
                "tab": "Inspections",
                "find": page => page.tabs.inspections,
                "hasFile": (page, tab) => tab.fileName !== "",
                "fileName": inspectionName,
                "file": inspectionFile("trailers")
            }];
    }

    name: "RecordViewers"
    visible: true
    when: windowShown
}
