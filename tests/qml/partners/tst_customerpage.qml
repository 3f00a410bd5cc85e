import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The customer window: a new customer's defaults and its company name, the
// billing mirror, Mail Only and the Wex row, name suggestions, the MC
// look-up, the location picker, the zip look-up, rights, settings pushed
// while open and the service's faults.
PartnersTestCase {
    id: testCase
    function customer(fields) {
        return PartnersFixture.addRecord("customers", Object.assign({
                    "name": "Test Customer " + Math.random().toString(36).slice(2, 8),
                    "address": "1 Main St",
                    "city": "Chicago",
                    "state": "IL",
                    "zip": "60606",
                    "country": "USA",
                    "billingType": "Factoring"
                }, fields || {}));
    }
    function restore() {
        if (Config.getValue(Config.WexEnabled) === true || Config.getValue(Config.WexEnabled) === "1")
            PartnersFixture.deliver(1005, {
                    "action": "delete",
                    "provider": 14
                });
        if (Config.getValue(Config.FourkitesEnabled) === true || Config.getValue(Config.FourkitesEnabled) === "1")
            PartnersFixture.deliver(1004, {
                    "type": 7,
                    "entity": {
                        "distinct": {}
                    }
                });
    }
    // Balance is what the customer's open invoices bill by their rates,
    // Total Balance by their totals (accessorials too): Prairie Grain Co-op
    // owes NW-1005's 1,200.00, and invoicing an order of the test's own
    // customer moves both figures the next time its page loads.
    function test_balancesAreTheOpenInvoices() {
        let page = open("customers", idOf("customers", "Prairie Grain Co-op"));
        tryCompare(field(page, "balanceField"), "money", 1200, Settle.limitMs);
        compare(field(page, "balanceField").text, "$1,200.00");
        window.destroy();
        window = null;
        const id = customer();
        const delivered = {
            "status": "Delivered",
            "customerId": Number(id),
            "billCustomerId": Number(id),
            "invoicingCompanyId": Number(idOf("companies", "Northwind Freight Lines")),
            "rate": 1000
        };
        const billed = PartnersFixture.addOrder(delivered);
        const later = PartnersFixture.addOrder(Object.assign({}, delivered, {
                    "rate": 400
                }));
        verify(billed !== "" && later !== "");
        verify(PartnersFixture.post("orders/" + billed + "/charges", {
                    "type": "Lumper",
                    "rate": 75,
                    "quantity": 1,
                    "description": "Lumper at the receiver"
                }) !== "", "the lumper charged");
        page = open("customers", id);
        compare(field(page, "balanceField").money, 0);
        compare(field(page, "totalBalanceField").money, 0);
        // The invoicing screen's request; its job answers no record.
        PartnersFixture.post("orders/invoice", {
                "ids": [Number(billed)],
                "date": Qt.formatDate(new Date(), "yyyy-MM-dd")
            });
        tryVerify(() => PartnersFixture.record("orders", billed).status === "Invoiced", Settle.limitMs, "invoiced");
        clickAsUser(findChild(window.page, "refreshButton"), "Refresh");
        tryCompare(field(page, "balanceField"), "money", 1000, Settle.limitMs);
        compare(field(page, "totalBalanceField").money, 1075);
        compare(field(page, "totalBalanceField").text, "$1,075.00");
    }
    function test_billingMirrorsTheMainFieldsUntilSwitchedOn() {
        const page = open("customers", "");
        const model = page.editModel;
        const billing = page.general.billing;
        verify(!model.billingActive);
        verify(!billing.enabled);
        type(page.general.address.cityField, "Evanston");
        compare(model.billingCity, model.city);
        type(findChild(page, "emailField"), "ap@acme.example.com");
        compare(model.billingEmail, "ap@acme.example.com");
        mouseClick(findChild(page, "billingBox"));
        verify(model.billingActive);
        verify(billing.enabled);
        compare(model.billingCity, model.city);
        type(billing.address.cityField, "Skokie");
        verify(model.billingCity.toLowerCase() === "skokie");
        billing.address.cityField.text = "";
        model.billingCity = "";
        type(page.general.legalNameField, "Mirror Legal");
        TestServer.clearRequestLog();
        verify(saveAndWait());
        const body = lastBody("customers", "POST");
        compare(body.billingCity, model.city);
    }
    function test_coordinatorMayNotSetCreditOrBlacklist() {
        const id = customer({
                "creditLimit": 5000
            });
        signInAs("coordinator@northwind.example.com");
        const page = open("customers", id);
        verify(page.general.creditLimitField.isReadOnly);
        verify(!page.general.blacklistedBox.visible);
        type(findChild(page, "commentsField"), "Coordinator note");
        TestServer.clearRequestLog();
        verify(saveAndWait());
        const body = lastBody("customers/" + id, "PUT");
        verify(!("creditLimit" in body), "no credit limit");
        verify(!("blacklisted" in body), "no blacklisted");
    }
    function test_faultedSaveKeepsTheEdits() {
        const id = customer();
        const page = open("customers", id);
        type(findChild(page, "commentsField"), "Keep this");
        TestServer.armFault("customers/" + id, 409, 1, {
                "method": "PUT",
                "body": {
                    "message": "The customer is locked."
                }
            });
        verify(!saveAndWait());
        tryCompare(window.page.messageNotifier, "text", "The customer is locked.", Settle.limitMs);
        compare(page.editModel.comments, "Keep this");
    }
    function test_faultedUsersListIsReported() {
        TestServer.armFault("customers/users", 500, 1, {
                "method": "GET",
                "body": {}
            });
        const id = customer();
        const page = open("customers", id);
        tryCompare(window.page.messageNotifier, "text", "Unable to load customer users.", Settle.limitMs);
        compare(page.editModel.itemId, id);
        compare(page.editModel.address, "1 Main St");
        // Saving now would clear the customer's sales people.
        TestServer.clearRequestLog();
        verify(!saveAndWait());
        compare(TestServer.requestCount("customers/" + id, "PUT"), 0);
        tryCompare(window.page.messageNotifier, "text", "The item was not loaded. Reload it before saving.", Settle.limitMs);
    }
    function test_locationPickerFillsTheChosenAddress(data) {
        const location = PartnersFixture.addRecord("locations", {
                "name": "Picker Dock " + data.tag,
                "address": "9 Dock Rd",
                "city": "Peoria",
                "state": "IL",
                "zip": "61602",
                "country": "USA"
            });
        const page = open("customers", customer({
                    "billingActive": true,
                    "billingAddress": "PO Box 1",
                    "billingCity": "Chicago",
                    "billingState": "IL",
                    "billingZip": "60606",
                    "billingCountry": "USA"
                }));
        const rows = data.billing ? page.general.billing.address : page.general.address;
        press(rows.searchButton);
        const picker = page.locationPicker;
        tryVerify(() => picker.opened && picker.table !== null && picker.table.tableView.count > 0, Settle.limitMs);
        picker.pick(location);
        verify(!picker.visible);
        const model = page.editModel;
        tryCompare(model, data.prefix === "" ? "address" : "billingAddress", "9 Dock Rd", Settle.limitMs);
        compare(model[data.prefix === "" ? "city" : "billingCity"], "Peoria");
        compare(model[data.billing ? "address" : "billingAddress"], data.billing ? "1 Main St" : "PO Box 1");
    }
    function test_locationPickerFillsTheChosenAddress_data() {
        return [{
                "tag": "main",
                "billing": false,
                "prefix": ""
            }, {
                "tag": "billing",
                "billing": true,
                "prefix": "billing"
            }];
    }
    function test_mailOnlyOnlyForDirect() {
        const direct = customer({
                "billingType": "Direct",
                "mailOnly": true
            });
        let page = open("customers", direct);
        compare(page.editModel.billingType, 2);
        verify(page.editModel.mailOnly, "stored flag kept");
        verify(field(page, "mailOnlyBox").checked);
        verify(field(page, "mailOnlyBox").enabled);
        cleanup();
        page = open("customers", customer());
        const box = field(page, "mailOnlyBox");
        verify(!box.enabled);
        const combo = page.general.billingTypeField;
        combo.currentIndex = 1;
        combo.activated(1);
        tryCompare(page.editModel, "billingType", 2);
        verify(box.enabled);
        mouseClick(box);
        verify(page.editModel.mailOnly);
        combo.currentIndex = 0;
        combo.activated(0);
        tryCompare(page.editModel, "billingType", 1);
        verify(!page.editModel.mailOnly, "a chosen type clears the flag");
        verify(!box.enabled);
    }
    function test_mcLookUpFillsOnlyEmptyFields() {
        const page = open("customers", "");
        const model = page.editModel;
        type(page.general.companyNameField, "Keep Me");
        model.creditRating = "F";
        const button = page.general.mcButton;
        type(page.general.mcField, "12");
        verify(!button.enabled, "two digits");
        type(page.general.mcField, "987650");
        press(button);
        tryVerify(() => !model.isMcChecking && button.visible, Settle.limitMs);
        compare(model.companyName.toLowerCase(), "keep me");
        compare(model.name.toLowerCase(), "lakeshore freight brokers");
        compare(model.creditRating, "B");
        compare(model.city.toLowerCase(), "milwaukee");
    }
    function test_missingRecordIsNotFound() {
        const id = customer();
        // An answer that holds no record.
        TestServer.armFault("customers/" + id, 200, 1, {
                "method": "GET",
                "body": {}
            });
        window = WindowFactory.editViewWindow("customers", id, null);
        WindowFactory.showWindow(window);
        tryCompare(window.page.messageNotifier, "text", "Not found!", Settle.limitMs);
    }
    function test_newCustomerAndItsCompanyName() {
        const page = open("customers", "");
        const model = page.editModel;
        compare(model.itemId, "");
        compare(field(page, "idField").text, "");
        verify(field(page, "activeBox").checked);
        compare(model.billingType, 1);
        verify(!field(page, "mailOnlyBox").enabled);
        const tabs = page.tabPanelModel.data;
        verify(!tabs[1].enabled, "Files off");
        verify(!tabs[2].enabled, "Contacts off");
        verify(!findChild(window, "extraMenuButton").visible, "no drawer");
        TestServer.clearRequestLog();
        type(page.general.legalNameField, "Acme Legal");
        compare(model.name.toLowerCase(), "acme legal");
        verify(saveAndWait());
        const body = lastBody("customers", "POST");
        compare(body.companyName, body.name);
        compare(body.name, model.name);
        verify(model.itemId !== "");
        tryVerify(() => tabs[1].enabled && tabs[2].enabled);
    }
    function test_noSuggestionsAtBlueCanyon() {
        signInAs("dispatch@bluecanyon.example.com");
        const page = open("customers", "");
        verify(!page.editModel.mcButtonVisible);
        verify(!page.general.mcButton.visible);
        // The page does not pass the pause on while the look-up is off.
        const list = page.editModel.nameSuggestionModel;
        const updated = spy(page.general.companyNameField, "updateSuggestion");
        TestServer.clearRequestLog();
        type(page.general.companyNameField, "Lak");
        updated.wait(5000);
        updated.destroy();
        // A request the page makes afterwards comes back first or together.
        page.editModel.load(page.editModel.itemId);
        tryVerify(() => !page.editModel.loading, Settle.limitMs);
        compare(TestServer.requestCount("customers/search"), 0);
        compare(list.rowCount(), 0);
    }
    function test_pickedLocationGoneChangesNothing() {
        const page = open("customers", customer());
        press(page.general.address.searchButton);
        const picker = page.locationPicker;
        tryVerify(() => picker.opened, Settle.limitMs);
        tryVerify(() => TestServer.requestCount("locations/list") > 0, Settle.limitMs);
        TestServer.clearRequestLog();
        picker.pick("987654321");
        tryVerify(() => TestServer.requestCount("locations/list") > 0, Settle.limitMs);
        Settle.idle(testCase, "the picked location");
        compare(page.editModel.address, "1 Main St");
        compare(page.editModel.city, "Chicago");
    }
    function test_settingsPushedWhileOpen() {
        const page = open("customers", customer({
                    "wexCapitalRefNo": "WX-7"
                }));
        const wex = page.general.wexField;
        const fourkites = field(page, "fourkitesBox");
        verify(!wex.visible);
        verify(!fourkites.visible);
        verify(PartnersFixture.deliver(1005, {
                    "action": "create",
                    "provider": 14
                }));
        tryVerify(() => wex.visible);
        verify(PartnersFixture.deliver(1004, {
                    "type": 7,
                    "entity": {
                        "distinct": {
                            "active": true
                        }
                    }
                }));
        tryVerify(() => fourkites.visible);
        const combo = page.general.billingTypeField;
        combo.currentIndex = 1;
        combo.activated(1);
        tryVerify(() => !wex.visible, Settle.limitMs, "no Wex row for Direct");
    }
    function test_suggestionsAskOnceAfterThreeCharacters() {
        customer({
                "name": "Quillfeather Freight",
                "mcNumber": "555123",
                "address": "7 Quill Rd",
                "city": "Peoria",
                "state": "IL",
                "zip": "61602"
            });
        const page = open("customers", "");
        const field = page.general.companyNameField;
        const asked = spy(field, "updateSuggestion");
        TestServer.clearRequestLog();
        type(field, "Qu");
        type(field, "Qui");
        asked.wait(5000);
        tryVerify(() => TestServer.requestCount("customers/search") >= 1, Settle.limitMs);
        compare(TestServer.requestCount("customers/search"), 1);
        asked.destroy();
        // The answer drops the list down; Down enters it and Return picks.
        tryVerify(() => page.editModel.nameSuggestionModel.rowCount() > 0, Settle.limitMs);
        tryVerify(() => field.textField.activeFocus, Settle.limitMs);
        Settle.idle(testCase, "the name suggestions");
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryCompare(page.editModel, "name", "Quillfeather Freight", Settle.limitMs);
        tryVerify(() => !page.editModel.loading, Settle.limitMs);
        compare(page.editModel.companyName, "Quillfeather Freight");
        compare(page.editModel.address, "7 Quill Rd");
        compare(page.editModel.mcNumber, "555123");
    }
    function test_zipReplacesThePlaceOnlyWhenEntered() {
        const stored = customer({
                "city": "Evanston",
                "zip": "60606"
            });
        TestServer.clearRequestLog();
        let page = open("customers", stored);
        tryVerify(() => TestServer.requestLog("zips").length > 0 || page.general.address.zipField.zip === "60606", Settle.limitMs);
        Settle.idle(testCase, "the zip's look-up");
        compare(page.editModel.city, "Evanston");
        verify(!window.page.modified, "a stored record opens unmodified");
        cleanup();
        page = open("customers", "");
        type(page.general.address.zipField.textField, "61602");
        tryCompare(page.editModel, "city", "Peoria", Settle.limitMs);
        compare(page.editModel.state, "IL");
        compare(page.editModel.country, "USA");
    }
}
