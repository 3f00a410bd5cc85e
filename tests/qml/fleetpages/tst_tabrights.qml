import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The custom user with the fleet's view rights only (drivers, trucks with
// add, edit and delete, trailers; no safety, accounting or shop right)
// opens truck 101, trailer 5301 and Maria Lopez: a tab of another kind of
// record (tickets, tolls, claims, ...) shows only to a user who may open
// that kind's own list, and every tab of the record's own stays.
FleetTestCase {
    id: testCase

    property string caseyId: ""
    property string rightsBefore: ""

    function cleanupTestCase() {
        verify(FleetFixture.signIn("admin@northwind.example.com"));
        if (caseyId !== "")
            verify(FleetFixture.put("users/" + caseyId, {
                        "rights": rightsBefore
                    }));
    }
    // The rights text with the rights of `rights` only: right n is bit
    // 8 >> (n % 4) of hex digit n / 4.
    function rightsText(rights) {
        const digits = new Array(64).fill(0);
        for (const right of rights)
            digits[Math.floor(right / 4)] |= 8 >> (right % 4);
        return digits.map(digit => digit.toString(16)).join("");
    }
    function initTestCase() {
        const casey = FleetFixture.list("users", ["id", "name"]).find(row => row.name === "Casey Custom");
        verify(casey, "Casey Custom");
        caseyId = String(casey.id);
        rightsBefore = String(FleetFixture.record("users", caseyId).rights ?? "");
        verify(FleetFixture.put("users/" + caseyId, {
                    "rights": rightsText([Rights.DriverView, Rights.TruckView, Rights.TruckAdd, Rights.TruckEdit, Rights.TruckDelete, Rights.TrailerView])
                }));
    }
    function shownTabs(page) {
        const list = page.tabPanelModel.data;
        const shown = [];
        for (let i = 0; i < list.length; ++i) {
            if (list[i].visible)
                shown.push(list[i].text);
        }
        return shown;
    }
    function tabsOf(data) {
        const page = open(data.window, idOf(data.path, data.member, data.value));
        const shown = shownTabs(page);
        cleanup();
        return shown;
    }
    function test_foreignTabsFollowTheirListsRights(data) {
        verify(FleetFixture.signIn("admin@northwind.example.com"));
        const everything = tabsOf(data);
        for (const tab of data.hidden)
            verify(everything.indexOf(tab) >= 0, tab + " shown to the administrator");
        verify(FleetFixture.signIn("custom@northwind.example.com"));
        verify(!Rights.hasRight(Rights.TicketsView));
        compare(tabsOf(data), everything.filter(tab => data.hidden.indexOf(tab) < 0));
    }
    function test_foreignTabsFollowTheirListsRights_data() {
        return [{
                "tag": "truck 101",
                "window": "trucks",
                "path": "trucks",
                "member": "unitNumber",
                "value": "101",
                "hidden": ["Charges", "Recurring Charges", "Fuel Card Transactions", "Maintenance", "Tolls Transactions", "Tickets", "Claims", "Accidents", "Vehicle Inspection"]
            }, {
                "tag": "trailer 5301",
                "window": "trailers",
                "path": "trailers",
                "member": "unitNumber",
                "value": "5301",
                "hidden": ["Charges", "Recurring Charges", "Maintenance", "Claims", "Accidents"]
            }, {
                "tag": "driver Maria Lopez",
                "window": "drivers",
                "path": "drivers",
                "member": "lastName",
                "value": "Lopez",
                "hidden": ["Charges", "Recurring Charges", "Express Codes", "Fuel Card Transactions", "Tolls Transactions", "Settlements", "Tickets", "Claims", "Accidents", "Inspections"]
            }];
    }

    name: "TabRights"
}
