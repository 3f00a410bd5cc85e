import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the vehicle inspection page (truck 102's free Outbound
// inspection, truck 101's Inbound one beside its Outbound copy, both sides
// of its Pictures tab, the signature pad) and of the multipoint inspection
// form, into the folder FERROW_SCREENSHOT names; skipped without it. Run
// under Xvfb with the xcb platform, where the style draws its images.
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
    function findChild(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = findChild(children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    function inspection(path, unit, type) {
        let truck = "";
        for (let id = 1; id < 200 && truck === ""; ++id)
            if (TestServer.record(InspectionFixture.tenant(), "trucks", id).unitNumber === unit)
                truck = String(id);
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(InspectionFixture.tenant(), path, id);
            if (String(record.truckId) === truck && (type === "" || record.type === type))
                return String(id);
        }
        fail("no inspection of " + unit);
        return "";
    }
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.width = 1100;
        window.height = 900;
        return window.page.item;
    }
    function shoot(name) {
        wait(500);
        const path = InspectionFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(InspectionFixture.fileSize(path) > 0, path);
    }

    function test_pictures() {
        if (InspectionFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        let page = open("vehicle_inspections", inspection("vehicle-inspections", "102", "Outbound"));
        shoot("vehicle-inspection-outbound.png");
        cleanup();
        page = open("vehicle_inspections", inspection("vehicle-inspections", "101", "Outbound"));
        window.page.tabPanel.activate(1);
        tryVerify(() => page.photosOutboundTableLoader.item !== null && page.photosOutboundTableLoader.item.count > 0, 10000);
        shoot("vehicle-inspection-outbound-pictures.png");
        cleanup();
        page = open("vehicle_inspections", inspection("vehicle-inspections", "101", "Inbound"));
        tryCompare(page.editModel, "miles2", 414385, 10000);
        shoot("vehicle-inspection-inbound.png");
        window.page.tabPanel.activate(1);
        tryVerify(() => page.photosOutboundTableLoader.item !== null && page.photosOutboundTableLoader.item.count > 0, 10000);
        shoot("vehicle-inspection-pictures.png");
        window.page.tabPanel.activate(0);
        page.general.bSign.clicked();
        tryVerify(() => page.signInspectionPopup.opened, 5000);
        const pad = findChild(page.signInspectionPopup.contentItem, "signPage");
        mouseDrag(pad.canvas, 40, 80, 200, 60);
        mouseDrag(pad.canvas, 240, 140, 150, -50);
        shoot("vehicle-inspection-pad.png");
        page.signInspectionPopup.close();
        cleanup();
        open("multipoint_inspections", inspection("multipoint-inspections", "101", ""));
        shoot("multipoint-inspection.png");
    }
}
