import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils

// The stock order window against the demo shop: parts entered by barcode
// into a new order of the Main Warehouse from Midwest Truck Parts, the total
// of a line at 10.125, a stored order whose remove question outlives a
// reload, and a shop user who sees no price. Demo records named: Main
// Warehouse, Midwest Truck Parts and the parts Air Filter (0712345000017),
// Brake Chamber (0712345000031) and Oil Filter (0712345000048).
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    function enterPart(text) {
        const field = window.page.item.addPartRow.partField;
        field.helper.text = text;
        field.helper.search(false, true, true);
    }
    // Looks up a record by the text of a search field; whether it was found.
    function lookUp(field, text) {
        const found = signalSpy.createObject(testCase, {
                "target": field,
                "signalName": "fieldValuesChanged"
            });
        const missing = signalSpy.createObject(testCase, {
                "target": field,
                "signalName": "notFound"
            });
        field.helper.text = text;
        field.helper.search(false, true, true);
        tryVerify(() => found.count + missing.count > 0, 10000);
        return found.count > 0 && field.helper.isValidItemId;
    }
    function model() {
        return window.page.editModel;
    }
    function names() {
        const table = model().partsModel;
        return Array.from({
                "length": table.count
            }, (_, row) => table.cellData(row, "name"));
    }
    function open(id) {
        window = WindowFactory.editViewWindow("stock_orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page.item;
    }
    function openNew() {
        const page = open(0);
        verify(!page.addPartRow.partField.enabled, "no parts before a warehouse");
        verify(lookUp(page.warehouseField, "Main Warehouse"));
        verify(lookUp(page.vendorField, "Midwest Truck Parts"));
        findChild(page, "invoiceNumberField").text = "ST-" + Date.now();
        tryVerify(() => page.addPartRow.partField.enabled);
        return page;
    }

    name: "StockOrderPage"
    visible: true
    when: windowShown

    function test_aBarcodeNoPartHasIsNamed() {
        openNew();
        const errors = signalSpy.createObject(testCase, {
                "target": model(),
                "signalName": "error"
            });
        enterPart("NO-<b>SUCH</b>");
        tryCompare(errors, "count", 1, 10000);
        compare(errors.signalArguments[0][0], "Part with Barcode NO-<b>SUCH</b> does not exist!");
    }
    function test_aRemoveQuestionOutlivesAReload() {
        const page = openNew();
        enterPart("0712345000031");
        tryCompare(model().partsModel, "count", 1, 10000);
        enterPart("0712345000048");
        tryCompare(model().partsModel, "count", 2, 10000);
        findChild(window.page, "applyButton").clicked();
        tryVerify(() => !model().isNew, 10000);
        tryVerify(() => model().lineKey(0).indexOf("new:") < 0 && model().partsModel.count === 2, 10000);
        verify(page.warehouseField.isReadOnly);
        // The question is asked for Brake Chamber, then Air Filter comes
        // before it and the lines are read again.
        page.partsTable.currentRow = names().indexOf("Brake Chamber");
        page.removeButton.clicked();
        tryCompare(page.removeDialog, "opened", true);
        enterPart("0712345000017");
        tryVerify(() => names().length === 3, 10000);
        compare(names()[0], "Air Filter");
        page.removeDialog.accept();
        tryVerify(() => names().length === 2, 10000);
        compare(names(), ["Air Filter", "Oil Filter"]);
    }
    // The Stock Orders list adds, edits and opens its orders, and the
    // Stock entry of the Shop menu has its window.
    function test_theListsOpenTheirWindows() {
        verify(WindowFactory.hasListWindow("parts"));
        verify(WindowFactory.hasRecordWindow("stock_orders"));
        const list = WindowFactory.tableWindow("stock_orders");
        verify(list !== null);
        WindowFactory.showWindow(list);
        try {
            tryVerify(() => list.visible && list.page.width > 0, 10000);
            verify(list.page.addButtonVisible);
            verify(list.page.editButtonVisible);
            verify(list.page.openOnDoubleClick);
        } finally {
            list.destroy();
        }
    }
    // With a camera, the Documents tab offers "Capture Photo", which opens
    // the camera page.
    function test_documentsCapturePhoto() {
        const page = open(StockFixture.list("stock-orders", ["id"])[0].id);
        const tabs = page.tabPanelModel.data;
        let documents = -1;
        for (let i = 0; i < tabs.length; ++i)
            if (tabs[i].text === "Documents")
                documents = i;
        verify(documents >= 0);
        window.page.tabPanel.activate(documents);
        tryVerify(() => page.files.table !== null, 10000);
        const capture = findChild(page.files.table, "captureButton");
        verify(capture !== null);
        tryVerify(() => capture.visible, 5000);
        compare(capture.text, "Capture Photo");
        mouseClick(capture);
        tryCompare(page.files.table.cameraPopup, "opened", true, 5000);
        page.files.table.cameraPopup.close();
    }
    function test_aShopUserSeesNoPriceOrTotal() {
        verify(StockFixture.signIn("shop@northwind.example.com"));
        try {
            const page = open(0);
            verify(!model().showPrices);
            verify(!findChild(page, "totalField").visible);
            const active = model().partsModel.activeColumns();
            const keys = Array.from({
                    "length": active.rowCount()
                }, (_, i) => String(active.data(active.index(i, 0), ColumnsModel.NameRole)));
            compare(keys.indexOf("Price"), -1);
        } finally {
            verify(StockFixture.signIn("admin@northwind.example.com"));
        }
    }
    // "Add Part by" starts the grid's fourth line, with its row over the
    // other three columns, whether or not the user sees the Total.
    function test_addPartByHasItsOwnLine_data() {
        return [{
                "tag": "administrator",
                "email": "admin@northwind.example.com"
            }, {
                "tag": "shop, no prices",
                "email": "shop@northwind.example.com"
            }];
    }
    function test_addPartByHasItsOwnLine(data) {
        verify(StockFixture.signIn(data.email));
        try {
            const page = open(0);
            const label = findChild(page, "addPartByLabel");
            const bar = findChild(page, "addPartBar");
            const id = findChild(page, "idField");
            const warehouse = findChild(page, "warehouseField");
            waitForItemPolished(label.parent);
            const at = item => item.mapToItem(page, 0, 0);
            const middle = item => at(item).y + item.height / 2;
            compare(at(label).x, at(id.parent.children[0]).x, "in the first column");
            verify(at(label).y > at(warehouse).y + warehouse.height / 2, "below the warehouse");
            verify(Math.abs(middle(label) - middle(bar)) < bar.height / 2, "on the line of its row");
            compare(at(bar).x, at(id).x, "its row starts in the second column");
            verify(bar.width > 2 * id.width, "over the other three columns");
            const shots = StockFixture.screenshotPath();
            if (shots !== "")
                grabImage(window.contentItem).save(shots + "/stock-order-" + data.email.split("@")[0] + ".png");
        } finally {
            verify(StockFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_twoAtTenPointOneTwoFiveMakeTwentyPointTwoSix() {
        const page = openNew();
        verify(findChild(page, "totalField").visible);
        // From here on the parts and the price are this page's own: a
        // request of an earlier test's windows may still come in before.
        TestServer.clearRequestLog();
        enterPart("0712345000048");
        tryCompare(model().partsModel, "count", 1, 10000);
        enterPart("0712345000048");
        tryVerify(() => model().partQuantity(0) === 2, 10000);
        model().setPartPrice(0, 10.125);
        compare(model().total, 20.26);
        compare(findChild(page, "totalField").money, 20.26);
        compare(TestServer.requestCount("stock-orders*"), 0);
    }

    Component {
        id: signalSpy

        SignalSpy {
        }
    }
}
