import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The preferences window as the demo administrator opens it: its tabs and
// which of them the company's settings and the user offer, the tabs made
// on their first click, the values of tabs never opened, the General tab's
// values, the required company and the number orders start from.
TestCase {
    id: testCase

    // ConfigurationName numbers the tests change.
    readonly property int companyName: 17
    readonly property int ediTendersEnabled: 138
    readonly property int hideShop: 76
    readonly property int orderTargetCostPercent: 48
    readonly property int rcEmail: 38
    property var restore: []
    readonly property int templateOrderPickup: 41
    property var window: null

    function activate(row) {
        window.page.tabPanel.activate(row);
        tryCompare(window.page.tabPanel, "currentIndex", row, 5000);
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
    function init() {
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    // Opens the window as the Preferences entry does; its page once loaded.
    function open() {
        window = WindowFactory.editViewWindow("config");
        verify(window !== null, "the preferences have a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }
    function rows(path) {
        return TestServer.requestLog(path).filter(entry => entry.method === "POST").map(entry => entry.body);
    }
    function setConfig(name, value) {
        restore.push({
                "name": name,
                "value": PreferencesFixture.setConfig(name, value)
            });
    }
    function signalSpy(target, name) {
        const spy = Qt.createQmlObject("import QtTest; SignalSpy {}", testCase);
        spy.target = target;
        spy.signalName = name;
        return spy;
    }
    function test_administratorTabForTheServiceStaff() {
        verify(PreferencesFixture.signInWithSettings("operator@example.com"));
        const page = open();
        verify(page.tabPanelModel.data[18].visible);
        activate(18);
        verify(page.ferrowAdminLoader.item !== null);
    }
    function test_companyIsRequired() {
        const page = open();
        tryVerify(() => page.general.companyField.text === "Northwind Freight Lines", 5000);
        page.general.companyField.clear();
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("preferences/bulk", "POST"), 0);
    }
    function test_entryOpensTheWindowForAdministrators() {
        compare(WindowFactory.records["config"][0], "Preferences");
        compare(WindowFactory.records["config"][1], 700);
        compare(WindowFactory.records["config"][2], 670);
        verify(EditFactory.hasPage("config"));
        const page = open();
        compare(window.title, "Preferences");
        compare(page.analyticsName, "Preferences");
        verify(page.multipage);
    }
    function test_factoringListIsReadOnEveryClick() {
        const page = open();
        activate(3);
        tryVerify(() => TestServer.requestCount("factoring-providers/list", "GET") === 1, 10000);
        const made = page.factoringLoader.item;
        verify(made !== null);
        activate(0);
        activate(3);
        tryVerify(() => TestServer.requestCount("factoring-providers/list", "GET") === 2, 10000);
        compare(page.factoringLoader.item, made, "the tab is made once");
        activate(15);
        const widgets = page.widgetsLoader.item;
        activate(0);
        activate(15);
        compare(page.widgetsLoader.item, widgets);
    }
    function test_generalSwitchIsSentForTheWholeCompany() {
        const page = open();
        const box = findChild(page.general, "useWireCodesBox");
        verify(box !== null);
        const before = box.checked;
        mouseClick(box);
        tryVerify(() => window.page.modified, 5000);
        const saved = signalSpy(page.editModel, "saved");
        window.page.save();
        saved.wait(15000);
        const sent = rows("preferences/bulk")[0];
        const row = sent.find(r => r.key.name === "UseWireCodes");
        verify(row !== undefined, JSON.stringify(sent));
        compare(Number(row.key.companyId), 0);
        compare(row.value, !before);
        // The switch goes back for the other tests.
        mouseClick(box);
        const again = signalSpy(page.editModel, "saved");
        window.page.save();
        again.wait(15000);
    }
    function test_hiddenTabsKeepTheirPlaces() {
        setConfig(ediTendersEnabled, "0");
        setConfig(hideShop, "1");
        const page = open();
        const elements = page.tabPanelModel.data;
        compare(elements.length, 19);
        verify(!elements[12].visible, "EDI");
        verify(!elements[16].visible, "Shop");
        window.page.tabPanel.activate(12);
        verify(window.page.tabPanel.currentIndex !== 12, "a hidden tab takes no click");
        activate(13);
        compare(elements[13].text, "Load Boards");
        tryVerify(() => TestServer.requestCount("load-board-providers/list", "GET") === 1, 10000);
        verify(page.loadBoardProvidersLoader.item !== null);
    }
    // A save that changes one General switch, with the Accounting, RC/BOL
    // and Message Templates tabs never opened, sends that switch alone; the
    // service's record then shows those tabs as they were.
    function test_saveWithoutOpeningTabsKeepsTheirValues() {
        let page = open();
        const model = page.editModel;
        tryVerify(() => page.general.companyField.text !== "", 5000);
        const names = ["invoiceNoticeForAssignment", "invoiceDirectNotice", "directBillingProviderSubject", "settlementsShowArpm", "settlementsHideTractor", "rcCompanyName", "rcCity", "rcZip", "rcPhoneNumber", "rcEmail", "rcInstructions", "rcAgreement", "bolCity", "bolPhoneNumber", "templateOrderGroup", "templateDriverGroup"];
        const before = {};
        for (const name of names)
            before[name] = model[name];
        verify(before.rcInstructions !== "" && before.invoiceNoticeForAssignment !== "", "the demo fills these tabs");
        const box = findChild(page.general, "useWireCodesBox");
        const wireCodes = box.checked;
        mouseClick(box);
        tryVerify(() => window.page.modified, 5000);
        const saved = signalSpy(model, "saved");
        window.page.save();
        saved.wait(15000);
        compare(saved.signalArguments[0][0], true);
        compare(rows("preferences/bulk")[0].map(r => r.key.name), ["UseWireCodes"]);
        // The save made the three tabs for its check, and that was no edit.
        verify(page.accountingLoader.item !== null && page.rcBolLoader.item !== null && page.messagesTemplateLoader.item !== null);
        window.destroy();
        WindowFactory.windowsList = [];
        // The record as the service now holds it.
        verify(PreferencesFixture.signInWithSettings("admin@northwind.example.com"));
        page = open();
        compare(findChild(page.general, "useWireCodesBox").checked, !wireCodes);
        for (const name of names)
            compare(page.editModel[name], before[name], name);
        activate(2);
        tryCompare(page.accountingLoader.item.factoringNotice, "text", before.invoiceNoticeForAssignment, 5000);
        activate(5);
        compare(page.rcBolLoader.item.instructionsArea.text, before.rcInstructions);
        compare(page.rcBolLoader.item.rc.cityField.text, before.rcCity);
        activate(14);
        compare(page.messagesTemplateLoader.item.order.area.text, before.templateOrderGroup);
        // The switch goes back for the other tests.
        mouseClick(findChild(page.general, "useWireCodesBox"));
        const again = signalSpy(page.editModel, "saved");
        window.page.save();
        again.wait(15000);
    }
    // A stored value that a tab never opened would refuse stops the save as
    // the fields the user sees do.
    function test_saveChecksTabsNeverOpened() {
        setConfig(rcEmail, "dispatch at northwind");
        const page = open();
        tryVerify(() => page.general.companyField.text !== "", 5000);
        mouseClick(findChild(page.general, "useWireCodesBox"));
        tryVerify(() => window.page.modified, 5000);
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("preferences/bulk", "POST"), 0);
        verify(page.rcBolLoader.item.rc.emailField.highlightMandatory);
    }
    function test_startOrdersFrom(data) {
        verify(PreferencesFixture.signInWithSettings("operator@example.com"));
        const page = open();
        activate(18);
        const admin = page.ferrowAdminLoader.item;
        verify(admin !== null);
        findChild(admin, "startOrdersButton").clicked();
        const dialog = page.orderIdSettingsDialog;
        tryVerify(() => dialog.opened, 5000);
        dialog.text = "";
        verify(!dialog.deliverable, "no number: OK is not offered");
        dialog.text = "-5";
        verify(!dialog.deliverable);
        dialog.text = "2147483648";
        verify(!dialog.deliverable, "beyond the largest order number");
        dialog.text = data.text;
        verify(dialog.deliverable);
        dialog.accept();
        tryVerify(() => TestServer.requestCount("preferences/default-order-id", "POST") === 1, 10000);
        const sent = TestServer.requestLog("preferences/default-order-id")[0];
        compare(sent.body.orderId, Number(data.text));
        if (data.error === "") {
            compare(window.page.editModel.errorText(), "");
            compare(window.page.messageNotifier.text, "");
        } else {
            compare(sent.status, 409);
            tryVerify(() => window.page.messageNotifier.text !== "", 5000);
        }
        compare(TestServer.requestCount("preferences/bulk", "POST"), 0, "the window's save is not needed");
    }
    function test_startOrdersFrom_data() {
        return [{
                "tag": "1500",
                "text": "1500",
                "error": ""
            }, {
                "tag": "below the last order",
                "text": "1",
                "error": "409"
            }];
    }
    // At the window's first size the tab rail draws each tab's icon in its
    // own colour, white (grey for a tab that is off): the icon's letters
    // are cut out of its tile, so the rail shows through them, and no two
    // tabs draw the same picture.
    function test_tabIconsKeepTheirShapesInTheRail() {
        open();
        const panel = window.page.tabPanel;
        const list = panel.list;
        const drawn = {};
        let looked = 0;
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain);
            const row = list.itemAtIndex(i);
            if (!row || !row.elementVisible)
                continue;
            waitForRendering(list, 5000);
            let icon = null;
            const find = item => {
                for (let c = 0; c < item.children.length; ++c) {
                    const child = item.children[c];
                    if (icon)
                        return;
                    if (child.icon !== undefined && child.icon.name === (row.iconName !== "" ? row.iconName : "next"))
                        icon = child;
                    else
                        find(child);
                }
            };
            find(row);
            verify(icon !== null, row.text + " has an icon");
            const shape = PreferencesFixture.iconShape(icon, row.elementEnabled ? "#FEFEFE" : "#808080");
            verify(shape.tint > 40, row.text + " drawn: " + JSON.stringify(shape));
            verify(shape.holes > 12, row.text + " shows its letters:\n" + shape.shape);
            verify(drawn[shape.shape] === undefined, row.text + " drawn as " + drawn[shape.shape] + ":\n" + shape.shape);
            drawn[shape.shape] = row.text;
            ++looked;
        }
        verify(looked >= 16, looked + " tabs looked at");
    }
    function test_tabsInTheirOrder() {
        const page = open();
        const elements = page.tabPanelModel.data;
        const texts = [];
        for (let i = 0; i < elements.length; ++i)
            texts.push(elements[i].text);
        compare(texts, ["General", "Highlighting", "Accounting", "Factoring", "QuickBooks", "RC/BOL", "Email Service", "Services", "Express Codes", "ELD", "Fuel Cards", "Tolls", "EDI", "Load Boards", "Message Templates", "Widgets", "Shop", "API Keys", "Ferrow Admin"]);
        verify(elements[12].visible, "Northwind tenders by EDI");
        verify(elements[16].visible, "Northwind has a shop");
        verify(!elements[18].visible, "only the service's staff see the administrator tab");
        // Only the General tab is made with the page; the others on their first click.
        for (const loader of [page.accountingLoader, page.rcBolLoader, page.messagesTemplateLoader, page.highlightLoader, page.shopLoader])
            verify(loader.item === null);
        activate(2);
        verify(page.accountingLoader.item !== null);
        activate(5);
        verify(page.rcBolLoader.item !== null);
        activate(14);
        verify(page.messagesTemplateLoader.item !== null);
        verify(page.highlightLoader.item === null);
    }
    function test_tabsMadeLaterShowTheLoadedValues() {
        setConfig(templateOrderPickup, "Load <OrderNumber>: pick up at <PickupAddress> on <PickupDate>.");
        const page = open();
        const model = page.editModel;
        activate(2);
        const accounting = page.accountingLoader.item;
        tryCompare(accounting.factoringNotice, "text", "Remit to Northwind Freight Lines, PO Box 4410, Chicago IL", 5000);
        activate(5);
        const rcBol = page.rcBolLoader.item;
        compare(rcBol.instructionsArea.text, "Call dispatch at +13125550100 on arrival and before leaving each stop.");
        compare(rcBol.agreementArea.text, model.rcAgreement);
        compare(rcBol.bol.cityField.text, "Chicago");
        activate(14);
        compare(page.messagesTemplateLoader.item.order.area.text, "Load <OrderNumber>: pick up at <PickupAddress> on <PickupDate>.");
        // The stored ZIP's own look-up leaves the stored city alone.
        tryVerify(() => rcBol.rc.zipField.city === "Chicago", 10000);
        compare(model.rcAgreement, rcBol.agreementArea.text);
        verify(!window.page.modified, "a load and the first opening of a tab are no edit");
    }
    function test_targetPresetEqualToTheStoredOneSendsNothing() {
        setConfig(orderTargetCostPercent, "10");
        // The company the page opens on, whatever an earlier save left.
        setConfig(companyName, "Northwind Freight Lines");
        const page = open();
        const field = page.general.targetPresetField;
        tryCompare(field, "text", "10.00", 5000);
        tryCompare(page.general.companyField, "text", "Northwind Freight Lines", 5000);
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_Period);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_0);
        findChild(page.general, "useWireCodesBox").forceActiveFocus();
        compare(page.editModel.orderTagetPreset, 10);
        const saved = signalSpy(page.editModel, "saved");
        window.page.save();
        saved.wait(15000);
        compare(saved.signalArguments[0][0], true);
        compare(JSON.stringify(rows("preferences/bulk")), "[]", "nothing differs from the stored values");
    }

    name: "PreferencesPage"
    visible: true
    when: windowShown
}
