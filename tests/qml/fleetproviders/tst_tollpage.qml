import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The toll window signed in to Northwind: the driver rule on drivers of the
// test's own (with or without an owner, each toll deduction), Aisha Khan's
// provider toll "Elgin Plaza 9", the transponder's characters and the
// rights "tolls_add" and "tolls_edit".
FleetTestCase {
    id: testCase

    property int seq: 0

    // A driver of the test's own: with an owner or not, and his toll deduction.
    function driver(owner, deduct) {
        seq += 1;
        const fields = {
            "firstName": "Toll",
            "lastName": "Rule " + seq,
            "deductTolls": deduct
        };
        if (owner)
            fields.payToOwnerId = Number(listed("vendors", "name", "Midway Truck Repair"));
        return FleetFixture.addRecord("drivers", fields);
    }
    function pickDriver(page, id) {
        pick(page.driverField, id);
    }

    name: "TollPage"

    function test_driverRule_data() {
        return [{
                "tag": "Owner ticks and enables",
                "owner": true,
                "deduct": "Owner",
                "checked": true,
                "enabled": true
            }, {
                "tag": "Driver clears and enables",
                "owner": true,
                "deduct": "Driver",
                "checked": false,
                "enabled": true
            }, {
                "tag": "None clears and disables",
                "owner": true,
                "deduct": "None",
                "checked": false,
                "enabled": false
            }, {
                "tag": "no owner clears and disables",
                "owner": false,
                "deduct": "Owner",
                "checked": false,
                "enabled": false
            }];
    }
    function test_driverRule(data) {
        const page = open("tolls", "");
        compare(page.idField.text, "");
        verify(!page.ownerChargeBox.enabled);
        verify(!page.driverGroupsBox.visible);
        page.editModel.payToOwner = true;
        pickDriver(page, driver(data.owner, data.deduct));
        tryCompare(page.ownerChargeBox, "enabled", data.enabled, 10000);
        tryCompare(page.ownerChargeBox, "checked", data.checked, 10000);
        verify(page.driverGroupsBox.visible);
    }
    function test_clearingTheDriverClearsTheOwnerCharge() {
        const page = open("tolls", "");
        pickDriver(page, driver(true, "Owner"));
        tryVerify(() => page.ownerChargeBox.checked && page.ownerChargeBox.enabled, 10000);
        pickDriver(page, "");
        tryVerify(() => !page.ownerChargeBox.checked && !page.ownerChargeBox.enabled, 10000);
        verify(!page.editModel.payToOwner);
        verify(!page.driverGroupsBox.visible);
    }
    function test_aSavedTollKeepsItsStateUntilTheDriverChanges() {
        // Stored as charged to the owner, on a driver who deducts tolls himself.
        const id = FleetFixture.addRecord("tolls", {
                "driverId": Number(driver(true, "Driver")),
                "transponder": "KEEP-1",
                "transactionDate": "2025-03-03T10:00:00Z",
                "postDate": "2025-03-04T00:00:00Z",
                "amount": 3.5,
                "payToOwner": true
            });
        const page = open("tolls", id);
        compare(page.idField.text, id);
        verify(page.ownerChargeBox.checked);
        verify(page.ownerChargeBox.enabled);
        // The opening does not apply the rule, once its look-ups have
        // answered; another driver does.
        Settle.idle(testCase, "the toll page");
        verify(page.editModel.payToOwner);
        pickDriver(page, driver(true, "None"));
        tryVerify(() => !page.ownerChargeBox.checked && !page.ownerChargeBox.enabled, 10000);
    }
    // A driver chosen before the stored driver's name has come (a slow
    // answer) still sets the owner charge by the new driver.
    function test_aDriverChosenBeforeTheStoredOneShowsSetsTheCharge() {
        const id = FleetFixture.addRecord("tolls", {
                "driverId": Number(driver(true, "Driver")),
                "transponder": "EARLY-1",
                "transactionDate": "2025-03-03T10:00:00Z",
                "postDate": "2025-03-04T00:00:00Z",
                "amount": 3.5,
                "payToOwner": true
            });
        const next = driver(true, "None");
        TestServer.armDelay("drivers/list/search", 3000, 1);
        // Opened without open()'s wait for the page's look-ups.
        window = WindowFactory.editViewWindow("tolls", id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs, "the toll loaded");
        const page = window.page.item;
        verify(page.ownerChargeBox.checked);
        compare(page.driverField.text, "", "the stored driver's name not come yet");
        // Chosen at once, not through pick(), which waits for the stored
        // driver's answer as a user waits to see it.
        page.driverField.forceActiveFocus();
        page.driverField.itemId = next;
        Settle.until(testCase, () => page.driverField.text === "Toll Rule " + seq, "the chosen driver shown");
        verify(!page.ownerChargeBox.checked);
        verify(!page.ownerChargeBox.enabled);
        verify(!page.editModel.payToOwner);
    }
    function test_aProviderTollKeepsItsDates() {
        const id = listed("tolls", "plaza", "Elgin Plaza 9");
        verify(id !== "");
        const page = open("tolls", id);
        // The demo's provider is a toll account.
        compare(String(TestServer.record(FleetFixture.tenant(), "tolls", Number(id)).providerId), listed("toll-providers", "name", "I-PASS Chicago"));
        verify(page.editModel.providerIdEnabled);
        verify(page.transactionDateField.readOnly);
        verify(page.postDateField.readOnly);
        page.plazaField.text = "ELGIN PLAZA 9A";
        page.editModel.plaza = "Elgin Plaza 9A";
        window.page.save();
        tryVerify(() => saves("tolls/" + id).length === 1, 10000);
        const body = saves("tolls/" + id)[0];
        verify(!("transactionDate" in body) && !("postDate" in body), JSON.stringify(body));
        tryVerify(() => !window.page.editModel.saving, 10000);
        compare(TestServer.record(FleetFixture.tenant(), "tolls", Number(id)).plaza, "Elgin Plaza 9A");
        // Put back as the demo has it.
        page.editModel.plaza = "Elgin Plaza 9";
        window.page.save();
        tryVerify(() => saves("tolls/" + id).length === 2 && !window.page.editModel.saving, 10000);
        compare(window.page.messageNotifier.text, "");
        compare(TestServer.record(FleetFixture.tenant(), "tolls", Number(id)).plaza, "Elgin Plaza 9");
    }
    // Edit on the Tolls tab of the driver's and of the truck's window opens
    // the toll in the toll page, in the tab's pop-up.
    function test_tollsTabsEditTheToll_data() {
        return [{
                "tag": "driver",
                "window": "drivers",
                "owner": () => listed("drivers", "lastName", "Khan")
            }, {
                "tag": "truck",
                "window": "trucks",
                "owner": () => listed("trucks", "unitNumber", "101")
            }];
    }
    function test_tollsTabsEditTheToll(data) {
        seq += 1;
        const transponder = "TAB-" + data.tag.toUpperCase() + "-" + seq;
        const id = FleetFixture.addRecord("tolls", {
                "driverId": Number(listed("drivers", "lastName", "Khan")),
                "truckId": Number(listed("trucks", "unitNumber", "101")),
                "transponder": transponder,
                "transactionDate": "2025-04-01T08:00:00Z",
                "postDate": "2025-04-02T00:00:00Z",
                "plaza": "Tab Plaza",
                "amount": 4.25
            });
        verify(id !== "");
        const page = open(data.window, data.owner());
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === "Tolls Transactions")
                window.page.tabPanel.activate(i);
        }
        // A page may make the tab on its first click: read it after the click.
        tryVerify(() => page.tabs.tolls.made && page.tabs.tolls.table.rowCount > 0, 10000);
        const tab = page.tabs.tolls;
        // One page holds every toll of the owner, whatever the demo gives it.
        tab.tableModel.limitCount = 100000;
        tab.tableModel.select();
        let row = -1;
        tryVerify(() => {
            for (let r = 0; r < tab.table.rowCount; ++r) {
                if (String(tab.tableModel.rowId(r)) === id)
                    row = r;
            }
            return row >= 0;
        }, 10000, "the tab lists the toll");
        tab.table.currentRow = row;
        if (tab.table.d && typeof tab.table.d.updateSelectedId === "function")
            tab.table.d.updateSelectedId();
        else
            tab.table.selectedId = id;
        tryCompare(tab, "selectedId", id);
        verify(tab.editButton.visible);
        tryVerify(() => tab.editButton.enabled);
        compare(tab.editButton.text, "Edit");
        tab.editButton.clicked();
        const popup = data.window === "drivers" ? page.popups.tolls : page.tollPopup;
        tryVerify(() => popup.opened && popup.page !== null && popup.page.editModel !== null, 10000);
        tryVerify(() => popup.page.item !== null && !popup.page.editModel.loading && popup.page.editModel.itemId === id, 10000);
        const toll = popup.page.item;
        tryCompare(toll.transponderField, "text", transponder, 10000);
        compare(toll.idField.text, id);
        popup.close();
        tryVerify(() => !popup.visible);
    }
    function test_transponderCharacters_data() {
        return [{
                "tag": "letters, digits, dot and dash",
                "typed": "Ab-1.9",
                "shown": "Ab-1.9"
            }, {
                "tag": "other characters are refused",
                "typed": "A_B C/1",
                "shown": "ABC1"
            }, {
                "tag": "sixteen at most",
                "typed": "12345678901234567",
                "shown": "1234567890123456"
            }];
    }
    function test_transponderCharacters(data) {
        const page = open("tolls", "");
        const field = page.transponderField;
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of data.typed)
            keyClick(c);
        compare(field.text, data.shown);
        compare(field.noUpper, true);
    }
    function test_rights_data() {
        return [{
                "tag": "administrator: add and edit",
                "user": "admin@northwind.example.com",
                "newReadOnly": false,
                "savedReadOnly": false
            }, {
                "tag": "coordinator: add only",
                "user": "coordinator@northwind.example.com",
                "newReadOnly": false,
                "savedReadOnly": true
            }];
    }
    function test_rights(data) {
        verify(FleetFixture.signIn(data.user));
        try {
            open("tolls", "");
            compare(window.page.readOnly, data.newReadOnly);
            const page = open("tolls", listed("tolls", "plaza", "Gary Toll Plaza"));
            compare(window.page.readOnly, data.savedReadOnly);
            compare(page.transponderField.readOnly, data.savedReadOnly);
        } finally {
            verify(FleetFixture.signIn("admin@northwind.example.com"));
        }
    }
}
