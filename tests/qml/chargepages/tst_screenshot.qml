import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing

// Pictures of the driver charge page (Maria Lopez's new charge from her
// driver page), the driver recurring charge page on a leasing subtype, the
// staff and carrier charge pages, the charges and wire code pages, two
// express codes and an account, into
// the folder FERROW_SCREENSHOT names; skipped without it. Run under Xvfb
// with the xcb platform, where the style draws its images.
ChargeTestCase {
    id: testCase
    function shoot(name) {
        wait(500);
        const path = ChargeFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(ChargeFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (ChargeFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const maria = idOf("drivers", "lastName", "Lopez");
        open("driver_charges", "0", model => {
                model.page = DriverChargePage.Driver;
                model.driverId = maria;
                model.ownerChargeEnabled = true;
            });
        shoot("driver_charges.png");
        cleanup();
        const recurring = open("driver_recurring_charges", "0", model => model.driverId = maria);
        for (let i = 0; i < recurring.subtypeBox.count; ++i) {
            if (recurring.subtypeBox.valueAt(i) === DriverRecurringCharge.EquipmentLeasingMiles)
                recurring.subtypeBox.currentIndex = i;
        }
        shoot("driver_recurring_charges.png");
        cleanup();
        open("user_charges", "0", model => model.userId = idOf("users", "name", "Grace Kim"));
        shoot("user_charges.png");
        cleanup();
        open("carrier_charges", "0", model => model.carrierId = idOf("carriers", "name", "Red River Carriers"));
        shoot("carrier_charges.png");
        cleanup();
        for (const code of ["charges_codes", "wire_codes"]) {
            open(code, "0");
            shoot(code + ".png");
            cleanup();
        }
        // The demo's Relay lumper code of NW-1001 and its EFS code awaiting
        // its code number; the sub-account "Fuel - Reefer".
        open("express_codes", idOf("express-codes", "code", "RL-3301"));
        tryVerify(() => window.page.item.stopBox.currentText !== "", 10000);
        shoot("express_codes_relay.png");
        cleanup();
        open("express_codes", idOf("express-codes", "refNumber", "EFS-5521"));
        shoot("express_codes_efs.png");
        cleanup();
        open("accounts", idOf("accounts", "name", "Fuel - Reefer"));
        shoot("accounts.png");
        cleanup();
    }

    name: "ChargeScreenshots"
}
