import QtQuick
import QtTest
import ferrow.testing

// Pictures of the trailer's General and Dimensions tabs, the truck's
// General tab with its highlighted dates, both coordinator questions, a
// sub-record tab and the four small pages, into the folder
// FERROW_SCREENSHOT names; skipped without it. Run under Xvfb with the xcb
// platform, where the style draws its images.
FleetTestCase {
    id: testCase
    function shoot(name) {
        wait(500);
        const path = FleetFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(FleetFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (FleetFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        let page = open("trailers", idOf("trailers", "unitNumber", "5301"));
        tryCompare(page.alertDialog, "opened", true, 10000);
        shoot("trailer-alert.png");
        page.alertDialog.close();
        tryCompare(page.alertDialog, "visible", false);
        window.width = 1200;
        window.height = 760;
        shoot("trailer-general.png");
        activate(page, "Dimensions");
        shoot("trailer-dimensions.png");
        cleanup();
        page = open("trucks", idOf("trucks", "unitNumber", "104"));
        window.width = 1200;
        window.height = 820;
        shoot("truck-general.png");
        page.general.coordinatorDialog.open();
        tryCompare(page.general.coordinatorDialog, "opened", true);
        shoot("truck-coordinator-save.png");
        page.general.coordinatorDialog.accept();
        cleanup();
        page = open("trucks", idOf("trucks", "unitNumber", "103"));
        page.editModel.driverId = idOf("drivers", "lastName", "O'Connor");
        tryCompare(page.updateExistingCoordinatorDialog, "opened", true, 10000);
        shoot("truck-change-coordinator.png");
        page.updateExistingCoordinatorDialog.reject();
        cleanup();
        page = open("trucks", idOf("trucks", "unitNumber", "101"));
        tryCompare(page.alertDialog, "opened", true, 10000);
        page.alertDialog.close();
        activate(page, "Odometer");
        tryVerify(() => page.tabs.odometer.made && page.tabs.odometer.table.count > 0, 10000);
        shoot("truck-odometer-tab.png");
        cleanup();
        openPopup("trucks", "101", "odometerPopup");
        shoot("truck_odometers.png");
        cleanup();
        openPopup("trailers", "5301", "engineHoursPopup");
        shoot("trailer_engine_hours.png");
        cleanup();
        for (const small of ["transponders", "driver_pto"]) {
            open(small, "0");
            shoot(small + ".png");
            cleanup();
        }
    }

    name: "FleetScreenshots"
}
