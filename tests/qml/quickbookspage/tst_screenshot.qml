import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils

// Pictures of the QuickBooks window on Northwind Freight Lines, into the
// folder FERROW_SCREENSHOT names; skipped without it: the Export tab with
// choices and their counts, the vendors' item dialog with a search, and the
// company-file dialog. Run under Xvfb with the xcb platform, where the style
// draws its images.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    function choose(rowName, value) {
        const box = findChild(page, rowName).choiceBox;
        for (let i = 0; i < box.count; ++i) {
            if (box.valueAt(i) === value)
                box.currentIndex = i;
        }
    }
    function shoot(name) {
        wait(500);
        const path = QbPageFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(QbPageFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (QbPageFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        WindowFactory.openPage("quickbooks/QuickBooksPage");
        window = WindowFactory.singlePages["quickbooks/QuickBooksPage"];
        page = window.page;
        tryVerify(() => page.d.companyId > 0 && !page.processing, 20000);
        const lines = Number(QbPageFixture.list("companies", ["id", "name"]).find(c => c.name === "Northwind Freight Lines").id);
        for (let i = 0; i < page.companyBox.count; ++i) {
            if (Number(page.companyBox.valueAt(i)) === lines)
                page.companyBox.currentIndex = i;
        }
        tryVerify(() => page.d.companyId === lines && !page.processing, 20000);
        choose("cVendors", QBProcessType.New);
        choose("cCustomers", QBProcessType.All);
        choose("cInvoices", QBProcessType.New);
        choose("cServices", QBProcessType.Existing);
        shoot("quickbooks-window.png");
        choose("cVendors", QBProcessType.All);
        findChild(page, "cVendors").itemsButton.clicked();
        tryVerify(() => page.qbItemsDialog.opened, 5000);
        page.qbItemsDialog.searchField.text = "a";
        shoot("quickbooks-items.png");
        page.qbItemsDialog.close();
        tryVerify(() => !page.qbItemsDialog.visible, 5000);
        page.configDialog.config.setCompanyFile(lines, "C:/Users/Public/Documents/Intuit/QuickBooks/Company Files/Northwind.qbw");
        page.configDialog.companyId = 0;
        page.configDialog.companyId = lines;
        page.configDialog.open();
        tryVerify(() => page.configDialog.opened, 5000);
        shoot("quickbooks-company-file.png");
        page.configDialog.close();
        window.destroy();
    }

    name: "Screenshot"
    visible: true
    when: windowShown
}
