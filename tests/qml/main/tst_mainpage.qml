import QtQuick
import QtQuick.Controls
import QtTest
import QtWebEngine
import ferrow.testing
import ferrow.utils

// The main page after a real sign-in: its menus by rights and company
// switches, the entries that open windows, the ELD menu, the About box and
// the update check.
TestCase {
    id: testCase

    readonly property var demo: TestServer.demo
    // The ELD account a test connected, removed again after it.
    property string eldAccount: ""
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/MainPage.qml")

    function entry(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item && item.text === name)
                return item;
        }
        return null;
    }
    function cleanup() {
        if (eldAccount !== "")
            MainTest.send("DELETE", "eld-providers/" + eldAccount);
        eldAccount = "";
    }
    function init() {
        TestServer.clearFaults();
        TestServer.clearRequestLog();
        MainTest.noUpdate();
    }
    function lastWindow() {
        // qmllint disable unqualified
        const list = WindowFactory.windowsList;
        // qmllint enable unqualified
        return list[list.length - 1];
    }
    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase, {
                "width": 1200,
                "height": 700
            });
        verify(page, pageComponent.errorString());
        return page;
    }
    function menu(page, title) {
        const bar = page.menuBar;
        for (let i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i).title === title)
                return bar.menuAt(i);
        }
        return null;
    }
    // The window the factory made last, once it differs from `before`.
    function newWindow(before) {
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        const last = () => factory.windowsList[factory.windowsList.length - 1];
        tryVerify(() => last() && last() !== before, 20000);
        return last();
    }
    function signIn(email) {
        signedIn.clear();
        MainTest.signIn(email);
        signedIn.wait(15000);
        compare(signedIn.signalArguments[0][0], email);
    }
    function test_aboutShowsTheVersions() {
        signIn(demo.admin.email);
        const page = makePage();
        const about = findChild(page, "aboutPopup");
        Config.setValue(Config.ServerVersion, "7.1.0");
        about.open();
        tryCompare(about, "opened", true);
        const lines = findChild(page, "aboutText").text.split("\n");
        compare(lines.length, 7);
        compare(lines[0], "FERROW ONE");
        compare(lines[1], "");
        compare(lines[2], "Client version: 10.26.4 (1840)");
        compare(lines[3], "Server version: 7.1.0");
        verify(lines[4].startsWith("Built on Qt 6."), lines[4]);
        compare(lines[5], "");
        compare(lines[6], "Copyright line");
        keyClick(Qt.Key_Escape);
        tryCompare(about, "visible", false);
        // Read again at each showing.
        Config.setValue(Config.ServerVersion, "7.2.0");
        about.open();
        tryVerify(() => findChild(page, "aboutText").text.indexOf("Server version: 7.2.0") >= 0);
        about.close();
    }
    // Every configured widget takes a cell, the charts too; without widgets
    // the page shows the menus, the empty area and the logo.
    function test_dashboardCells() {
        signIn(demo.admin.email);
        MainTest.setActiveWidgets(["DailyGross", "TopTenCustomers"]);
        let page = makePage();
        compare(findChild(page, "widgetsModel").rowCount(), 2);
        let dashboard = findChild(page, "dashboard");
        tryCompare(dashboard, "count", 2);
        verify(dashboard.visible);
        MainTest.setActiveWidgets([]);
        page = makePage();
        dashboard = findChild(page, "dashboard");
        compare(dashboard.count, 0);
        verify(!dashboard.visible);
        verify(findChild(page, "logo").visible);
    }
    function test_eldMenuFollowsTheProviders() {
        signIn(demo.admin.email);
        const page = makePage();
        tryCompare(findChild(page, "eldMenu"), "count", 1);
        TestServer.pushEvent("northwind", 1006, {
                "provider": "ELD",
                "action": "create",
                "id": 7,
                "name": "North",
                "active": true
            });
        const eld = findChild(page, "eldMenu");
        tryCompare(eld, "count", 2);
        TestServer.pushEvent("northwind", 1006, {
                "provider": "ELD",
                "action": "update",
                "id": 7,
                "name": "North Star",
                "active": true
            });
        tryVerify(() => eld.itemAt(1) && eld.itemAt(1).text === "North Star");
        TestServer.pushEvent("northwind", 1006, {
                "provider": "ELD",
                "action": "delete",
                "id": 7,
                "active": true
            });
        tryCompare(eld, "count", 1);
        compare(eld.itemAt(0).text, "Demo ELD");
    }
    // A company without ELD accounts (Blue Canyon) has no ELD menu; its
    // first account brings the menu, before "Messaging", and removing the
    // last takes it away again, without signing in again.
    function test_eldMenuComesWithTheFirstAccountAndGoesWithTheLast() {
        signIn(demo.blueCanyonAdmin.email);
        const page = makePage();
        tryCompare(findChild(page, "menuTrimmer"), "running", false);
        compare(menu(page, "ELD"), null);
        eldAccount = MainTest.send("POST", "eld-providers", {
                "provider": "ELD",
                "name": "Canyon Logs",
                "login": "logs@bluecanyon.example.com"
            });
        const account = eldAccount;
        verify(account !== "", "the account was not saved");
        tryVerify(() => menu(page, "ELD") !== null, 10000, "no ELD menu");
        const eld = menu(page, "ELD");
        tryCompare(eld, "count", 1);
        compare(eld.itemAt(0).text, "Canyon Logs");
        compare(page.menuIndex("ELD"), page.menuIndex("Messaging") - 1);
        tryVerify(() => page.menuBar.itemAt(page.menuIndex("ELD")).enabled, 10000, "the ELD menu stays disabled");

        compare(MainTest.send("DELETE", "eld-providers/" + account), account);
        eldAccount = "";
        tryVerify(() => menu(page, "ELD") === null, 10000, "the ELD menu stays without an entry");
        compare(eld.count, 0);
        verify(page.menuIndex("Messaging") >= 0);
    }
    function test_eldPortalSignsIn() {
        signIn(demo.admin.email);
        TestServer.clearEldPortal();
        const page = makePage();
        const eld = findChild(page, "eldMenu");
        tryCompare(eld, "count", 1);
        eld.itemAt(0).triggered();
        const window = newWindow(lastWindow());
        compare(window.title, "ELD Demo ELD");
        verify(window.page.clearCache, "the first portal starts from an empty cache");
        // On a web profile of its own, not one whose cache is being cleared
        // (the load would have to guess when clearing ends).
        const profile = window.page.webView.profile;
        verify(profile !== WebEngine.defaultProfile, "a new profile for an empty cache");
        // The portal is a web page: a loaded machine takes its time.
        tryVerify(() => TestServer.eldPortalSignIns().length > 0, 120000);
        // The form is filled each time the portal shows its login page.
        for (const posted of TestServer.eldPortalSignIns()) {
            compare(posted.login, "demo@eld.example.com");
            compare(posted.password, "Qu\"ote\\back</script>'1");
        }
        tryVerify(() => String(window.page.webView.url).endsWith("/eld-portal/client/trucks"), 40000);

        // The same provider again keeps the cache; every choice opens a window.
        eld.itemAt(0).triggered();
        const second = newWindow(window);
        verify(!second.page.clearCache);
        verify(second.page.webView.profile === profile, "the second portal shares the first one's profile");
        window.close();
        second.close();
    }
    function test_entriesOpenTheirWindows() {
        signIn(demo.admin.email);
        const page = makePage();
        const assets = menu(page, "Assets");
        const drivers = entry(assets, "Drivers");
        verify(drivers.height > 0);
        const before = lastWindow();
        drivers.triggered();
        const window = newWindow(before);
        compare(window.title, "Drivers List");
        window.close();
        // The planning window is a single page: a second choice raises it.
        const planning = entry(menu(page, "Operation"), "Order Planning");
        verify(planning.enabled);
        verify(planning.height > 0);
        const beforePlanning = lastWindow();
        planning.triggered();
        const planningWindow = newWindow(beforePlanning);
        compare(planningWindow.page.title, "Order Planning");
        planning.triggered();
        compare(lastWindow(), planningWindow);
        planningWindow.close();
        // Invoicing is one too.
        const invoicing = entry(menu(page, "Accounting"), "Invoicing");
        verify(invoicing.enabled);
        verify(invoicing.height > 0);
        const beforeInvoicing = lastWindow();
        invoicing.triggered();
        const invoicingWindow = newWindow(beforeInvoicing);
        compare(invoicingWindow.page.title, "Invoicing");
        invoicing.triggered();
        compare(lastWindow(), invoicingWindow);
        invoicingWindow.close();
    }
    // Preferences (Tools) for administrators: its window opens, and closing
    // it names the main window after the company again.
    function test_preferencesEntryOpensItsWindow() {
        signIn(demo.admin.email);
        const page = makePage();
        const preferences = findChild(page, "preferences");
        tryVerify(() => preferences.enabled && preferences.height > 0);
        const before = lastWindow();
        preferences.triggered();
        const window = newWindow(before);
        compare(window.title, "Preferences");
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        page.title = "";
        window.page.close();
        compare(page.title, String(Config.getValue(Config.CompanyName)));
        verify(page.title !== "");
        signIn("coordinator@northwind.example.com");
        const coordinators = makePage();
        verify(!findChild(coordinators, "preferences").enabled, "administrators only");
        signIn(demo.admin.email);
    }
    // The administrator saves the widgets in Preferences (any change); a
    // custom user still finds Quick Access on the main page.
    function test_widgetsSaveKeepsTheCustomUsersQuickAccess() {
        const quickAccess = page => {
            const model = findChild(page, "widgetsModel");
            for (let r = 0; r < model.rowCount(); ++r) {
                if (String(model.data(model.index(r, 0), Qt.UserRole + 1)) === "Quick Access")
                    return true;
            }
            return false;
        };
        signIn(demo.custom.email);
        verify(quickAccess(makePage()), "Quick Access before the save");
        signIn(demo.admin.email);
        const page = makePage();
        const preferences = findChild(page, "preferences");
        tryVerify(() => preferences.enabled && preferences.height > 0);
        const before = lastWindow();
        preferences.triggered();
        const window = newWindow(before);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const model = window.page.editModel;
        model.topTenRoutesWidgetActive = !model.topTenRoutesWidgetActive;
        const saved = widgetSaves;
        saved.target = model;
        saved.clear();
        window.page.save();
        saved.wait(15000);
        verify(saved.signalArguments[0][0], model.errorText());
        model.topTenRoutesWidgetActive = !model.topTenRoutesWidgetActive;
        window.page.save();
        tryCompare(saved, "count", 2, 15000);
        window.page.d.modified = false;
        window.destroy();
        signIn(demo.custom.email);
        verify(quickAccess(makePage()), "Quick Access after the save");
        signIn(demo.admin.email);
    }
    // The EDI tenders window: for a company that takes tenders and a user
    // holding the right to view them.
    function test_ediTendersEntry() {
        signIn(demo.admin.email);
        const page = makePage();
        const tenders = entry(menu(page, "Operation"), "EDI Tenders");
        tryVerify(() => tenders.enabled && tenders.height > 0);
        const before = lastWindow();
        tenders.triggered();
        const window = newWindow(before);
        compare(window.page.title, "EDI Tenders");
        window.close();
        signIn("coordinator@northwind.example.com");
        const coordinators = makePage();
        const operation = menu(coordinators, "Operation");
        const hidden = operation ? entry(operation, "EDI Tenders") : null;
        verify(hidden === null || !hidden.enabled || hidden.height === 0);
        signIn(demo.admin.email);
    }
    // The load boards window: for a user holding the right to view them.
    function test_loadBoardsEntry() {
        signIn(demo.admin.email);
        const page = makePage();
        const boards = entry(menu(page, "Operation"), "Load Boards");
        tryVerify(() => boards.enabled && boards.height > 0);
        const before = lastWindow();
        boards.triggered();
        const window = newWindow(before);
        compare(window.page.title, "Load Boards");
        window.close();
        signIn("coordinator@northwind.example.com");
        const coordinators = makePage();
        const operation = menu(coordinators, "Operation");
        const hidden = operation ? entry(operation, "Load Boards") : null;
        verify(hidden === null || !hidden.enabled || hidden.height === 0);
        signIn(demo.admin.email);
    }
    function test_menusFollowRightsAndSwitches(data) {
        signIn(demo[data.account].email);
        const page = makePage();
        // The menus are trimmed, and the ELD menu placed, a moment after the page.
        tryVerify(() => JSON.stringify(titles(page)) === JSON.stringify(data.menus));
        compare(titles(page), data.menus);
        compare(page.title, data.title);
        if (data.account === "custom")
            compare(visibleEntries(menu(page, "Assets")), ["Drivers"]);
        // The chat stands for every user.
        compare(entry(menu(page, "Messaging"), "Chat").enabled, true);
        // The messaging pages are not all built: the menu and its "Text"
        // submenu stand as far as their pages do.
        const messaging = menu(page, "Messaging");
        if (data.account === "blueCanyonDispatcher") {
            verify(!entry(menu(page, "Operation"), "EDI Tenders").enabled, "EDI tenders are off for the company");
            if (messaging)
                compare(entry(messaging, "Text"), null, "no text messages without SMS");
            verify(!findChild(page, "preferences").enabled);
        }
        // The separator under "Preferences" stands and goes with it.
        const preferences = findChild(page, "preferences");
        if (preferences)
            compare(findChild(page, "preferencesSeparator").height > 0, preferences.enabled);
        else
            verify(titles(page).indexOf("Tools") === -1);
    }
    function test_menusFollowRightsAndSwitches_data() {
        return [{
                "tag": "administrator",
                "account": "admin",
                "menus": ["Assets", "Operation", "Safety", "Accounting", "Reports", "Shop", "Tools", "ELD", "Messaging", "Help"],
                "title": "Northwind Freight Lines"
            }, {
                "tag": "Blue Canyon dispatcher",
                "account": "blueCanyonDispatcher",
                "menus": ["Assets", "Operation", "Safety", "Accounting", "Reports", "Tools", "Messaging", "Help"],
                "title": "Blue Canyon Logistics"
            }, {
                "tag": "custom user",
                "account": "custom",
                "menus": ["Assets", "Messaging", "Help"],
                "title": "Northwind Freight Lines"
            }];
    }
    // A menu closed with Escape while the pointer rests on its title leaves
    // the bar ready: the next click on another title opens that menu, and a
    // submenu's Escape closes the submenu alone.
    function test_escapeThenAnotherTitleOpensIt() {
        signIn(demo.admin.email);
        const page = makePage();
        const bar = page.menuBar;
        // Above the page, as the application window holds it.
        bar.parent = testCase;
        bar.z = 1;
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        tryVerify(() => menu(page, "Safety") !== null);
        const title = name => {
            for (let i = 0; i < bar.count; ++i) {
                if (bar.menuAt(i).title === name)
                    return bar.itemAt(i);
            }
            return null;
        };
        const assets = title("Assets");
        mouseMove(assets, assets.width / 2, assets.height / 2);
        mouseClick(assets);
        tryCompare(menu(page, "Assets"), "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(menu(page, "Assets"), "opened", false);
        const safety = title("Safety");
        mouseMove(safety, safety.width / 2, safety.height / 2);
        mouseClick(safety);
        tryCompare(menu(page, "Safety"), "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(menu(page, "Safety"), "opened", false);
        // The same title opens again on the next click.
        mouseClick(safety);
        tryCompare(menu(page, "Safety"), "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(menu(page, "Safety"), "opened", false);
    }
    function test_onlyGroupRightsLeaveNoAssetsMenu() {
        signIn(demo.admin.email);
        MainTest.useRights([106], 1);
        const page = makePage();
        tryVerify(() => titles(page).indexOf("Tools") === -1);
        compare(titles(page).indexOf("Assets"), -1);
        signIn(demo.admin.email);
    }
    function test_termsAndPrivacyOpenInTheBrowser() {
        signIn(demo.admin.email);
        const page = makePage();
        const before = MainTest.openedUrls.length;
        const terms = findChild(page, "termsAndConditions");
        const privacy = findChild(page, "privacyPolicy");
        verify(terms.address !== "" && privacy.address !== "");
        terms.triggered();
        privacy.triggered();
        compare(MainTest.openedUrls.slice(before), [terms.address, privacy.address]);
    }
    function test_updateErrorShowsItsText() {
        signIn(demo.admin.email);
        const page = makePage();
        MainTest.breakFeed();
        findChild(page, "checkForUpdates").triggered();
        const notifier = findChild(page, "notifier");
        tryVerify(() => notifier.visible && notifier.text !== "" && notifier.text !== "No update available", 10000);
        verify(!findChild(page, "progressDialog").visible);
    }
    function test_updateNeedingRaisedRightsChangesNothing() {
        MainTest.lockApplicationFolder(true);
        const locked = MainTest.needsAdminRights();
        if (!locked)
            MainTest.lockApplicationFolder(false);
        if (!locked)
            skip("the application folder stays writable for this user");
        signIn(demo.admin.email);
        const page = makePage();
        MainTest.offerUpdate();
        findChild(page, "checkForUpdates").triggered();
        const question = findChild(page, "updateQuestion");
        tryCompare(question, "opened", true);
        findChild(question, "yesButton").clicked();
        verify(question.visible);
        verify(!findChild(page, "progressDialog").visible);
        findChild(question, "noButton").clicked();
        MainTest.lockApplicationFolder(false);
    }
    function test_updateSearchAndInstall() {
        signIn(demo.admin.email);
        const page = makePage();
        const check = findChild(page, "checkForUpdates");
        const notifier = findChild(page, "notifier");
        const question = findChild(page, "updateQuestion");
        const progress = findChild(page, "progressDialog");

        // Nothing found; the entry is off while the search runs.
        MainTest.holdFeed(true);
        check.triggered();
        tryCompare(check, "enabled", false);
        MainTest.holdFeed(false);
        tryCompare(check, "enabled", true);
        tryCompare(notifier, "text", "No update available");

        // Found and accepted: the progress, then the installed message.
        MainTest.offerUpdate();
        check.triggered();
        tryCompare(question, "opened", true);
        if (!MainTest.needsAdminRights()) {
            findChild(question, "yesButton").clicked();
            tryCompare(question, "visible", false);
            tryCompare(notifier, "text", "Update was successfully installed, please restart the program", 10000);
            tryCompare(progress, "visible", false);
        }
    }
    function titles(page) {
        const list = [];
        for (let i = 0; i < page.menuBar.count; ++i)
            list.push(page.menuBar.menuAt(i).title);
        return list;
    }
    function visibleEntries(menu) {
        const list = [];
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item && item.height > 0 && item.text)
                list.push(item.text);
        }
        return list;
    }

    height: 700
    visible: true
    when: windowShown
    width: 1200

    SignalSpy {
        id: widgetSaves
        signalName: "saved"
    }
    SignalSpy {
        id: signedIn
        signalName: "signedIn"
        target: MainTest
    }
}
