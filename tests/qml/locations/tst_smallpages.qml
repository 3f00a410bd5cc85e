import QtQuick
import QtTest
import ferrow.testing
import "../common/Settle.js" as Settle

// The warehouse and customer group windows against the local service.
LocationsTestCase {
    id: testCase
    function test_customerGroup() {
        let page = open("customer_groups", "");
        compare(window.title, "Customer Group");
        compare(page.nameField.text, "");
        window.page.save();
        Settle.idle(testCase, "the refused save");
        compare(TestServer.requestCount("customer-groups", "POST"), 0, "a blank name is refused");
        verify(page.nameField.highlightMandatory);
        type(page.nameField, "Frozen Foods");
        const model = window.page.editModel;
        const closed = spy(window.page, "close");
        const saved = spy(model, "saved");
        const ok = findChild(window.page, "okButton");
        verify(ok.enabled);
        ok.clicked();
        saved.wait(10000);
        verify(saved.signalArguments[0][0]);
        tryVerify(() => closed.count > 0 || window === null, Settle.limitMs, "the window closes on save");
        const posted = bodies("customer-groups", "POST");
        compare(posted.length, 1);
        compare(Object.keys(posted[0]), ["name"]);
        compare(posted[0].name, "FROZEN FOODS");
        closed.destroy();
        saved.destroy();
        cleanup();
        const id = idOf("customer-groups", "name", "Key accounts");
        page = open("customer_groups", id);
        compare(window.title, "Customer Group - " + id);
        compare(page.nameField.text, "Key accounts");
    }
    // A warehouse's assignee is one of the company's staff users: Blue
    // Canyon's warehouses are its dispatcher's, who signs in as another id
    // than his staff user record's.
    function test_warehouseNamesItsAssignee() {
        signInAs("dispatch@bluecanyon.example.com");
        const page = open("warehouses", idOf("warehouses", "name", "Canyon Main Warehouse"));
        tryCompare(page.assigneeField, "text", "Blake Canyon", Settle.limitMs);
        verify(!window.page.d.modified, "opens unmodified");
    }
    function test_warehouseLocationFillsTheAddress() {
        const id = idOf("warehouses", "name", "Shop Warehouse");
        const page = open("warehouses", id);
        tryCompare(page.addressArea, "text", "1500 Touhy Ave, Elk Grove Village, IL 60007", Settle.limitMs);
        compare(page.locationField.text, "Northwind Shop Yard");
        compare(page.marginField.text, "15.00");
        verify(!window.page.d.modified, "opens unmodified");
        // Clearing the location empties the address.
        page.editModel.location = "";
        tryCompare(page.addressArea, "text", "", Settle.limitMs);
        compare(page.editModel.fullAddress, "");
    }
    function test_warehouseMarginShowsTwoDecimals() {
        const page = open("warehouses", "");
        typeAndLeave(page.marginField, "7");
        compare(page.marginField.text, "7.00");
        compare(page.editModel.margin, 7);
    }
    function test_warehouseOffersSystemUsersAndWarehouseLocations() {
        const page = open("warehouses", "");
        type(page.locationField, "N");
        tryVerify(() => TestServer.requestCount("locations/list*") > 0, Settle.limitMs, "the locations were searched");
        type(page.assigneeField, "S");
        tryVerify(() => TestServer.requestCount("users/list*") > 0, Settle.limitMs, "the users were searched");
        const searches = TestServer.requestLog("locations/list*").concat(TestServer.requestLog("users/list*"));
        const text = JSON.stringify(searches.map(entry => entry.query));
        verify(text.indexOf("warehouse") >= 0, text);
        verify(text.indexOf("systemUser") >= 0, text);
    }
    function test_warehouseSaves() {
        const yard = idOf("locations", "name", "Northwind Shop Yard");
        const id = LocationsFixture.addRecord("warehouses", {
                "name": "Test Stores",
                "userId": Number(LocationsFixture.userId()),
                "locationId": Number(yard),
                "margin": 3
            });
        const page = open("warehouses", id);
        tryVerify(() => page.addressArea.text !== "", Settle.limitMs);
        typeAndLeave(page.marginField, "12.5");
        verify(saveAndWait(), page.editModel.errorText());
        const put = bodies("warehouses/" + id, "PUT")[0];
        compare(put.margin, 12.5);
        compare(put.locationId, Number(yard));
        compare(put.userId, Number(LocationsFixture.userId()));
        verify(put.fullAddress === undefined);
    }

    name: "SmallPages"
}
