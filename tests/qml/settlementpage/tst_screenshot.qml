import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the settlement page into the folder FERROW_SCREENSHOT names
// (skipped without it): the General tab of Maria Lopez's latest demo
// settlement, its Movements tab, its statement in the file viewer, and
// Grace Kim's staff settlement. Run under
// Xvfb with the xcb platform, where the style draws its images.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window)
            window.destroy();
        window = null;
        WindowFactory.windowsList = [];
    }
    // The id of the last record of `path` whose `field` holds `value`.
    function idOf(path, field, value) {
        const found = SettlementFixture.list(path, ["id", field]).filter(r => String(r[field]) === String(value));
        verify(found.length > 0, path + " " + value);
        return String(found.map(r => Number(r.id)).sort((a, b) => a - b).pop());
    }
    function init() {
        if (SettlementFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
    }
    function open(id) {
        window = WindowFactory.editViewWindow("settlements", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        window.width = 1100;
        window.height = 700;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading && window.page.editModel.itemId === id, 15000);
        return window.page.item;
    }
    function shoot(name) {
        waitForRendering(window.contentItem);
        wait(300);
        const path = SettlementFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(SettlementFixture.fileSize(path) > 0, path);
    }
    function test_driverSettlement() {
        // The latest of Maria's settlements, which the demo completes.
        const page = open(idOf("settlements", "driverId", idOf("drivers", "lastName", "Lopez")));
        tryVerify(() => page.general.driverField.text !== "", 10000);
        shoot("settlement_driver.png");
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === "Movements")
                window.page.tabPanel.activate(i);
        }
        tryVerify(() => page.tabs.movements.made && page.tabs.movements.table.count > 0, 10000);
        shoot("settlement_movements.png");
    }
    function test_staffSettlement() {
        const page = open(idOf("settlements", "UserID", idOf("users", "name", "Grace Kim")));
        tryVerify(() => page.general.editModel.userId !== "", 10000);
        shoot("settlement_staff.png");
    }
    // The statement in the file viewer, as View shows it: the viewer's
    // tools whole, the payee and the tables of items.
    function test_statementViewer() {
        const page = open(idOf("settlements", "driverId", idOf("drivers", "lastName", "Lopez")));
        tryVerify(() => page.general.driverField.text !== "" && page.viewButton.enabled, 10000);
        mouseClick(page.viewButton);
        const popup = window.page.fileViewerPopup;
        verify(popup !== null);
        tryVerify(() => popup.opened && !popup.viewer.loading, 15000);
        wait(1000);
        shoot("settlement_statement.png");
    }

    when: windowShown
}
