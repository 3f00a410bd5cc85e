import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The multipoint inspection page in its record window: a new inspection's
// defaults and the Miles rule, the Pictures tab that asks to save first,
// and the demo inspection of truck 101 whose pictures' counter shows before
// the tab opens.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function demoInspection() {
        let truck = "", trailer = "";
        for (let id = 1; id < 200 && (truck === "" || trailer === ""); ++id) {
            if (truck === "" && TestServer.record(InspectionFixture.tenant(), "trucks", id).unitNumber === "101")
                truck = String(id);
            if (trailer === "" && TestServer.record(InspectionFixture.tenant(), "trailers", id).unitNumber === "5301")
                trailer = String(id);
        }
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(InspectionFixture.tenant(), "multipoint-inspections", id);
            if (String(record.truckId) === truck && String(record.trailerId) === trailer)
                return String(id);
        }
        fail("no multipoint inspection of 101 and 5301");
        return "";
    }
    function open(id) {
        window = WindowFactory.editViewWindow("multipoint_inspections", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }

    function test_newInspection() {
        const page = open("0");
        compare(page.milesField.text, "0");
        compare(page.nextPmField.text, "0");
        verify(page.editModel.userId !== "");
        verify(!page.milesField.acceptableInput, "0 miles are refused");
        page.milesField.text = "9999999";
        verify(page.milesField.acceptableInput);
        page.milesField.text = "";
        page.milesField.forceActiveFocus();
        keyClick(Qt.Key_1);
        for (let i = 0; i < 7; ++i)
            keyClick(Qt.Key_0);
        verify(page.milesField.text !== "10000000", "10,000,000 cannot be typed");
        TestServer.clearRequestLog();
        page.milesField.text = "0";
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("multipoint-inspections", "POST"), 0);
        // Pictures asks to save first.
        window.page.tabPanel.activate(1);
        tryVerify(() => window.page.saveTabDialog.visible, 5000);
        window.page.saveTabDialog.reject();
        verify(!page.photosTableLoader.active);
    }

    function test_demoPictures() {
        const page = open(demoInspection());
        tryCompare(page.tabPanelModel.data[1], "counter", 2, 10000);
        verify(!page.photosTableLoader.active, "the counter comes before the tab opens");
        window.page.tabPanel.activate(1);
        tryVerify(() => page.photosTableLoader.item !== null, 5000);
        tryCompare(page.photosTableLoader.item, "count", 2, 10000);
    }
}
