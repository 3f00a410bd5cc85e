import QtQuick
import QtTest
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
    // The trailer stood at the yard at 08:00 by the yard's clock, the
    // company's time the window shows.
    function test_locationDateReadsTheYardsClock() {
        const page = open("trailers", idOf("trailers", "unitNumber", "5401"));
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
