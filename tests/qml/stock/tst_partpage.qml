import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils

// The part window against the demo shop: a new part's tabs ask to save
// first, the VIN takes 17 letters or digits, Print stays hidden without a
// label printer, cross references are added and removed through the tab,
// and a log line opens its stock order. Demo records named: the parts Air
// Filter (linked with Oil Filter), Brake Chamber and Alternator (bought on
// the Midwest Truck Parts orders, whose log rows name them).
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearRequestLog();
    }
    function model() {
        return window.page.editModel;
    }
    // The id of a demo part, found as the Stock window lists it.
    function partId(name) {
        const list = WindowFactory.tableWindow("parts");
        try {
            const table = list.page.tableModel;
            tryVerify(() => table.count > 0, 10000);
            for (let row = 0; row < table.count; ++row)
                if (table.cellData(row, "name") === name)
                    return String(table.cellData(row, "id"));
        } finally {
            list.destroy();
        }
        fail("no demo part " + name);
    }
    function open(id) {
        window = WindowFactory.editViewWindow("parts", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page.item;
    }

    name: "PartPage"
    visible: true
    when: windowShown

    function test_aLogLineOpensItsStockOrder() {
        const page = open(partId("Alternator"));
        page.tabPanel.activate(5);
        tryVerify(() => page.log.made && model().logModel.count >= 2, 10000, "log made " + page.log.made + ", rows " + model().logModel.count + ", part " + model().itemId);
        let row = -1;
        for (let r = 0; r < model().logModel.count; ++r)
            if (model().logModel.orderType(r) === LogOrderType.StockOrder)
                row = r;
        verify(row >= 0);
        const order = page.openLogOrder(row);
        verify(order !== null);
        try {
            verify(order.title.indexOf("Stock Order") === 0, order.title);
            tryVerify(() => order.page.item !== null && !order.page.editModel.loading, 10000);
            compare(order.page.editModel.itemId, model().logModel.orderId(row));
        } finally {
            order.destroy();
        }
    }
    // A part's id is one segment of the paths its tabs ask: an id holding
    // "/", "?" or ".." never addresses another path. The read answers a
    // part, as if the service held one of that id.
    function test_thePartsIdIsOneSegmentOfItsTabsPaths_data() {
        return [{
                "tag": "slashes and dots",
                "id": "7/../../orders",
                "encoded": "7%2F..%2F..%2Forders"
            }, {
                "tag": "a query",
                "id": "7?fields=password",
                "encoded": "7%3Ffields%3Dpassword"
            }];
    }
    function test_thePartsIdIsOneSegmentOfItsTabsPaths(data) {
        TestServer.armFault("parts/*", 200, 1, {
                "method": "GET",
                "body": {
                    "id": 7,
                    "name": "Probe Part"
                }
            });
        const page = open(data.id);
        TestServer.clearRequestLog();
        const raw = () => TestServer.requestLog().map(entry => entry.rawPath);
        page.tabPanel.activate(5);
        tryVerify(() => page.log.made && raw().indexOf("/api/app/parts/" + data.encoded + "/log") >= 0, 10000, JSON.stringify(raw()));
        for (const path of raw())
            verify(path.indexOf("/api/app/orders") !== 0 && path.indexOf("?") < 0, path);
    }
    function test_theItemsTabListsTheUnits() {
        const page = open(partId("Alternator"));
        page.tabPanel.activate(1);
        tryVerify(() => page.items.made && model().itemsModel.count === 3, 10000);
        const serials = [0, 1, 2].map(row => model().itemsModel.cellData(row, "serialNumber")).sort();
        compare(serials, ["ALT-1001", "ALT-1002", "ALT-1003"]);
    }
    function test_aNewPartsTabsAskToSave() {
        const page = open(0);
        const asked = signalSpy.createObject(testCase, {
                "target": page.tabPanelModel,
                "signalName": "openSaveDialog"
            });
        page.tabPanel.activate(1);
        compare(asked.count, 1);
        verify(page.tabPanel.currentIndex <= 0, "the General tab stays");
        verify(!page.items.made);
    }
    function test_crossReferencesThroughTheTab() {
        const page = open(partId("Air Filter"));
        page.tabPanel.activate(4);
        tryVerify(() => page.crossReferences.made && model().crossReferencePartModel.count === 1, 10000);
        const own = model().itemId;
        verify(model().crossRefParts.indexOf(own) === 0);
        compare(model().crossRefParts.length, 2, "the part itself and Oil Filter are not offered");
        const brake = partId("Brake Chamber");
        page.searchDialog.idAccepted(brake, "BC-3030");
        tryVerify(() => model().crossReferencePartModel.count === 2, 10000);
        verify(model().crossRefParts.indexOf(brake) > 0);
        page.removeDialog.itemId = brake;
        page.removeDialog.accepted();
        tryVerify(() => model().crossReferencePartModel.count === 1, 10000);
        verify(model().crossRefParts.indexOf(brake) < 0);
    }
    // A part bought by the eighth (0.125 of a drum of grease, on a stock
    // order of the Main Warehouse): its Items tab and the Cross References
    // tab of a part linked with it show the quantity as 0.125.
    function test_quantitiesShowThreeDecimals() {
        const warehouse = StockFixture.list("warehouses", ["id", "name"]).find(w => w.name === "Main Warehouse");
        verify(warehouse !== undefined, "the demo's Main Warehouse");
        const drum = StockFixture.post("parts", {
                "name": "Grease Drum",
                "partNumber": "GD-0125"
            });
        const gun = StockFixture.post("parts", {
                "name": "Grease Gun",
                "partNumber": "GG-0001"
            });
        verify(drum !== "" && gun !== "");
        verify(StockFixture.post("stock-orders", {
                    "date": Qt.formatDateTime(new Date(), "yyyy-MM-ddThh:mm:ss"),
                    "warehouseId": Number(warehouse.id),
                    "parts": [{
                            "partId": Number(drum),
                            "quantity": 0.125,
                            "price": 80
                        }]
                }) !== "");
        StockFixture.post("parts/" + gun + "/cross-reference-parts", {
                "id": Number(drum),
                "partId": Number(gun)
            });
        const shown = (table, key) => {
            const column = table.columnIndex(key);
            verify(column >= 0, key);
            return String(table.model.data(table.model.index(0, column), Qt.DisplayRole));
        };

        let page = open(drum);
        page.tabPanel.activate(1);
        tryVerify(() => page.items.made && model().itemsModel.count === 1, 10000);
        compare(shown(page.items.table, "quantity"), Number(0.125).toLocaleString(Qt.locale(), "f", 3));
        window.destroy();
        window = null;

        page = open(gun);
        page.tabPanel.activate(4);
        tryVerify(() => page.crossReferences.made && model().crossReferencePartModel.count === 1, 10000);
        compare(shown(page.crossReferences.table, "quantity"), Number(0.125).toLocaleString(Qt.locale(), "f", 3));
    }
    function test_printIsHiddenWithoutAPrinter() {
        const page = open(0);
        verify(!page.printButton.visible);
        findChild(page, "generateButton").clicked();
        verify(/^U-\d{14}$/.test(model().barcode));
        compare(findChild(page, "barcodeField").text, model().barcode);
    }
    function test_theVinTakesSeventeen_data() {
        return [{
                "tag": "16",
                "text": "1FUJGLDR9CLBP883",
                "acceptable": false
            }, {
                "tag": "17",
                "text": "1FUJGLDR9CLBP8834",
                "acceptable": true
            }, {
                "tag": "empty",
                "text": "",
                "acceptable": true
            }];
    }
    function test_theVinTakesSeventeen(data) {
        const page = open(0);
        const field = findChild(page, "vinField");
        field.text = data.text;
        compare(field.acceptableInput || field.text === "", data.acceptable);
        compare(field.maximumLength, 17);
    }

    Component {
        id: signalSpy

        SignalSpy {
        }
    }
}
