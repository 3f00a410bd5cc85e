import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// Pictures for a person to look at, taken only when FERROW_SCREENSHOT names
// a folder (run under Xvfb; the command is in docs/screenshots.md): the demo work
// order WO-1001 (truck 101) as an approver sees it, and its technician
// picker open on the brake inspection.
TestCase {
    id: testCase
    function folder() {
        const path = ShopFixture.screenshotPath();
        if (path === "")
            skip("FERROW_SCREENSHOT is not set");
        return path;
    }
    function test_workOrder() {
        const path = folder();
        let id = "";
        for (const row of ShopFixture.list("work-orders", ["id", "invoiceNumber"]))
            if (row.invoiceNumber === "WO-1001")
                id = String(row.id);
        const window = WindowFactory.editViewWindow("work_orders", id, null);
        WindowFactory.showWindow(window);
        window.width = 900;
        window.height = 700;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const model = window.page.editModel;
        tryVerify(() => model.partsModel.count === 2 && model.servicesModel.count === 2, 10000);
        tryVerify(() => window.page.item.truckField.text === "101", 10000);
        wait(500);
        grabImage(window.contentItem).save(path + "/work-order-WO-1001.png");
        const page = window.page.item;
        const columns = model.servicesModel.activeColumns();
        let technician = -1;
        for (let i = 0; i < columns.rowCount(); ++i)
            if (String(columns.data(columns.index(i, 0), 257)) === "Technician")
                technician = i;
        verify(technician >= 0);
        page.openServiceCell(0, technician);
        tryCompare(page.serviceMechanicsPopup, "opened", true);
        tryVerify(() => model.serviceMechanicsModel.rowCount() > 0, 10000);
        wait(500);
        grabImage(window.contentItem).save(path + "/work-order-technician.png");
        page.serviceMechanicsPopup.close();
        window.page.d.modified = false;
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
