import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.testing
import qml
import ferrow.utils
import "../common/Settle.js" as Settle

// The load boards window against the local service, opened as the main
// menu opens it: the search form's enabling, the rows of the demo boards'
// loads (named by load number), the load dialog, and bookings that end in
// the new order's window, with the suggested-locations dialog where the
// match is not certain or a DAT load needs its customer.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    function chooseSuggestion(field, text, words) {
        field.forceActiveFocus();
        for (const character of text)
            keyClick(character);
        const popup = findChild(field, "suggestionPopup");
        tryVerify(() => popup.opened, 10000, "suggestions of " + text);
        const list = popup.list;
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row);
            if (item && item.text.indexOf(words) !== -1) {
                mouseClick(item);
                return;
            }
        }
        fail("No suggestion holds " + words);
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
        page = null;
        TestServer.clearFaults();
    }
    function openPage() {
        WindowFactory.openPage("loadboards/LoadBoardsPage");
        window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        verify(window);
        page = window.page;
        tryVerify(() => page.controller.companyId !== 0, 10000, "first company");
        tryVerify(() => page.controller.providersModel.displayText !== "", 10000, "accounts");
        return page;
    }
    // The ticked load boards, wider than their box, show whole in its tool
    // tip while the pointer is over it.
    function test_theBoardsBoxShowsAllItsBoardsOnHover() {
        openPage();
        WindowFactory.showWindow(window);
        const box = findChild(page, "providers");
        verify(box);
        tryVerify(() => page.controller.providersModel.displayText.indexOf(",") !== -1, 10000, "more than one board");
        compare(box.toolTipText, "");
        // The offscreen platform has no hover effects; a desktop's has.
        box.hoverEnabled = true;
        waitForRendering(box);
        mouseMove(page, 1, 1);
        mouseMove(box, box.width / 2, box.height / 2);
        tryVerify(() => box.hovered, 5000, "the pointer over the box");
        compare(box.toolTipText, page.controller.providersModel.displayText);
        mouseMove(page, 1, 1);
        tryVerify(() => box.toolTipText === "", 5000);
    }
    // The body cells a results row shows now, by column.
    function cellsOfRow(row) {
        const cells = {};
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.visible && child.row === row && child.column !== undefined && child.shownText !== undefined)
                    cells[child.column] = child;
                walk(child);
            }
        };
        walk(page.loadBoardsTable.contentTable.contentItem);
        return cells;
    }
    // What the load dialog's map page holds of route 2: its request's
    // places and the lines drawn for it.
    function drawnRoute() {
        let result;
        let done = false;
        page.dialog.webMap.view.runJavaScript("(function () { const s = directionsDisplayMap[2]; return s ? JSON.stringify({ routes: Object.keys(directionsDisplayMap), " + "origin: s.request.origin.location, destination: s.request.destination.location, " + "waypoints: (s.request.waypoints || []).length, lines: s.polylines.length }) : ''; })()", value => {
                result = value;
                done = true;
            });
        tryVerify(() => done, 10000);
        return result ? JSON.parse(result) : null;
    }
    function companyId(name) {
        const companies = page.controller.companyModel;
        for (let row = 0; row < companies.rowCount(); ++row) {
            if (companies.data(companies.index(row, 0), 257) === name)
                return Number(companies.data(companies.index(row, 0), 258));
        }
        fail("no company " + name);
    }
    // Opens the window with Northwind Freight Lines' loads around Chicago on screen.
    function openResults() {
        openPage();
        page.controller.companyId = companyId("Northwind Freight Lines");
        tryVerify(() => page.controller.providersModel.displayText.indexOf("CHR Portal") !== -1, 10000);
        chooseSuggestion(page.originZip, "60607", "Chicago");
        tryVerify(() => page.bSearch.enabled, 5000, "Search enabled");
        mouseClick(page.bSearch);
        tryVerify(() => !page.controller.processing && page.controller.loadBoardsModel.rowCount() > 0, 15000);
        return page;
    }
    function listed(source, number) {
        const table = page.controller.loadBoardsModel;
        for (let row = 0; row < table.rowCount(); ++row) {
            if (String(table.cellData(row, "loadKey")) === source + "|" + number)
                return true;
        }
        return false;
    }
    function rowOf(source, number) {
        const table = page.controller.loadBoardsModel;
        for (let row = 0; row < table.rowCount(); ++row) {
            if (String(table.cellData(row, "loadKey")) === source + "|" + number)
                return row;
        }
        const keys = [];
        for (let row = 0; row < table.rowCount(); ++row)
            keys.push(String(table.cellData(row, "loadKey")));
        fail(source + " " + number + " is not listed: " + keys.join(", "));
    }
    function statusOf(row) {
        const buttons = page.controller.buttonsModel;
        return Number(buttons.data(buttons.index(row, 0), Qt.DisplayRole));
    }
    function newestWindowTitle() {
        const last = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        return last && last.page ? String(last.page.title) : "";
    }

    function test_aBookingFromTheDialogEndsInItsOrder() {
        openResults();
        const row = rowOf("CHRobinson", "CHR-7781");
        page.buttonsTable.view(row);
        const dialog = page.dialog;
        tryVerify(() => dialog.opened, 5000);
        compare(findChild(dialog.contentItem, "loadNumber").text, "CHR-7781");
        verify(dialog.bookButton.enabled);
        compare(dialog.bookButton.text, "Book");
        const windows = WindowFactory.windowsList.length;
        mouseClick(dialog.bookButton);
        tryVerify(() => !dialog.visible, 5000);
        // While it books, only a Cancel of a DAT booking could be pressed.
        verify(page.controller.bookProcessing);
        verify(!page.bSearch.enabled);
        verify(!page.buttonsTable.delegateEnabled);
        tryVerify(() => WindowFactory.windowsList.length > windows, 20000, "the order window");
        tryVerify(() => newestWindowTitle().indexOf("Order - ") === 0, 10000);
        tryVerify(() => !page.controller.bookProcessing, 10000);
        compare(statusOf(rowOf("CHRobinson", "CHR-7781")), BookStatus.Booked);
        verify(page.bSearch.enabled);
    }
    // A board that refuses a load says so in the window, and no order is made.
    function test_aRefusedBookingSaysWhy() {
        openResults();
        const row = rowOf("CHRobinson", "CHR-7782");
        page.buttonsTable.view(row);
        const dialog = page.dialog;
        tryVerify(() => dialog.opened, 5000);
        compare(findChild(dialog.contentItem, "loadNumber").text, "CHR-7782");
        const windows = WindowFactory.windowsList.length;
        mouseClick(dialog.bookButton);
        tryVerify(() => !page.controller.bookProcessing, 20000, "the booking ends");
        compare(statusOf(rowOf("CHRobinson", "CHR-7782")), BookStatus.Failed);
        tryCompare(page.notifier, "text", "The load board refused to book load CHR-7782; search again for another load.", 5000);
        compare(WindowFactory.windowsList.length, windows);
        const orders = LoadBoardsFixture.list("orders", ["id", "loadNumber"]);
        verify(!orders.some(entry => entry.loadNumber === "CHR-7782"), "no order of the refused load");
        verify(page.bSearch.enabled);
    }
    function test_aDatLoadAsksForItsCustomer() {
        openResults();
        const customers = LoadBoardsFixture.list("customers", ["id", "name"]);
        const obrien = customers.find(entry => entry.name === "O'Brien Hauling");
        verify(obrien);
        page.buttonsTable.book(rowOf("DAT", "LB-5001"));
        const dialog = page.suggestionDialog;
        tryVerify(() => dialog.opened, 20000, "the suggestions dialog");
        verify(dialog.customerFieldVisible);
        compare(dialog.customerId, 0);
        compare(dialog.eCustomer.text, "Midwest Shippers Inc");
        // Both places are saved: the locations are chosen, the customer is not.
        verify(dialog.okButton.enabled);
        mouseClick(dialog.okButton);
        verify(dialog.opened);
        verify(dialog.eCustomer.highlightMandatory);
        const windows = WindowFactory.windowsList.length;
        dialog.eCustomer.itemId = String(obrien.id);
        compare(dialog.customerId, Number(obrien.id));
        mouseClick(dialog.okButton);
        tryVerify(() => !dialog.visible, 5000);
        tryVerify(() => WindowFactory.windowsList.length > windows, 20000, "the order window");
        const orders = LoadBoardsFixture.list("orders", ["id", "loadNumber", "customerId"]);
        const order = orders.find(entry => entry.loadNumber === "LB-5001");
        verify(order);
        compare(Number(order.customerId), Number(obrien.id));
    }
    function test_okWaitsForEveryStopsChoice() {
        openResults();
        page.buttonsTable.book(rowOf("UberFreight", "UF-3301"));
        const dialog = page.suggestionDialog;
        tryVerify(() => dialog.opened, 20000, "the suggestions dialog");
        const model = page.controller.suggestLocationsModel;
        verify(model.rowCount() === 4);
        // The Elk Grove pickup has no saved place like it: it is created as entered.
        let elkGrove = -1;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.data(model.index(row, 0), 258)).indexOf("Elk Grove") !== -1)
                elkGrove = row;
        }
        verify(elkGrove >= 0);
        model.setData(model.index(elkGrove, 0), true, 263);
        tryVerify(() => model.locationsSelected && dialog.okButton.enabled);
        mouseClick(dialog.okButton);
        tryVerify(() => !page.controller.bookProcessing, 20000);
        tryVerify(() => newestWindowTitle().indexOf("Order - ") === 0, 10000);
    }
    // A ZIP typed in full and left without a click is kept when one of the
    // suggestions carries it; a text no suggestion takes is emptied, and
    // the page says why.
    function test_aTypedZipIsKeptOrRefusedAloud() {
        openPage();
        const field = page.originZip;
        field.forceActiveFocus();
        for (const character of "60607")
            keyClick(character);
        const popup = findChild(field, "suggestionPopup");
        tryVerify(() => popup.opened, 10000, "suggestions of 60607");
        page.destinationZip.forceActiveFocus();
        compare(page.controller.originZip, "60607");
        compare(field.text, page.controller.origin, "the place the ZIP names, as a pick shows it");
        verify(field.text !== "");
        verify(field.validInput);
        verify(!page.notifier.visible);

        page.destinationZip.forceActiveFocus();
        for (const character of "Qzx")
            keyClick(character);
        field.forceActiveFocus();
        compare(page.destinationZip.text, "");
        compare(page.controller.destinationZip, "");
        tryVerify(() => page.notifier.visible, 5000);
        // The field writes capitals.
        verify(page.notifier.text.indexOf("\"QZX\"") === 0, page.notifier.text);
    }
    function test_searchEnablingAndTheForm() {
        openPage();
        verify(!page.bSearch.enabled);
        verify(!page.originRadius.enabled);
        verify(!page.destinationRadius.enabled);
        chooseSuggestion(page.originZip, "60607", "Chicago");
        tryVerify(() => page.bSearch.enabled);
        verify(page.originRadius.enabled);
        compare(page.controller.originZip, "60607");
        // A typed destination without a choice holds the search back.
        page.destinationZip.forceActiveFocus();
        keyClick("D");
        keyClick("a");
        verify(!page.bSearch.enabled);
        page.destinationZip.text = "";
        verify(page.bSearch.enabled);
        // The radius takes whole numbers up to 9999 only.
        page.originRadius.text = "250";
        compare(page.controller.originRadius, 250);
        page.originRadius.text = "12345";
        compare(page.controller.originRadius, 250);
        // No suggestions are asked for while a search runs.
        const asked = TestServer.requestCount("locations/search");
        page.controller.processing = true;
        page.destinationZip.updateSuggestion("Dallas");
        page.controller.processing = false;
        Settle.idle(testCase, "the suggestions held back");
        compare(TestServer.requestCount("locations/search"), asked);
        // Without a load board checked there is nothing to search.
        page.controller.providersModel.uncheckAll();
        verify(!page.bSearch.enabled);
    }
    function test_theLoadDialogShowsWhatTheLoadHas() {
        openResults();
        page.buttonsTable.view(rowOf("TruckStop", "TS-4411"));
        const dialog = page.dialog;
        tryVerify(() => dialog.opened, 5000);
        compare(findChild(dialog.contentItem, "loadNumber").text, "TS-4411");
        verify(!findChild(dialog.contentItem, "minTemperature").visible);
        verify(!findChild(dialog.contentItem, "loadNotes").visible);
        // The account's bill-to is the load's customer.
        verify(findChild(dialog.contentItem, "customerField").visible);
        verify(!findChild(dialog.contentItem, "customerName").visible);
        // Offered for view only.
        verify(!dialog.bookButton.enabled);
        dialog.close();
        tryVerify(() => !dialog.visible);
        // The reefer, searched for as one.
        page.controller.equipmentType = "R";
        compare(page.eEquipmentType.itemId, "R");
        mouseClick(page.bSearch);
        tryVerify(() => !page.controller.processing && listed("DAT", "LB-5002") && !listed("CHRobinson", "CHR-7782"), 15000);
        page.buttonsTable.view(rowOf("DAT", "LB-5002"));
        tryVerify(() => dialog.opened, 5000);
        verify(findChild(dialog.contentItem, "minTemperature").visible);
        compare(findChild(dialog.contentItem, "minTemperature").text, "34");
        compare(findChild(dialog.contentItem, "equipmentType").text, "Reefer");
        // A DAT load names no customer of the company: the board's name shows.
        verify(findChild(dialog.contentItem, "customerName").visible);
        compare(findChild(dialog.contentItem, "customerName").text, "Freshline Produce");
        verify(dialog.bookButton.enabled);
    }
    // The load's stops are asked for as route 2 once the dialog has slid in,
    // and the line is drawn; the next load replaces it.
    function test_theLoadDialogDrawsTheLoadsRoute() {
        openResults();
        const dialog = page.dialog;
        page.buttonsTable.view(rowOf("DAT", "LB-5001"));
        tryVerify(() => dialog.opened, 5000);
        let route = null;
        tryVerify(() => {
                route = drawnRoute();
                return route !== null && route.lines > 0;
            }, 30000, "the route of LB-5001 is drawn");
        compare(route.routes, ["2"]);
        compare(route.origin, "41.852500,-87.646600", "the Chicago pickup");
        compare(route.destination, "29.756900,-95.362500", "the Houston delivery");
        compare(route.waypoints, 0);
        compare(route.lines, 1);
        verify(dialog.webMap.totalDistance > 900, String(dialog.webMap.totalDistance));
        dialog.close();
        tryVerify(() => !dialog.visible, 5000);

        // Two pickups and two deliveries: three legs, and nothing left of the first load.
        page.buttonsTable.view(rowOf("UberFreight", "UF-3301"));
        tryVerify(() => dialog.opened, 5000);
        tryVerify(() => {
                route = drawnRoute();
                return route !== null && route.waypoints === 2 && route.lines === 3;
            }, 30000, "the route of UF-3301 is drawn: " + JSON.stringify(route));
        compare(route.routes, ["2"]);
        verify(route.origin !== "29.756900,-95.362500");
    }
    // The results end at the buttons table's left edge, and scrolled to the
    // end they show all of their last column there: in a window narrower
    // than the columns (the table's own estimate of its width fell short of
    // "Notes") and in one wider (the last column filled the whole control,
    // its end under the buttons).
    function test_theResultsScrollToTheEndOfTheirLastColumn_data() {
        return [{
                "tag": "narrower",
                "width": 1280
            }, {
                "tag": "wider",
                "width": 2600
            }];
    }
    function test_theResultsScrollToTheEndOfTheirLastColumn(data) {
        openResults();
        window.width = data.width;
        const body = page.loadBoardsTable.contentTable;
        const buttons = page.buttonsTable;
        tryCompare(body, "width", data.width - 10 - buttons.width);
        compare(body.mapToItem(page, body.width, 0).x, buttons.mapToItem(page, 0, 0).x);
        const row = rowOf("CHRobinson", "CHR-7781");
        const columns = page.loadBoardsTable.headerModel.columnCount();
        const type = page.loadBoardsTable.columnIndex("equipmentType");
        tryVerify(() => cellsOfRow(row)[type] !== undefined, 5000);
        compare(cellsOfRow(row)[type].shownText, "Van");
        // Where the scroll bar at its end takes the view.
        tryVerify(() => {
                body.contentX = Math.max(0, body.contentWidth - body.width);
                const last = cellsOfRow(row)[columns - 1];
                return last !== undefined && Math.round(last.mapToItem(body, last.width, 0).x) === Math.round(body.width);
            }, 5000, "the last column ends at the view's right edge");
        compare(cellsOfRow(row)[columns - 1].shownText, "Appointment required at delivery.");
        if (data.tag === "wider")
            compare(body.contentWidth, body.width, "nothing to scroll");
        body.contentX = 0;
    }
    function test_twoProvidersFailingBesideTheDatLoads() {
        openPage();
        // The first company, chosen when the companies arrive.
        compare(page.controller.companyId, companyId("Northwind Brokerage"));
        tryVerify(() => page.controller.providersModel.displayText.indexOf("Coyote") !== -1, 10000);
        chooseSuggestion(page.originZip, "75201", "Dallas");
        tryVerify(() => page.bSearch.enabled);
        mouseClick(page.bSearch);
        tryVerify(() => !page.controller.processing && page.controller.loadBoardsModel.rowCount() > 0, 15000);
        rowOf("DAT", "LB-6001");
        tryVerify(() => page.notifier.visible, 5000);
        const text = String(page.notifier.text ?? "");
        verify(text.indexOf("Provider: Coyote.") !== -1, text);
        verify(text.indexOf("Provider: UberFreight.") !== -1, text);
    }
    // Both load-board rights without the right to add orders: a load can be
    // looked at, never booked.
    function test_zNoBookingWithoutTheRightToAddOrders() {
        // Rights 250 and 251 (byte 31, bits 0x20 and 0x10); not 30. Given
        // before the window opens, as at a sign-in.
        let hex = "";
        for (let i = 0; i < 31; ++i)
            hex += "00";
        LoadBoardsRights.grant(hex + "30");
        try {
            openResults();
            verify(Rights.hasRight(Rights.LoadBoardsBook) && !Rights.hasRight(Rights.OrderAdd));
            const row = rowOf("DAT", "LB-5005");
            compare(statusOf(row), BookStatus.Bookable);
            page.buttonsTable.view(row);
            tryVerify(() => page.dialog.opened, 5000);
            verify(!page.dialog.bookButton.enabled);
            page.dialog.close();
            const cellButton = findChild(page.buttonsTable, "bookButton");
            verify(cellButton);
            verify(!cellButton.enabled);
        } finally {
            LoadBoardsRights.restore();
        }
        verify(Rights.hasRight(Rights.OrderAdd));
    }

    name: "LoadBoardsPage"
    visible: true
    when: windowShown
}
