import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing

// The scan page with a test scanner: what is enabled when, turning,
// removing and reordering pages, and submitting them to an order.
TestCase {
    id: testCase
    function cleanupTestCase() {
        DocumentsFixture.useTestScanner(false);
    }
    function find(page, name) {
        return findChild(page, name);
    }
    function initTestCase() {
        DocumentsFixture.useTestScanner(true);
    }
    function makePage() {
        const loader = createTemporaryObject(loaderComponent, testCase);
        loader.source = "qrc:/qml/pages/scanner/ScanDocumentsPage.qml";
        compare(loader.status, Loader.Ready);
        return loader.item;
    }
    function rotationAt(page, row) {
        return page.scannerModel.data(page.scannerModel.index(row, 0), Scanner.RotationRole);
    }
    function scan(page, count) {
        page.scannerModel.scannerIdx = 0;
        for (let i = 0; i < count; ++i)
            page.scannerModel.scanPage();
        compare(page.scansList.count, count);
    }
    function test_bothSidesOnlyFromTheFeeder() {
        const page = makePage();
        page.scannerModel.scannerIdx = 0;
        page.scannerModel.source = "Feeder";
        page.scannerModel.activeScannerScanBothSides = true;
        const popup = find(page, "configPopup");
        popup.open();
        const both = find(popup.contentItem, "bothSidesSwitch");
        compare(both.enabled, true);
        compare(both.checked, true);
        popup.close();
        page.scannerModel.source = "Flatbed";
        popup.open();
        compare(both.enabled, false);
        compare(both.checked, false);
        popup.close();
    }
    function test_moveKeepsTheScrollPosition() {
        const page = makePage();
        scan(page, 3);
        const third = page.scannerModel.data(page.scannerModel.index(2, 0), Scanner.OriginImageRole);
        page.scansList.contentY = 100;
        page.scansList.itemAtIndex(2).moveRequested(2, 0);
        compare(page.scannerModel.data(page.scannerModel.index(0, 0), Scanner.OriginImageRole), third);
        compare(page.scansList.contentY, 100);
    }
    function test_noScannerHere() {
        DocumentsFixture.useTestScanner(false);
        const page = makePage();
        compare(page.scannerModel.readyToScan, false);
        compare(page.enabled, false);
        DocumentsFixture.useTestScanner(true);
    }
    function test_removingTheCurrentPageEmptiesTheView() {
        const page = makePage();
        scan(page, 2);
        compare(page.scansList.currentIndex, 1);
        verify(page.mainView.width > 0);
        // The list scrolls to the page, as the user scrolls to it.
        page.scansList.positionViewAtIndex(1, ListView.Contain);
        const row = findChild(page.scansList, "scanPage_1");
        mouseClick(findChild(row, "removePage"));
        compare(page.scansList.count, 1);
        compare(page.scansList.currentIndex, -1);
        compare(page.mainView.width, 0);
    }
    function test_scannerChoiceEnablesScanAndSettings() {
        const page = makePage();
        compare(page.enabled, true);
        compare(find(page, "configButton").enabled, false);
        compare(find(page, "scanButton").enabled, false);
        page.scannerModel.scannerIdx = 0;
        compare(find(page, "configButton").enabled, true);
        compare(find(page, "scanButton").enabled, true);
    }
    function test_submitNeedsPagesAndARecord() {
        const page = makePage();
        const submit = find(page, "submitButton");
        page.scannerModel.id = 12;
        compare(submit.enabled, false);
        page.scannerModel.id = 0;
        scan(page, 1);
        compare(submit.enabled, false);
        page.scannerModel.id = 12;
        compare(submit.enabled, true);
    }
    function test_submitUploadsOnePdfToTheOrder() {
        const page = makePage();
        const order = DocumentsFixture.newOrder();
        verify(order !== "");
        scan(page, 3);
        page.scannerModel.table = "orders";
        page.scannerModel.id = Number(order);
        page.scannerModel.typeOrderFile = "POD";
        mouseClick(find(page, "submitButton"));
        submitted.target = page.scannerModel;
        submitted.wait(10000);
        const parts = DocumentsFixture.lastUpload("orders/" + order + "/files");
        compare(parts.type.value, "POD");
        const files = DocumentsFixture.list("orders/" + order + "/files");
        compare(files.length, 1);
        const stored = DocumentsFixture.fileBytes("orders/" + order + "/files/" + files[0].id + "/file");
        compare(DocumentsFixture.pdfPages(stored), 3);
    }
    // The first scan shows its progress, with no page chosen yet; the
    // turning buttons wait for a page.
    function test_firstScanShowsItsProgress() {
        const page = makePage();
        const progress = find(page, "scanProgress");
        verify(!progress.visible);
        DocumentsFixture.watchDuringScan(progress);
        scan(page, 1);
        verify(DocumentsFixture.shownDuringScan(), "the progress bar during the first scan");
        verify(!progress.visible);
        compare(find(page, "turnButtons").visible, page.scansList.currentIndex >= 0);
    }
    // "ID*" finds the record of the chosen kind by its id, as typed.
    function test_idFindsTheRecord() {
        const page = makePage();
        const order = DocumentsFixture.newOrder();
        verify(order !== "");
        page.scannerModel.table = "orders";
        const field = find(page, "idField");
        verify(field.visible);
        compare(field.helper.table, "orders");
        mouseClick(field);
        for (const character of order)
            keyClick(character);
        keyClick(Qt.Key_Return);
        tryCompare(page.scannerModel, "id", Number(order), 10000);
        compare(field.itemId, order);
    }
    function test_turningWritesTheRotation() {
        const page = makePage();
        scan(page, 1);
        compare(page.scansList.currentIndex, 0);
        const expected = [90, 180, 270, 360];
        for (const value of expected) {
            mouseClick(find(page, "rotateRightButton"));
            compare(rotationAt(page, 0), value);
            compare(page.mainView.rotation, value);
        }
        const other = makePage();
        scan(other, 1);
        mouseClick(find(other, "rotateLeftButton"));
        compare(rotationAt(other, 0), -90);
    }
    function test_typeOnlyForOrders(data) {
        const page = makePage();
        page.scannerModel.table = data.table;
        compare(find(page, "typeCaption").visible, data.shown);
        compare(find(page, "typeBox").visible, data.shown);
    }
    function test_typeOnlyForOrders_data() {
        return [{
                "tag": "orders",
                "table": "orders",
                "shown": true
            }, {
                "tag": "drivers",
                "table": "drivers",
                "shown": false
            }, {
                "tag": "trailers",
                "table": "trailers",
                "shown": false
            }];
    }

    height: 760
    name: "ScanDocuments"
    visible: true
    when: windowShown
    width: 960

    Component {
        id: loaderComponent
        Loader {
            height: 700
            width: 860
        }
    }
    SignalSpy {
        id: submitted
        signalName: "submitted"
    }
}
