import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/AssetsAlert.js" as AssetsAlert
import "../common/Picker.js" as Picker
import "../common/Settle.js" as Settle

// The order page in its record window over the local service: a new order
// from its defaults to its first save, the mandatory fields by status and
// setting, the read-only cases, the checks that warn, the Blind Shipments
// lock and the tab bar with its counters and lazily made tables.
TestCase {
    id: testCase

    // The map provider of the company, as the tests found it.
    property var mapProvider: undefined
    property bool signedInAsAdmin: true
    // Records every stored order of the tests names.
    property var shared: ({})
    property var window: null

    // Opens the order `id` ("" for a new one) in its record window; the page.
    function open(id) {
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs);
        return window.page.item;
    }
    function initTestCase() {
        mapProvider = Config.getValue(Config.MapProvider);
        shared.company = OrderPageFixture.addRecord("companies", {
                "name": "Page Invoicing"
            });
        Config.setValue(Config.CompanyID, shared.company, 0, true);
        shared.customer = customer();
        shared.shipper = location("Page Shipper");
        shared.consignee = location("Page Consignee");
    }
    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        Config.setValue(Config.CompanyID, shared.company, 0, true);
        Config.setValue(Config.OrderTargetCostPercent, 0, 0, true);
        Config.setValue(Config.MapProvider, mapProvider, 0, true);
        if (!signedInAsAdmin) {
            OrderPageFixture.signIn("admin@northwind.example.com");
            signedInAsAdmin = true;
        }
    }
    function signInAs(email) {
        verify(OrderPageFixture.signIn(email));
        signedInAsAdmin = false;
    }
    // The id of the signed-in company's staff user of that name.
    function staffUser(name) {
        const row = OrderPageFixture.list("users", ["id", "name"]).find(user => user.name === name);
        verify(row !== undefined, name);
        return String(row.id);
    }
    function customer(fields) {
        return OrderPageFixture.addRecord("customers", Object.assign({
                    "name": "Page Customer " + Math.random().toString(36).slice(2, 7)
                }, fields || {}));
    }
    function location(name, fields) {
        return OrderPageFixture.addRecord("locations", Object.assign({
                    "name": name,
                    "address": "1 Main St",
                    "city": "Chicago",
                    "state": "IL",
                    "zip": "60606",
                    "country": "USA"
                }, fields || {}));
    }
    // The logged requests whose path (below the service's base) matches the pattern.
    function requests(pattern, method) {
        const expression = new RegExp(pattern);
        return TestServer.requestLog().filter(entry => (!method || entry.method === method) && expression.test(String(entry.path).replace(/^\/api\/app\//, "")));
    }
    // The tabs of the page as an array.
    function tabsOf(page) {
        const list = page.tabPanelModel.data;
        const tabs = [];
        for (let i = 0; i < list.length; ++i)
            tabs.push(list[i]);
        return tabs;
    }
    function type(field, text) {
        const input = field.textField !== undefined ? field.textField : field;
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Backspace);
        for (const character of text)
            keyClick(character);
    }
    function leave(field) {
        keyClick(Qt.Key_Tab);
        verify(!field.activeFocus);
    }
    function storedOrder(fields) {
        return OrderPageFixture.addOrder(Object.assign({
                    "customerId": shared.customer,
                    "invoicingCompanyId": shared.company,
                    "pickupId": shared.shipper,
                    "deliveryId": shared.consignee,
                    "status": "Unassigned",
                    "type": "General",
                    "rate": 900,
                    "billingMethod": "Collect",
                    "billingType": "Factoring"
                }, fields || {}));
    }

    function test_aNewOrderEndToEnd() {
        signInAs("coordinator@northwind.example.com");
        Config.setValue(Config.OrderTargetCostPercent, 20, 0, true);
        const rated = customer({
                "creditRating": "CustomerRating1",
                "comments": "Calls ahead",
                "billingMethod": "Prepaid",
                "billingType": "Direct"
            });
        const consignee = location("Page Consignee");
        const page = open("");
        const model = page.editModel;
        const me = staffUser("Cora Coordinator");
        compare(model.createdBy, me);
        compare(model.dispatcher, me);
        verify(model.invoicingCompanyId !== "");
        compare(model.invoicingCompanyId, String(Config.getValue(Config.CompanyID)));
        compare(model.billingMethod, 2);
        compare(model.billingType, 1);
        verify(!window.page.modified);

        // The shipper by a bare zip code, the consignee chosen.
        const shipper = page.general.shipperBox.locationField;
        type(shipper, "85004");
        leave(shipper);
        tryVerify(() => page.general.isSet(model.pickupId), Settle.limitMs);
        tryVerify(() => model.pickupAddress !== "", Settle.limitMs);
        model.deliveryId = consignee;
        tryVerify(() => model.deliveryAddress !== "", Settle.limitMs);

        // A From without a To gets the To of that day at 23:59.
        model.pickupFrom = new Date(2026, 5, 3, 8, 30);
        tryVerify(() => page.general.isDateSet(model.pickupTo));
        compare([model.pickupTo.getDate(), model.pickupTo.getHours(), model.pickupTo.getMinutes()], [3, 23, 59]);

        // The bill-to customer brings its rating, comments, method and type.
        model.billToCustomerId = rated;
        tryCompare(model, "customerRating", "CustomerRating1", Settle.limitMs);
        compare(model.customerComments, "Calls ahead");
        tryCompare(model, "billingMethod", 1, Settle.limitMs);
        compare(model.billingType, 2);
        tryVerify(() => page.d.billingInfoLoaded, Settle.limitMs);
        verify(page.general.groupsBox.billToField.text !== "");

        // Rate 500 at 20 % leaves 400 for the driver.
        const rate = page.general.financialsBox.rateField;
        type(rate, "500");
        leave(rate);
        compare(model.rate, 500);
        compare(model.targetCost, 400);

        // Rate 0: the save asks, and No sends nothing.
        model.loadNumber = "NEW-" + Date.now();
        model.rate = 0;
        TestServer.clearRequestLog();
        window.page.save();
        const dialogs = page.dialogs;
        tryVerify(() => dialogs.saveWithoutRateDialog.item !== null && dialogs.saveWithoutRateDialog.item.opened);
        dialogs.saveWithoutRateDialog.item.reject();
        Settle.idle(testCase, "the save turned down");
        compare(requests("^orders$", "POST").length, 0);
        verify(window.page.editModel.isNew);

        model.rate = 500;
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "saved"
            });
        window.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true);
        compare(requests("^orders$", "POST").length, 1);
        verify(!model.isNew);
        compare(window.page.title, "Order - " + model.itemId);
    }

    // Types the text and clicks the suggestion that holds the words, once
    // the list shows the answer to the whole text and has drawn it: a slow
    // machine also gets answers to what was typed so far, and the list
    // closes for each newer search.
    function chooseSuggestion(field, text, words) {
        field.forceActiveFocus();
        for (const character of text)
            keyClick(character);
        const popup = findChild(field, "suggestionPopup");
        const searchWaits = findChild(field, "suggestionTimer");
        const row = () => {
            const list = popup.list;
            for (let index = 0; index < list.count; ++index) {
                const item = list.itemAtIndex(index);
                if (item && item.text.indexOf(words) !== -1)
                    return item;
            }
            return null;
        };
        tryVerify(() => !searchWaits.running && popup.opened && row() !== null, Settle.limitMs, "No suggestion holds " + words);
        waitForRendering(popup.contentItem);
        mouseClick(row());
    }
    // Each column of the General tab holds its boxes one under the other,
    // every box as tall as what it shows.
    function verifyGeneralLaidOut(page, when) {
        const general = page.general;
        const columns = [[general.loadBox, general.macropointBox], [general.groupsBox, general.driverBox, general.carrierBox], [general.financialsBox]];
        for (const column of columns) {
            let bottom = -1;
            let above = "";
            for (const box of column) {
                if (!box.visible)
                    continue;
                const content = box.contentItem.children[0];
                verify(content.implicitHeight <= box.availableHeight + 0.5, when + ": " + box.title + " shows " + content.implicitHeight + " in " + box.availableHeight);
                verify(box.height >= box.implicitHeight - 0.5, when + ": " + box.title + " is " + box.height + " high of " + box.implicitHeight);
                verify(box.y >= bottom - 0.5, when + ": " + box.title + " at " + box.y + " reaches over " + above + " ending at " + bottom);
                bottom = box.y + box.height;
                above = box.title;
            }
        }
    }
    // Orders whose forms differ (tracked by Macropoint; an invoice number
    // and a dispatched driver) as they open, after Refresh and opened again.
    // Demo orders show their pickup's and delivery's time zones, as their
    // places keep them: NW-1001 Chicago to St. Louis, NW-1003 Green Bay to
    // Indianapolis.
    function test_theStopsShowTheirTimeZones_data() {
        return [
            {
                "tag": "NW-1001",
                "pickup": "CT",
                "delivery": "CT"
            },
            {
                "tag": "NW-1003",
                "pickup": "CT",
                "delivery": "ET"
            }
        ];
    }
    function test_theStopsShowTheirTimeZones(data) {
        const orders = OrderPageFixture.list("orders", ["id", "orderNumber"]);
        const id = String(orders.find(row => row.orderNumber === data.tag).id);
        const page = open(id);
        AssetsAlert.answer(testCase, OrderPageFixture, page, id);
        const pickup = findChild(window, "pickupTimeZoneField");
        const delivery = findChild(window, "deliveryTimeZoneField");
        verify(pickup && delivery, "the zone fields");
        tryCompare(pickup, "text", data.pickup, Settle.limitMs);
        tryCompare(delivery, "text", data.delivery, Settle.limitMs);
    }
    function test_theGeneralTabKeepsItsBoxesApart_data() {
        return [
            {
                "tag": "NW-1001 assigned"
            },
            {
                "tag": "NW-1005 invoiced"
            }
        ];
    }
    function test_theGeneralTabKeepsItsBoxesApart(data) {
        const number = data.tag.split(" ")[0];
        const orders = OrderPageFixture.list("orders", ["id", "orderNumber"]);
        const id = String(orders.find(row => row.orderNumber === number).id);
        let page = open(id);
        AssetsAlert.answer(testCase, OrderPageFixture, page, id);
        waitForRendering(window.contentItem);
        verifyGeneralLaidOut(page, number + " opened");
        Settle.click(testCase, findChild(window, "refreshButton"), "Refresh");
        tryVerify(() => window.page.item !== null && window.page.item.general !== undefined && !window.page.editModel.loading, Settle.limitMs);
        page = window.page.item;
        waitForRendering(window.contentItem);
        verifyGeneralLaidOut(page, number + " refreshed");
        // Closed as the user closes it, then opened from the list again.
        window.page.d.modified = false;
        const closed = window;
        closed.close();
        tryVerify(() => !closed.visible, Settle.limitMs);
        page = open(id);
        waitForRendering(window.contentItem);
        verifyGeneralLaidOut(page, number + " opened again");
    }
    // An order connected to a truck elsewhere while its window is open
    // shows its Macropoint box after Refresh, below the load's details.
    function test_theGeneralTabMakesRoomForWhatARefreshShows() {
        const truck = OrderPageFixture.addRecord("trucks", {
                "unitNumber": "OP-LAYOUT"
            });
        const id = OrderPageFixture.addOrder({
                "status": "Unassigned",
                "type": "General",
                "pickupId": Number(shared.shipper),
                "deliveryLocationId": Number(shared.consignee),
                "customerId": Number(shared.customer),
                "temperatureMin": "34",
                "temperatureMax": "38",
                "temperatureRange": "ContinuousT"
            });
        let page = open(id);
        waitForRendering(window.contentItem);
        verify(!page.general.macropointBox.visible);
        verifyGeneralLaidOut(page, "unassigned");
        OrderPageFixture.post("orders/" + id + "/connect", {
                "truckId": Number(truck),
                "dispatched": false
            });
        compare(OrderPageFixture.record("orders", id).status, "Assigned");
        Settle.click(testCase, findChild(window, "refreshButton"), "Refresh");
        tryVerify(() => !window.page.editModel.loading && window.page.editModel.status === 1, Settle.limitMs, "Assigned after Refresh");
        page = window.page.item;
        tryVerify(() => page.general.macropointBox.visible, Settle.limitMs, "the Macropoint box");
        waitForRendering(window.contentItem);
        verifyGeneralLaidOut(page, "assigned and refreshed");
    }
    // NW-1002's Tender ID opens its tender; NW-1007's updated tender is
    // rejected again ("Resend 990") through the reason dialog.
    function test_theOrdersTender() {
        const orders = OrderPageFixture.list("orders", ["id", "orderNumber"]);
        const nw1002 = orders.find(row => row.orderNumber === "NW-1002");
        const page = open(String(nw1002.id));
        const tenderField = findChild(page, "tenderIdField");
        verify(tenderField && tenderField.visible);
        // The list drops closed windows as it grows: the newest one tells.
        const last = () => WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        const before = last();
        waitForRendering(window.contentItem);
        mouseDoubleClickSequence(tenderField);
        tryVerify(() => last() && last() !== before, Settle.limitMs);
        const tenderWindow = last();
        compare(tenderWindow.page.name, "tenders");
        compare(String(tenderWindow.page.editModel.itemId), String(page.editModel.tenderId));
        tenderWindow.destroy();
        window.destroy();
        window = null;

        const nw1007 = orders.find(row => row.orderNumber === "NW-1007");
        const updated = open(String(nw1007.id));
        const item = findChild(updated, "rejectTenderItem");
        verify(item);
        item.triggered();
        tryVerify(() => {
            const dialog = updated.actionBar.dialogs.rejectTenderDialog.item;
            return dialog && dialog.opened;
        }, Settle.limitMs);
        const dialog = updated.actionBar.dialogs.rejectTenderDialog.item;
        compare(dialog.list.count, 1);
        compare(findChild(dialog.contentItem, "headerLabel").text, "Please choose rejection reason");
        dialog.submit();
        verify(dialog.opened, "no reason: the dialog stays");
        dialog.reject();
        tryVerify(() => !dialog.visible);
        compare(updated.editModel.rejectTenderModel.rowCount(), 0);
    }
    // A place of the map without a name becomes the consignee only once
    // the dialog has it whole; Cancel makes nothing.
    function test_aNamelessPlaceAsConsignee(data) {
        signInAs("dispatch@bluecanyon.example.com");
        Config.setValue(Config.MapProvider, "trimble", 0, true);
        const page = open("");
        const model = page.editModel;
        compare(model.dispatcher, staffUser("Blake Canyon"));
        const field = page.general.consigneeBox.locationField;
        const posts = () => requests("^locations$", "POST").length;
        verify(model.isNew);
        TestServer.clearRequestLog();
        chooseSuggestion(field, "WINSLOW", "Winslow");
        const dialog = field.nameDialog;
        tryCompare(dialog, "opened", true, Settle.limitMs);
        compare(dialog.name, "");
        compare(dialog.inputComplete, false);
        compare(dialog.standardButton(T.Dialog.Ok), null);
        if (!data.accept) {
            dialog.reject();
            tryCompare(dialog, "visible", false);
            compare(field.text, "");
            verify(!page.general.isSet(model.deliveryId));
            compare(posts(), 0);
            return;
        }
        dialog.name = "Winslow Dock";
        dialog.address = "2 Depot Rd";
        dialog.country = "USA";
        verify(dialog.inputComplete);
        verify(dialog.standardButton(T.Dialog.Ok) !== null);
        dialog.accept();
        tryVerify(() => page.general.isSet(model.deliveryId), Settle.limitMs);
        compare(posts(), 1);
        tryVerify(() => model.deliveryAddress !== "", Settle.limitMs);
    }
    function test_aNamelessPlaceAsConsignee_data() {
        return [{
                "tag": "cancelled",
                "accept": false
            }, {
                "tag": "named",
                "accept": true
            }];
    }

    // A hidden column of a list shown through its columns dialog, as the user shows it.
    function showColumn(page, title) {
        page.tableView.openColumnsDialog();
        const dialog = page.tableView.columnsDialog;
        tryCompare(dialog, "opened", true, Settle.limitMs);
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
        verify(!box.checked, title + " hidden at first");
        mouseClick(box);
        tryCompare(dialog, "stateChanged", true);
        dialog.close();
        tryCompare(dialog, "visible", false, Settle.limitMs);
    }
    // The column of a list whose field is `name`; -1 when it shows none.
    function columnNamed(model, name) {
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === name)
                return c;
        }
        return -1;
    }
    // NW-1002 -> Coordinator: the list offers its coordinator, and cleared,
    // the dispatchers who sign in (Cora, Nate, Tess), not Grace Kim, an
    // accountant.
    function test_theCoordinatorPickerOffersTheDispatchers() {
        const orders = OrderPageFixture.list("orders", ["id", "orderNumber"]);
        const id = String(orders.find(row => row.orderNumber === "NW-1002").id);
        const page = open(id);
        AssetsAlert.answer(testCase, OrderPageFixture, page, id);
        const field = findChild(page.general, "coordinatorField");
        tryCompare(field, "text", "Cora Coordinator", Settle.limitMs);
        const cora = staffUser("Cora Coordinator");
        compare(Picker.offered(testCase, field, false), [cora]);
        const all = Picker.offered(testCase, field, true);
        for (const name of ["Cora Coordinator", "Nate Newhire", "Tess Factor"])
            verify(all.indexOf(staffUser(name)) !== -1, name + " among " + JSON.stringify(all));
        verify(all.indexOf(staffUser("Grace Kim")) === -1, "Grace Kim is no dispatcher");
    }
    // Blue Canyon's dispatcher signs in with an account whose id is not his
    // staff user record's: his new order names him as its coordinator and
    // the one who entered it, in the order window and in the orders list.
    function test_aDispatchersNewOrderNamesHim() {
        signInAs("dispatch@bluecanyon.example.com");
        Config.setValue(Config.CompanyID, OrderPageFixture.addRecord("companies", {
                "name": "Canyon Invoicing"
            }), 0, true);
        const page = open("");
        const model = page.editModel;
        const coordinator = findChild(page.general, "coordinatorField");
        const enteredBy = findChild(page.general, "enteredByField");
        tryCompare(coordinator, "text", "Blake Canyon", Settle.limitMs);
        tryCompare(enteredBy, "text", "Blake Canyon", Settle.limitMs);
        verify(!window.page.modified);

        model.pickupId = location("Canyon Shipper", { "city": "Phoenix", "state": "AZ", "zip": "85004" });
        model.deliveryId = location("Canyon Consignee", { "city": "Flagstaff", "state": "AZ", "zip": "86001" });
        model.billToCustomerId = customer();
        tryVerify(() => page.d.billingInfoLoaded, Settle.limitMs);
        model.loadNumber = "BC-NEW-" + Date.now();
        const rate = page.general.financialsBox.rateField;
        type(rate, "750");
        leave(rate);
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "saved"
            });
        window.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true);
        const id = String(model.itemId);
        compare(coordinator.text, "Blake Canyon");
        compare(enteredBy.text, "Blake Canyon");
        window.destroy();
        window = null;

        const list = WindowFactory.tableWindow("orders");
        verify(list !== null);
        WindowFactory.showWindow(list);
        const orders = list.page.tableModel;
        tryVerify(() => orders.rowCount() > 0 && !list.page.tableView.pager.loading, Settle.limitMs);
        showColumn(list.page, "Coordinator");
        showColumn(list.page, "Entered By");
        // The list reloads with the columns shown.
        tryVerify(() => requests("^orders/list$", "GET").some(entry => /createdByName/.test(entry.query)), Settle.limitMs);
        tryCompare(list.page.tableView.pager, "loading", false, Settle.limitMs);
        const row = () => {
            for (let r = 0; r < orders.rowCount(); ++r) {
                if (String(orders.rowId(r)) === id)
                    return r;
            }
            return -1;
        };
        verify(row() >= 0, "order " + id + " in the list");
        const cell = name => {
            const column = columnNamed(orders, name);
            verify(column >= 0, name);
            return String(orders.data(orders.index(row(), column)));
        };
        compare(cell("coordinatorName"), "Blake Canyon");
        compare(cell("createdByName"), "Blake Canyon");
        orders.columns().reset();
        list.destroy();
    }

    // A chosen place brings its phone into the field the place unlocks: no
    // change of a locked field on the way.
    function test_aChosenPlaceBringsItsPhone() {
        failOnWarning(/disabled or readOnly object has been changed/);
        const page = open("");
        const model = page.editModel;
        model.pickupId = location("Phone Shipper", {
                "phone": "3125550142"
            });
        model.deliveryId = location("Phone Consignee", {
                "phone": "3125550143"
            });
        tryCompare(model, "pickupPhone", "3125550142", Settle.limitMs);
        tryCompare(model, "deliveryPhone", "3125550143", Settle.limitMs);
        const field = findChild(page.general.shipperBox, "pickupPhoneField");
        verify(field.enabled);
    }
    // The temperature range box shows each of its choices whole.
    function test_temperatureRangeChoicesFit() {
        const page = open("");
        const box = findChild(page, "temperatureRangeField");
        verify(box);
        tryVerify(() => box.count > 1, Settle.limitMs);
        const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", testCase);
        metrics.font = box.font;
        // The box takes its width when the page's layout runs, a frame or two after it opens.
        const roomOf = () => box.contentItem.width - box.contentItem.leftPadding - box.contentItem.rightPadding;
        tryVerify(() => roomOf() > 0, Settle.limitMs);
        const room = roomOf();
        for (let row = 0; row < box.count; ++row) {
            metrics.text = box.textAt(row);
            verify(metrics.advanceWidth <= room, metrics.text + ": " + metrics.advanceWidth + " in " + room);
        }
    }
    function test_aTabOfANewOrderAsksToSaveFirst() {
        const page = open("");
        const model = page.editModel;
        model.pickupId = location("Tab Shipper");
        model.deliveryId = location("Tab Consignee");
        model.billToCustomerId = customer();
        tryVerify(() => page.d.billingInfoLoaded, Settle.limitMs);
        model.loadNumber = "TAB-" + Date.now();
        model.rate = 100;
        window.page.tabPanel.activate(1);
        verify(window.page.tabPanel.currentIndex !== 1);
        const ask = window.page.saveTabDialog;
        tryVerify(() => ask.opened);
        verify(!page.tabs.stops.made);
        ask.accept();
        tryVerify(() => !model.isNew, Settle.limitMs);
        tryCompare(window.page.tabPanel, "currentIndex", 1, Settle.limitMs);
        verify(page.tabs.stops.made);
    }

    // What a save needs by status: a quote needs none of the five.
    function test_mandatoryFields(data) {
        const id = storedOrder({
                "status": data.status,
                "billingMethod": null,
                "billingType": null,
                "invoicingCompanyId": null,
                "customerId": null,
                "loadNumber": ""
            });
        const page = open(id);
        const general = page.general;
        const fields = [findChild(general, "loadNumberField"), findChild(general, "invoicingCompanyField"), findChild(general, "billToField"), findChild(general, "billingMethodField"), findChild(general, "billingTypeField")];
        compare(fields.map(field => field.mandatory), [data.required, data.required, data.required, data.required, data.required]);
    }
    function test_mandatoryFields_data() {
        return [{
                "tag": "Quote",
                "status": "Quote",
                "required": false
            }, {
                "tag": "Unassigned",
                "status": "Unassigned",
                "required": true
            }, {
                "tag": "Assigned",
                "status": "Assigned",
                "required": true
            }, {
                "tag": "Delivered",
                "status": "Delivered",
                "required": true
            }];
    }
    // Sets a role of the settings row titled `text` (a field or a tab); its old value.
    function setRow(settings, text, role, value) {
        for (let row = 0; row < settings.rowCount(); ++row) {
            const index = settings.index(row, 0);
            if (settings.data(index, Qt.UserRole + 1) !== text)
                continue;
            const old = settings.data(index, role);
            settings.setData(index, value, role);
            return old;
        }
        fail("no settings row " + text);
    }
    // Field settings hide rows and make them mandatory.
    function test_fieldSettings(data) {
        const page = open(storedOrder());
        const fields = page.editModel.fieldsModel;
        const field = findChild(page.general, data.field);
        verify(field.visible);
        compare(field.mandatory, false);
        const visibleRole = Qt.UserRole + 2;
        const requiredRole = Qt.UserRole + 4;
        const wasRequired = setRow(fields, data.text, requiredRole, true);
        compare(field.mandatory, true);
        const wasVisible = setRow(fields, data.text, visibleRole, false);
        verify(!field.visible);
        setRow(fields, data.text, visibleRole, wasVisible);
        setRow(fields, data.text, requiredRole, wasRequired);
        verify(field.visible);
    }
    function test_fieldSettings_data() {
        return [{
                "tag": "pickup number",
                "text": "Pickup Number",
                "field": "pickupNumberField"
            }, {
                "tag": "weight",
                "text": "Weight",
                "field": "weightField"
            }, {
                "tag": "tarp",
                "text": "Tarp",
                "field": "tarpField"
            }, {
                "tag": "cargo value",
                "text": "Cargo Value",
                "field": "cargoValueField"
            }, {
                "tag": "dispatch notes",
                "text": "Dispatch Notes",
                "field": "dispatchNotesField"
            }];
    }
    // Text that a field's validator refuses stops the save.
    function test_fieldSettingsAndRefusedText(data) {
        const page = open(storedOrder());
        const model = page.editModel;
        const field = findChild(page.general, data.field);
        verify(field !== null && field.visible);
        field.text = data.text;
        compare(field.acceptableInput, data.accepted);
        if (data.accepted)
            return;
        TestServer.clearRequestLog();
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        verify(field.highlightMandatory);
        Settle.idle(testCase, "the refused save");
        compare(requests("^orders/" + model.itemId + "$", "PUT").length, 0);
    }
    function test_fieldSettingsAndRefusedText_data() {
        return [{
                "tag": "invoice # with a comma",
                "field": "invoiceNumberField",
                "setting": "QBInvoiceRefNumber",
                "text": "INV,1",
                "accepted": false
            }, {
                "tag": "invoice # with a slash",
                "field": "invoiceNumberField",
                "setting": "QBInvoiceRefNumber",
                "text": "INV/1",
                "accepted": false
            }, {
                "tag": "invoice # of its own characters",
                "field": "invoiceNumberField",
                "setting": "QBInvoiceRefNumber",
                "text": "A-1 #(2).&_+$",
                "accepted": true
            }, {
                "tag": "temperature of four digits",
                "field": "temperatureMinField",
                "setting": "Temperature",
                "text": "1000",
                "accepted": false
            }, {
                "tag": "temperature below zero",
                "field": "temperatureMaxField",
                "setting": "Temperature",
                "text": "-40",
                "accepted": true
            }, {
                "tag": "temperature of a lone minus",
                "field": "temperatureMaxField",
                "setting": "Temperature",
                "text": "-",
                "accepted": false
            }];
    }

    function test_readOnlyCases() {
        // An actual pick-up fixes the shipper and its From; To stays open.
        let page = open(storedOrder({
                "status": "InProgress",
                "pickupId": location("Picked Up"),
                "realShipperDateFrom": "2026-03-02T14:00:00Z"
            }));
        verify(!page.general.shipperBox.locationField.enabled);
        verify(findChild(page.general.shipperBox, "pickupFromField").isReadOnly);
        verify(!findChild(page.general.shipperBox, "pickupToField").isReadOnly);
        verify(page.general.consigneeBox.locationField.enabled);
        window.destroy();

        // A tender's places, dates and phones, and the kinds row.
        const tender = OrderPageFixture.addRecord("edi-tenders", {
                "status": 2
            });
        page = open(storedOrder({
                "tenderId": tender
            }));
        verify(page.general.isTender);
        verify(page.general.shipperBox.locationField.isReadOnly);
        verify(findChild(page.general.consigneeBox, "deliveryFromField").isReadOnly);
        verify(findChild(page.general.shipperBox, "pickupPhoneField").isReadOnly);
        verify(!findChild(page.general, "kindsRow").enabled);
        verify(findChild(page.general, "loadNumberField").isReadOnly);
        window.destroy();

        // A void order is read-only throughout.
        page = open(storedOrder({
                "status": "Void"
            }));
        verify(window.page.readOnly);
        verify(findChild(page.general, "loadNumberField").readOnly);
        window.destroy();
        window = null;

        // Gross pay of a stored order needs its right.
        signInAs("dataentry@northwind.example.com");
        page = open(storedOrder());
        verify(page.general.financialsBox.grossPayField.isReadOnly);
        window.destroy();
        page = open("");
        verify(!page.general.financialsBox.grossPayField.isReadOnly);
    }

    function test_duplicateNumbersWarnLarge(data) {
        // Short enough for every number field (an Invoice # takes 25 characters).
        const taken = "DUP-" + data.tag.replace(/ /g, "").slice(0, 3).toUpperCase() + Date.now();
        const fields = {};
        fields[data.key] = taken;
        storedOrder(fields);
        const page = open(storedOrder());
        const field = findChild(page.general, data.field);
        type(field, taken);
        keyClick(Qt.Key_Return);
        const notifier = window.page.messageNotifier;
        tryCompare(notifier, "text", data.warning, Settle.limitMs);
        compare(notifier.font.pixelSize, notifier.largeFontSize);
        // Enter and then leaving check once; the save goes on.
        const asked = requests("^orders/list$", "GET").length;
        leave(field);
        Settle.idle(testCase, "the field left");
        compare(requests("^orders/list$", "GET").length, asked);
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": page.editModel,
                "signalName": "saved"
            });
        window.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true);
    }
    function test_duplicateNumbersWarnLarge_data() {
        return [{
                "tag": "load number",
                "key": "loadNumber",
                "field": "loadNumberField",
                "warning": "Load Number already exists"
            }, {
                "tag": "invoice number",
                "key": "invoiceNumber",
                "field": "invoiceNumberField",
                "warning": "Invoice # already exists"
            }];
    }
    // An order's own Invoice # is no duplicate; another order's is.
    function test_ownInvoiceNumberDoesNotWarn() {
        const stamp = Date.now();
        const own = "OWN-" + stamp;
        const other = "OTHER-" + stamp;
        storedOrder({
                "invoiceNumber": other
            });
        const page = open(storedOrder({
                "invoiceNumber": own
            }));
        const model = page.editModel;
        compare(model.invoiceNumber, own);
        const warnings = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "warning"
            });
        const field = findChild(page.general, "invoiceNumberField");
        type(field, own);
        keyClick(Qt.Key_Return);
        tryVerify(() => requests("^orders/list$", "GET").some(entry => String(entry.params.search).indexOf(own) >= 0 && entry.status === 200), Settle.limitMs);
        // The look-up of another order's number goes after the first one
        // was answered; its warning is the only one.
        type(field, other);
        keyClick(Qt.Key_Return);
        warnings.wait(10000);
        compare(warnings.count, 1);
        compare(warnings.signalArguments[0][0], "Invoice # already exists");
    }

    function test_blindShipmentsLock() {
        const place = location("Lock Shipper");
        const blind = location("Lock Blind Address");
        const page = open(storedOrder({
                "pickupId": place,
                "billingPickupId": blind
            }));
        const model = page.editModel;
        const box = page.general.shipperBox;
        verify(box.lockBox.checked);
        verify(box.lockBox.enabled);
        const toggle = () => {
            box.lockBox.toggle();
            box.lockBox.toggled();
        };
        // No keeps the blind address, and the lock with it.
        toggle();
        tryVerify(() => box.lockDialog.opened);
        box.lockDialog.reject();
        tryVerify(() => !box.lockDialog.visible);
        verify(box.lockBox.checked);
        compare(model.pickupBillingId, blind);
        // Yes clears it.
        toggle();
        tryVerify(() => box.lockDialog.opened);
        box.lockDialog.accept();
        tryVerify(() => !box.lockDialog.visible);
        verify(!box.lockBox.checked);
        verify(!page.general.isSet(model.pickupBillingId));
        // The place's own id as the blind address clears without asking.
        toggle();
        compare(model.pickupBillingId, place);
        toggle();
        verify(!box.lockDialog.visible);
        verify(!page.general.isSet(model.pickupBillingId));
    }

    function test_aStoredOrderOpensUnmodified() {
        const rated = customer({
                "creditRating": "CustomerRating2",
                "billingMethod": "COD",
                "billingType": "Direct"
            });
        const page = open(storedOrder({
                "customerId": rated,
                "pickupId": location("Quiet Shipper"),
                "deliveryId": location("Quiet Consignee")
            }));
        tryCompare(page.editModel, "customerRating", "CustomerRating2", Settle.limitMs);
        Settle.idle(testCase, "the order's look-ups");
        verify(!window.page.modified);
        // The stored method and type stay.
        compare(page.editModel.billingMethod, 2);
        compare(page.editModel.billingType, 1);
    }

    function test_aFailedSaveKeepsTheEdits() {
        const page = open(storedOrder());
        const model = page.editModel;
        model.loadNumber = "KEPT-" + Date.now();
        TestServer.armFault("orders/" + model.itemId, 500, 1, {
                "method": "PUT",
                "body": {
                    "message": "The service is down for maintenance."
                }
            });
        const saved = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "saved"
            });
        window.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], false);
        const notifier = window.page.messageNotifier;
        tryVerify(() => notifier.visible && notifier.text.indexOf("The service is down for maintenance.") >= 0, Settle.limitMs);
        compare(String(notifier.background.color), "#eb5858");
        verify(model.loadNumber.indexOf("KEPT-") === 0);
        window.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[1][0], true);
        compare(OrderPageFixture.record("orders", model.itemId).loadNumber, model.loadNumber);
    }

    // The tabs a stored order shows, and how they open.
    function test_tabBar(data) {
        if (data.email)
            signInAs(data.email);
        const id = storedOrder(data.order);
        const page = open(id);
        const elements = tabsOf(page);
        const row = elements.findIndex(element => element.text === data.tab);
        verify(row >= 0);
        compare(elements[row].visible, data.visible);
        compare(elements[row].enabled, data.enabled);
        if (data.tip !== undefined)
            compare(elements[row].toolTip, data.tip);
    }
    function test_tabBar_data() {
        const hold = {
            "hold": true,
            "holdReason": "Waiting"
        };
        return [{
                "tag": "accessorials on hold",
                "order": hold,
                "tab": "Accessorials",
                "visible": true,
                "enabled": false,
                "tip": "Forbidden action, please unhold Order"
            }, {
                "tag": "express codes on hold",
                "order": hold,
                "tab": "Express Codes",
                "visible": true,
                "enabled": false,
                "tip": "Forbidden action, please unhold Order"
            }, {
                "tag": "extra pay on hold",
                "order": hold,
                "tab": "Extra Pay",
                "visible": true,
                "enabled": false,
                "tip": "Forbidden action, please unhold Order"
            }, {
                "tag": "accessorials",
                "order": {},
                "tab": "Accessorials",
                "visible": true,
                "enabled": true,
                "tip": "Add Order Accessorials to the Invoice"
            }, {
                "tag": "IFTA of a suborder without miles",
                "order": {
                    "type": "Suborder"
                },
                "tab": "IFTA",
                "visible": true,
                "enabled": false
            }, {
                "tag": "IFTA of a general order",
                "order": {},
                "tab": "IFTA",
                "visible": true,
                "enabled": true
            }, {
                "tag": "extra pay without the right",
                "email": "trial@northwind.example.com",
                "order": {},
                "tab": "Extra Pay",
                "visible": false,
                "enabled": true
            }, {
                "tag": "LTL of a tender",
                "order": {
                    "tenderId": String(OrderPageFixture.list("edi-tenders", ["id", "loadNumber"]).find(row => row.loadNumber === "EDI-88101").id)
                },
                "tab": "LTL",
                "visible": true,
                "enabled": false
            }];
    }

    // The company's tabs setting hides a tab for every user.
    function test_aTabHiddenBySetting() {
        const page = open(storedOrder());
        const tabs = page.editModel.tabsModel;
        const element = tabsOf(page).find(tab => tab.text === "Pictures");
        verify(element.visible);
        const checkedRole = Qt.UserRole + 4;
        const was = setRow(tabs, "Pictures", checkedRole, false);
        verify(!element.visible);
        setRow(tabs, "Pictures", checkedRole, was);
        verify(element.visible);
    }

    // Counters show before a tab opens; a tab's table and its list come with
    // its first click.
    function test_tablesComeWithTheirFirstClick() {
        const id = storedOrder();
        const carrier = OrderPageFixture.addRecord("carriers", {
                "name": "Bidding Carrier"
            });
        verify(OrderPageFixture.post("orders/" + id + "/bids", {
                    "price": 700,
                    "carrierId": Number(carrier)
                }) !== "");
        TestServer.clearRequestLog();
        const page = open(id);
        const model = page.editModel;
        tryVerify(() => model.bidsModel.totalCount > 0, Settle.limitMs);
        const bids = tabsOf(page).find(element => element.text === "Bids");
        tryCompare(bids, "counter", 1, Settle.limitMs);
        const lists = [["Accessorials", "charges", page.tabs.charges], ["LTL", "^orders/list", page.tabs.ltl], ["Extra Pay", "driver-charges", page.tabs.extraPay], ["Express Codes", "money-codes", page.tabs.expressCodes], ["Files", "files", page.tabs.files], ["Pictures", "photos", page.tabs.pictures]];
        for (const [text, path, tab] of lists) {
            verify(!tab.made, text);
            compare(requests(path + ".*list", "GET").filter(entry => entry.path.indexOf(id) >= 0 || path === "^orders/list").length, path === "^orders/list" ? requests("^orders/list", "GET").length : 0, text);
        }
        for (const [text, path, tab] of lists) {
            const row = tabsOf(page).findIndex(element => element.text === text);
            const before = requests(path, "GET").length;
            window.page.tabPanel.activate(row);
            verify(tab.made, text);
            tryVerify(() => requests(path, "GET").length > before, 10000, text);
        }
    }

    name: "OrderPage"
    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
