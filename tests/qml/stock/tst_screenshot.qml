import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import qml
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a folder (run under Xvfb; the command is in docs/screenshots.md): the Stock window
// two levels down (2. and 2.5.), the Air Filter's General and Cross
// Reference tabs, and the demo stock order MTP-4410 of Midwest Truck Parts.
TestCase {
    id: testCase

    function clickCategory(window, id) {
        const view = window.page.categoriesList;
        const model = window.page.categoriesModel;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.data(model.index(row, 0), Category.ID)) !== id)
                continue;
            view.positionViewAtIndex(row, ListView.Contain);
            mouseClick(view.itemAtIndex(row));
            return;
        }
        fail("no category " + id);
    }
    function folder() {
        const path = StockFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        return path;
    }
    function test_part() {
        const path = folder();
        const window = WindowFactory.editViewWindow("parts", 1, null);
        WindowFactory.showWindow(window);
        window.width = 760;
        window.height = 560;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const page = window.page.item;
        tryVerify(() => window.page.editModel.name === "Air Filter", 10000);
        wait(500);
        grabImage(window.contentItem).save(path + "/part-general.png");
        page.tabPanel.activate(4);
        tryVerify(() => page.crossReferences.made && window.page.editModel.crossReferencePartModel.count === 1, 10000);
        wait(500);
        grabImage(window.contentItem).save(path + "/part-cross-reference.png");
        window.page.d.modified = false;
        window.destroy();
    }
    function test_stockOrder() {
        const path = folder();
        const window = WindowFactory.editViewWindow("stock_orders", 1, null);
        WindowFactory.showWindow(window);
        window.width = 760;
        window.height = 560;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        tryCompare(window.page.editModel.partsModel, "count", 3, 10000);
        tryVerify(() => window.page.item.vendorField.text === "Midwest Truck Parts", 10000);
        wait(500);
        grabImage(window.contentItem).save(path + "/stock-order-MTP-4410.png");
        window.destroy();
    }
    function test_stockWindowTwoLevelsDown() {
        const path = folder();
        const window = WindowFactory.tableWindow("parts");
        WindowFactory.showWindow(window);
        window.width = 1100;
        window.height = 560;
        tryVerify(() => window.page.warehousesLoaded, 10000);
        clickCategory(window, "2.");
        clickCategory(window, "2.5.");
        tryVerify(() => window.page.tableModel.count === 2, 10000);
        wait(500);
        grabImage(window.contentItem).save(path + "/stock-window.png");
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
