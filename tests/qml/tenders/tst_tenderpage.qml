import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import qml
import ferrow.utils
import "../common/Settle.js" as Settle

// The tender window against the local service, opened through the window
// factory: the demo tenders of NW-1002 (EDI-77002, accepted, its order and
// partner notes) and EDI-88102 (power only) as they show, the status words,
// the two columns of a wide window, and the answers on tenders of the
// test's own: Accept makes the order, Reject asks through the dialog.
TestCase {
    id: testCase
    name: "TenderPage"

    property int numbered: 0

    // A control of a dialog: in its content or its buttons. A list's rows
    // come with the next frame after the dialog opens.
    function part(dialog, name) {
        let found = null;
        tryVerify(() => (found = findChild(dialog.contentItem, name) ?? (dialog.footer ? findChild(dialog.footer, name) : null)) !== null, 5000, name);
        return found;
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
    }
    function field(page, name) {
        const found = findChild(page, name);
        verify(found, name);
        return found;
    }
    function idOf(member, value) {
        const row = TendersFixture.list("edi-tenders", ["id", member]).find(entry => String(entry[member]) === value);
        verify(row, value);
        return String(row.id);
    }
    function open(id) {
        const window = WindowFactory.editViewWindow("tenders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the tender window");
        return window;
    }
    // A tender of the test's own without an order; extra fields replace
    // its own.
    function ownTender(extra) {
        numbered += 1;
        const locations = TendersFixture.list("locations", ["id", "name"]);
        const place = name => Number(locations.find(row => row.name === name).id);
        const id = TendersFixture.addRecord("edi-tenders", Object.assign({
                "status": 0,
                "loadNumber": "TP-" + numbered + "-" + Date.now() % 100000,
                "rate": 1800,
                "loadedMiles": 450,
                "pickupId": place("Omaha Cold Storage"),
                "deliveryId": place("Chicago Cross-Dock"),
                "billCustomerId": Number(TendersFixture.list("customers", ["id", "name"]).find(row => row.name === "Heartland Foods").id),
                "invoicingCompanyId": Number(TendersFixture.list("companies", ["id", "name"]).find(row => row.name === "Northwind Freight Lines").id)
            }, extra || {}));
        verify(id !== "");
        return id;
    }
    function test_acceptMakesTheOrderAndOrderIdOpensIt() {
        const id = ownTender();
        const window = open(id);
        const frame = window.page;
        const page = frame.item;
        compare(page.editModel.status, "Available");
        verify(frame.canAcceptReject);
        verify(!field(page, "orderField").visible);
        const acceptButton = findChild(frame, "acceptButton");
        verify(acceptButton && acceptButton.visible);
        verify(findChild(frame, "rejectButton").visible);
        Settle.click(testCase, acceptButton, "Accept");
        Settle.until(testCase, () => page.editModel.orderId !== "", "the order made from the tender");
        tryCompare(page.editModel, "status", "Accepted");
        verify(!frame.canAcceptReject);
        tryVerify(() => !acceptButton.visible);
        tryVerify(() => frame.item && field(frame.item, "orderField").visible);
        // The list drops closed windows as it grows: the newest one tells.
        const last = () => WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        const before = last();
        // The field has just shown: its place is known after the next frame.
        waitForRendering(window.contentItem);
        mouseDoubleClickSequence(field(frame.item, "orderField"));
        tryVerify(() => last() && last() !== before, 10000);
        const order = last();
        compare(order.page.name, "orders");
    }
    // Accept loads the tender again and its stops with it, twice over: the
    // answer of the older load, come late, adds nothing to the newer one's
    // list, which holds each stop once.
    function test_acceptShowsEachStopOnce() {
        const locations = TendersFixture.list("locations", ["id", "name"]);
        const stop = (n, type, name) => ({
                "id": n,
                "type": type,
                "locationId": Number(locations.find(row => row.name === name).id),
                "name": name
            });
        const id = ownTender({
                "stops": [stop(1, "Pickup", "Omaha Cold Storage"), stop(2, "Delivery", "Chicago Cross-Dock")]
            });
        const window = open(id);
        const frame = window.page;
        const page = frame.item;
        Settle.until(testCase, () => page.stopsList.count === 2, "the pickup and the delivery");
        TestServer.armDelay("edi-tenders/" + id + "/stops", 1500, 1);
        const asked = TestServer.requestCount("edi-tenders/" + id + "/stops");
        Settle.click(testCase, findChild(frame, "acceptButton"), "Accept");
        tryCompare(page.editModel, "status", "Accepted", Settle.limitMs);
        // Both loads have been answered, the delayed one last.
        tryVerify(() => TestServer.requestLog("edi-tenders/" + id + "/stops").filter(entry => entry.status === 200).length >= asked + 2 && TestServer.armedFaults().length === 0, 15000, "two loads answered");
        // A round trip of the client's own: the late answer, sent before
        // it, has reached the page by its end.
        TendersFixture.list("edi-tenders", ["id"]);
        compare(page.stopsList.count, 2, "each stop once");
        compare(page.editModel.tenderStopModel.rowCount(), 2);
        compare(page.editModel.tenderStopModel.data(page.editModel.tenderStopModel.index(0, 0), 257), "Pickup: Omaha Cold Storage");
    }
    function test_nw1002ShowsItsTenderInTwoColumns() {
        const window = open(idOf("loadNumber", "EDI-77002"));
        window.width = 1350;
        const page = window.page.item;
        compare(window.page.title, "Tender - " + page.editModel.itemId);
        compare(field(page, "loadNumberField").text, "EDI-77002");
        compare(field(page, "sealNumberField").text, "SL-770021");
        // Its order was made when it was accepted: nothing to answer.
        compare(field(page, "statusField").text, "Accepted");
        verify(!window.page.canAcceptReject);
        verify(!findChild(window.page, "acceptButton").visible);
        verify(field(page, "orderField").visible);
        verify(field(page, "orderField").text !== "");
        // Not power only: no trailer rows.
        verify(!field(page, "trailerNumberField").visible);
        verify(!field(page, "trailerLengthField").visible);
        // Wider than 800: offer beside status, shipper beside consignee.
        tryVerify(() => page.formArea.width > 800, 5000, "width " + page.formArea.width);
        compare(field(page, "offerSection").parent, page.listView);
        compare(field(page, "statusSection").parent, page.secondListView);
        compare(field(page, "consigneeSection").parent, page.secondListView);
        compare(field(page, "billingSection").parent, page.listView);
        // The stops, named by type and place, and their route.
        tryVerify(() => page.stopsList.count === 2, 10000);
        compare(page.editModel.tenderStopModel.data(page.editModel.tenderStopModel.index(0, 0), 257), "Pickup: Omaha Cold Storage");
        window.width = 900;
        tryVerify(() => page.formArea.width <= 800, 5000);
        compare(field(page, "statusSection").parent, page.listView);
        // One column: the sections in their order, the offer first.
        tryVerify(() => field(page, "offerSection").y < field(page, "statusSection").y && field(page, "statusSection").y < field(page, "shipperSection").y);
    }
    function test_powerOnlyShowsTheTrailer() {
        const window = open(idOf("loadNumber", "EDI-88102"));
        const page = window.page.item;
        verify(page.editModel.powerOnly);
        compare(field(page, "trailerNumberField").text, "PGC-5310");
        compare(field(page, "trailerLengthField").text, "53");
        verify(field(page, "trailerWidthField").visible);
    }
    function test_rejectAsksItsReason() {
        const id = ownTender();
        const window = open(id);
        const frame = window.page;
        const page = frame.item;
        Settle.click(testCase, findChild(frame, "rejectButton"), "Reject");
        const dialog = page.rejectTenderDialog;
        tryVerify(() => dialog.opened, Settle.limitMs, "the reject dialog");
        compare(dialog.list.count, 1);
        part(dialog, "reasonField0").itemId = "A13";
        Settle.click(testCase, part(dialog, "okButton"), "Ok");
        tryVerify(() => !dialog.visible, Settle.limitMs, "the reject dialog closed");
        tryCompare(page.editModel, "status", "Rejected", Settle.limitMs);
        verify(TendersFixture.record("edi-tenders", id).rejected);
        const body = TestServer.requestLog("edi-tenders/" + id + "/reject")[0].body;
        compare(body.reason, "A13");
        compare(body.description, "Other");
    }
    function test_statusWords(data) {
        const window = open(data.own ? ownTender(data.own) : idOf("loadNumber", data.loadNumber));
        const frame = window.page;
        compare(frame.item.editModel.status, data.status);
        compare(frame.canAcceptReject, data.answerable);
    }
    function test_statusWords_data() {
        return [{
                "tag": "accepted",
                "loadNumber": "LSS-5544",
                "status": "Accepted",
                "answerable": false
            }, {
                "tag": "rejected",
                "loadNumber": "EDI-88104",
                "status": "Rejected",
                "answerable": false
            }, {
                "tag": "expired",
                "loadNumber": "EDI-88105",
                "status": "Expired",
                "answerable": false
            }, {
                "tag": "available",
                "loadNumber": "EDI-88101",
                "status": "Available",
                "answerable": true
            }, {
                "tag": "accepted, updated by the partner since (NW-1007)",
                "loadNumber": "EDI-77007",
                "status": "Accepted",
                "answerable": false
            }, {
                "tag": "updated",
                "own": {
                    "status": 4
                },
                "status": "Updated",
                "answerable": true
            }];
    }

    height: 800
    visible: true
    when: windowShown
    width: 1200
}
