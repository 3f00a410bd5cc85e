import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/TableScroll.js" as TableScroll

// The preferences window's tabs, as the demo administrator (or the
// service's staff) uses them: values kept per invoicing company, the
// invoice pictures, the addresses, the message templates, the highlight
// rules and presets, the account lists, the shop, the widgets and the
// administrator's settings.
TestCase {
    id: testCase

    property var restore: []
    property var window: null

    function activate(row) {
        window.page.tabPanel.activate(row);
        tryCompare(window.page.tabPanel, "currentIndex", row, 5000);
    }
    // Chooses the entry `text` of a combo box as the user does.
    function choose(box, text) {
        const index = box.find(text);
        verify(index >= 0, "\"" + text + "\" in " + box.objectName);
        box.currentIndex = index;
        box.activated(index);
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
        for (const entry of restore)
            PreferencesFixture.setConfig(entry.name, entry.value);
        restore = [];
        if (Rights.userId === 0)
            verify(PreferencesFixture.signInWithSettings("admin@northwind.example.com"));
    }
    // Clicks an item of the window's form as the user does, once scrolled to.
    function click(item) {
        window.page.ensureVisible(item);
        mouseClick(item);
    }
    function companyId(name) {
        const row = PreferencesFixture.list("companies", ["id", "name"]).find(r => r.name === name);
        verify(row !== undefined, name);
        return Number(row.id);
    }

    // Highlighting
    function highlighting() {
        const page = open();
        activate(1);
        const tab = page.highlightLoader.item;
        verify(tab !== null);
        tryVerify(() => tab.list.count === 30 && !tab.loadingHighlights, 10000);
        return tab;
    }
    function init() {
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    // Opens the window wide enough for the whole tab bar beside the tabs
    // (a narrow one lays it over their left edge while the pointer is near).
    function open() {
        window = WindowFactory.editViewWindow("config");
        verify(window !== null);
        WindowFactory.showWindow(window);
        window.width = 1100;
        window.height = 860;
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }
    // The rows of the last bulk post to `path`.
    function posted(path) {
        const posts = TestServer.requestLog(path).filter(entry => entry.method === "POST");
        return posts.length > 0 ? posts[posts.length - 1].body : [];
    }

    // Provider tabs
    function providerTab(page, row, loader) {
        activate(row);
        const tab = loader.item;
        verify(tab !== null);
        tryVerify(() => tab.made && tab.tableModel.rowCount() > 0, 10000);
        return tab;
    }
    function row(rows, name, company) {
        return rows.find(r => r.key.name === name && Number(r.key.companyId) === company);
    }
    // The shown header of a group's section (the list keeps hidden ones too).
    function groupHeader(tab, group) {
        let found = null;
        tryVerify(() => {
            const sections = tab.list.contentItem.children;
            for (let i = 0; i < sections.length; ++i) {
                const box = findChild(sections[i], "groupBox");
                if (sections[i].visible && box && box.text === group)
                    found = box;
            }
            return found !== null;
        }, 5000, "the header of " + group);
        return found;
    }
    function ruleRow(tab, group, name) {
        for (let i = 0; i < tab.list.count; ++i) {
            const index = tab.editModel.index(i, 0);
            if (tab.editModel.data(index, Qt.UserRole + 9) === group && tab.editModel.data(index, Qt.UserRole + 1) === name)
                return i;
        }
        fail(group + " " + name);
    }
    function save() {
        const spy = signalSpy(window.page.editModel, "saved");
        window.page.save();
        spy.wait(15000);
        return spy.signalArguments[0][0];
    }
    function selectRow(tab, r) {
        tab.table.selectedId = String(tab.tableModel.rowId(r));
        tab.table.currentRow = r;
    }
    function setConfig(name, value) {
        restore.push({
                "name": name,
                "value": PreferencesFixture.setConfig(name, value)
            });
    }

    // Shop
    function shop(page) {
        activate(16);
        const tab = page.shopLoader.item;
        verify(tab !== null);
        tryVerify(() => tab.companyBox.count >= 2 && tab.companyBox.currentText === "Northwind Freight Lines", 10000);
        return tab;
    }
    function shownRow(tab, i) {
        tab.list.positionViewAtIndex(i, ListView.Center);
        let item = null;
        tryVerify(() => (item = tab.list.itemAtIndex(i)) !== null, 5000);
        return item;
    }
    function signalSpy(target, name) {
        const spy = Qt.createQmlObject("import QtTest; SignalSpy {}", testCase);
        spy.target = target;
        spy.signalName = name;
        return spy;
    }
    function test_accountingLoadAndSwitchAreNoEdits() {
        const page = open();
        activate(2);
        const tab = page.accountingLoader.item;
        tryVerify(() => tab.companyLogo.imageSource !== "", 10000, "the demo logo");
        verify(!window.page.modified, "the pictures arriving are no edit");
        choose(tab.companyBox, "Northwind Brokerage");
        tryVerify(() => TestServer.requestCount("companies/" + companyId("Northwind Brokerage") + "/config-files/company-logo", "GET") >= 1, 10000);
        tryVerify(() => tab.companyLogo.imageSource === "", 10000);
        verify(!window.page.modified, "choosing a company is no edit");
        verify(!tab.factoringImage.deleteButton.enabled, "nothing to delete");
        click(findChild(tab.factoringImage, "imageArea"));
        verify(!page.imageViewer.opened, "an empty picture opens nothing");
    }

    // Accounting
    function test_accountingValuesStayWithTheirCompany() {
        const page = open();
        activate(2);
        const tab = page.accountingLoader.item;
        const lines = companyId("Northwind Freight Lines");
        tryVerify(() => tab.companyBox.count >= 2, 10000);
        tryVerify(() => tab.companyBox.count >= 2 && tab.companyBox.currentText === "Northwind Freight Lines", 10000);
        const hideTractor = findChild(tab, "settlementsHideTractorBox");
        const expressComments = findChild(tab, "settlementsShowExpressCodeCommentsBox");
        verify(!hideTractor.checked);
        click(hideTractor);
        click(expressComments);
        verify(hideTractor.checked);
        choose(tab.companyBox, "Northwind Brokerage");
        verify(!hideTractor.checked, "Brokerage's own value");
        verify(expressComments.checked, "a whole-company value stays");
        choose(tab.companyBox, "Northwind Freight Lines");
        verify(hideTractor.checked, "Freight Lines keeps its edit");
        verify(save());
        const rows = posted("preferences/bulk");
        compare(row(rows, "SettlementsHideTractor", lines).value, "1");
        compare(rows.filter(r => r.key.name === "SettlementsHideTractor").length, 1, "for Freight Lines only");
        compare(row(rows, "SettlementsExpressCodeComments", 0).value, true);
    }
    // The QuickBooks connections open their page: Edit on a listed company, Add on a new record.
    function test_quickBooksAccountsOpenTheirPage() {
        const page = open();
        const tab = providerTab(page, 4, page.quickBooksLoader);
        verify(findChild(tab, "addButton").visible);
        verify(findChild(tab, "editButton").visible);
        verify(findChild(tab, "deleteButton").visible);
        let row = -1;
        for (let r = 0; r < tab.tableModel.rowCount(); ++r) {
            if (tab.tableModel.data(tab.tableModel.index(r, 1)) === "NW Dedicated")
                row = r;
        }
        verify(row >= 0, "NW Dedicated is listed");
        compare(tab.tableModel.data(tab.tableModel.index(row, 2)), "Desktop");
        selectRow(tab, row);
        tryVerify(() => findChild(tab, "editButton").enabled, 5000);
        findChild(tab, "editButton").clicked();
        tryVerify(() => tab.popup.opened && tab.popup.page !== null && tab.popup.page.item !== null
                  && !tab.popup.page.editModel.loading, 10000);
        compare(tab.popup.width, 520);
        compare(tab.popup.height, 630);
        compare(tab.popup.page.editModel.bankAccount, "Dedicated checking");
        verify(tab.popup.page.item.useCheckBox.visible);
        tab.popup.page.close();
        tryVerify(() => !tab.popup.visible, 5000);
        findChild(tab, "addButton").clicked();
        tryVerify(() => tab.popup.opened && tab.popup.page !== null && tab.popup.page.item !== null, 10000);
        verify(tab.popup.page.editModel.isNew);
        verify(!tab.popup.page.item.connectButton.buttonEnabled);
        tab.popup.page.close();
        tryVerify(() => !tab.popup.visible, 5000);
    }
    function test_administratorValuesNeverFromAdministrators() {
        const page = open();
        page.editModel.hideShop = !page.editModel.hideShop;
        page.editModel.mapsProvider = "trimble";
        save();
        const names = posted("preferences/bulk").map(r => r.key.name);
        verify(names.indexOf("HideShop") < 0 && names.indexOf("MapProvider") < 0, names.join(","));
    }
    function test_apiKeyDeletedById() {
        const page = open();
        const id = PreferencesFixture.addRecord("api-keys", {
                "name": "Zz temporary",
                "type": "Read",
                "service": "ApiV1",
                "active": true
            });
        const tab = providerTab(page, 17, page.apiKeysLoader);
        let r = -1;
        for (let i = 0; i < tab.tableModel.rowCount(); ++i)
            if (String(tab.tableModel.rowId(i)) === id)
                r = i;
        verify(r >= 0, "the new key is listed");
        selectRow(tab, r);
        findChild(tab, "deleteButton").clicked();
        tryVerify(() => tab.deleteDialog.opened, 5000);
        tab.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("api-keys/" + id, "DELETE") === 1, 10000);
    }

    // RC/BOL
    function test_bolPhonePerCompany() {
        const page = open();
        activate(5);
        const tab = page.rcBolLoader.item;
        const lines = companyId("Northwind Freight Lines");
        tryVerify(() => tab.bolCompanyBox.count >= 2 && tab.bolCompanyBox.currentText === "Northwind Freight Lines", 10000);
        typeInto(tab.bol.phoneField, "3125550177");
        tryCompare(page.editModel, "bolPhoneNumber", "+13125550177", 5000);
        choose(tab.bolCompanyBox, "Northwind Brokerage");
        compare(tab.bol.phoneField.phone, "");
        compare(tab.bol.cityField.text, "Milwaukee");
        compare(tab.rc.cityField.text, "Chicago", "the RC address holds for every company");
        choose(tab.bolCompanyBox, "Northwind Freight Lines");
        compare(page.editModel.bolPhoneNumber, "+13125550177");
        verify(save());
        const rows = posted("preferences/bulk");
        compare(row(rows, "BolPhoneNumber", lines).value, "+13125550177");
        compare(rows.filter(r => r.key.name === "BolPhoneNumber").length, 1);
    }
    function test_bolSwitchIsNoEdit() {
        const page = open();
        activate(5);
        const tab = page.rcBolLoader.item;
        tryVerify(() => tab.bolCompanyBox.count >= 2, 10000);
        choose(tab.bolCompanyBox, "Northwind Brokerage");
        compare(tab.bol.cityField.text, "Milwaukee");
        verify(!window.page.modified);
    }
    function test_colourGoesToItsFieldOnly() {
        const tab = highlighting();
        const i = ruleRow(tab, "Driver", "License Expiration (days before)");
        const color = r => tab.editModel.data(tab.editModel.index(r, 0), Qt.UserRole + 6);
        const earlyColor = r => tab.editModel.data(tab.editModel.index(r, 0), Qt.UserRole + 7);
        const before = color(i);
        tab.pickColor(i, "critical", color(i));
        tryVerify(() => tab.colorDialog.visible, 5000);
        compare(tab.colorDialog.modality, Qt.ApplicationModal);
        tab.colorDialog.reject();
        tab.pickColor(i, "early", earlyColor(i));
        tab.colorDialog.selectedColor = "#12ab34";
        tab.colorDialog.accept();
        compare(earlyColor(i), "#12ab34");
        compare(color(i), before, "the critical colour stays");
    }
    function test_createAndDeletePreset() {
        const tab = highlighting();
        tab.createButton.clicked();
        tryVerify(() => tab.createDialog.opened, 5000);
        const ok = tab.createDialog.standardButton(Dialog.Ok);
        verify(!ok.enabled, "no name yet");
        keyClick(Qt.Key_Space);
        verify(!ok.enabled, "blanks only");
        for (const c of "Winter")
            keyClick(c);
        verify(ok.enabled);
        ok.clicked();
        tryVerify(() => TestServer.requestCount("highlight-sets", "POST") === 1, 10000);
        tryVerify(() => tab.presetCombo.currentText === "Winter" && !tab.editModel.defaultPreset && !tab.loadingHighlights, 10000);
        const id = tab.editModel.highlightSetId;
        verify(tab.deleteButton.enabled);
        tab.deleteButton.clicked();
        tryVerify(() => tab.deleteDialog.opened, 5000);
        tab.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("highlight-sets/" + id, "DELETE") === 1, 10000);
        tryVerify(() => tab.editModel.defaultPreset && tab.presetCombo.currentText === "Default", 10000);
    }
    function test_creditLimitTakesAmounts() {
        const tab = highlighting();
        const item = shownRow(tab, ruleRow(tab, "Customer", "Credit Limit"));
        verify(findChild(item, "moneyField").visible);
        verify(!findChild(item, "valueField").visible);
    }

    // Message templates
    function test_defaultIsReadOnlyWhileItRuns() {
        const page = open();
        activate(14);
        const box = page.messagesTemplateLoader.item.order;
        TestServer.armDelay("order-groups/order-message-template", 800);
        box.defaultButton.clicked();
        tryVerify(() => box.area.readOnly, 5000);
        verify(!box.saveButton.enabled);
        tryVerify(() => !box.area.readOnly, 10000);
        verify(box.area.text !== "", "the service's built-in text");
        compare(TestServer.requestCount("preferences/bulk", "POST"), 0, "nothing stored yet");
    }
    function test_deleteTakesTheRecordAskedAbout() {
        const page = open();
        const first = PreferencesFixture.addRecord("toll-providers", {
                "name": "Delete me A",
                "provider": "EZPass",
                "startDate": "2025-03-03"
            });
        PreferencesFixture.addRecord("toll-providers", {
                "name": "Delete me B",
                "provider": "EZPass",
                "startDate": "2025-03-03"
            });
        const tab = providerTab(page, 11, page.tollsLoader);
        let r = -1;
        for (let i = 0; i < tab.tableModel.rowCount(); ++i)
            if (String(tab.tableModel.rowId(i)) === first)
                r = i;
        const ids = [];
        for (let i = 0; i < tab.tableModel.rowCount(); ++i)
            ids.push(String(tab.tableModel.rowId(i)));
        verify(r >= 0, first + " in " + ids.join(","));
        selectRow(tab, r);
        findChild(tab, "deleteButton").clicked();
        tryVerify(() => tab.deleteDialog.opened, 5000);
        // The list reads again and another row is selected meanwhile.
        tab.tableModel.select();
        selectRow(tab, r === 0 ? 1 : 0);
        tab.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("toll-providers/" + first, "DELETE") === 1, 10000);
        compare(TestServer.requestLog("toll-providers/*").filter(e => e.method === "DELETE").length, 1);
    }
    // The fuel-card and toll accounts show what their last connection
    // answered and when: the demo's EFS Fleet and PrePass Fleet connected
    // last night.
    function test_providersShowTheirStatusAndLastConnection(data) {
        const page = open();
        const tab = providerTab(page, data.row, page[data.loader]);
        const table = tab.table;
        const model = tab.tableModel;
        const nameColumn = table.columnIndex("name");
        let row = -1;
        for (let r = 0; r < model.rowCount(); ++r)
            if (String(model.data(model.index(r, nameColumn))) === data.name)
                row = r;
        verify(row >= 0, data.name + " listed");
        // What the cell of `key` shows once scrolled to.
        const shown = key => {
            const column = table.columnIndex(key);
            verify(column >= 0, key + " shown");
            TableScroll.toCell(testCase, table.contentTable, column, row, TableView.Contain);
            table.contentTable.forceLayout();
            const cell = table.contentTable.itemAtCell(Qt.point(column, row));
            return cell ? String(cell.shownText) : "";
        };
        let status = "";
        tryVerify(() => (status = shown("status")) === data.status, 5000, "Status reads " + status);
        // The stored time, in the user's date format.
        let connected = "";
        tryVerify(() => (connected = shown("lastConnectionDate")) !== "", 5000, "a Last Connection Date");
        verify(/\d/.test(connected), connected);
    }
    function test_providersShowTheirStatusAndLastConnection_data() {
        return [{
                "tag": "Fuel Cards",
                "row": 10,
                "loader": "fuelCardsLoader",
                "name": "EFS Fleet",
                "status": "Connected: 42 transactions imported"
            }, {
                "tag": "Tolls",
                "row": 11,
                "loader": "tollsLoader",
                "name": "PrePass Fleet",
                "status": "Connected: 18 tolls imported"
            }];
    }
    function test_ediTabReadsProvidersFirst() {
        const page = open();
        activate(12);
        tryVerify(() => TestServer.requestCount("edi-partnerships/list", "GET") === 1, 10000);
        compare(TestServer.requestCount("edi-providers/list", "GET"), 1);
        verify(page.ediLoader.item.providers.made && page.ediLoader.item.partnerships.made);
    }
    // The EDI tab: Add opens a new provider in the pop-up, whose Cancel
    // closes it and reads the providers again; Edit opens the selected one;
    // a delete removes the record asked about and reads only its own list.
    function test_ediTabAddEditDelete() {
        const page = open();
        const provider = PreferencesFixture.addRecord("edi-providers", {
                "name": "Zz EDI provider",
                "active": true,
                "companyId": companyId("Northwind Freight Lines"),
                "url": "https://edi.example.com/zz",
                "apiKey": "zz-key"
            });
        const customer = PreferencesFixture.list("customers", ["id"])[0].id;
        const partnership = PreferencesFixture.addRecord("edi-partnerships", {
                "providerId": Number(provider),
                "customerId": Number(customer),
                "partnershipId": "ZZ-PARTNER",
                "updateInterval": 15
            });
        activate(12);
        const tab = page.ediLoader.item;
        const rowIn = (box, id) => {
            for (let i = 0; i < box.tableModel.rowCount(); ++i)
                if (String(box.tableModel.rowId(i)) === id)
                    return i;
            return -1;
        };
        tryVerify(() => rowIn(tab.providers, provider) >= 0 && rowIn(tab.partnerships, partnership) >= 0, 10000);
        const providers = tab.providers;
        const partnerships = tab.partnerships;

        TestServer.clearRequestLog();
        findChild(providers, "addButton").clicked();
        tryVerify(() => providers.popup.opened && providers.popup.page && providers.popup.page.editModel && !providers.popup.page.editModel.loading, 10000);
        verify(providers.popup.page.editModel.isNew);
        findChild(providers.popup.page, "cancelButton").clicked();
        tryVerify(() => !providers.popup.opened, 5000);
        tryVerify(() => TestServer.requestCount("edi-providers/list", "GET") === 1, 10000, "Cancel reads the providers again");

        selectRow(providers, rowIn(providers, provider));
        findChild(providers, "editButton").clicked();
        tryVerify(() => providers.popup.opened && providers.popup.page && !providers.popup.page.editModel.loading, 10000);
        compare(providers.popup.page.editModel.itemId, provider);
        TestServer.clearRequestLog();
        providers.popup.close();
        tryVerify(() => !providers.popup.opened, 5000);
        // Closing reads the providers again: that read is over first.
        tryVerify(() => TestServer.requestLog("edi-providers/list").some(entry => entry.status > 0), 10000);

        // Deleting the provider's partnership reads the partnerships only.
        TestServer.clearRequestLog();
        selectRow(partnerships, rowIn(partnerships, partnership));
        findChild(partnerships, "deleteButton").clicked();
        tryVerify(() => partnerships.deleteDialog.opened, 5000);
        partnerships.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("edi-partnerships/" + partnership, "DELETE") === 1, 10000);
        tryVerify(() => rowIn(partnerships, partnership) < 0, 10000, "the partnership leaves its list");
        compare(TestServer.requestCount("edi-providers/list", "GET"), 0);

        TestServer.clearRequestLog();
        selectRow(providers, rowIn(providers, provider));
        findChild(providers, "deleteButton").clicked();
        tryVerify(() => providers.deleteDialog.opened, 5000);
        providers.deleteDialog.accept();
        tryVerify(() => TestServer.requestCount("edi-providers/" + provider, "DELETE") === 1, 10000);
        tryVerify(() => rowIn(providers, provider) < 0, 10000, "the provider leaves its list");
        compare(TestServer.requestCount("edi-partnerships/list", "GET"), 0);
    }
    // The providers and the partnerships share the tab evenly, each tall
    // enough for its header, rows and pager.
    function test_ediListsShareTheTab() {
        const page = open();
        activate(12);
        tryVerify(() => page.ediLoader.item !== null && page.ediLoader.item.providers.tableModel.rowCount() > 0, 10000);
        const providers = page.ediLoader.item.providers;
        const partnerships = page.ediLoader.item.partnerships;
        tryVerify(() => providers.height > 200, 5000, "providers " + providers.height);
        verify(Math.abs(providers.height - partnerships.height) <= 1, providers.height + " and " + partnerships.height);
    }
    function test_editAndDeleteNeedASelection() {
        const page = open();
        const tab = providerTab(page, 11, page.tollsLoader);
        const edit = findChild(tab, "editButton");
        const remove = findChild(tab, "deleteButton");
        verify(findChild(tab, "addButton").visible);
        verify(!edit.enabled && !remove.enabled);
        selectRow(tab, 0);
        verify(edit.enabled && remove.enabled);
    }
    function test_editBeforeASwitchStaysUnsaved() {
        const page = open();
        const box = findChild(page.general, "useChargesCodesBox");
        click(box);
        verify(window.page.modified);
        activate(2);
        verify(window.page.modified, "opening a tab keeps the edit");
        choose(page.accountingLoader.item.companyBox, "Northwind Brokerage");
        verify(window.page.modified, "the General edit still waits to be saved");
    }
    function test_failColourTips(data) {
        const tab = highlighting();
        const item = shownRow(tab, ruleRow(tab, data.group, data.name));
        compare(findChild(item, "failColorField").toolTipText, "Highlight the " + data.group + " in the list with this color starting " + data.ending);
    }
    function test_failColourTips_data() {
        return [{
                "tag": "Annual MVR",
                "group": "Driver",
                "name": "Annual MVR (days past)",
                "ending": "a year after the last input date"
            }, {
                "tag": "Quarterly",
                "group": "Trailer",
                "name": "Quarterly Inspection (days past)",
                "ending": "three months after last input date"
            }, {
                "tag": "licence",
                "group": "Driver",
                "name": "License Expiration (days before)",
                "ending": "on the last input date in profile"
            }];
    }
    function test_failedPresetLoadGoesBack() {
        const tab = highlighting();
        TestServer.armFault("highlight-set-highlights/*", 500, 1, {
                "method": "GET",
                "body": {
                    "message": "The preset is not available."
                }
            });
        choose(tab.presetCombo, "Reefer alerts");
        tryCompare(window.page.messageNotifier, "text", "The preset is not available.", 10000);
        tryVerify(() => tab.editModel.defaultPreset && tab.presetCombo.currentText === "Default" && !tab.loadingHighlights, 10000);
    }
    function test_groupHeaderTogglesItsGroup() {
        const tab = highlighting();
        const first = ruleRow(tab, "Trailer", "Annual Inspection (days past)");
        shownRow(tab, first);
        const header = groupHeader(tab, "Trailer");
        const state = tab.editModel.groupCheckBoxState("Trailer");
        compare(header.checkState, state);
        click(header);
        const next = state === Qt.Checked ? Qt.Unchecked : Qt.Checked;
        tryCompare(header, "checkState", next, 5000);
        compare(tab.editModel.groupCheckBoxState("Trailer"), next);
        verify(tab.editModel.pendingChanges);
        verify(window.page.modified, "the rules report their change");
        verify(!tab.createButton.enabled, "no new preset over unsaved rules");
        compare(tab.createButton.toolTipText, "Apply the current highlighting changes before switching presets.");
        // A switch now is refused and the combo goes back.
        const index = tab.presetCombo.find("Night watch");
        tab.presetCombo.currentIndex = index;
        tab.presetCombo.activated(index);
        tryCompare(window.page.messageNotifier, "text", "Apply the current highlighting changes before switching presets.", 5000);
        tryCompare(tab.presetCombo, "currentText", "Default", 5000);
        verify(tab.editModel.defaultPreset);
    }
    // The demo company's order message is its default template, and Retail
    // keeps its own; Grain has none of its own, so its orders are sent the
    // company's.
    function test_demoOrderTemplates(data) {
        const page = open();
        activate(14);
        const box = page.messagesTemplateLoader.item.order;
        if (data.group !== "Default Template")
            choose(box.groupBox, data.group);
        tryVerify(() => !box.area.readOnly && box.groupBox.currentText === data.group, 10000);
        tryVerify(() => box.area.text.indexOf(data.begins) === 0, 10000, data.group + ": " + box.area.text);
        verify(!page.editModel.templateOrderGroupModified, "a template shown is no edit");
    }
    function test_demoOrderTemplates_data() {
        return [{
                "tag": "company default",
                "group": "Default Template",
                "begins": "Northwind {{#loadNumber}}load {{loadNumber}}"
            }, {
                "tag": "Retail",
                "group": "Retail",
                "begins": "Retail {{#loadNumber}}load"
            }];
    }
    function test_groupSwitchAsksToSave(data) {
        const page = open();
        activate(14);
        const box = page.messagesTemplateLoader.item.order;
        const grain = PreferencesFixture.list("order-groups", ["id", "name"]).find(r => r.name === "Grain");
        choose(box.groupBox, "Grain");
        tryVerify(() => !box.area.readOnly && page.editModel.templateOrderGroupId === Number(grain.id), 10000);
        const typed = "Grain pickup, " + data.tag;
        typeInto(box.area, typed);
        verify(page.editModel.templateOrderGroupModified);
        choose(box.groupBox, "Retail");
        tryVerify(() => box.saveQuestion.opened, 5000);
        compare(box.groupBox.currentText, "Grain", "the shown group stays until answered");
        if (data.yes)
            box.saveQuestion.accept();
        else
            box.saveQuestion.reject();
        tryVerify(() => !box.area.readOnly && box.area.text.indexOf("Retail ") === 0, 10000);
        compare(TestServer.requestCount("order-groups/" + grain.id, "PUT"), data.yes ? 1 : 0);
        if (data.yes)
            compare(TestServer.requestLog("order-groups/" + grain.id)[0].body.orderPickupTemplate, typed);
        verify(!page.editModel.templateOrderGroupModified);
    }
    // "Reload config" (the service's staff) shows the company's default
    // templates with "Default Template" chosen again: the template's Save then stores the default
    // as the default, and the group chosen before keeps its own.
    function test_reloadConfigShowsTheDefaultTemplates(data) {
        verify(PreferencesFixture.signInWithSettings("operator@example.com"));
        const page = open();
        activate(14);
        const box = page.messagesTemplateLoader.item[data.box];
        tryVerify(() => !box.area.readOnly, 10000);
        const shownDefault = box.area.text;
        const group = PreferencesFixture.list(data.groups, ["id", "name", data.field]).find(r => r.name === data.group);
        verify(group !== undefined, data.group);
        choose(box.groupBox, data.group);
        tryVerify(() => !box.area.readOnly && page.editModel["template" + data.kind + "GroupId"] === Number(group.id), 10000);
        tryCompare(box.area, "text", group[data.field] || "", 10000);

        activate(18);
        const loaded = signalSpy(page.editModel, "loaded");
        page.ferrowAdminLoader.item.reloadButton.clicked();
        loaded.wait(15000);
        activate(14);
        tryVerify(() => !box.area.readOnly, 10000);
        compare(box.groupBox.currentText, "Default Template");
        compare(page.editModel["template" + data.kind + "GroupId"], 0);
        compare(box.area.text, shownDefault);
        verify(!window.page.modified, "a reload is no edit");
        const shot = PreferencesFixture.screenshotPath();
        if (shot !== "") {
            let saved = false;
            window.contentItem.grabToImage(result => saved = result.saveToFile(shot.replace(/(\.png)?$/, "-templates-reloaded-" + data.box + ".png")));
            tryVerify(() => saved, 10000);
        }

        // The save reports through the template's change signal, stored or
        // refused, also when nothing needed sending.
        const stored = signalSpy(page.editModel, "template" + data.kind + "GroupChanged");
        click(box.saveButton);
        stored.wait(10000);
        tryVerify(() => !box.area.readOnly, 10000);
        compare(TestServer.requestCount(data.groups + "/" + group.id, "PUT"), 0, "nothing written over " + data.group);
        compare(PreferencesFixture.record(data.groups, group.id)[data.field] || "", group[data.field] || "");
    }
    function test_reloadConfigShowsTheDefaultTemplates_data() {
        return [{
                "tag": "Order Message, Retail",
                "box": "order",
                "kind": "Order",
                "groups": "order-groups",
                "field": "orderPickupTemplate",
                "group": "Retail"
            }, {
                "tag": "Settlement Message, Regional",
                "box": "settlement",
                "kind": "Driver",
                "groups": "driver-groups",
                "field": "settlementMessageTemplate",
                "group": "Regional"
            }];
    }
    // Grain's template cannot be read: Save sends nothing over it and says
    // why; a switch with typed text asks first, and a Yes that cannot
    // store keeps the group and the text; No drops them.
    function test_aTemplateNotReadIsNotSavedOver() {
        const page = open();
        activate(14);
        const box = page.messagesTemplateLoader.item.order;
        const grain = PreferencesFixture.list("order-groups", ["id", "name"]).find(r => r.name === "Grain");
        TestServer.armFault("order-groups/list", 500, 1, {
                "method": "GET",
                "body": {
                    "message": "Groups are resting."
                }
            });
        choose(box.groupBox, "Grain");
        tryCompare(window.page.messageNotifier, "text", "Groups are resting.", 10000);
        tryVerify(() => !box.area.readOnly && page.editModel.templateOrderGroupId === Number(grain.id), 10000);
        const typed = "Grain pickup, typed over a template not read";
        typeInto(box.area, typed);
        verify(page.editModel.templateOrderGroupModified, "what was typed is an edit");
        const reason = "The group's template could not be read, so it is not saved over. Choose the group again to read its template.";
        window.page.messageNotifier.hideMessage();
        mouseClick(box.saveButton);
        tryCompare(window.page.messageNotifier, "text", reason, 5000);
        compare(TestServer.requestCount("order-groups/" + grain.id, "PUT"), 0);
        compare(box.area.text, typed);

        window.page.messageNotifier.hideMessage();
        choose(box.groupBox, "Retail");
        tryVerify(() => box.saveQuestion.opened, 5000);
        box.saveQuestion.accept();
        tryCompare(window.page.messageNotifier, "text", reason, 5000);
        compare(box.groupBox.currentText, "Grain", "a template that cannot be stored keeps its group");
        compare(box.area.text, typed);
        compare(TestServer.requestCount("order-groups/" + grain.id, "PUT"), 0);

        choose(box.groupBox, "Retail");
        tryVerify(() => box.saveQuestion.opened, 5000);
        box.saveQuestion.reject();
        tryVerify(() => !box.area.readOnly && box.area.text.indexOf("Retail ") === 0, 10000);
        compare(TestServer.requestCount("order-groups/" + grain.id, "PUT"), 0);
        verify(!page.editModel.templateOrderGroupModified);
    }
    function test_groupSwitchAsksToSave_data() {
        return [{
                "tag": "Yes stores",
                "yes": true
            }, {
                "tag": "No drops",
                "yes": false
            }];
    }
    function test_logoSizeLimit(data) {
        const page = open();
        activate(2);
        const cell = page.accountingLoader.item.directImage;
        const path = PreferencesFixture.pngFile("direct-" + data.size + ".png", data.size);
        verify(path !== "");
        cell.openDialog.fileName = path;
        cell.openDialog.accepted();
        const endpoint = "companies/" + companyId("Northwind Freight Lines") + "/config-files/direct-invoice-logo";
        if (data.uploads) {
            tryVerify(() => cell.imageSource !== "", 10000);
            compare(TestServer.requestCount(endpoint, "POST"), 1);
            verify(cell.deleteButton.enabled);
            cell.deleteButton.clicked();
            tryVerify(() => cell.imageSource === "", 10000);
            compare(TestServer.requestCount(endpoint, "DELETE"), 1);
        } else {
            tryCompare(window.page.messageNotifier, "text", "File size must be less than 50 Kb!", 5000);
            compare(TestServer.requestCount(endpoint, "POST"), 0);
        }
        verify(!window.page.modified, "pictures are stored at once, not with the page");
    }
    function test_logoSizeLimit_data() {
        return [{
                "tag": "51200 bytes",
                "size": 51200,
                "uploads": 1
            }, {
                "tag": "51201 bytes",
                "size": 51201,
                "uploads": 0
            }];
    }
    function test_mapsProviderTrimble() {
        verify(PreferencesFixture.signInWithSettings("operator@example.com"));
        const page = open();
        activate(18);
        const admin = page.ferrowAdminLoader.item;
        choose(admin.mapsBox, "Trimble Maps (PC*Miler)");
        verify(window.page.modified);
        verify(!admin.reloadButton.enabled, "a reload would replace the edit");
        verify(save());
        compare(row(posted("preferences/bulk"), "MapProvider", 0).value, "trimble");
        choose(admin.mapsBox, "Google Maps");
        verify(save());
    }
    function test_marginAndPaperSizes(data) {
        const page = open();
        const tab = shop(page);
        const field = tab[data.field];
        typeInto(field, data.text);
        compare(field.acceptableInput && field.text === data.text, data.acceptable, field.text);
    }
    function test_marginAndPaperSizes_data() {
        return [{
                "tag": "margin 100",
                "field": "marginField",
                "text": "100",
                "acceptable": true
            }, {
                "tag": "margin 100.5",
                "field": "marginField",
                "text": "100.5",
                "acceptable": false
            }, {
                "tag": "margin 0",
                "field": "marginField",
                "text": "0",
                "acceptable": true
            }, {
                "tag": "paper 2.00",
                "field": "widthField",
                "text": "2.00",
                "acceptable": true
            }, {
                "tag": "paper 4.00",
                "field": "heightField",
                "text": "4.00",
                "acceptable": true
            }, {
                "tag": "paper 2.25",
                "field": "widthField",
                "text": "2.25",
                "acceptable": true
            }, {
                "tag": "paper 12",
                "field": "widthField",
                "text": "12",
                "acceptable": true
            }, {
                "tag": "paper 13",
                "field": "widthField",
                "text": "13",
                "acceptable": false
            }, {
                "tag": "paper 0",
                "field": "widthField",
                "text": "0",
                "acceptable": false
            }, {
                "tag": "paper 0.001",
                "field": "heightField",
                "text": "0.001",
                "acceptable": true
            }, {
                "tag": "paper four decimals",
                "field": "heightField",
                "text": "2.2555",
                "acceptable": false
            }];
    }
    function test_newEmailAccountCanBeSavedAtOnce() {
        const page = open();
        activate(6);
        const tab = page.emailServicesLoader.item;
        findChild(tab, "addButton").clicked();
        tryVerify(() => tab.popup.opened && tab.popup.page !== null && tab.popup.page.item !== null, 10000);
        verify(tab.popup.page.d.saveEnabled, "Apply and Ok before any change");
        tab.popup.close();
    }
    function test_oneLetterStateBlocksTheSave() {
        const page = open();
        activate(5);
        const state = page.rcBolLoader.item.bol.stateField;
        typeInto(state, "I");
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("preferences/bulk", "POST"), 0);
        typeInto(state, "IN");
        verify(save());
        compare(row(posted("preferences/bulk"), "BolMailingState", companyId("Northwind Freight Lines")).value, "IN");
    }
    function test_paperSizeTrimmedWhenLeft() {
        const page = open();
        const tab = shop(page);
        typeInto(tab.widthField, "10.250");
        tab.taxCodeField.forceActiveFocus();
        compare(tab.widthField.text, "10.25");
        compare(page.editModel.shopPrinterPaperWidth, 10.25);
    }
    function test_popupCloseReloadsItsList(data) {
        const page = open();
        activate(data.row);
        const tab = page.stack.children[data.row].item;
        tryVerify(() => tab.made && TestServer.requestCount(data.path, "GET") === 1, 10000);
        findChild(tab, "addButton").clicked();
        tryVerify(() => tab.popup.opened && tab.popup.page !== null, 5000);
        tab.popup.page.close();
        tryVerify(() => !tab.popup.visible, 5000);
        if (data.reloads)
            tryVerify(() => TestServer.requestCount(data.path, "GET") === 2, 10000);
        else
            compare(TestServer.requestCount(data.path, "GET"), 1);
    }
    function test_popupCloseReloadsItsList_data() {
        return [{
                "tag": "Tolls",
                "row": 11,
                "path": "toll-providers/list",
                "reloads": 1
            }, {
                "tag": "Fuel Cards reload on saves only",
                "row": 10,
                "path": "fuel-card-providers/list",
                "reloads": 0
            }];
    }
    function test_presetOverridesByRowAndGroup() {
        const tab = highlighting();
        choose(tab.presetCombo, "Night watch");
        tryVerify(() => !tab.editModel.defaultPreset && !tab.loadingHighlights, 10000);
        const i = ruleRow(tab, "Driver", "License Expiration (days before)");
        const item = shownRow(tab, i);
        const override = findChild(item, "overrideBox");
        verify(override.visible, "the override column of a preset");
        verify(!groupHeader(tab, "Driver").enabled, "group headers only under Default");
        const overridden = r => tab.editModel.data(tab.editModel.index(r, 0), Qt.UserRole + 16);
        const before = [];
        for (let r = 0; r < tab.list.count; ++r)
            before.push(overridden(r));
        mouseClick(override, 5, 5, Qt.RightButton);
        const menu = findChild(item, "groupOverrideMenu");
        tryVerify(() => menu.opened, 5000);
        menu.itemAt(0).triggered();
        for (let r = 0; r < tab.list.count; ++r) {
            const index = tab.editModel.index(r, 0);
            if (tab.editModel.data(index, Qt.UserRole + 9) === "Driver")
                verify(tab.editModel.data(index, Qt.UserRole + 16), "every Driver rule overridden");
            else
                compare(overridden(r), before[r], "other groups untouched");
        }
    }
    // The ELD account pop-up shows every field of the account whole, down
    // to "Automatically import Trucks", without scrolling.
    function test_eldAccountPopupShowsEveryField() {
        const page = open();
        const tab = providerTab(page, 9, page.eldLoader);
        let row = -1;
        for (let r = 0; r < tab.tableModel.rowCount(); ++r) {
            if (String(tab.tableModel.data(tab.tableModel.index(r, 1), Qt.DisplayRole)) === "Demo ELD")
                row = r;
        }
        verify(row >= 0, "Demo ELD listed");
        selectRow(tab, row);
        click(findChild(tab, "editButton"));
        const popup = tab.popup;
        tryCompare(popup, "opened", true, 5000);
        tryVerify(() => popup.page && popup.page.item && popup.page.editModel.name === "Demo ELD", 10000);
        const form = popup.page.item;
        tryVerify(() => form.isELD, 5000);
        const fields = ["activeBox", "nameField", "companyField", "providerBox", "apiKeyField", "hostField", "loginField", "passwordField", "matchDriverByBox", "matchTruckByBox", "importDriversBox", "importTrucksBox"];
        const view = popup.page.viewLoader.parent.parent;
        tryVerify(() => {
            for (const name of fields) {
                const field = findChild(form, name);
                if (!field || !field.visible)
                    return false;
                const top = field.mapToItem(view, 0, 0).y;
                if (top < 0 || top + field.height > view.height)
                    return false;
            }
            return true;
        }, 5000, "every field inside the pop-up");
        compare(view.contentY, 0);
        const shot = PreferencesFixture.screenshotPath();
        if (shot !== "") {
            let saved = false;
            window.contentItem.grabToImage(result => saved = result.saveToFile(shot.replace(/(\.png)?$/, "-eld-popup.png")));
            tryVerify(() => saved, 10000);
        }
        const box = findChild(form, "importTrucksBox");
        verify(box.mapToItem(popup.contentItem, 0, box.height).y <= popup.height, "the last box inside the pop-up");
        popup.close();
    }
    function test_refusedDeleteShowsItsText() {
        const page = open();
        const tab = providerTab(page, 9, page.eldLoader);
        selectRow(tab, 0);
        TestServer.armFault("eld-providers/*", 409, 1, {
                "method": "DELETE",
                "body": {
                    "message": "The provider still has drivers."
                }
            });
        findChild(tab, "deleteButton").clicked();
        tryVerify(() => tab.deleteDialog.opened, 5000);
        tab.deleteDialog.accept();
        tryCompare(window.page.messageNotifier, "text", "The provider still has drivers.", 10000);
    }
    function test_reloadConfigReloadsOnce() {
        verify(PreferencesFixture.signInWithSettings("operator@example.com"));
        const page = open();
        activate(18);
        const admin = page.ferrowAdminLoader.item;
        verify(admin.reloadButton.enabled);
        const loads = TestServer.requestCount("companies/list", "GET");
        const loaded = signalSpy(page.editModel, "loaded");
        admin.reloadButton.clicked();
        loaded.wait(15000);
        compare(TestServer.requestCount("preferences/reload-config", "POST"), 1);
        compare(TestServer.requestCount("companies/list", "GET"), loads + 1);
        // A second report of a reloaded configuration asks for nothing.
        TestServer.pushEvent(PreferencesFixture.tenant(), 1001, {});
        const reloaded = signalSpy(Config, "serverConfigReloaded");
        reloaded.wait(10000);
        compare(loaded.count, 1);
        compare(TestServer.requestCount("companies/list", "GET"), loads + 1);
    }
    function test_sandboxForTheServiceStaffOnly(data) {
        verify(PreferencesFixture.signInWithSettings(data.email));
        const page = open();
        const tab = providerTab(page, 7, page.servicesLoader);
        const model = tab.tableModel;
        const titles = [];
        for (let c = 0; c < model.columnCount(); ++c)
            titles.push(String(model.headerData(c, Qt.Horizontal, Qt.DisplayRole)));
        compare(titles.indexOf("Sandbox") === titles.length - 1, data.sandbox, titles.join(","));
    }
    function test_sandboxForTheServiceStaffOnly_data() {
        return [{
                "tag": "administrator",
                "email": "admin@northwind.example.com",
                "sandbox": false
            }, {
                "tag": "service staff",
                "email": "operator@example.com",
                "sandbox": true
            }];
    }
    function test_storedCityStaysNewZipFills() {
        // RCCity 33, RCZip 35: a city the ZIP's own place does not name.
        setConfig(33, "Oak Park");
        setConfig(35, "60606");
        const page = open();
        activate(5);
        const rc = page.rcBolLoader.item.rc;
        tryVerify(() => TestServer.requestCount("zips*", "GET") > 0, 10000, "the stored ZIP is looked up");
        tryVerify(() => rc.zipField.city === "Chicago", 10000);
        compare(rc.cityField.text, "Oak Park");
        compare(page.editModel.rcCity, "Oak Park");
        typeInto(rc.zipField.textField, "61602");
        tryCompare(rc.cityField, "text", "Peoria", 10000);
        compare(rc.stateField.text, "IL");
    }
    function test_taxItemPerCompany() {
        const page = open();
        const tab = shop(page);
        compare(tab.taxCodeField.text, "IL Sales Tax");
        choose(tab.companyBox, "Northwind Brokerage");
        compare(tab.taxCodeField.text, "WI Sales Tax");
        typeInto(tab.taxCodeField, "WI Use Tax");
        choose(tab.companyBox, "Northwind Freight Lines");
        compare(tab.taxCodeField.text, "IL Sales Tax");
        choose(tab.companyBox, "Northwind Brokerage");
        compare(tab.taxCodeField.text, "WI Use Tax");
        verify(save());
        const rows = posted("preferences/bulk");
        compare(row(rows, "ShopTaxCode", companyId("Northwind Brokerage")).value, "WI Use Tax");
        verify(row(rows, "ShopTaxCode", companyId("Northwind Freight Lines")) === undefined);
    }
    function test_typedThresholdIsSavedByApply() {
        const tab = highlighting();
        const i = ruleRow(tab, "Driver", "Medical Card Expiration (days before)");
        const item = shownRow(tab, i);
        const field = findChild(item, "valueField");
        verify(field.enabled, "an active rule under Default");
        typeInto(field, "21");
        // Apply at once: the field still has the focus.
        tryVerify(() => window.page.modified, 5000);
        verify(save());
        const rule = posted("highlights/bulk").find(r => String(r.warnValue) === "21");
        verify(rule !== undefined, JSON.stringify(posted("highlights/bulk")));
        compare(String(rule.warnValue), "21");
    }
    function test_viewerEditReloadsThePictures() {
        const page = open();
        activate(2);
        const cell = page.accountingLoader.item.companyLogo;
        tryVerify(() => cell.imageSource !== "", 10000);
        const endpoint = "companies/" + companyId("Northwind Freight Lines") + "/config-files/company-logo";
        click(findChild(cell, "imageArea"));
        tryVerify(() => page.imageViewer.opened, 5000);
        compare(page.imageViewer.viewerController.path, endpoint);
        const before = TestServer.requestCount(endpoint, "GET");
        page.imageViewer.viewerController.updated(0);
        tryVerify(() => TestServer.requestCount(endpoint, "GET") === before + 1, 10000);
        page.imageViewer.close();
    }

    // Widgets and the administrator tab
    function test_widgetUserTypesAndTheSevenWidgets() {
        const page = open();
        activate(15);
        verify(page.widgetsLoader.item !== null);
        const types = page.editModel.dispatchWidgetModel;
        // A user type ticked in the drop-down list, by its name.
        const check = (model, name) => {
            const items = model.data;
            for (let r = 0; r < items.length; ++r)
                if (items[r].name === name)
                    items[r].checked = true;
        };
        types.uncheckAll();
        check(types, "Manager");
        check(types, "Coordinator");
        const shopTypes = page.editModel.quickAccessWidgetModel;
        shopTypes.uncheckAll();
        check(shopTypes, "Trial");
        check(shopTypes, "Shop User");
        verify(save());
        const widgets = posted("widgets/bulk");
        compare(widgets.map(w => w.name), ["DriversAndEquipment", "Dispatch", "Orders", "QuickAccess", "DailyGross", "TopTenRoutes", "TopTenCustomers"]);
        compare(widgets[1].userTypes, "1,7");
        // The custom users (0), whom the list does not offer, keep theirs.
        compare(widgets[3].userTypes, "0,6,5");
        // A save that touches no widget still sends all seven.
        TestServer.clearRequestLog();
        verify(save());
        compare(posted("widgets/bulk").length, 7);
    }
    // A save of the page keeps the user types the lists do not offer (the
    // custom users' 0), for every widget, and the next opening reads them
    // back: custom users keep their widgets.
    function test_widgetSaveKeepsTheTypesNotOffered() {
        const stored = [["DriversAndEquipment", true, "1,2,4,7"], ["Dispatch", true, "0,1,4,7"], ["Orders", true, "1,3,4,7"], ["QuickAccess", true, "0,1,2,3,4,6,5,7,8"], ["DailyGross", true, "3,4,7"], ["TopTenRoutes", true, "4,7"], ["TopTenCustomers", true, "3,4,7"]];
        PreferencesFixture.seed("widgets", stored.map(w => ({
                        "name": w[0],
                        "active": w[1],
                        "userTypes": w[2]
                    })));
        for (const round of [0, 1]) {
            const page = open();
            activate(15);
            const tab = page.widgetsLoader.item;
            verify(tab !== null);
            tryCompare(page.editModel, "dispatchWidgetActive", true, 10000);
            // Any change: Top Lines switched off (then on again), by a click.
            const active = findChild(findChild(tab, "topTenRoutesWidget"), "activeBox");
            click(active);
            tryVerify(() => window.page.modified, 5000, "the click is an edit");
            TestServer.clearRequestLog();
            verify(save());
            const widgets = posted("widgets/bulk");
            compare(widgets.length, 7);
            compare(widgets[1].userTypes, "0,1,4,7", "Dispatch");
            compare(widgets[3].userTypes, "0,1,2,3,4,6,5,7,8", "Quick Access");
            compare(widgets[0].userTypes, "1,2,4,7", "Drivers and Equipment");
            compare(widgets[5].active, round === 1, "Top Lines");
            window.page.d.modified = false;
            window.destroy();
            WindowFactory.windowsList = [];
        }
        // The demo's setting again (Dispatch without the custom users).
        stored[1][2] = "1,4,7";
        PreferencesFixture.seed("widgets", stored.map(w => ({
                        "name": w[0],
                        "active": w[1],
                        "userTypes": w[2]
                    })));
    }
    // A template of one long line wraps inside the window: the tab is as
    // wide as the window and nothing of it lies past the right edge.
    function test_templatesWrapInsideTheWindow() {
        const page = open();
        activate(14);
        const tab = page.messagesTemplateLoader.item;
        verify(tab !== null);
        const area = tab.order.area;
        typeInto(area, "Pickup at the dock " + "and a long line without a break ".repeat(12));
        const shot = PreferencesFixture.screenshotPath();
        if (shot !== "") {
            let saved = false;
            window.contentItem.grabToImage(result => saved = result.saveToFile(shot.replace(/(\.png)?$/, "-templates-long.png")));
            tryVerify(() => saved, 10000);
        }
        tryVerify(() => area.lineCount > 1, 5000, "the text wraps");
        const content = window.contentItem;
        for (const item of [tab, tab.order, tab.settlement, area, tab.settlement.area, tab.order.saveButton]) {
            const right = item.mapToItem(content, item.width, 0).x;
            verify(right <= content.width, item + " ends at " + right + " past " + content.width);
        }
        // The text area fills the group, which fills the tab.
        verify(area.width > content.width / 2, "area " + area.width);
        verify(area.contentWidth <= area.width, "the text is wider than its area");
        window.page.d.modified = false;
    }
    function test_windowSaveStoresTheTypedTemplate() {
        const page = open();
        activate(14);
        const box = page.messagesTemplateLoader.item.settlement;
        typeInto(box.area, "Your settlement is ready");
        tryVerify(() => window.page.modified, 5000);
        verify(save());
        const stored = TestServer.requestLog("preferences/bulk").filter(e => e.method === "POST").some(e => e.body.some(r => r.key.name === "TemplateDriverSettlement" && r.value === "Your settlement is ready"));
        verify(stored, "the window's save stores the template");
        verify(!page.editModel.templateDriverGroupModified);
    }
    function typeInto(field, text) {
        field.forceActiveFocus();
        field.selectAll();
        for (const c of text)
            keyClick(c);
    }

    name: "PreferencesTabs"
    visible: true
    when: windowShown
}
