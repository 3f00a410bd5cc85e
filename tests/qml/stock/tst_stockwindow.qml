import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import qml
import ferrow.utils

// The Stock window against the demo shop: the category column walked down
// and back, the table following the header, a highlighted leaf, the
// warehouse chooser and a warehouse list that fails. Demo parts named:
// Air Filter (2.5.6.), Turbocharger (2.5.5.), Oil Filter (2.2.2.) and
// Alternator (3.2.1.); warehouses Main Warehouse and Shop Warehouse.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window) {
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    // Clicks the category line whose text begins with the id and a space.
    function clickCategory(id) {
        const view = window.page.categoriesList;
        const model = window.page.categoriesModel;
        for (let row = 0; row < model.rowCount(); ++row) {
            const name = String(model.data(model.index(row, 0), Category.Name));
            if (name.indexOf(id + " ") !== 0)
                continue;
            view.positionViewAtIndex(row, ListView.Contain);
            const line = view.itemAtIndex(row);
            verify(line !== null, "line " + id);
            mouseClick(line);
            return line;
        }
        fail("no category line " + id);
    }
    function clickHeader() {
        const view = window.page.categoriesList;
        view.positionViewAtBeginning();
        verify(view.headerItem !== null);
        mouseClick(view.headerItem);
    }
    function lineIds() {
        const model = window.page.categoriesModel;
        return Array.from({
                "length": model.rowCount()
            }, (_, row) => String(model.data(model.index(row, 0), Category.ID)));
    }
    function listRequests() {
        return TestServer.requestLog("parts/list");
    }
    function names() {
        const table = window.page.tableModel;
        return Array.from({
                "length": table.count
            }, (_, row) => table.cellData(row, "name"));
    }
    function open() {
        window = WindowFactory.tableWindow("parts");
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.visible && window.page.width > 0, 10000);
        tryVerify(() => window.page.warehousesLoaded, 10000);
        tryVerify(() => names().indexOf("Air Filter") >= 0, 10000);
        return window.page;
    }
    // Waits for the table to show exactly these parts (in any order).
    function waitForParts(expected) {
        const wanted = JSON.stringify(expected.slice().sort());
        tryVerify(() => JSON.stringify(names().sort()) === wanted, 10000, "parts " + wanted + ", not " + JSON.stringify(names()));
    }
    // Waits for the table to show these parts and none of those.
    function waitForSome(shown, hidden) {
        tryVerify(() => shown.every(name => names().indexOf(name) >= 0) && hidden.every(name => names().indexOf(name) < 0), 10000, JSON.stringify(names()));
    }

    name: "StockWindow"
    visible: true
    when: windowShown

    function test_aFailedWarehouseListShowsItsError() {
        TestServer.armFault("warehouses/list", 500, 1, {
                "body": {
                    "message": "The warehouse list is not available."
                }
            });
        window = WindowFactory.tableWindow("parts");
        WindowFactory.showWindow(window);
        const notifier = window.page.tableView.messageNotifier;
        tryVerify(() => notifier.text === "The warehouse list is not available.", 10000);
        compare(window.page.warehouseBox.count, 1);
    }
    // A transition order saved in its window moves the units the Stock
    // window lists for the two warehouses.
    function test_aSavedTransferMovesTheUnits() {
        const page = open();
        const box = page.warehouseBox;
        const quantity = () => {
            const row = names().indexOf("Brake Chamber");
            return row < 0 ? 0 : Number(page.tableModel.cellData(row, "quantitySum"));
        };
        box.currentIndex = box.find("Shop Warehouse");
        tryVerify(() => listRequests().some(entry => entry.params && entry.params.warehouseId === String(page.tableModel.warehouseId)), 10000);
        // The Shop Warehouse's list has no alternator, unlike the list of all.
        waitForSome(["Oil Filter"], ["Alternator"]);
        const before = quantity();

        const transfer = WindowFactory.editViewWindow("transition_orders", 0, null);
        WindowFactory.showWindow(transfer);
        tryVerify(() => transfer.page.item !== null && !transfer.page.editModel.loading, 10000);
        const form = transfer.page.item;
        verify(lookUp(form.warehouseFromField, "Main Warehouse"));
        verify(lookUp(form.warehouseToField, "Shop Warehouse"));
        tryVerify(() => form.partField.enabled);
        form.partField.helper.text = "0712345000031";
        form.partField.helper.search(false, true, true);
        tryCompare(transfer.page.editModel.partsModel, "count", 1, 10000);
        transfer.page.editModel.setPartQuantity(0, 2);
        findChild(transfer.page, "applyButton").clicked();
        tryVerify(() => !transfer.page.editModel.isNew, 10000);
        transfer.page.d.modified = false;
        transfer.destroy();

        TestServer.clearRequestLog();
        page.show();
        tryVerify(() => listRequests().length > 0, 10000, "the table loads again");
        tryVerify(() => quantity() === before + 2, 10000, "Brake Chamber in the Shop Warehouse");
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
    function test_aLeafStaysHighlightedUntilAnotherIsChosen() {
        const page = open();
        clickCategory("2.");
        clickCategory("2.5.");
        waitForParts(["Air Filter", "Turbocharger"]);
        const air = clickCategory("2.5.6.");
        compare(page.tableModel.categoryId, "2.5.6.");
        verify(air.highlighted);
        compare(lineIds()[0], "2.5.1.", "a leaf opens no level");
        waitForParts(["Air Filter"]);
        const turbo = clickCategory("2.5.5.");
        verify(turbo.highlighted);
        verify(!air.highlighted);
        waitForParts(["Turbocharger"]);
    }
    function test_choosingAWarehouseFiltersTheTable() {
        const page = open();
        const box = page.warehouseBox;
        compare(box.currentIndex, 0);
        const row = box.find("Main Warehouse");
        verify(row > 0);
        box.currentIndex = row;
        verify(page.tableModel.warehouseId > 0);
        tryVerify(() => listRequests().some(entry => entry.params && entry.params.warehouseId === String(page.tableModel.warehouseId)), 10000);
        box.currentIndex = 0;
        compare(page.tableModel.warehouseId, 0);
    }
    function test_downTwoLevelsAndBack() {
        const page = open();
        compare(page.headerText, "Categories");
        compare(page.headerIdList, []);
        compare(page.categoriesList.headerItem.children.length > 0, true);
        clickCategory("2.");
        compare(page.tableModel.categoryId, "2.");
        compare(page.headerText, "2. Engine, engine mounting, and equipment");
        compare(lineIds()[0], "2.0.");
        waitForSome(["Oil Filter", "Air Filter"], ["Alternator"]);
        clickCategory("2.5.");
        compare(page.headerText, "2.5. Intake and exhaust systems. Turbo");
        waitForParts(["Air Filter", "Turbocharger"]);

        // Back from the second level: the table follows the header.
        TestServer.clearRequestLog();
        clickHeader();
        compare(page.headerText, "2. Engine, engine mounting, and equipment");
        compare(lineIds()[0], "2.0.");
        compare(page.tableModel.categoryId, "2.");
        waitForSome(["Oil Filter", "Air Filter"], ["Alternator"]);

        // Down into another category and back twice: the top, unfiltered.
        clickCategory("2.2.");
        compare(page.headerText, "2.2. Lubricating system");
        clickHeader();
        compare(page.headerText, "2. Engine, engine mounting, and equipment");
        clickHeader();
        compare(page.headerText, "Categories");
        compare(page.headerIdList, []);
        compare(lineIds()[0], "1.");
        compare(page.tableModel.categoryId, "");
        waitForSome(["Oil Filter", "Alternator"], []);
    }
    function test_opensWithEveryPartOfEveryWarehouse() {
        const page = open();
        compare(window.title, "Stock");
        compare(page.tableModel.categoryId, "");
        compare(page.tableModel.warehouseId, 0);
        const first = listRequests()[0];
        compare(first.params.categoryId, "");
        compare(first.params.warehouseId, "0");
        compare(lineIds().length, 14);
        compare(page.warehouseBox.currentIndex, 0);
        verify(page.tableView.openOnDoubleClick);
    }
    function test_theSameCategorySendsNothing() {
        const page = open();
        clickCategory("10.");
        waitForParts([]);
        TestServer.clearRequestLog();
        const selected = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "categorySelected"
            });
        clickCategory("10.");
        compare(selected.count, 0);
        compare(page.tableModel.categoryId, "10.");
        // The next category's request is the only one since.
        clickCategory("3.");
        compare(selected.count, 1);
        waitForSome(["Alternator"], ["Oil Filter"]);
        compare(listRequests().map(entry => entry.params.categoryId), ["3."]);
    }

    Component {
        id: signalSpy

        SignalSpy {
        }
    }
}
