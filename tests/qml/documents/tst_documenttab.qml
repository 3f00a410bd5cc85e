import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import qml

// A driver's document tab against the local service, as administrator and
// as accounting user, and the context menu of a row for each kind of row.
TestCase {
    id: testCase

    property var documents: null
    property string driver: ""
    property var types: []

    function cleanup() {
        popup.close();
    }
    function cleanupTestCase() {
        DocumentsFixture.signIn("admin@northwind.example.com");
    }
    function initTestCase() {
        verify(DocumentsFixture.signIn("admin@northwind.example.com"));
        testCase.driver = DocumentsFixture.newDriver("Docs");
        testCase.types = DocumentsFixture.driverTypes();
        verify(testCase.types.length >= 3);
        verify(DocumentsFixture.fileDocument(testCase.driver, typeId("Medical card"), "medical.png", DocumentsFixture.isoDate(0)) !== "");
        verify(DocumentsFixture.fileDocument(testCase.driver, typeId("MVR"), "mvr.png", DocumentsFixture.isoDate(1)) !== "");
        testCase.documents = DocumentsFixture.driverDocuments(testCase.driver);
    }
    function loadTab(rightName) {
        const tab = createTemporaryObject(tabComponent, testCase);
        tab.fileViewerPopup = popup;
        tab.notifier = notifier;
        tab.editRight = DocumentsFixture.right(rightName || "DriverEdit");
        tab.model = testCase.documents;
        finished.target = testCase.documents;
        finished.clear();
        tab.load();
        finished.wait(10000);
        return tab;
    }
    function rowOf(tab, name) {
        const list = findChild(tab, "documentsList");
        tryVerify(() => findChild(list, "documentRow_" + name) !== null);
        return findChild(list, "documentRow_" + name);
    }
    function test_accountingUserCannotChange() {
        // The accounting user holds no right to change company files.
        verify(DocumentsFixture.signIn("accounting@northwind.example.com"));
        const tab = loadTab("CompanyFilesEdit");
        compare(findChild(tab, "addButton").visible, false);
        compare(findChild(rowOf(tab, "MVR"), "uploadButton").enabled, false);
        const menu = findChild(tab, "rowMenu");
        // A row without a file opens no menu.
        const cdl = rowOf(tab, "CDL");
        cdl.contextMenuRequested(cdl);
        compare(menu.visible, false);
        const mvr = rowOf(tab, "MVR");
        mvr.contextMenuRequested(mvr);
        tryCompare(menu, "visible", true);
        const shown = ["addTypeItem", "hideItem", "removeTypeItem", "viewItem", "editFileItem", "editTypeItem", "downloadItem", "uploadItem"].filter(name => findChild(menu, name).visible);
        compare(shown, ["viewItem", "editFileItem", "downloadItem"]);
        menu.close();
        verify(DocumentsFixture.signIn("admin@northwind.example.com"));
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
        const cdl = rowOf(tab, "CDL");
        verify(findChild(cdl, "uploadButton").enabled);
        tab.uploadFile(tab.sourceRow(cdl.index), cdl.documentTypeId);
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
    function test_viewOpensTheViewerAtTheFilesPosition() {
        const tab = loadTab();
        const ids = testCase.documents.filesIdList();
        compare(ids.length, 2);
        const mvr = rowOf(tab, "MVR");
        tab.viewFile(mvr.fileId);
        compare(popup.viewerController.idList, ids);
        compare(popup.viewerController.currentIndex, ids.indexOf(String(mvr.fileId)));
        compare(popup.viewerController.path, "drivers/" + testCase.driver + "/files");
        tryCompare(popup.viewer, "loading", false, 10000);
        compare(popup.viewer.fileName, "mvr.png");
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
        id: tabComponent
        DocumentTab {
            height: 600
            width: 1000
        }
    }
    Component {
        id: menuComponent
        DocumentTabMenu {
        }
    }
    FileViewerPopup {
        id: popup
        parent: testCase
    }
    MessageNotifier {
        id: notifier
    }
    SignalSpy {
        id: finished
        signalName: "finished"
    }
}
