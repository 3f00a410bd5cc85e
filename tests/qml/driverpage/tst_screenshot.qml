import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import qml
import ferrow.utils

// Pictures of the driver window and the group windows for a person to look
// at, taken only when FERROW_SCREENSHOT names a folder (run under Xvfb,
// where the Imagine style draws its images; the command is in docs/screenshots.md).
TestCase {
    id: testCase
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
    }
    function open(name, id) {
        const window = WindowFactory.editViewWindow(name, id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window;
    }
    function picture(window, name) {
        wait(400);
        const path = DriverFixture.screenshotPath() + "/" + name + ".png";
        grabImage(window.contentItem).save(path);
        verify(DriverFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (DriverFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const fresh = open("drivers", 0);
        fresh.width = 1000;
        fresh.height = 960;
        picture(fresh, "driver-new");
        const maria = open("drivers", DriverFixture.idOf("drivers", "lastName", "Lopez"));
        maria.width = 1000;
        maria.height = 960;
        tryVerify(() => maria.page.editModel.hasPhoto, 10000);
        const page = maria.page.item;
        // Her comment alert comes first.
        tryVerify(() => page.dialogs.messageDialog.opened, 10000);
        picture(maria, "driver-alerts");
        page.dialogs.messageDialog.close();
        tryVerify(() => !page.dialogs.messageDialog.visible);
        picture(maria, "driver-maria");
        page.general.coordinatorDialog.open();
        picture(maria, "driver-coordinator-question");
        page.general.coordinatorDialog.close();
        page.general.deactivateRecurringChargesDialog.open();
        picture(maria, "driver-recurring-charges-question");
        page.general.deactivateRecurringChargesDialog.close();
        page.dialogs.askTermination("<b>Maria</b> Lopez", "$500.00");
        picture(maria, "driver-termination-question");
        page.dialogs.checkTerminationDialog.close();
        const elements = page.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Settlements")
                maria.page.tabPanel.activate(i);
        }
        const settlements = page.tabs.settlements;
        tryVerify(() => settlements.made && settlements.table.rowCount > 0, 10000);
        settlements.table.selectedId = String(settlements.tableModel.rowId(0));
        settlements.table.currentRow = 0;
        picture(maria, "driver-settlements");
        settlements.sendByEmail();
        picture(maria, "driver-settlement-email");
        settlements.sendEmailPopup.close();
        const truckGroup = open("truck_groups", DriverFixture.idOf("truck-groups", "name", "Reefers"));
        picture(truckGroup, "truck-group");
        const driverGroup = open("driver_groups", DriverFixture.idOf("driver-groups", "name", "Regional"));
        picture(driverGroup, "driver-group");
    }

    name: "DriverScreenshots"
    visible: true
    when: windowShown
}
