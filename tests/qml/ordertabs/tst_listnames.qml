import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The list windows show stored codes by their names: the orders list an
// order's status, the drivers list a driver's phone number in
// international form. The records are the tests' own, found by a filter on
// the window's list.
TestCase {
    id: testCase

    property var window: null

    // The text the window's list shows in the column `key` of its one row.
    function cellText(key) {
        const model = window.page.tableModel;
        const columns = model.activeColumns();
        for (let c = 0; c < columns.rowCount(); ++c) {
            if (columns.data(columns.index(c, 0), ColumnsModel.NameRole) === key)
                return model.data(model.index(0, c));
        }
        fail("no column " + key);
    }
    function cleanup() {
        if (window)
            window.destroy();
        window = null;
        WindowFactory.windowsList = [];
    }
    // The list window `name`, opened as the main menu opens it, showing only
    // the rows of `filter`.
    function listOf(name, filter) {
        window = WindowFactory.tableWindow(name);
        verify(window !== null, name);
        WindowFactory.showWindow(window);
        const model = window.page.tableModel;
        tryVerify(() => model.rowCount() > 0, Settle.limitMs);
        model.filter = filter;
        model.select();
        tryVerify(() => model.rowCount() === 1, Settle.limitMs);
        return model;
    }
    function test_driversListShowsPhoneNumbersFormatted() {
        verify(OrderTabsFixture.addRecord("drivers", {
                    "firstName": "Phoebe",
                    "lastName": "Dialtone",
                    "phone": "312-555-0177"
                }) !== "");
        listOf("drivers", HttpFilterFormatter.formatColumnFilter("lastName", HttpFilterFormatter.Equal, "Dialtone"));
        compare(cellText("firstName"), "Phoebe");
        compare(cellText("phoneNumber"), "+1 312 555 0177");
    }
    // The shop's lists show what their records hold: the Multi-Point
    // Inspection list the work order that names an inspection (WO-1001's),
    // the Stock list a part's cross reference (the demo's Air Filter and
    // Oil Filter stand for each other). Both columns were blank.
    function test_shopListsNameWhatTheirRecordsHold() {
        const order = OrderTabsFixture.list("work-orders", ["id", "invoiceNumber", "multipointInspectionId"]).find(row => row.invoiceNumber === "WO-1001");
        verify(order && order.multipointInspectionId, "WO-1001 names an inspection");
        listOf("multipoint_inspections", HttpFilterFormatter.formatColumnFilter("id", HttpFilterFormatter.Equal, String(order.multipointInspectionId)));
        compare(cellText("workOrder"), String(order.id));
        window.destroy();
        window = null;
        const air = OrderTabsFixture.list("parts", ["id", "name", "partNumber"]).find(row => row.name === "Air Filter");
        verify(air !== undefined);
        listOf("parts", HttpFilterFormatter.formatColumnFilter("name", HttpFilterFormatter.Equal, "Air Filter"));
        verify(String(cellText("crossReference")) !== "", "its cross reference");
    }
    function test_ordersListShowsStatusNames() {
        const id = OrderTabsFixture.addOrder({
                "status": "InProgress"
            });
        verify(id !== "");
        const number = OrderTabsFixture.record("orders", id).orderNumber;
        listOf("orders", HttpFilterFormatter.formatColumnFilter("orderNumber", HttpFilterFormatter.Equal, number));
        compare(cellText("status"), "In Progress");
    }

    name: "ListNames"
    when: windowShown
}
