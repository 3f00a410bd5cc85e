import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils

// The transition order window against the demo shop: the warehouse fields
// and who sees which, entering parts by barcode and by serial number, the
// refusals, the quantity dialog, removing, and a stored order whose every
// change goes to the service at once.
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

    // Finds the part of the page by its barcode, part number or name, as
    // Enter in the field does; the line count once the page has handled it.
    function enterPart(text) {
        const field = window.page.item.partField;
        field.helper.text = text;
        field.helper.search(false, true, true);
    }
    function errorSpy() {
        return signalSpy.createObject(testCase, {
                "target": window.page.editModel,
                "signalName": "error"
            });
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
        return rows().map(row => model().partsModel.cellData(row, "name"));
    }
    function open(id) {
        window = WindowFactory.editViewWindow("transition_orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page.item;
    }
    // A new order from the Main Warehouse to the Shop Warehouse.
    function openFromMain() {
        const page = open(0);
        verify(lookUp(page.warehouseFromField, "Main Warehouse"));
        verify(lookUp(page.warehouseToField, "Shop Warehouse"));
        tryVerify(() => page.partField.enabled);
        return page;
    }
    function quantities() {
        return rows().map(row => model().partQuantity(row));
    }
    // The logged requests of the method whose path holds the text.
    function requestsTo(method, text) {
        return TestServer.requestLog().filter(entry => entry.method === method && entry.path.indexOf(text) >= 0);
    }
    function rows() {
        return Array.from({
                "length": model().partsModel.count
            }, (_, row) => row);
    }
    function shown(row, column) {
        const table = model().partsModel;
        return table.data(table.index(row, column), Qt.DisplayRole);
    }
    function test_aPartNotInTheWarehouseIsNamed(data) {
        const page = openFromMain();
        page.entryMode = data.mode;
        const errors = errorSpy();
        enterPart("NO-SUCH-PART");
        tryCompare(errors, "count", 1, 10000);
        compare(errors.signalArguments[0][0], data.text);
        compare(page.partField.text, "NO-SUCH-PART");
        compare(model().partsModel.count, 0);
    }
    function test_aPartNotInTheWarehouseIsNamed_data() {
        return [{
                "tag": "barcode",
                "mode": 0,
                "text": "Part with Barcode NO-SUCH-PART does not exist on the selected warehouse!"
            }, {
                "tag": "serial number",
                "mode": 3,
                "text": "Part with Part Number NO-SUCH-PART and without Serial Number does not exist on the selected warehouse!"
            }];
    }
    function test_aStoredOrderSendsEachChangeAtOnce() {
        let page = openFromMain();
        enterPart("0712345000017");
        tryCompare(model().partsModel, "count", 1, 10000);
        enterPart("0712345000048");
        tryCompare(model().partsModel, "count", 2, 10000);
        compare(TestServer.requestCount("transition-orders"), 0);
        const created = signalSpy.createObject(testCase, {
                "target": window.page,
                "signalName": "idChanged"
            });
        findChild(window.page, "applyButton").clicked();
        created.wait(10000);
        const posted = TestServer.requestLog("transition-orders").filter(entry => entry.method === "POST");
        compare(posted.length, 1);
        compare(posted[0].body.parts.map(line => line.quantity), [1, 1]);
        tryVerify(() => !model().isNew, 10000);
        const id = model().itemId;
        tryCompare(model().partsModel, "count", 2, 10000);
        verify(page.warehouseFromField.isReadOnly);
        verify(page.warehouseToField.isReadOnly);
        // Each change is its own request, and the lines are read again.
        const changes = signalSpy.createObject(testCase, {
                "target": model(),
                "signalName": "listDataChanged"
            });
        TestServer.clearRequestLog();
        enterPart("0712345000031");
        changes.wait(10000);
        tryCompare(model().partsModel, "count", 3, 10000);
        compare(requestsTo("POST", "/transition-orders/" + id + "/parts").length, 1);
        model().setPartQuantity(names().indexOf("Air Filter"), 4);
        tryCompare(changes, "count", 2, 10000);
        tryVerify(() => quantities()[names().indexOf("Air Filter")] === 4, 10000);
        compare(requestsTo("PUT", "/transition-orders/" + id + "/parts/").length, 1);
        model().deletePart(names().indexOf("Oil Filter"));
        tryCompare(changes, "count", 3, 10000);
        tryCompare(model().partsModel, "count", 2, 10000);
        compare(requestsTo("DELETE", "/transition-orders/" + id + "/parts/").length, 1);
        // The service holds what the window shows.
        window.page.d.modified = false;
        window.destroy();
        page = open(Number(id));
        tryCompare(model().partsModel, "count", 2, 10000);
        compare(names(), ["Air Filter", "Brake Chamber"]);
        compare(quantities(), [4, 1]);
    }
    function test_theBarcodeTwiceMakesOneLineOfTwo() {
        const page = openFromMain();
        enterPart("0712345000017");
        tryCompare(model().partsModel, "count", 1, 10000);
        compare(page.partField.itemId, "");
        enterPart("0712345000017");
        tryVerify(() => quantities()[0] === 2, 10000);
        compare(model().partsModel.count, 1);
        compare([0, 1, 2, 3].map(column => shown(0, column)), ["Air Filter", "Fleetguard", "AF-25557", ""]);
    }
    function test_theLastLineCannotBeRemoved() {
        const page = openFromMain();
        verify(!page.removeButton.visible);
        enterPart("0712345000017");
        tryCompare(model().partsModel, "count", 1, 10000);
        page.partsTable.currentRow = 0;
        verify(page.removeButton.visible);
        page.removeButton.clicked();
        tryCompare(page.removeDialog, "opened", true);
        compare(page.removeDialog.title, "Do you want to remove the selected item(s)?");
        const errors = errorSpy();
        page.removeDialog.accept();
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "Cannot remove last part! At least one part required!");
        compare(model().partsModel.count, 1);
        // With two lines the selected one goes.
        enterPart("0712345000048");
        tryCompare(model().partsModel, "count", 2, 10000);
        page.partsTable.currentRow = 1;
        page.removeButton.clicked();
        tryCompare(page.removeDialog, "opened", true);
        page.removeDialog.accept();
        compare(names(), ["Air Filter"]);
    }
    function test_thePartFieldWaitsForTheSourceWarehouse() {
        const page = open(0);
        compare(window.title, "Transition Order");
        verify(!page.partField.enabled);
        verify(!page.warehouseFromField.isReadOnly);
        verify(lookUp(page.warehouseFromField, "Main Warehouse"));
        tryVerify(() => page.partField.enabled);
        compare(page.partField.tableModel.warehouseId, Number(model().warehouseFromId));
        // A new order's lines go with another source warehouse.
        enterPart("0712345000017");
        tryCompare(model().partsModel, "count", 1, 10000);
        verify(lookUp(page.warehouseFromField, "Shop Warehouse"));
        compare(model().partsModel.count, 0);
    }
    function test_theQuantityDialogIsForLinesWithoutSerialNumber() {
        const page = openFromMain();
        enterPart("0712345000017");
        tryCompare(model().partsModel, "count", 1, 10000);
        page.entryMode = 3;
        verify(lookUp(page.partField, "ALT-8600"));
        page.serialNumberField.text = "ALT-1002";
        page.serialNumberField.accepted();
        tryCompare(model().partsModel, "count", 2, 10000);
        const quantityColumn = 4;
        // The serial-numbered line opens nothing.
        page.partsTable.cellDoubleClicked(names().indexOf("Alternator"), quantityColumn);
        verify(!page.quantityDialog.opened);
        page.partsTable.cellDoubleClicked(names().indexOf("Air Filter"), quantityColumn);
        tryCompare(page.quantityDialog, "opened", true);
        compare(page.quantityDialog.text, "1");
        page.quantityDialog.text = "0";
        verify(!page.quantityDialog.deliverable);
        page.quantityDialog.text = "2.5";
        verify(page.quantityDialog.deliverable);
        page.quantityDialog.accept();
        tryCompare(page.quantityDialog, "visible", false);
        compare(quantities()[names().indexOf("Air Filter")], 2.5);
        // With the serial number column hidden no line opens the dialog.
        const columns = model().partsModel.columns();
        const serialColumn = columns.index(3, 0);
        columns.setData(serialColumn, true, ColumnsModel.HiddenRole);
        try {
            tryVerify(() => model().partsModel.activeColumns().rowCount() === 4);
            page.partsTable.cellDoubleClicked(names().indexOf("Air Filter"), 3);
            verify(!page.quantityDialog.opened);
        } finally {
            columns.setData(serialColumn, false, ColumnsModel.HiddenRole);
        }
        const errors = errorSpy();
        model().setPartQuantity(names().indexOf("Alternator"), 3);
        compare(errors.signalArguments[0][0], "Can not edit quantity of part with Serial Number!");
    }
    function test_theSerialNumberModeAddsPerEnter() {
        const page = openFromMain();
        page.entryMode = 3;
        verify(page.serialNumberField.visible);
        verify(!page.serialNumberField.enabled);
        compare(page.partField.placeholderText, "Part Number");
        // A found part with no serial number yet only moves the focus.
        verify(lookUp(page.partField, "ALT-8600"));
        tryVerify(() => page.serialNumberField.activeFocus);
        compare(model().partsModel.count, 0);
        verify(page.serialNumberField.enabled);
        ["ALT-1002", "ALT-1003"].forEach((serial, n) => {
                page.serialNumberField.text = serial;
                page.serialNumberField.accepted();
                compare(page.serialNumberField.text, "");
                tryCompare(model().partsModel, "count", n + 1, 10000);
            });
        compare(rows().map(row => model().partsModel.cellData(row, "SerialNumber")), ["ALT-1002", "ALT-1003"]);
        // Refusals: listed already, not in the source warehouse.
        const errors = errorSpy();
        page.serialNumberField.text = "ALT-1002";
        page.serialNumberField.accepted();
        compare(errors.signalArguments[0][0], "Serial Number is already in use!");
        page.serialNumberField.text = "ALT-9999";
        page.serialNumberField.accepted();
        tryCompare(errors, "count", 2, 10000);
        compare(errors.signalArguments[1][0], "There are no parts with this serial number in the selected warehouse");
        compare(model().partsModel.count, 2);
        // Leaving the mode empties the field.
        page.serialNumberField.text = "ALT-1003";
        page.entryMode = 0;
        compare(page.serialNumberField.text, "");
    }
    // Two quick Enters of one unit: the second is refused while the first
    // is still checked with the service, and one line comes of them.
    function test_oneUnitEnteredTwiceQuicklyMakesOneLine() {
        const page = openFromMain();
        page.entryMode = 3;
        verify(lookUp(page.partField, "ALT-8600"));
        tryVerify(() => page.serialNumberField.enabled);
        const errors = errorSpy();
        TestServer.clearRequestLog();
        for (let i = 0; i < 2; ++i) {
            page.serialNumberField.text = "ALT-1001";
            page.serialNumberField.accepted();
        }
        tryCompare(model().partsModel, "count", 1, 10000);
        tryCompare(errors, "count", 1, 10000);
        compare(errors.signalArguments[0][0], "Serial Number is already in use!");
        // The second Enter asked nothing of the service.
        compare(requestsTo("GET", "serial-number-in-use").length, 1);
        compare(model().partsModel.cellData(0, "SerialNumber"), "ALT-1001");
    }
    // A warehouse is its staff user's: Blue Canyon's dispatcher signs in as
    // another id than his staff user record's.
    function test_theUserSeesItsOwnWarehousesOnly(data) {
        verify(TransitionOrderFixture.signIn(data.email));
        try {
            const page = open(0);
            if (data.other !== "")
                verify(!lookUp(page.warehouseFromField, data.other), "another user's warehouse");
            verify(lookUp(page.warehouseFromField, data.own), "the user's own warehouse");
            // The destination is any other warehouse.
            verify(!lookUp(page.warehouseToField, data.own), "the source as destination");
            verify(lookUp(page.warehouseToField, data.to), "another warehouse as destination");
        } finally {
            verify(TransitionOrderFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_theUserSeesItsOwnWarehousesOnly_data() {
        return [{
                "tag": "Northwind's shop user",
                "email": "shop@northwind.example.com",
                "own": "Shop Warehouse",
                "other": "Main Warehouse",
                "to": "Main Warehouse"
            }, {
                "tag": "Blue Canyon's dispatcher",
                "email": "dispatch@bluecanyon.example.com",
                "own": "Canyon Main Warehouse",
                "other": "",
                "to": "Canyon Yard Stores"
            }];
    }
    function test_theWarehouseChoicesExcludeEachOther() {
        const page = open(0);
        verify(lookUp(page.warehouseToField, "Shop Warehouse"));
        verify(!lookUp(page.warehouseFromField, "Shop Warehouse"));
        verify(lookUp(page.warehouseFromField, "Main Warehouse"));
        page.warehouseToField.clear();
        verify(!lookUp(page.warehouseToField, "Main Warehouse"));
    }

    name: "TransitionOrderPage"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
