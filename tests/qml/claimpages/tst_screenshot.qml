import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the demo claim CL-5302 (General, Accidents of truck 101's
// claim CL-101, Charges, the contact pop-up) and of accident AC-5303 with
// PADA and towing on, into the folder FERROW_SCREENSHOT names; skipped
// without it. Run under Xvfb with the xcb platform, where the style draws
// its images.
ClaimsTestCase {
    id: testCase
    function shoot(item, name) {
        wait(500);
        const path = ClaimsFixture.screenshotPath() + "/" + name;
        grabImage(item).save(path);
        verify(ClaimsFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (ClaimsFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        let page = open("claims", idOf("claims", "caseNumber", "CL-5302"));
        window.width = 1000;
        window.height = 700;
        shoot(window.contentItem, "claim-general.png");
        activate(page, "Charges");
        tryVerify(() => page.charges.made && page.charges.table.count > 0, 10000);
        shoot(window.contentItem, "claim-charges.png");
        activate(page, "Contacts");
        const contacts = page.contacts;
        tryVerify(() => contacts.made && contacts.table.count > 0, 10000);
        contacts.table.currentRow = 0;
        contacts.table.d.updateSelectedId();
        press(contacts.editButton);
        tryVerify(() => page.contactPopup.opened && page.contactPopup.page && page.contactPopup.page.item !== null && !page.contactPopup.page.editModel.loading, 10000);
        shoot(window.contentItem, "claim-contact-popup.png");
        cleanup();
        page = open("claims", idOf("claims", "caseNumber", "CL-101"));
        window.width = 1000;
        window.height = 700;
        activate(page, "Accidents");
        tryVerify(() => page.accidents.made && page.accidents.table.count > 0, 10000);
        shoot(window.contentItem, "claim-accidents.png");
        cleanup();
        open("accidents", idOf("accidents", "caseNumber", "AC-5303"));
        window.width = 1000;
        window.height = 720;
        shoot(window.contentItem, "accident-pada-towing.png");
    }
}
