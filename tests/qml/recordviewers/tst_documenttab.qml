import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// The Documents tab of a driver's record window against the local service,
// as administrator and as a user who may only look (the custom user), and
// the context menu of a row for each kind of row.
TestCase {
    id: testCase

    property string driver: ""
    property string mvrFile: ""
    property var types: []
    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
        TestServer.clearFaults();
    }
    function cleanupTestCase() {
        ViewersFixture.signIn("admin@northwind.example.com");
    }
    function initTestCase() {
        verify(ViewersFixture.signIn("admin@northwind.example.com"));
        testCase.driver = ViewersFixture.addRecord("drivers", {
                "firstName": "Docs",
                "lastName": "Test"
            });
        verify(testCase.driver !== "");
        testCase.types = ViewersFixture.driverTypes();
        verify(testCase.types.length >= 3);
        verify(ViewersFixture.fileDocument(testCase.driver, typeId("Medical card"), "medical.png", ViewersFixture.isoDate(0)) !== "");
        testCase.mvrFile = ViewersFixture.fileDocument(testCase.driver, typeId("MVR"), "mvr.png", ViewersFixture.isoDate(1));
        verify(testCase.mvrFile !== "");
    }
    // Opens the driver in the record window and clicks its Documents tab;
    // the tab once it lists the driver's documents.
    function loadTab() {
        window = WindowFactory.editViewWindow("drivers", testCase.driver, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        const elements = window.page.item.tabPanelModel.data;
        let row = -1;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Documents")
                row = i;
        }
        verify(row > 0 && elements[row].visible);
        window.page.tabPanel.activate(row);
        let tab = null;
        tryVerify(() => {
                tab = findChild(window.page.item, "documentsTab");
                return tab !== null && findChild(tab, "documentRow_MVR") !== null;
            }, 10000, "the rows of the Documents tab");
        return tab;
    }
    function rowOf(tab, name) {
        const list = findChild(tab, "documentsList");
        tryVerify(() => findChild(list, "documentRow_" + name) !== null);
        return findChild(list, "documentRow_" + name);
    }
    // The row of a type, brought to the top of the list as a user does: by
    // typing the type's name into the search field.
    function searched(tab, name) {
        findChild(tab, "searchField").text = name;
        const list = findChild(tab, "documentsList");
        tryVerify(() => list.count === 1 && list.itemAtIndex(0) !== null && list.itemAtIndex(0).name === name, 5000);
        return list.itemAtIndex(0);
    }
    // A stored file's page (as a driver's Files tab opens it) loaded while
    // the document types are on their way: their late answer shows the
    // file's type again, and is no edit of the file.
    function test_aFileOpensUnchangedWhenItsTypesComeLate() {
        failOnWarning(/disabled or readOnly object has been changed/);
        TestServer.armDelay("driver-document-types", 1500);
        const page = createTemporaryObject(filePageComponent, testCase, {
                "name": "driver_files"
            });
        verify(page !== null && page.editModel !== null);
        page.editModel.foreignKey = testCase.driver;
        page.load(testCase.mvrFile);
        tryVerify(() => page.item !== null && !page.editModel.loading && page.d.itemId === testCase.mvrFile, 10000);
        const typeField = findChild(page.item, "documentTypeField");
        verify(typeField.enabled);
        compare(typeField.text, "");
        tryCompare(typeField, "text", "MVR", 5000);
        compare(page.editModel.documentType, String(typeId("MVR")));
        verify(!page.modified);
    }
    function test_aReaderCannotChange() {
        // The custom user may look at drivers, not change them.
        verify(ViewersFixture.signIn("custom@northwind.example.com"));
        const tab = loadTab();
        compare(findChild(tab, "addButton").visible, false);
        compare(findChild(rowOf(tab, "MVR"), "uploadButton").enabled, false);
        const menu = findChild(tab, "rowMenu");
        // A row without a file opens no menu.
        const cdl = searched(tab, "CDL");
        mouseClick(cdl, cdl.width / 4, cdl.height / 2, Qt.RightButton);
        compare(menu.visible, false);
        const mvr = searched(tab, "MVR");
        mouseClick(mvr, mvr.width / 4, mvr.height / 2, Qt.RightButton);
        tryCompare(menu, "visible", true);
        const shown = ["addTypeItem", "hideItem", "removeTypeItem", "viewItem", "editFileItem", "editTypeItem", "downloadItem", "uploadItem"].filter(name => findChild(menu, name).visible);
        compare(shown, ["viewItem", "editFileItem", "downloadItem"]);
        menu.close();
        verify(ViewersFixture.signIn("admin@northwind.example.com"));
    }
    // "Add multiple": the sample file, a workbook of types parsed, imported
    // and listed; a save the service refuses is reported.
    function test_typesImportedFromAWorkbook() {
        const tab = loadTab();
        const upload = findChild(tab, "importFileDialog");
        verify(upload !== null);
        upload.open();
        tryVerify(() => upload.opened);
        upload.linkActivated("download");
        tryVerify(() => TestServer.requestLog("driver-document-types/parse-template").length === 1, 10000);
        upload.fileName = ViewersFixture.importFixture("document-types.xlsx");
        let made = WindowFactory.windowsList.length;
        upload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        let importWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => importWindow.page.importModel.tableModel.rowCount() === 3 && !importWindow.page.importModel.processing, 10000);
        const button = findChild(importWindow.page, "importButton");
        tryVerify(() => button.enabled);
        button.clicked();
        // The window closes and the tab lists the new types.
        const list = findChild(tab, "documentsList");
        tryVerify(() => findChild(list, "documentRow_Annual review") !== null, 10000);
        tryVerify(() => findChild(list, "documentRow_Hazmat endorsement") !== null, 10000);
        compare(TestServer.requestLog("driver-document-types/bulk").length, 1);

        TestServer.armFault("driver-document-types/bulk", 400, 1, {
                "body": {
                    "message": "The types are locked."
                }
            });
        upload.open();
        tryVerify(() => upload.opened);
        upload.fileName = ViewersFixture.importFixture("document-types.xlsx");
        made = WindowFactory.windowsList.length;
        upload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made, 5000);
        importWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => importWindow.page.importModel.tableModel.rowCount() === 3 && !importWindow.page.importModel.processing, 10000);
        findChild(importWindow.page, "importButton").clicked();
        tryVerify(() => importWindow.page.messageDialog.opened, 10000);
        compare(importWindow.page.messageDialog.title, "Finished with errors");
        verify(importWindow.page.messageDialog.detailedText.indexOf("The types are locked.") >= 0);
    }
    function test_hiddenTypesItem() {
        const menu = createTemporaryObject(menuComponent, testCase, {
                "mayEdit": true,
                "row": {
                    "documentTypeId": 5,
                    "hasFile": false,
                    "hidden": true
                },
                "hiddenCount": 1
            });
        compare(findChild(menu, "hideItem").text, "Show");
        compare(findChild(menu, "hiddenItem").text, "Show hidden");
        menu.showHidden = true;
        compare(findChild(menu, "hiddenItem").text, "Don't show hidden");
    }
    function test_menuItems(data) {
        const menu = createTemporaryObject(menuComponent, testCase, {
                "mayEdit": data.mayEdit,
                "row": data.row,
                "hiddenCount": data.hiddenCount
            });
        const names = ["addTypeItem", "addMultipleItem", "hideItem", "removeTypeItem", "viewItem", "editFileItem", "editTypeItem", "downloadItem", "uploadItem", "hiddenItem"];
        compare(names.filter(name => findChild(menu, name).shown), data.shown);
    }
    function test_menuItems_data() {
        return [{
                "tag": "editor, type 99 with a file",
                "mayEdit": true,
                "row": {
                    "documentTypeId": 99,
                    "hasFile": true,
                    "hidden": false
                },
                "hiddenCount": 0,
                "shown": ["addTypeItem", "hideItem", "viewItem", "editFileItem", "downloadItem", "uploadItem"]
            }, {
                "tag": "editor, type 100 without a file",
                "mayEdit": true,
                "row": {
                    "documentTypeId": 100,
                    "hasFile": false,
                    "hidden": false
                },
                "hiddenCount": 1,
                "shown": ["addTypeItem", "hideItem", "removeTypeItem", "editTypeItem", "uploadItem", "hiddenItem"]
            }, {
                "tag": "reader, with a file",
                "mayEdit": false,
                "row": {
                    "documentTypeId": 100,
                    "hasFile": true,
                    "hidden": false
                },
                "hiddenCount": 0,
                "shown": ["viewItem", "editFileItem", "downloadItem"]
            }];
    }
    function test_rowsAndExpiredMarks() {
        const tab = loadTab();
        compare(findChild(tab, "addButton").visible, true);
        const cdl = rowOf(tab, "CDL");
        compare(cdl.hasFile, false);
        compare(findChild(cdl, "viewButton").enabled, false);
        compare(findChild(cdl, "expiredMark").visible, false);
        compare(findChild(rowOf(tab, "Medical card"), "expiredMark").visible, true);
        compare(findChild(rowOf(tab, "MVR"), "expiredMark").visible, false);
        compare(findChild(rowOf(tab, "MVR"), "uploadButton").enabled, true);
    }
    function test_searchKeepsTheTypesStartingWithIt() {
        const tab = loadTab();
        const list = findChild(tab, "documentsList");
        const all = list.count;
        findChild(tab, "searchField").text = "me";
        tryCompare(list, "count", 1);
        findChild(tab, "searchField").text = "";
        tryCompare(list, "count", all);
    }
    function test_uploadFixesTheTypeAndTheOwner() {
        const tab = loadTab();
        // The type the tab gives the file is no edit of the locked field.
        failOnWarning(/disabled or readOnly object has been changed/);
        const cdl = searched(tab, "CDL");
        const upload = findChild(cdl, "uploadButton");
        verify(upload.enabled);
        mouseClick(upload);
        const filesPopup = findChild(tab, "filesPopup");
        tryCompare(filesPopup, "opened", true);
        const page = filesPopup.page;
        verify(page !== null);
        compare(page.editModel.foreignKey, testCase.driver);
        compare(page.editModel.documentType, String(typeId("CDL")));
        compare(page.editModel.documentTypeEnabled, false);
        compare(page.editModel.isNew, true);
        filesPopup.close();
    }
    // View opens the record window's viewer on the row's file, with the
    // driver's other files as its neighbours.
    function test_viewOpensTheViewerAtTheFilesPosition() {
        const tab = loadTab();
        const documents = window.page.editModel.documentsModel;
        const ids = documents.filesIdList();
        compare(ids.length, 2);
        const mvr = searched(tab, "MVR");
        mouseClick(findChild(mvr, "viewButton"));
        const popup = window.page.fileViewerPopup;
        tryCompare(popup, "opened", true, 10000);
        compare(popup.viewerController.idList, ids);
        compare(popup.viewerController.currentIndex, ids.indexOf(String(mvr.fileId)));
        compare(popup.viewerController.path, "drivers/" + testCase.driver + "/files");
        tryCompare(popup.viewer, "loading", false, 10000);
        compare(popup.viewer.fileName, "mvr.png");
        // An id that no row holds changes nothing.
        tab.viewFile(99999);
        compare(popup.viewerController.currentIndex, ids.indexOf(String(mvr.fileId)));
    }
    function typeId(name) {
        return testCase.types.find(type => type.name === name).id;
    }

    height: 800
    name: "DocumentTab"
    visible: true
    when: windowShown
    width: 1100

    Component {
        id: filePageComponent
        EditViewPage {
            height: 250
            width: 400
        }
    }
    Component {
        id: menuComponent
        DocumentTabMenu {
        }
    }
}
