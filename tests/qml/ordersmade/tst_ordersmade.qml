import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle
import "../common/TableScroll.js" as TableScroll

// Orders made in the program read in the lists as seeded ones do: the order
// made by accepting the demo tender EDI-88101 through its window, and a new
// order saved in the order window, show their shipper, consignee and places
// in the orders list and in Order Planning with their totals, sales people,
// invoicing company and dispatch notes, and their stops are numbered.
TestCase {
    id: testCase
    name: "OrdersMade"

    // The orders the tests made: {id, shipper, consignee} (location ids).
    property var made: []

    function cleanupTestCase() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d && open.page.d.modified !== undefined)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
    }
    function closeWindow(window) {
        if (window.page && window.page.d && window.page.d.modified !== undefined)
            window.page.d.modified = false;
        window.destroy();
    }
    // The column of a list whose field is name; -1 when it shows none.
    function columnNamed(model, name) {
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === name)
                return c;
        }
        return -1;
    }
    // Shows the hidden columns of a list through its columns dialog, as the
    // user shows them: field names by their titles.
    function showColumns(view, model, titles) {
        for (const field of Object.keys(titles)) {
            if (columnNamed(model, field) >= 0)
                continue;
            view.openColumnsDialog();
            const dialog = view.columnsDialog;
            tryCompare(dialog, "opened", true, 5000);
            const list = dialog.columnsList;
            list.forceLayout();
            let box = null;
            for (let row = 0; row < list.count && !box; ++row) {
                list.positionViewAtIndex(row, ListView.Contain);
                const entry = findChild(list.itemAtIndex(row), "columnBox");
                if (entry && entry.text === titles[field])
                    box = entry;
            }
            verify(box, titles[field] + " in the columns dialog");
            mouseClick(box);
            tryCompare(dialog, "stateChanged", true);
            tryCompare(box, "checked", true);
            dialog.close();
            tryCompare(dialog, "visible", false, 5000);
            tryVerify(() => columnNamed(model, field) >= 0, 10000, titles[field] + " shown");
            // The list reads its rows again with the column's values.
            tryVerify(() => made.every(order => {
                    const row = rowOf(model, order.id);
                    return row >= 0 && model.data(model.index(row, columnNamed(model, field))) !== undefined;
                }), 15000, titles[field] + " read for the made orders");
        }
    }
    function idOf(path, member, value) {
        const row = OrdersMadeFixture.list(path, ["id", member]).find(entry => String(entry[member]) === value);
        verify(row, value);
        return String(row.id);
    }
    function rowOf(model, id) {
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.rowId(row)) === String(id))
                return row;
        }
        return -1;
    }
    // What the list shows of the order's row under the columns named by
    // field: the cell's text where the column is shown, the model's value
    // where the user would first show it.
    function rowTexts(view, model, id, fields) {
        const row = rowOf(model, id);
        verify(row >= 0, "order " + id + " is listed");
        const table = view.contentTable;
        TableScroll.toRow(testCase, table, row, TableView.AlignTop);
        table.forceLayout();
        const texts = {};
        for (const field of fields) {
            const column = columnNamed(model, field);
            verify(column >= 0, field + " is a column of " + model);
            TableScroll.toColumn(testCase, table, column, TableView.AlignLeft);
            table.forceLayout();
            const cell = table.itemAtCell(Qt.point(column, row));
            texts[field] = cell ? String(cell.shownText) : String(model.data(model.index(row, column)) || "");
        }
        return texts;
    }
    // The list's texts of the shipper's and the consignee's places, by the
    // prefixes of the list's fields: the name and the parts named.
    function expectedPlaces(order, shipperPrefix, parts) {
        const expected = {};
        for (const [prefix, id] of [[shipperPrefix, order.shipper], ["delivery", order.consignee]]) {
            const place = OrdersMadeFixture.record("locations", id);
            verify(place.name, "location " + id);
            expected[prefix + "Name"] = String(place.name);
            for (const part of parts)
                expected[prefix + part[0].toUpperCase() + part.slice(1)] = String(place[part] || "");
        }
        return expected;
    }
    // "$1,450.00", as the lists show money.
    function money(amount) {
        return "$" + Number(amount).toLocaleString(Qt.locale("en_US"), "f", 2);
    }
    // The names of the order's bill customer's sales people, as its lists name them.
    function salesOf(customerId) {
        const customer = OrdersMadeFixture.record("customers", customerId);
        return (customer.salesUserIds || []).map(id => String(OrdersMadeFixture.record("users", id).name)).join(", ");
    }
    function openRecord(name, id) {
        const window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window;
    }

    // Accept on the tender's page makes its order.
    function test_1_theTendersOrder() {
        const tender = idOf("edi-tenders", "loadNumber", "EDI-88101");
        const stored = OrdersMadeFixture.record("edi-tenders", tender);
        // The tenders window lists it as Available.
        WindowFactory.openPage("tenders/TendersPage");
        const tendersWindow = WindowFactory.singlePages["tenders/TendersPage"] ?? WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        verify(tendersWindow);
        const tenders = tendersWindow.page.controller.tenderModel;
        tryVerify(() => !tendersWindow.page.controller.processing && rowOf(tenders, tender) >= 0, 15000, "EDI-88101 listed");
        const listedStatus = String(tenders.cellData(rowOf(tenders, tender), "status"));
        const window = openRecord("tenders", tender);
        const frame = window.page;
        compare(frame.item.editModel.status, "Available");
        const accept = findChild(frame, "acceptButton");
        verify(accept && accept.visible);
        // Clicked where it stands once the page is laid out: Reject stands beside it.
        Settle.settled(testCase, accept, "the Accept button");
        mouseClick(accept);
        tryVerify(() => frame.item.editModel.orderId !== "", 15000, "the order made from the tender");
        made.push({
                "what": "the tender's order",
                "id": String(frame.item.editModel.orderId),
                "shipper": String(stored.pickupId),
                "consignee": String(stored.deliveryId),
                "total": Number(stored.rate),
                "customer": String(stored.billCustomerId),
                "company": String(stored.invoicingCompanyId),
                "notes": String(stored.comments)
            });
        closeWindow(window);
        // Accepted, it leaves the Available tenders without a Refresh.
        tryVerify(() => rowOf(tenders, tender) < 0 || String(tenders.cellData(rowOf(tenders, tender), "status")) !== listedStatus, 10000, "the tenders window shows the acceptance");
        closeWindow(tendersWindow);
    }
    // A new order saved in the order window, with its shipper and consignee.
    function test_2_aNewOrderOfTheWindow() {
        const shipper = idOf("locations", "name", "Peoria Grain Terminal");
        const consignee = idOf("locations", "name", "Green Bay Mill");
        const window = openRecord("orders", "");
        const page = window.page.item;
        const model = page.editModel;
        verify(model.isNew);
        model.pickupId = shipper;
        tryVerify(() => model.pickupAddress !== "", 10000);
        model.deliveryId = consignee;
        tryVerify(() => model.deliveryAddress !== "", 10000);
        model.pickupFrom = new Date(2027, 0, 12, 8, 0);
        model.invoicingCompanyId = idOf("companies", "name", "Northwind Freight Lines");
        model.billToCustomerId = idOf("customers", "name", "Prairie Grain Co-op");
        tryVerify(() => page.d.billingInfoLoaded, 10000);
        model.loadNumber = "OM-NEW-" + Date.now() % 100000;
        model.rate = 1250;
        model.dispatchNotes = "Back in at door 9";
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "saved"
            });
        window.page.save();
        tryVerify(() => saved.count > 0, 10000, "saved: " + window.page.messageNotifier.text);
        compare(saved.signalArguments[0][0], true, window.page.messageNotifier.text);
        verify(!model.isNew);
        made.push({
                "what": "the window's new order",
                "id": String(model.itemId),
                "shipper": shipper,
                "consignee": consignee,
                "total": 1250,
                "customer": idOf("customers", "name", "Prairie Grain Co-op"),
                "company": idOf("companies", "name", "Northwind Freight Lines"),
                "notes": "Back in at door 9"
            });
        closeWindow(window);
    }
    function test_3_theOrdersListShowsThemWhole() {
        compare(made.length, 2);
        const window = WindowFactory.tableWindow("orders");
        verify(window !== null);
        WindowFactory.showWindow(window);
        const page = window.page;
        const model = page.tableModel;
        // Newest first: both are on the first page.
        tryVerify(() => made.every(order => rowOf(model, order.id) >= 0), 15000, "the made orders are listed");
        showColumns(page.tableView, model, {
                "rate": "Rate",
                "accessorialsTotal": "Accessorials",
                "orderTotal": "Total"
            });
        tryVerify(() => !page.tableView.pager.loading && made.every(order => rowOf(model, order.id) >= 0), 15000, "the made orders are listed again");
        for (const order of made) {
            const expected = expectedPlaces(order, "pickup", ["city", "state", "country", "zip"]);
            // Its money as its window reckons it: the rate, no accessorials yet.
            expected.rate = money(order.total);
            expected.accessorialsTotal = money(0);
            expected.orderTotal = money(order.total);
            // A cell laid out again shows its text a frame later.
            tryVerify(() => JSON.stringify(rowTexts(page.tableView, model, order.id, Object.keys(expected))) === JSON.stringify(expected), 5000, order.what + " reads whole");
            compare(JSON.stringify(rowTexts(page.tableView, model, order.id, Object.keys(expected))), JSON.stringify(expected), order.what);
        }
        // A change saved in an order window reaches the open list.
        const changed = made[1];
        const record = openRecord("orders", changed.id);
        record.page.item.editModel.rate = 1300;
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": record.page.item.editModel,
                "signalName": "saved"
            });
        record.page.save();
        tryVerify(() => saved.count > 0, 10000, "saved: " + record.page.messageNotifier.text);
        compare(saved.signalArguments[0][0], true, record.page.messageNotifier.text);
        closeWindow(record);
        changed.total = 1300;
        tryVerify(() => {
                const row = rowOf(model, changed.id);
                return row >= 0 && String(model.data(model.index(row, columnNamed(model, "orderTotal")))) === money(1300);
            }, 10000, "the orders list shows the new total without a Refresh");
        compare(rowTexts(page.tableView, model, changed.id, ["orderTotal"]).orderTotal, money(1300));
        closeWindow(window);
    }
    function test_4_orderPlanningShowsThemWhole() {
        WindowFactory.openPage("planning/OrderPlanningPage");
        const window = WindowFactory.singlePages["planning/OrderPlanningPage"];
        verify(window);
        window.width = 1400;
        window.height = 900;
        WindowFactory.showWindow(window);
        const page = window.page;
        tryVerify(() => page.ordersTable !== null && page.controller.ordersModel.rowCount() > 0, 20000, "the orders load");
        const model = page.controller.ordersModel;
        tryVerify(() => made.every(order => rowOf(model, order.id) >= 0), 15000, "the made orders are planned");
        showColumns(page.ordersTable, model, {
                "orderTotal": "Total",
                "salesNames": "Sales",
                "invoicingCompanyName": "Invoicing",
                "dispatchNotesShort": "Dispatch Notes"
            });
        tryVerify(() => made.every(order => rowOf(model, order.id) >= 0), 15000, "the made orders are planned again");
        for (const order of made) {
            // The columns Order Planning shows as it opens.
            const expected = expectedPlaces(order, "shipper", ["city", "state"]);
            expected.orderTotal = money(order.total);
            expected.salesNames = salesOf(order.customer);
            expected.invoicingCompanyName = String(OrdersMadeFixture.record("companies", order.company).name);
            expected.dispatchNotesShort = order.notes;
            verify(expected.salesNames !== "", order.what + "'s customer has sales people");
            // A cell laid out again shows its text a frame later.
            tryVerify(() => JSON.stringify(rowTexts(page.ordersTable, model, order.id, Object.keys(expected))) === JSON.stringify(expected), 5000, order.what + " reads whole");
            compare(JSON.stringify(rowTexts(page.ordersTable, model, order.id, Object.keys(expected))), JSON.stringify(expected), order.what);
        }
        closeWindow(window);
    }
    // The tender's equipment reads in the order window by its name.
    function test_6_theTendersEquipmentShows() {
        const window = openRecord("orders", made[0].id);
        const field = findChild(window.page, "equipmentField");
        verify(field, "the Equipment Type field");
        tryCompare(field, "text", "Dry Van", 10000);
        compare(field.itemId, "DV");
        closeWindow(window);
    }
    // The order window's stops: each has its number.
    function test_5_theirStopsAreNumbered() {
        for (const order of made) {
            const window = openRecord("orders", order.id);
            const stops = window.page.editModel.stopsModel;
            tryVerify(() => stops.rowCount() >= 2, 15000, order.what + "'s stops");
            const column = columnNamed(stops, "stopNumber");
            verify(column >= 0, "the Stop Number column");
            const numbers = [];
            for (let row = 0; row < stops.rowCount(); ++row)
                numbers.push(String(stops.data(stops.index(row, column)) || ""));
            compare(numbers, ["1", "2"], order.what);
            closeWindow(window);
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }
}
