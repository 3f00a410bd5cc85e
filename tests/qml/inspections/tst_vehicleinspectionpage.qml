import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The vehicle inspection page in its record window: truck 101's demo
// Inbound inspection beside its Outbound one, truck 102's free Outbound
// inspection, a new inspection, the type lock, the outbound search, the
// tabs that ask to save first and the signing.
TestCase {
    id: testCase

    property var window: null

    SignalSpy {
        id: fetched
        signalName: "fieldValuesChanged"
    }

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
        TestServer.clearFaults();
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
    function idOf(path, member, value) {
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(InspectionFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // The demo inspection of the truck with this unit number and type.
    function inspection(unit, type) {
        const truck = idOf("trucks", "unitNumber", unit);
        for (let id = 1; id < 200; ++id) {
            const record = TestServer.record(InspectionFixture.tenant(), "vehicle-inspections", id);
            if (String(record.truckId) === truck && record.type === type)
                return String(id);
        }
        fail("no " + type + " inspection of " + unit);
        return "";
    }
    function open(id) {
        window = WindowFactory.editViewWindow("vehicle_inspections", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    function tabIndex(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i)
            if (list[i].text === text)
                return i;
        fail("no tab " + text);
        return -1;
    }
    // The gauges point lines up with the others and its two-line label stays
    // in its row (it was narrower, shifted its boxes and met the row above).
    function test_theGaugesRowLinesUp() {
        const page = open(inspection("101", "Inbound"));
        const gauges = findChild(page, "gauges");
        const towing = findChild(page, "towingHooks");
        const seatbelts = findChild(page, "seatbelts");
        verify(gauges && towing && seatbelts);
        const x = item => item.mapToItem(null, 0, 0).x;
        compare(x(gauges), x(towing));
        compare(x(findChild(page, "gaugesComment")), x(findChild(page, "towingHooksComment")));
        compare(x(findChild(page, "gauges2")), x(findChild(page, "towingHooks2")));
        const row = gauges.parent;
        let label = null;
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].text !== undefined && String(row.children[i].text).indexOf("Gauges") === 0)
                label = row.children[i];
        verify(label !== null);
        verify(!label.truncated);
        const top = label.mapToItem(null, 0, 0).y;
        verify(top >= towing.parent.mapToItem(null, 0, towing.parent.height).y, "below Towing Hooks");
        verify(top + label.contentHeight <= seatbelts.parent.mapToItem(null, 0, 0).y, "above Seatbelts");
    }
    // The e-mail written from a file of the inspection is titled with it
    // and addressed to the inspected truck's driver.
    function test_aFileByEmailNamesTheInspection() {
        const id = inspection("102", "Outbound");
        verify(InspectionFixture.postFile("vehicle-inspections/" + id + "/files/", "checklist.pdf", {}) !== "");
        Config.setValue(Config.EmailEnabled, true, 0, true);
        const page = open(id);
        window.page.tabPanel.activate(tabIndex(page, "Files"));
        tryVerify(() => page.filesOutboundTableLoader.item !== null, 10000);
        const view = page.filesOutboundTableLoader.item;
        tryVerify(() => view.tableModel.rowCount() > 0, 10000);
        view.table.selection.select(0, Qt.NoModifier);
        const send = findChild(view, "sendButton");
        tryVerify(() => send.visible && send.enabled, 5000);
        mouseClick(send);
        tryCompare(view.sendEmailPopup, "opened", true, 5000);
        tryVerify(() => view.emailPageItem !== null, 5000);
        compare(view.emailPageItem.subject, "Vehicle Inspection: " + id);
        view.sendEmailPopup.close();
    }

    // The Inbound inspection shows five columns: the Outbound copy is
    // read-only and skipped by Tab, truck and driver come from it.
    function test_inboundBesideOutbound() {
        const page = open(inspection("101", "Inbound"));
        const general = page.general;
        const model = page.editModel;
        tryCompare(model, "miles2", 414385, 10000);
        verify(general.inbound);
        const row = findChild(general.checklist, "wipers2");
        verify(row !== null && row.visible, "the copy is shown");
        verify(!row.enabled, "the copy's marks are off");
        const comment2 = findChild(general.checklist, "chainsComment2");
        compare(comment2.text, "One set missing");
        verify(comment2.readOnly);
        verify(!comment2.activeFocusOnTab, "Tab skips the copy");
        tryCompare(general.eDriver, "text", "Maria Lopez", 10000);
        verify(general.eTruck.readOnly);
        verify(general.eDriver.readOnly);
        verify(general.eOutboundInspection.enabled);
        compare(general.eMilesStartYard.text, "414385");
        compare(general.eMilesEndYard.text, "415250");
        // Tab walks the own column row by row.
        general.eMilesEndYard.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(general.eNextOilChangeEndYard.activeFocus, "from Miles to Next Oil Change");
        // The tabs count both sides.
        const pictures = page.tabPanelModel.data[tabIndex(page, "Pictures")];
        const files = page.tabPanelModel.data[tabIndex(page, "Files")];
        tryVerify(() => model.photosOutboundModel.totalCount >= 4 && model.filesOutboundModel.totalCount > 0, 10000);
        compare(pictures.counter, model.photosOutboundModel.totalCount + model.photosInboundModel.totalCount);
        compare(files.counter, model.filesOutboundModel.totalCount + model.filesInboundModel.totalCount);
        // Opened unmodified: Sign is on.
        verify(page.saved);
        tryVerify(() => general.bSign.enabled, 5000);
    }

    function test_outboundLockedWhileLinked() {
        const page = open(inspection("101", "Outbound"));
        const general = page.general;
        compare(page.editModel.inboundId, inspection("101", "Inbound"));
        verify(!general.inbound);
        verify(!general.cType.enabled, "the type of an outbound in use is locked");
        general.typeLock.entered();
        verify(general.cTypeToolTip.visible);
        compare(general.cTypeToolTip.text, "Vehicle inspection is currently used in Inbound Vehicle Inspection. (Inbound Vehicle Inspection ID = " + inspection("101", "Inbound") + ")");
        general.typeLock.exited();
        verify(!general.cTypeToolTip.visible);
        const copy = findChild(general.checklist, "wipers2");
        verify(!copy.visible, "three columns: no copy");
        verify(!general.eOutboundInspection.enabled);
    }

    // A new inspection becomes Outbound; Pictures and Files ask to save
    // first; Sign waits for a save.
    function test_newInspection() {
        const page = open("0");
        const general = page.general;
        compare(page.editModel.type, VehicleInspectionStatus.Outbound);
        compare(general.cType.currentText, "Outbound");
        verify(!general.bSign.enabled);
        compare(general.signDisabledText, "Please save your changes before sign");
        window.page.tabPanel.activate(tabIndex(page, "Pictures"));
        tryVerify(() => window.page.saveTabDialog.visible, 5000);
        window.page.saveTabDialog.reject();
        verify(window.page.tabPanel.currentIndex <= 0, "General stays");
        verify(!page.photosOutboundTableLoader.active);
        window.page.tabPanel.activate(tabIndex(page, "Files"));
        tryVerify(() => window.page.saveTabDialog.visible, 5000);
        window.page.saveTabDialog.reject();
        // Picking Inbound makes the link required and the copy show.
        general.cType.activated(1);
        compare(page.editModel.type, VehicleInspectionStatus.Inbound);
        verify(general.eOutboundInspection.enabled);
        verify(general.eOutboundInspection.mandatory);
        verify(findChild(general.checklist, "wipers2").visible);
        general.cType.activated(0);
        compare(page.editModel.type, VehicleInspectionStatus.Outbound);
        // An inspection not stored yet has nothing attached: its sides ask
        // for no counters, at opening or at a type change.
        Settle.idle(testCase, "the new inspection");
        const counters = TestServer.requestLog("vehicle-inspections/*").map(entry => entry.rawPath).filter(path => path.endsWith("/counters"));
        compare(counters, []);
    }

    // The search offers neither the record itself nor an outbound another
    // inbound links: the named set goes to the service.
    function test_outboundSearchFilter() {
        const page = open(inspection("102", "Outbound"));
        const filter = page.general.eOutboundInspection.filterModel;
        const terms = [];
        for (let i = 0; i < filter.data.length; ++i) {
            const column = filter.data[i];
            terms.push(column.name + " " + column.operation + " " + column.value);
        }
        verify(terms.indexOf("id <> " + inspection("102", "Outbound")) >= 0, terms.join("; "));
        verify(terms.indexOf("id INSQL inboundOutboundFilter") >= 0, terms.join("; "));
    }

    // A picked truck fills an empty driver, never one already chosen.
    function test_truckFillsDriver() {
        const page = open("0");
        const model = page.editModel;
        const general = page.general;
        const truck = idOf("trucks", "unitNumber", "102");
        const driver = String(TestServer.record(InspectionFixture.tenant(), "trucks", Number(truck)).driverId);
        verify(driver !== "" && driver !== "0" && driver !== "undefined");
        general.eTruck.itemId = truck;
        tryVerify(() => model.driverId === driver, 10000, "the truck's driver");
        fetched.target = general.eTruck;
        fetched.clear();
        general.eTruck.itemId = idOf("trucks", "unitNumber", "101");
        fetched.wait(10000);
        compare(model.truckId, idOf("trucks", "unitNumber", "101"));
        compare(model.driverId, driver);
    }

    // Signing: the pad's text reaches the service, the document is listed;
    // a refused upload shows the error and Sign works again.
    function test_sign() {
        const id = inspection("102", "Outbound");
        const page = open(id);
        const general = page.general;
        tryVerify(() => general.bSign.enabled, 5000);
        // An unsaved change turns Sign off until the next save.
        general.eMilesEndYard.forceActiveFocus();
        general.eMilesEndYard.selectAll();
        keyClick(Qt.Key_7);
        tryVerify(() => !page.saved, 5000);
        verify(!general.bSign.enabled);
        compare(general.signDisabledText, "Please save your changes before sign");
        window.page.save();
        tryVerify(() => page.saved, 10000, window.page.messageNotifier.text);
        verify(general.bSign.enabled);
        general.bSign.clicked();
        tryVerify(() => page.signInspectionPopup.opened, 5000);
        const pad = findChild(page.signInspectionPopup.contentItem, "signPage");
        verify(pad !== null);
        verify(!pad.signButton.enabled, "Sign waits for a stroke");
        mouseDrag(pad.canvas, 20, 20, 120, 40);
        tryVerify(() => pad.signButton.enabled, 5000);
        pad.signButton.clicked();
        verify(page.isSigned);
        verify(!general.bSign.enabled);
        compare(general.signDisabledText, "Inspection is already signed");
        tryVerify(() => TestServer.requestCount("vehicle-inspections/" + id + "/generate", "POST") === 1, 10000);
        const part = TestServer.requestLog("vehicle-inspections/" + id + "/generate")[0].parts[0];
        compare(part.filename, "signature.png");
        // A refused signature: the error shows, Sign is on again.
        TestServer.armFault("vehicle-inspections/" + id + "/generate", 500, 1, {
                "body": {
                    "message": "Signing is down"
                }
            });
        page.isSigned = false;
        general.bSign.clicked();
        tryVerify(() => page.signInspectionPopup.opened, 5000);
        mouseDrag(pad.canvas, 30, 30, 90, 70);
        tryVerify(() => pad.signButton.enabled, 5000);
        pad.signButton.clicked();
        tryVerify(() => window.page.messageNotifier.text === "Signing is down", 10000);
        tryVerify(() => !page.isSigned, 5000);
        verify(general.bSign.enabled);
    }

    // The truck page's Vehicle Inspection tab adds and opens inspections
    // now that their window exists.
    function test_truckTab() {
        const truck = idOf("trucks", "unitNumber", "101");
        const truckWindow = WindowFactory.editViewWindow("trucks", truck, null);
        WindowFactory.showWindow(truckWindow);
        window = truckWindow;
        tryVerify(() => truckWindow.page.item !== null && !truckWindow.page.editModel.loading, 15000);
        const truckPage = truckWindow.page.item;
        const list = truckPage.tabPanelModel.data;
        let index = -1;
        for (let i = 0; i < list.length; ++i)
            if (list[i].text === "Vehicle Inspection")
                index = i;
        verify(index >= 0);
        truckWindow.page.tabPanel.activate(index);
        const tab = truckPage.tabs.vehicleInspection;
        tryVerify(() => tab.made, 10000);
        verify(tab.addButton.visible, "Add is offered");
        tab.addButton.clicked();
        tryVerify(() => WindowFactory.windowsList.some(w => w && w.page && w.page.editModel && w.page.editModel.viewSource.indexOf("VehicleInspectionPage") >= 0), 10000, "a vehicle inspection window opens");
    }

    // A type this program has no name for shows no choice, and the record
    // opens unmodified: its truck's look-up fills no driver.
    function test_unknownType() {
        const id = InspectionFixture.addRecord("vehicle-inspections", {
                "type": "Returned",
                "fuelGauge": "Empty",
                "date": "2026-12-20T08:00:00.000Z",
                "userId": Number(InspectionFixture.userId()),
                "truckId": Number(idOf("trucks", "unitNumber", "103"))
            });
        verify(id !== "");
        const page = open(id);
        compare(Number(page.editModel.type), -1);
        compare(page.general.cType.currentIndex, -1);
        // The stored truck's look-up suggests no driver: the record opens unmodified.
        tryCompare(page.general.eTruck, "text", "103", 10000);
        Settle.idle(testCase, "the truck's look-up");
        compare(page.editModel.driverId, "");
        verify(page.saved, "opened unmodified");
        compare(Number(page.editModel.type), -1);
    }

    // A user who clicks the Pictures tab sees each side's photos: the grid
    // fills its column and its first thumbnail lies inside the window.
    function test_picturesAreDrawn(data) {
        const page = open(inspection("101", data.type));
        const tabs = window.page.tabPanel;
        const tab = tabs.list.itemAtIndex(tabIndex(page, "Pictures"));
        verify(tab !== null);
        mouseClick(tab);
        tryCompare(page.stack, "currentIndex", tabIndex(page, "Pictures"));
        for (const side of data.sides) {
            const loader = page[side.loader];
            tryVerify(() => loader.item !== null && (!side.photos || loader.item.count > 0), 10000, side.loader);
            const grid = findChild(loader.item, "photosGrid");
            tryVerify(() => grid.width >= grid.cellWidth && grid.height >= grid.cellHeight, 5000, side.loader + " " + grid.width + "x" + grid.height);
            if (!side.photos)
                continue;
            const cell = grid.itemAtIndex(0);
            verify(cell !== null && cell.visible);
            const corner = cell.mapToItem(window.contentItem, 0, 0);
            verify(corner.x >= 0 && corner.y >= 0 && corner.x + cell.width <= window.width && corner.y + cell.height <= window.height, "inside the window: " + corner.x + "," + corner.y);
        }
    }
    function test_picturesAreDrawn_data() {
        return [{
                "tag": "Outbound",
                "type": "Outbound",
                "sides": [{
                        "loader": "photosOutboundTableLoader",
                        "photos": true
                    }]
            }, {
                "tag": "Inbound beside its Outbound",
                "type": "Inbound",
                "sides": [{
                        "loader": "photosOutboundTableLoader",
                        "photos": true
                    }, {
                        "loader": "photosInboundTableLoader",
                        "photos": false
                    }]
            }];
    }

    // Both sides' pictures share one selection, one comment dialog and one
    // Download, whose proposed name is made safe to write.
    function test_picturesOfBothSides() {
        const id = inspection("101", "Inbound");
        const page = open(id);
        window.page.tabPanel.activate(tabIndex(page, "Pictures"));
        tryVerify(() => page.photosOutboundTableLoader.item !== null && page.photosOutboundTableLoader.item.count > 0, 10000);
        const outbound = page.photosOutboundTableLoader.item;
        const inbound = page.photosInboundTableLoader.item;
        verify(!outbound.buttonAddVisible && !outbound.buttonDeleteVisible, "the Outbound side takes no new photos here");
        verify(inbound.buttonAddVisible);
        outbound.table.currentIndex = 0;
        outbound.photoClicked();
        compare(inbound.table.currentIndex, -1);
        verify(page.addCommentDialog.readOnly, "the Outbound comments are not edited from an Inbound inspection");
        page.sides.download();
        const model = outbound.tableModel;
        const photo = String(model.data(model.index(0, 0)));
        const format = String(model.data(model.index(0, 1)));
        compare(page.savePhotoDialog.fileName, FileHelper.safeFileName("Image_" + id + "_" + photo + "." + format));
        compare(page.savePhotoDialog.nameFilters, ["Image (*." + format + ")"]);
    }
}
