import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of Maria Lopez's first roadside inspection (General and
// Verification), its violation pop-up with the code list open, truck 101's
// paid ticket and truck 101's inspection pop-up, into the folder
// FERROW_SCREENSHOT names; skipped without it. Run under Xvfb with the xcb
// platform, where the style draws its images.
SafetyTestCase {
    id: testCase
    function shoot(item, name) {
        wait(500);
        const path = SafetyFixture.screenshotPath() + "/" + name;
        grabImage(item).save(path);
        verify(SafetyFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (SafetyFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        let page = open("inspections", idOf("inspections", "reportNumber", "IL-RS-20417"));
        window.width = 1000;
        window.height = 620;
        shoot(window.contentItem, "inspection-general.png");
        activate(page, "Verification");
        shoot(window.contentItem, "inspection-verification.png");
        activate(page, "Violations");
        const tab = page.violations;
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        press(tab.addButton);
        const popup = page.violationsPopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null, 10000);
        const field = popup.page.item.codeField;
        field.textField.forceActiveFocus();
        tryVerify(() => field.textField.activeFocus, 5000);
        type(field.textField, "brake");
        tryVerify(() => field.model.rowCount() > 0, 5000);
        shoot(window.contentItem, "inspection-violation.png");
        cleanup();
        open("tickets", idOf("tickets", "ticketNumber", "TK-60417"));
        window.width = 900;
        window.height = 700;
        shoot(window.contentItem, "ticket.png");
        cleanup();
        page = open("trucks", idOf("trucks", "unitNumber", "101"));
        if (page.alertDialog && page.alertDialog.opened)
            page.alertDialog.close();
        window.width = 1200;
        window.height = 800;
        page.inspectionPopup.openRecord("0");
        tryVerify(() => page.inspectionPopup.opened && page.inspectionPopup.page.item !== null, 10000);
        shoot(window.contentItem, "truck-inspection.png");
    }
}
