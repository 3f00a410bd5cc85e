import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils

// The General tabs of the truck and trailer pages: the field rules as
// tables, the location rules for a user who may not edit locations, the
// trailer list under time-location continuity, the locked trailer and the
// save-time coordinator question.
FleetTestCase {
    id: testCase

    property bool signedInAsAdmin: true

    // The id of the company's first record of a list.
    // The fields the page marks as missing or refused, with their texts.
    function marked(item) {
        let names = [];
        for (let i = 0; item && i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.highlightMandatory === true && child.visible)
                names.push(child.objectName + "=" + (child.text ?? child.currentText));
            names = names.concat(marked(child));
        }
        return names;
    }
    function anyId(path) {
        for (let id = 1; id < 200; ++id) {
            if (TestServer.record(FleetFixture.tenant(), path, id).id !== undefined)
                return String(id);
        }
        fail("no " + path);
        return "";
    }
    function cleanupTestCase() {
        if (!signedInAsAdmin)
            FleetFixture.signIn("admin@northwind.example.com");
    }
    // A test that signed in as another user and stopped half way leaves the
    // next one signed in as the admin again.
    function init() {
        TestServer.clearRequestLog();
        if (!signedInAsAdmin) {
            verify(FleetFixture.signIn("admin@northwind.example.com"));
            signedInAsAdmin = true;
        }
    }
    // Under continuity the trailer list keeps to the location and the date;
    // an empty date drops its own condition.
    function test_continuityFilter() {
        Config.setValue(Config.OrderTimeLocationContinuity, "1", 0, true);
        const page = open("trucks", idOf("trucks", "unitNumber", "104"));
        verify(page.d.timeLocContinuityEnabled);
        const general = page.general;
        compare(general.trailerField.filterModel, general.locationFilterModel);
        const yard = idOf("locations", "name", "Fleet Yard D&H");
        page.editModel.locationId = yard;
        page.editModel.locationDate = new Date(NaN);
        tryVerify(() => general.locationField.itemId === yard);
        let filter = general.locationFilterModel.toHttpFilter();
        verify(filter.indexOf("locationId") >= 0, filter);
        verify(filter.indexOf("locationDate") < 0, filter);
        page.editModel.locationDate = new Date(2026, 5, 1, 12, 0);
        tryVerify(() => general.locationFilterModel.toHttpFilter().indexOf("locationDate") >= 0);
        verify(general.trailerField.messageForEmptyResult.indexOf("No available trailers at the selected location ") === 0);
    }
    function test_fieldRules(data) {
        const page = open("trailers", idOf("trailers", "unitNumber", "5301"));
        const field = findChild(page.general, data.field);
        verify(field, data.field);
        field.text = data.text;
        compare(field.acceptableInput, data.valid);
    }
    function test_fieldRules_data() {
        return [{
                "tag": "year of 1999",
                "field": "yearField",
                "text": "1999",
                "valid": true
            }, {
                "tag": "year of 3000",
                "field": "yearField",
                "text": "3000",
                "valid": false
            }, {
                "tag": "year of three digits",
                "field": "yearField",
                "text": "199",
                "valid": false
            }, {
                "tag": "state of two letters",
                "field": "stateField",
                "text": "tx",
                "valid": true
            }, {
                "tag": "state of one letter",
                "field": "stateField",
                "text": "T",
                "valid": false
            }, {
                "tag": "temperature below zero",
                "field": "minTemperatureField",
                "text": "-12",
                "valid": true
            }, {
                "tag": "temperature of four digits",
                "field": "minTemperatureField",
                "text": "1234",
                "valid": false
            }];
    }
    // The trailer stood at the lot at 08:00 by the lot's clock, the
    // company's time the window shows.
    function test_locationDateReadsTheYardsClock() {
        const page = open("trailers", idOf("trailers", "unitNumber", "5403"));
        compare(Qt.formatTime(page.editModel.locationDate, "HH:mm"), "08:00");
    }
    // Without the right to edit locations a set location and date lock;
    // an empty one may be filled.
    function test_locationLocksWithoutTheRight() {
        verify(FleetFixture.signIn("coordinator@northwind.example.com"));
        signedInAsAdmin = false;
        const page = open("trailers", idOf("trailers", "unitNumber", "5401"));
        verify(page.general.locationField.readOnly);
        verify(page.general.locationDateField.readOnly);
        cleanup();
        const fresh = open("trailers", "");
        verify(!fresh.general.locationField.readOnly);
        fresh.editModel.locationId = idOf("locations", "name", "Fleet Street Lot");
        verify(fresh.general.locationField.readOnly, "locks once chosen");
        cleanup();
        verify(FleetFixture.signIn("admin@northwind.example.com"));
        signedInAsAdmin = true;
        const admin = open("trailers", idOf("trailers", "unitNumber", "5401"));
        verify(!admin.general.locationField.readOnly);
    }
    // A new record needs a location only with a date and a date only with
    // a location; a stored truck needs both.
    function test_locationRequired() {
        const trailer = open("trailers", "");
        const rules = trailer.general.locationRules;
        verify(!rules.required);
        trailer.editModel.locationDate = new Date(2026, 5, 1, 10, 0);
        verify(rules.required);
        verify(trailer.general.locationField.mandatory);
        cleanup();
        const truck = open("trucks", idOf("trucks", "unitNumber", "105"));
        verify(truck.general.locationRules.required);
    }
    function test_lockedTrailer() {
        Config.setValue(Config.OrderTimeLocationContinuity, "1", 0, true);
        const page = open("trucks", idOf("trucks", "unitNumber", "102"));
        tryVerify(() => !page.editModel.trailerEnabled, 10000);
        verify(page.general.trailerField.readOnly);
        verify(page.general.trailerField.toolTipText.indexOf("Forbidden to change Trailer while current Order ") === 0, page.general.trailerField.toolTipText);
    }
    // Cancel in the save-time question sends nothing; the next save asks again.
    function test_saveTimeCoordinatorCancel() {
        const id = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", id);
        const other = TestServer.record(FleetFixture.tenant(), "trucks", Number(idOf("trucks", "unitNumber", "103"))).dispatcherId;
        verify(String(other) !== String(page.editModel.dispatcherId));
        page.editModel.dispatcherId = String(other);
        // What the demo truck leaves empty of the fields a stored truck needs.
        if (page.editModel.locationId === "")
            page.editModel.locationId = idOf("locations", "name", "Fleet Street Lot");
        if (isNaN(page.editModel.locationDate.getTime()))
            page.editModel.locationDate = new Date(2026, 5, 1, 12, 0);
        if (page.editModel.companyId === "")
            page.editModel.companyId = idOf("companies", "name", "Northwind Freight Lines");
        if (page.editModel.ownerId === "")
            page.editModel.ownerId = anyId("vendors");
        tryVerify(() => page.general.locationField.text !== "" && findChild(page.general, "companyField").text !== "" && findChild(page.general, "ownerField").text !== "", 10000);
        const dialog = page.general.coordinatorDialog;
        for (let attempt = 0; attempt < 2; ++attempt) {
            window.page.save();
            tryVerify(() => dialog.opened, 10000, window.page.messageNotifier.text + " " + marked(window.page).join(", "));
            compare(dialog.text, "Please note! This will also change the \ncoordinator of the driver assigned to \nthis truck");
            dialog.reject();
            tryCompare(dialog, "visible", false);
            tryVerify(() => !page.editModel.saving, 10000);
            compare(TestServer.requestCount("trucks/" + id, "PUT"), 0);
        }
    }
    // A hidden column of a list shown through its columns dialog, as the user shows it.
    function showColumn(page, title) {
        page.tableView.openColumnsDialog();
        const dialog = page.tableView.columnsDialog;
        tryCompare(dialog, "opened", true, 5000);
        const list = dialog.columnsList;
        list.forceLayout();
        let box = null;
        for (let row = 0; row < list.count && !box; ++row) {
            list.positionViewAtIndex(row, ListView.Contain);
            const entry = findChild(list.itemAtIndex(row), "columnBox");
            if (entry && entry.text === title)
                box = entry;
        }
        verify(box, title + " in the columns dialog");
        mouseClick(box);
        tryCompare(dialog, "stateChanged", true);
        dialog.close();
        tryCompare(dialog, "visible", false, 5000);
    }
    // Blue Canyon's dispatcher signs in with an account whose id is not his
    // staff user record's: his new truck names him as its coordinator, on
    // the page and in the trucks list.
    function test_aDispatchersNewTruckNamesHim() {
        verify(FleetFixture.signIn("dispatch@bluecanyon.example.com"));
        signedInAsAdmin = false;
        const page = open("trucks", "");
        const model = page.editModel;
        const coordinator = findChild(page.general, "coordinatorField");
        tryCompare(coordinator, "text", "Blake Canyon", 10000);
        model.unit = "BC-" + Date.now() % 100000;
        model.make = "Kenworth";
        model.plate = "BC1";
        model.state = "AZ";
        model.expirationDate.date = new Date(2031, 0, 1);
        model.companyId = idOf("companies", "name", "Blue Canyon Logistics");
        model.ownerId = idOf("vendors", "name", "Desert Fleet Leasing");
        window.page.save();
        tryVerify(() => model.itemId !== "", 15000, window.page.messageNotifier.text + " " + marked(window.page).join(", "));
        const id = String(model.itemId);
        compare(coordinator.text, "Blake Canyon");
        cleanup();

        const list = WindowFactory.tableWindow("trucks");
        verify(list !== null);
        WindowFactory.showWindow(list);
        const trucks = list.page.tableModel;
        tryVerify(() => trucks.rowCount() > 0 && !list.page.tableView.pager.loading, 10000);
        showColumn(list.page, "Coordinator");
        tryVerify(() => TestServer.requestLog("trucks/list").some(entry => /coordinatorName/.test(entry.query)), 10000);
        tryCompare(list.page.tableView.pager, "loading", false, 10000);
        let row = -1;
        for (let r = 0; r < trucks.rowCount(); ++r) {
            if (String(trucks.rowId(r)) === id)
                row = r;
        }
        verify(row >= 0, "truck " + id + " in the list");
        const active = trucks.activeColumns();
        let column = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === "coordinatorName")
                column = c;
        }
        verify(column >= 0, "the Coordinator column shown");
        compare(String(trucks.data(trucks.index(row, column))), "Blake Canyon");
        trucks.columns().reset();
        list.destroy();
    }
    function test_truckMpg() {
        const page = open("trucks", idOf("trucks", "unitNumber", "101"));
        const field = page.general.mpgField;
        field.text = "99.99";
        verify(field.acceptableInput);
        field.text = "100.5";
        verify(!field.acceptableInput);
    }
    // Typed text: upper case in the unit number whatever the setting, the
    // blanks around it cut; Make keeps its case under UppercaseFields "0".
    function test_typedText() {
        const kept = Config.getValue(Config.UppercaseFields);
        Config.setValue(Config.UppercaseFields, "0", 0, true);
        const page = open("trailers", "");
        for (const item of [["unitField", "  ab 1  ", "AB 1"], ["makeField", "Wabash", "Wabash"]]) {
            const field = page.general[item[0]];
            field.forceActiveFocus();
            tryVerify(() => field.activeFocus);
            for (const character of item[1])
                keyClick(character);
            field.editingFinished();
            compare(field.text, item[2], item[0]);
        }
        Config.setValue(Config.UppercaseFields, kept, 0, true);
    }

    name: "GeneralTab"
}
