import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils

// Rate confirmations dropped on a new order page: the drop's checks, the
// preview window beside its document, the bill-to customer, the stops and
// the location suggestions, up to the order the page then shows.
TestCase {
    id: testCase

    property string company: ""
    property var orderWindow: null

    function button(window, name) {
        const found = findChild(window.page, name);
        verify(found, name);
        return found;
    }
    // Picks the test's invoicing company for the preview.
    function chooseCompany(window) {
        window.page.editModel.invoicingCompanyId = testCase.company;
        const invoicing = field(window, "invoicingCompanyField");
        tryVerify(() => invoicing.text !== "", 10000);
    }
    function cleanup() {
        for (const window of (orderWindow ? parser().previewWindows : [])) {
            if (!window || !window.page)
                continue;
            window.page.d.modified = false;
            window.destroy();
        }
        if (orderWindow) {
            orderWindow.page.d.modified = false;
            orderWindow.destroy();
            orderWindow = null;
        }
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    // Drops the sample files on the new order page; the preview window of
    // the first, once its parse has answered.
    function dropSample(name) {
        openOrderPage();
        verify(RateConfFixture.drop(orderWindow.page.item, [RateConfFixture.samples()[name]]));
        tryVerify(() => previews().length === 1, 10000);
        const window = previews()[0];
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window;
    }
    function errorSpy(target) {
        return signalSpy.createObject(testCase, {
                "target": target,
                "signalName": "error"
            });
    }
    function field(window, name) {
        const found = findChild(window.page.item, name);
        verify(found, name);
        return found;
    }
    function initTestCase() {
        company = String(RateConfFixture.addRecords("companies", {
                    "name": "Parser Invoicing"
                })[0].id);
    }
    // The object names of the marked mandatory fields under item.
    function marked(item) {
        const found = [];
        const walk = object => {
            for (let i = 0; i < object.children.length; ++i) {
                const child = object.children[i];
                if (child.highlightMandatory === true && child.visible)
                    found.push(child.objectName);
                walk(child);
            }
        };
        walk(item);
        return found;
    }
    function openOrderPage() {
        orderWindow = WindowFactory.editViewWindow("orders", 0, null);
        verify(orderWindow !== null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, 10000);
        return orderWindow.page.item;
    }
    function ordersPosted() {
        return TestServer.requestLog("orders").filter(entry => entry.method === "POST");
    }
    function parser() {
        const found = findChild(orderWindow.page.item, "rateConfParser");
        verify(found);
        return found;
    }

    // The preview windows the order page's drop target opened.
    function previews() {
        return parser().previewWindows;
    }
    function test_aDroppedRateConfirmationBecomesTheOrderOfThePage() {
        const window = dropSample("rc-known-locations.pdf");
        compare(window.title, "Rate Confirmation Parse Preview - rc-known-locations.pdf");
        const model = window.page.editModel;
        compare(field(window, "loadNumberField").text, "RC-7001");
        compare(field(window, "commodityField").editText.toUpperCase(), "STEEL COILS");
        compare(field(window, "weightField").text, "42000");
        compare(findChild(window.page.item.stopsList, "stop_0") !== null, true);
        compare(model.stopsModel.rowCount(), 3);
        // The document names no gross pay: none, though its rate would
        // give one; the order goes with a pay unit of 0.
        compare(model.rate, 2450);
        compare(model.grossPay, 0);
        compare(field(window, "grossPayField").money, 0);
        // The document shows beside the form.
        tryVerify(() => window.page.item.viewer.document.pageCount > 0, 10000);
        // The invoicing company is missing: marked once the form has settled.
        const invoicing = field(window, "invoicingCompanyField");
        tryVerify(() => invoicing.highlightMandatory, 5000);
        // Only what is missing is marked.
        compare(marked(window.page.item).filter(name => name !== ""), ["invoicingCompanyField"]);
        chooseCompany(window);
        TestServer.clearRequestLog();
        button(window, "okButton").clicked();
        tryCompare(orderWindow.page.editModel, "isNew", false, 10000);
        const id = orderWindow.page.editModel.itemId;
        tryVerify(() => !orderWindow.page.editModel.loading, 10000);
        compare(orderWindow.page.editModel.loadNumber, "RC-7001");
        compare(ordersPosted().length, 1);
        compare(ordersPosted()[0].body.payUnit, 0);
        const files = TestServer.requestLog("orders/" + id + "/files");
        compare(files.length, 1);
        // No second order window: the page shows the new order.
        compare(WindowFactory.windowsList.filter(entry => entry && entry.title && entry.title.startsWith("Order")).length, 1);
        tryVerify(() => previews().length === 0, 10000);
    }
    function test_aLocationChosenManually() {
        const other = String(RateConfFixture.addRecords("locations", {
                    "name": "Parser Dock",
                    "address": "5 Lake St",
                    "city": "Chicago",
                    "state": "IL",
                    "zip": "60601",
                    "country": "USA"
                })[0].id);
        const window = dropSample("rc-near-address.pdf");
        const model = window.page.editModel;
        const page = window.page.item;
        chooseCompany(window);
        button(window, "okButton").clicked();
        tryCompare(page.stack, "currentIndex", 1, 10000);
        // The list makes its rows once the page shows.
        tryVerify(() => page.suggestionsList.itemAtIndex(0) !== null, 10000, "the first stop's row");
        const entry = page.suggestionsList.itemAtIndex(0);
        const manual = findChild(entry, "chooseManually");
        const manualField = findChild(entry, "manualField");
        manualField.itemId = other;
        // Picking a location chooses it at once.
        verify(manual.checked);
        compare(entry.currentLocationId, other);
        tryVerify(() => findChild(entry, "manualAddress").text.startsWith("ID: " + other + ", "), 10000);
        // Creating it as entered afterwards drops the choice.
        findChild(entry, "createAsEntered").clicked();
        verify(!manual.checked);
        compare(entry.currentLocationId, "");
        manual.clicked();
        verify(manual.checked);
        compare(entry.currentLocationId, other);
        button(window, "okButton").clicked();
        tryCompare(orderWindow.page.editModel, "isNew", false, 10000);
        compare(String(ordersPosted()[0].body.stops[0].locationId), other);
    }
    function test_aNewCustomerIsAddedBeforeTheOrder() {
        const window = dropSample("rc-new-customer.pdf");
        const model = window.page.editModel;
        const billTo = window.page.item.billTo;
        verify(billTo.customerNew);
        compare(billTo.legalName.text, "Lakeshore Freight Brokers");
        verify(field(window, "mcNumberField").enabled);
        chooseCompany(window);
        // The order waits for the customer.
        button(window, "okButton").clicked();
        tryCompare(window.page.messageNotifier, "text", "Please add the customer or select an existing one first.", 10000);
        verify(!billTo.legalName.modelValidationPassed);
        compare(ordersPosted().length, 0);
        // An MC number that is not one is refused before anything is sent.
        field(window, "mcNumberField").text = "12";
        field(window, "addCustomerButton").clicked();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        verify(field(window, "mcNumberField").highlightMandatory);
        compare(TestServer.requestCount("customers", "POST"), 0);
        field(window, "mcNumberField").text = "987650";
        field(window, "addCustomerButton").clicked();
        tryVerify(() => !billTo.customerNew, 10000);
        compare(TestServer.requestCount("customers", "POST"), 1);
        verify(!field(window, "mcNumberField").enabled);
        verify(billTo.legalName.modelValidationPassed);
        const customerId = model.customerModel.itemId;
        button(window, "okButton").clicked();
        tryCompare(orderWindow.page.editModel, "isNew", false, 10000);
        compare(String(ordersPosted()[0].body.billCustomerId), customerId);
    }
    function test_aParseErrorIsShownAndTheWindowCloses() {
        openOrderPage();
        verify(RateConfFixture.drop(orderWindow.page.item, [RateConfFixture.foreignPdf("broker.pdf")]));
        tryVerify(() => previews().length === 1, 10000);
        const window = previews()[0];
        tryVerify(() => window.page.item !== null, 10000);
        const dialog = window.page.item.parseErrorDialog;
        tryCompare(dialog, "visible", true, 10000);
        compare(dialog.title, "Finished with errors");
        verify(dialog.detailedText.length > 0);
        dialog.close();
        tryVerify(() => previews().length === 0, 10000);
    }
    function test_aPdfWithoutExtensionIsTaken() {
        openOrderPage();
        verify(RateConfFixture.drop(orderWindow.page.item, [RateConfFixture.copy("rc-known-locations.pdf", "scan")]));
        tryVerify(() => previews().length === 1, 10000);
        const window = previews()[0];
        compare(window.title, "Rate Confirmation Parse Preview - scan");
        tryCompare(window.page.editModel, "loadNumber", "RC-7001", 10000);
    }
    function test_aRateConfirmationDroppedOnTheOrdersList() {
        const list = WindowFactory.tableWindow("orders");
        verify(list !== null);
        WindowFactory.showWindow(list);
        try {
            tryVerify(() => list.visible && list.page.width > 0, 10000);
            const listParser = findChild(list.page, "rateConfParser");
            verify(listParser);
            verify(listParser.dragAndDropEnabled);
            verify(RateConfFixture.drop(list.page, [RateConfFixture.samples()["rc-known-locations.pdf"]]));
            tryVerify(() => listParser.previewWindows.length === 1, 10000);
            const window = listParser.previewWindows[0];
            tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
            compare(window.title, "Rate Confirmation Parse Preview - rc-known-locations.pdf");
            chooseCompany(window);
            tryVerify(() => TestServer.requestCount("orders/list") > 0, 10000);
            const lists = TestServer.requestCount("orders/list");
            button(window, "okButton").clicked();
            // The new order opens in its own window and the list reads again.
            tryVerify(() => WindowFactory.windowsList.some(entry => entry && entry.title && entry.title.startsWith("Order - ")), 10000);
            tryVerify(() => TestServer.requestCount("orders/list") > lists, 10000);
            const orderWindows = WindowFactory.windowsList.filter(entry => entry && entry.title && entry.title.startsWith("Order - "));
            compare(orderWindows.length, 1);
            tryVerify(() => listParser.previewWindows.length === 0, 10000);
            for (const opened of orderWindows) {
                opened.page.d.modified = false;
                opened.destroy();
            }
            // Errors go to the list's message bar.
            verify(RateConfFixture.drop(list.page, [RateConfFixture.image("list-picture.pdf")]));
            tryCompare(list.page.messageNotifier, "text", "Not supported format", 10000);
            compare(listParser.previewWindows.length, 0);
        } finally {
            list.destroy();
        }
    }
    function test_aStoredCustomerIsShownReadOnly() {
        const window = dropSample("rc-known-locations.pdf");
        const billTo = window.page.item.billTo;
        verify(!billTo.customerNew);
        verify(!field(window, "mcNumberField").enabled);
        verify(!field(window, "addCustomerButton").enabled);
        compare(field(window, "mcNumberField").text, "123456");
        compare(field(window, "cityField").text, "Chicago");
    }
    function test_aStoredOrderTakesNoDrop() {
        const stored = RateConfFixture.addRecords("orders", {
                "orderNumber": "PARSER-STORED",
                "loadNumber": "PARSER-STORED"
            });
        orderWindow = WindowFactory.editViewWindow("orders", String(stored[0].id), null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, 10000);
        verify(!parser().dragAndDropEnabled);
        const errors = errorSpy(parser());
        verify(!RateConfFixture.drop(orderWindow.page.item, [RateConfFixture.samples()["rc-known-locations.pdf"]]));
        compare(previews().length, 0);
        // The refusal says why, on the page.
        verify(errors.count > 0, "the refused drag is reported");
        compare(errors.signalArguments[0][0], "You do not have permission to perform the action");
        tryCompare(orderWindow.page.messageNotifier, "text", "You do not have permission to perform the action", 5000);
        verify(orderWindow.page.messageNotifier.visible);
    }
    function test_aUsedLoadNumberWarnsLarge() {
        RateConfFixture.addRecords("orders", {
                "orderNumber": "PARSER-USED",
                "loadNumber": "PARSER-USED"
            });
        const window = dropSample("rc-used-load-number.pdf");
        compare(window.page.editModel.loadNumber, "PARSER-USED");
        const notifier = window.page.messageNotifier;
        tryCompare(notifier, "text", "Load Number already exists", 10000);
        compare(notifier.font.pixelSize, notifier.largeFontSize);
    }
    // The form goes to the stop just added, also when the list lays the
    // stop out only a while after the click (here: its window drawn again
    // later), not to the stop it pushed down.
    function test_addingAStopBelowAnother(data) {
        const window = dropSample("rc-known-locations.pdf");
        const model = window.page.editModel;
        const list = window.page.item.stopsList;
        const added = signalSpy.createObject(testCase, {
                "target": list,
                "signalName": "addedStop"
            });
        if (data.late)
            window.visible = false;
        findChild(list.itemAtIndex(0), "addStopButton").clicked();
        if (data.late) {
            // What else the click queued runs before the list can lay out.
            wait(100);
            window.visible = true;
        }
        added.wait(5000);
        compare(model.stopsModel.rowCount(), 4);
        const stop = list.itemAtIndex(1);
        compare(findChild(stop, "stopTitle").text, "Stop");
        compare(added.signalArguments[0][0], stop);
        verify(window.page.item.form.contentY > 0);
        // The new stop's empty fields are marked.
        verify(findChild(stop, "nameField").highlightMandatory);
    }
    function test_addingAStopBelowAnother_data() {
        return [{
                "tag": "laid out at once",
                "late": false
            }, {
                "tag": "laid out later",
                "late": true
            }];
    }
    function test_draggingAStopReordersTheStops() {
        const window = dropSample("rc-known-locations.pdf");
        const model = window.page.editModel;
        const list = window.page.item.stopsList;
        const names = () => [0, 1, 2].map(row => findChild(list.itemAtIndex(row), "nameField").text);
        compare(names(), ["Chicago Cross-Dock", "Peoria Grain Terminal", "Houston Steel Yard"]);
        // What a drop of the second stop's grip above the first asks.
        list.itemAtIndex(1).moveItemRequested(1, 0);
        tryVerify(() => names()[0] === "Peoria Grain Terminal");
        compare(names(), ["Peoria Grain Terminal", "Chicago Cross-Dock", "Houston Steel Yard"]);
    }
    function test_dropsThatOpenNoPreview(data) {
        openOrderPage();
        const errors = errorSpy(orderWindow.page.editModel);
        verify(RateConfFixture.drop(orderWindow.page.item, data.urls));
        tryCompare(errors, "count", data.errors.length, 10000);
        for (let i = 0; i < data.errors.length; ++i)
            compare(errors.signalArguments[i][0], data.errors[i]);
        compare(previews().length, 0);
        tryCompare(orderWindow.page.messageNotifier, "text", data.errors[0]);
        compare(TestServer.requestCount("orders/parse"), 0);
    }
    function test_dropsThatOpenNoPreview_data() {
        const eleven = [];
        for (let i = 0; i < 11; ++i)
            eleven.push(RateConfFixture.copy("rc-known-locations.pdf", "eleven-" + i + ".pdf"));
        return [{
                "tag": "eleven files",
                "urls": eleven,
                "errors": Array(11).fill("Unable to parse more than 10 files simultaneously.")
            }, {
                "tag": "an image named .pdf",
                "urls": [RateConfFixture.image("picture.pdf")],
                "errors": ["Not supported format"]
            }];
    }
    function test_loadedMilesAndRatePerMile(data) {
        const window = dropSample("rc-known-locations.pdf");
        const model = window.page.editModel;
        model.rate = data.rate;
        model.loadedMiles = data.miles;
        compare(field(window, "loadedMilesField").text, data.text);
        compare(field(window, "ratePerMileField").money, data.perMile);
    }
    function test_loadedMilesAndRatePerMile_data() {
        return [{
                "tag": "miles",
                "miles": 200,
                "rate": 1000,
                "text": Number(200).toLocaleString(Qt.locale(), "f", 3),
                "perMile": 5
            }, {
                "tag": "negative miles",
                "miles": -1,
                "rate": 1000,
                "text": "",
                "perMile": 0
            }];
    }
    function test_nearMatchesAreSettledInTheSuggestions() {
        const window = dropSample("rc-near-address.pdf");
        const model = window.page.editModel;
        const page = window.page.item;
        chooseCompany(window);
        button(window, "okButton").clicked();
        tryCompare(page.stack, "currentIndex", 1, 10000);
        compare(page.state, "swapped");
        verify(button(window, "backButton").visible);
        tryCompare(page.viewer, "x", 0, 5000);
        compare(ordersPosted().length, 0);
        // Back to the form, then the suggestions again, built afresh.
        button(window, "backButton").clicked();
        tryCompare(page.stack, "currentIndex", 0);
        verify(!button(window, "backButton").visible);
        button(window, "okButton").clicked();
        tryCompare(page.stack, "currentIndex", 1, 10000);
        // The suggestions built afresh show once the list has laid them out.
        let entry = null;
        tryVerify(() => (entry = page.suggestionsList.itemAtIndex(0)) !== null, 5000);
        // The first candidate comes chosen.
        const candidates = findChild(entry, "candidates");
        tryVerify(() => candidates.count > 0);
        const candidate = findChild(candidates.itemAtIndex(0), "candidate_" + candidates.itemAtIndex(0).locationId);
        verify(candidate.checked);
        const asEntered = findChild(entry, "createAsEntered");
        asEntered.clicked();
        verify(asEntered.checked);
        verify(!candidate.checked);
        compare(entry.currentLocationId, "");
        button(window, "okButton").clicked();
        tryCompare(orderWindow.page.editModel, "isNew", false, 10000);
        const stops = ordersPosted()[0].body.stops;
        verify(stops[0].locationId === undefined);
        compare(stops[0].location.address, "2200 South Halsted Street");
    }
    function test_removingAStopAsksFirst() {
        const window = dropSample("rc-known-locations.pdf");
        const model = window.page.editModel;
        const list = window.page.item.stopsList;
        // The shipper and the consignee cannot be removed.
        verify(!findChild(list.itemAtIndex(0), "removeStopButton").visible);
        verify(!findChild(list.itemAtIndex(2), "removeStopButton").visible);
        const remove = findChild(list.itemAtIndex(1), "removeStopButton");
        verify(remove.visible);
        remove.clicked();
        const dialog = window.page.item.removeStopDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.title, "Do you want to remove stop?");
        compare(dialog.stopIndex, 1);
        dialog.reject();
        compare(model.stopsModel.rowCount(), 3);
        remove.clicked();
        tryCompare(dialog, "opened", true);
        dialog.accept();
        tryVerify(() => model.stopsModel.rowCount() === 2);
    }
    function test_theAddressLookUpOfANewCustomer() {
        const window = dropSample("rc-new-customer.pdf");
        const page = window.page.item;
        const sizes = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "popupOpened"
            });
        field(window, "addressSearchButton").clicked();
        tryCompare(page.locationsPopup, "opened", true);
        compare(Array.from(sizes.signalArguments[0]), [true, 700, 400]);
        const table = findChild(page.locationsPopup.contentItem, "locationsTable");
        verify(table);
        verify(!table.addButtonVisible && !table.editButtonVisible && !table.deleteButtonVisible);
        tryVerify(() => table.tableModel.rowCount() > 0, 10000);
        table.rowDoubleClicked(String(RateConfFixture.addRecords("locations", {
                        "name": "Lakeshore Office",
                        "address": "5 Lake St",
                        "city": "Milwaukee",
                        "state": "WI",
                        "zip": "53202",
                        "country": "USA"
                    })[0].id));
        tryCompare(page.locationsPopup, "visible", false);
        tryCompare(window.page.editModel.customerModel, "address", "5 Lake St", 10000);
    }

    name: "RateConfParser"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
