import QtQuick
import QtTest
import ferrow.testing

// Pictures of the partner windows into the folder FERROW_SCREENSHOT names;
// skipped without it. Run under Xvfb with the xcb platform, where the style
// draws its images.
PartnersTestCase {
    id: testCase
    function editorOf(page, tabName, item) {
        activate(page, tabName);
        const tab = page[item];
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        tab.table.selection.select(0, Qt.NoModifier);
        press(tab.editButton);
        tryVerify(() => tab.popup.opened && tab.editor !== null && tab.editor.item !== null && !tab.editor.editModel.loading, 10000);
        return tab;
    }
    function shoot(name) {
        wait(500);
        const path = PartnersFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(PartnersFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (PartnersFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const obrien = idOf("customers", "O'Brien Hauling");
        let page = open("customers", obrien);
        shoot("customer-general-billing-on.png");
        page.editModel.billingActive = false;
        shoot("customer-general-billing-off.png");
        activate(page, "Contacts");
        tryVerify(() => page.contacts.made && page.contacts.table.count > 0, 10000);
        shoot("customer-contacts.png");
        editorOf(page, "Contacts", "contacts");
        shoot("customer-contact-page.png");
        cleanup();
        const redRiver = idOf("carriers", "Red River Carriers");
        page = open("carriers", redRiver);
        shoot("carrier-general.png");
        activate(page, "Settlements");
        tryVerify(() => page.settlements.made && page.settlements.table.count > 0, 10000);
        shoot("carrier-settlements.png");
        editorOf(page, "Contacts", "contacts");
        shoot("carrier-contact-page.png");
        page.contacts.popup.close();
        editorOf(page, "Insurance", "insurance");
        shoot("carrier-insurance-page.png");
        page.insurance.popup.close();
        cleanup();
        open("companies", idOf("companies", "Northwind Freight Lines"));
        shoot("company-general.png");
        cleanup();

        open("vendors", idOf("vendors", "Khan Trucking LLC"));
        shoot("vendor-general.png");
        cleanup();
    }
}
