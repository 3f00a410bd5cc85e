import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The fleet provider accounts in their record windows, signed in to
// Northwind: the ELD accounts "Demo ELD" and "Motive" (saved, not
// connected), the toll accounts "PrePass Fleet" and "E-ZPass East", the
// express-code accounts "EFS Money Codes" and "Relay Lumper", and fuel cards
// of the test's own.
FleetTestCase {
    id: testCase

    function texts(list) {
        const found = [];
        for (let row = 0; row < list.rowCount(); ++row)
            found.push(list.data(list.index(row, 0), 257));
        return found;
    }
    function follow(page, link) {
        const popup = page.signInPopup;
        // A web page: a busy machine loads it in its own time.
        tryVerify(() => popup.opened && popup.view !== null, Settle.limitMs, "the sign-in pop-up");
        tryVerify(() => popup.url.indexOf("/provider-sign-in/") >= 0 && popup.loadProgress === 100, Settle.limitMs, "the provider's sign-in page");
        let ready = false;
        tryVerify(() => {
            popup.view.runJavaScript("document.readyState === 'complete' && document.getElementById('" + link + "') !== null", value => ready = value === true);
            return ready;
        }, Settle.limitMs, "the page's link " + link);
        popup.view.runJavaScript("document.getElementById('" + link + "').click()");
    }

    name: "ProviderPages"

    Component {
        id: menuComponent

        EldMenuModel {
        }
    }

    // Types `text` over what `field` holds, key by key, as a user does.
    function retype(field, text) {
        field.forceActiveFocus();
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
        keyClick(Qt.Key_Tab);
    }
    // The ELD menu follows the accounts saved through their page: a new
    // active ELD account joins it, a new name shows, switching it off takes
    // it out (through the service's event, not a reload).
    function test_eldMenuFollowsSavesThroughThePage() {
        const menu = createTemporaryObject(menuComponent, testCase);
        verify(menu !== null);
        const before = texts(menu);
        const page = open("eld_providers", "");
        retype(page.nameField, "Page Portal");
        page.editModel.provider = EldProvider.ELD;
        retype(page.apiKeyField, "page-key");
        pick(page.companyField, listed("companies", "name", "Northwind Freight Lines"));
        const first = page.editModel.name;
        verify(first !== "");
        window.page.save();
        tryVerify(() => page.editModel.itemId !== "" && !window.page.editModel.saving, 10000, window.page.messageNotifier.text);
        tryVerify(() => JSON.stringify(texts(menu)) === JSON.stringify(before.concat([first])), 10000, JSON.stringify(texts(menu)));

        retype(page.nameField, "Page Portal 2");
        const renamed = page.editModel.name;
        verify(renamed !== first);
        window.page.save();
        tryVerify(() => JSON.stringify(texts(menu)) === JSON.stringify(before.concat([renamed])), 10000, JSON.stringify(texts(menu)));
        // The menu can hear of the rename before the page has the answer to
        // its save; till then the form takes no click.
        tryVerify(() => !window.page.editModel.saving && !window.page.d.processing, 10000, "the save answered");

        const active = findChild(page, "activeBox");
        verify(active.checked);
        mouseClick(active);
        verify(!page.editModel.active);
        window.page.save();
        tryVerify(() => JSON.stringify(texts(menu)) === JSON.stringify(before), 10000, JSON.stringify(texts(menu)));
        compare(window.page.messageNotifier.text, "");
        compare(TestServer.requestCount("eld-providers/" + page.editModel.itemId, "PUT"), 2);
    }

    function test_eldRowsPerProvider_data() {
        return [{
                "tag": "ELD",
                "provider": EldProvider.ELD,
                "portal": true,
                "motive": false,
                "keyRequired": true
            }, {
                "tag": "Motive",
                "provider": EldProvider.Motive,
                "portal": false,
                "motive": true,
                "keyRequired": false
            }, {
                "tag": "Samsara",
                "provider": EldProvider.Samsara,
                "portal": false,
                "motive": false,
                "keyRequired": true
            }, {
                "tag": "TrackEnsure",
                "provider": EldProvider.TrackEnsure,
                "portal": false,
                "motive": false,
                "keyRequired": true
            }];
    }
    function test_eldRowsPerProvider(data) {
        const page = open("eld_providers", "");
        page.editModel.provider = data.provider;
        compare(page.hostField.visible, data.portal);
        compare(page.loginField.visible, data.portal);
        compare(page.passwordField.visible, data.portal);
        compare(page.matchDocumentByBox.visible, data.motive);
        compare(page.connectButton.visible, data.motive);
        compare(page.apiKeyField.mandatory, data.keyRequired);
        compare(page.apiKeyLabel.text, data.keyRequired ? "API Key*" : "API Key");
        compare(page.hostField.placeholderText, page.editModel.gpsTabHost);
        compare(texts(page.editModel.matchTruckByModel)[1], data.provider === EldProvider.Samsara ? "By Plate" : "By Plate and State");
        // A new record cannot connect yet.
        verify(!page.connectButton.buttonEnabled);
    }
    function test_eldSavedAccountSavesUnchanged() {
        const id = listed("eld-providers", "name", "Demo ELD");
        const page = open("eld_providers", id);
        compare(page.loginField.text, "demo@eld.example.com");
        compare(page.editModel.provider, EldProvider.ELD);
        window.page.save();
        tryVerify(() => saves("eld-providers/" + id).length === 1 && !window.page.editModel.saving, 10000);
        const body = saves("eld-providers/" + id)[0];
        compare(body.provider, "ELD");
        compare(body.host, page.editModel.gpsTabHost);
        compare(window.page.messageNotifier.text, "");
    }
    function test_eldApiKeyLockedWhileConnected() {
        const id = listed("eld-providers", "name", "Motive");
        const record = TestServer.record(FleetFixture.tenant(), "eld-providers", Number(id));
        record.loggedIn = true;
        record.apiKey = "";
        TestServer.armFault("eld-providers/" + id, 200, 1, {
                "method": "GET",
                "body": record
            });
        const page = open("eld_providers", id);
        verify(page.editModel.loggedIn);
        verify(!page.apiKeyField.enabled);
        compare(page.connectButton.text, "Disconnect");
    }
    function test_motiveSignInEndToEnd() {
        const id = listed("eld-providers", "name", "Motive");
        const page = open("eld_providers", id);
        const popup = page.signInPopup;
        for (let round = 0; round < 2; ++round) {
            verify(!page.editModel.loggedIn);
            compare(page.connectButton.text, "Connect");
            TestServer.clearRequestLog();
            verify(page.connectButton.buttonEnabled);
            page.connectButton.buttonClicked();
            // Nothing of the last sign-in is left in the pop-up.
            verify(popup.url === "" || popup.url.indexOf("integrations") < 0, popup.url);
            verify(page.editModel.processing);
            verify(window.page.item.processing);
            follow(page, "allow");
            tryVerify(() => page.editModel.loggedIn, 15000);
            tryVerify(() => !popup.opened && !page.editModel.processing, 10000);
            compare(page.connectButton.text, "Disconnect");
            verify(!page.apiKeyField.enabled);
            // The sign-in address and the provider page were each asked once.
            compare(TestServer.requestCount("eld-providers/" + id + "/login"), 1);
            compare(TestServer.requestCount("/provider-sign-in/motive"), 1);
            // Disconnect for the next round.
            page.connectButton.buttonClicked();
            tryVerify(() => !page.editModel.loggedIn && page.editModel.connectButtonEnabled, 10000);
        }
        verify(!TestServer.record(FleetFixture.tenant(), "eld-providers", Number(id)).loggedIn);
    }
    function test_tollRowsPerProvider_data() {
        return [{
                "tag": "blank",
                "provider": TollProvider.Empty,
                "login": true,
                "clientId": false,
                "apiKey": false,
                "account": false
            }, {
                "tag": "I-PASS",
                "provider": TollProvider.IPass,
                "login": true,
                "clientId": true,
                "apiKey": false,
                "account": false
            }, {
                "tag": "PrePass",
                "provider": TollProvider.PrePass,
                "login": true,
                "clientId": false,
                "apiKey": false,
                "account": true
            }, {
                "tag": "Bestpass",
                "provider": TollProvider.Bestpass,
                "login": false,
                "clientId": false,
                "apiKey": true,
                "account": true
            }, {
                "tag": "Ktag",
                "provider": TollProvider.Ktag,
                "login": true,
                "clientId": false,
                "apiKey": false,
                "account": false
            }];
    }
    function test_tollRowsPerProvider(data) {
        const page = open("toll_providers", "");
        compare(texts(page.editModel.providerModel), [" ", "I-PASS", "Bestpass", "Ktag", "Expresstoll", "PrePass"]);
        page.editModel.provider = data.provider;
        compare(page.loginField.visible, data.login);
        compare(page.passwordField.visible, data.login);
        compare(page.clientIdField.visible, data.clientId);
        compare(page.apiKeyField.visible, data.apiKey);
        compare(page.accountNumberField.visible, data.account);
        compare(page.accountNumberField.mandatory, data.account);
        verify(page.providerBox.enabled);
    }
    function test_tollStartDateLimit() {
        const page = open("toll_providers", "");
        const earliest = page.editModel.earliestStartDate();
        const field = page.startDateField;
        const day = date => (date.getUTCMonth() + 1) + "/" + date.getUTCDate() + "/" + date.getUTCFullYear();
        const before = new Date(earliest.getTime() - 24 * 3600 * 1000);
        field.text = day(earliest);
        verify(field.acceptableInput, field.text);
        field.text = day(before);
        verify(!field.acceptableInput, field.text);
    }
    // The earliest start day of a new account on the day the program's
    // clock reads: the same day two months back, a day that month lacks
    // running on into the next, as the user types it into the field.
    function test_tollEarliestStartDay_data() {
        return [{
                "tag": "15 May: 15 March",
                "today": [2027, 5, 15],
                "earliest": "3/15/2027",
                "before": "3/14/2027"
            }, {
                "tag": "30 April: 30 February runs on to 2 March",
                "today": [2027, 4, 30],
                "earliest": "3/2/2027",
                "before": "3/1/2027"
            }, {
                "tag": "30 April of a leap year: 1 March",
                "today": [2028, 4, 30],
                "earliest": "3/1/2028",
                "before": "2/29/2028"
            }, {
                "tag": "31 August: 31 June runs on to 1 July",
                "today": [2027, 8, 31],
                "earliest": "7/1/2027",
                "before": "6/30/2027"
            }, {
                "tag": "31 January: 31 November runs on to 1 December",
                "today": [2027, 1, 31],
                "earliest": "12/1/2026",
                "before": "11/30/2026"
            }];
    }
    function test_tollEarliestStartDay(data) {
        TestClock.setToday(data.today[0], data.today[1], data.today[2]);
        try {
            const page = open("toll_providers", "");
            const field = page.startDateField;
            field.text = data.earliest;
            verify(field.acceptableInput, field.text);
            field.text = data.before;
            verify(!field.acceptableInput, field.text);
        } finally {
            TestClock.reset();
        }
    }
    function test_tollSavedAccountKeepsProviderDateAndLogin() {
        const id = listed("toll-providers", "name", "PrePass Fleet");
        const page = open("toll_providers", id);
        compare(page.editModel.provider, TollProvider.PrePass);
        verify(!page.providerBox.enabled);
        verify(page.startDateField.readOnly);
        verify(page.loginField.readOnly);
        verify(!page.passwordField.readOnly);
        compare(page.accountNumberField.text, "PP-204118");
        window.page.save();
        tryVerify(() => saves("toll-providers/" + id).length === 1 && !window.page.editModel.saving, 10000);
        compare(window.page.messageNotifier.text, "");
        // E-ZPass is shown by its name, though never offered.
        const old = open("toll_providers", listed("toll-providers", "name", "E-ZPass East"));
        compare(old.editModel.provider, TollProvider.EZPass);
    }
    function test_expressCodeRelayLayout() {
        const page = open("express_code_providers", listed("express-code-providers", "name", "EFS Money Codes"));
        verify(page.loginField.visible);
        const login = page.loginField.text;
        verify(login !== "");
        compare(page.passwordLabel.text, "Password*");
        verify(!page.companyField.mandatory);
        compare(page.companyLabel.text, "Invoicing Company");
        page.editModel.type = ExpressCodeProvider.Relay;
        verify(!page.loginField.visible);
        compare(page.passwordLabel.text, "API Key*");
        verify(page.companyField.mandatory);
        compare(page.companyLabel.text, "Invoicing Company*");
        page.editModel.type = ExpressCodeProvider.EFS;
        verify(page.loginField.visible);
        compare(page.loginField.text, login);
        // Only the service's staff see the test environment.
        verify(!page.sandboxBox.visible);
    }
    function test_fuelCardIdentifiers() {
        const page = open("fuel_cards", "");
        compare(page.idField.text, "");
        verify(page.activeBox.checked);
        verify(texts(page.editModel.providerModel).indexOf("Fleet One") < 0);
        verify(page.cardNumberField.enabled && page.rfidField.enabled);
        page.cardNumberField.forceActiveFocus();
        for (const c of "ab-12")
            keyClick(c);
        compare(page.cardNumberField.text, "AB12");
        tryVerify(() => !page.rfidField.enabled, 5000);
        page.cardNumberField.selectAll();
        keyClick(Qt.Key_Delete);
        tryVerify(() => page.rfidField.enabled, 5000);
        page.rfidField.forceActiveFocus();
        for (const c of "rf9")
            keyClick(c);
        compare(page.rfidField.text, "RF9");
        tryVerify(() => !page.cardNumberField.enabled, 5000);
        window.page.save();
        tryVerify(() => saves("fuel-cards").length === 1 && !window.page.editModel.saving, 10000);
        compare(saves("fuel-cards")[0].rfid, "RF9");
        tryVerify(() => page.idField.text !== "", 10000);
    }
    TextInput {
        id: pasteTarget
    }
    function test_fuelCardProviderRowsPerProvider_data() {
        return [{
                "tag": "Comdata",
                "provider": FuelCardProvider.Comdata,
                "login": "Username*",
                "password": "Password*",
                "subject": false,
                "testEnv": false
            }, {
                "tag": "Compass",
                "provider": FuelCardProvider.Compass,
                "login": "Carrier ID/Username*",
                "password": "Password",
                "subject": false,
                "testEnv": false
            }, {
                "tag": "EFS (SOAP)",
                "provider": FuelCardProvider.EfsSOAP,
                "login": "Login*",
                "password": "Password*",
                "subject": "Policy",
                "testEnv": false
            }, {
                "tag": "TCS, Default mailbox",
                "provider": FuelCardProvider.TcsIMAP,
                "login": "Username*",
                "password": "",
                "subject": "Subject",
                "testEnv": false
            }, {
                "tag": "Relay",
                "provider": FuelCardProvider.Relay,
                "login": "",
                "password": "API key*",
                "subject": "Policy ID",
                "testEnv": false
            }, {
                "tag": "Motive",
                "provider": FuelCardProvider.Motive,
                "login": "",
                "password": "",
                "subject": false,
                "testEnv": false
            }];
    }
    function test_fuelCardProviderRowsPerProvider(data) {
        const page = open("fuel_card_providers", "");
        const offered = texts(page.editModel.providerModel);
        verify(offered.indexOf("Fleet One") < 0 && offered.indexOf("LOVEs") < 0 && offered.indexOf("EFS (IMAP)") < 0);
        page.editModel.subject = "typed";
        page.editModel.provider = data.provider;
        // Each provider fills its own subject.
        compare(page.editModel.subject, "");
        compare(page.loginField.visible, data.login !== "");
        if (data.login !== "")
            compare(page.loginLabel.text, data.login);
        compare(page.passwordField.visible, data.password !== "");
        if (data.password !== "")
            compare(page.passwordLabel.text, data.password);
        compare(page.subjectField.visible, data.subject !== false);
        if (data.subject !== false)
            compare(page.subjectLabel.text, data.subject);
        compare(page.testEnvBox.visible, data.testEnv);
        compare(page.connectButton.visible, data.provider === FuelCardProvider.Motive);
    }
    function test_fuelCardProviderMailboxAddressIsCopied() {
        const page = open("fuel_card_providers", listed("fuel-card-providers", "name", "TCS Mailbox"));
        verify(page.loginField.readOnly);
        verify(page.copyButton.visible && page.copyButton.buttonEnabled);
        const address = page.loginField.text;
        verify(address.indexOf("@fuelcards.example.com") > 0, address);
        page.copyButton.buttonClicked();
        compare(page.loginField.selectedText, "");
        pasteTarget.text = "";
        pasteTarget.paste();
        compare(pasteTarget.text, address);
        // A new one has no address yet.
        const fresh = open("fuel_card_providers", "");
        fresh.editModel.provider = FuelCardProvider.TcsIMAP;
        verify(!fresh.loginField.enabled);
        verify(fresh.copyButton.visible && !fresh.copyButton.buttonEnabled);
    }
    function test_fuelCardProviderOldEfsMailboxIsReadOnly() {
        open("fuel_card_providers", listed("fuel-card-providers", "name", "EFS Mailbox (old)"));
        compare(window.page.editModel.provider, FuelCardProvider.EfsIMAP);
        verify(window.page.readOnly);
        verify(texts(window.page.editModel.providerModel).indexOf("EFS (IMAP)") >= 0);
    }
    function test_fuelCardProviderMotiveConnects() {
        const id = listed("fuel-card-providers", "name", "Motive Fuel");
        const page = open("fuel_card_providers", id);
        compare(page.connectButton.text, "Connect");
        page.connectButton.buttonClicked();
        follow(page, "allow");
        tryVerify(() => page.editModel.loggedIn, 15000);
        tryVerify(() => !page.signInPopup.opened && page.editModel.connectButtonEnabled, 10000);
        compare(page.connectButton.text, "Disconnect");
        page.connectButton.buttonClicked();
        tryVerify(() => !page.editModel.loggedIn && page.editModel.connectButtonEnabled, 10000);
    }
}
