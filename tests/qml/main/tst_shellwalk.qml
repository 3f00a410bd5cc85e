import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.testing
import ferrow.utils

// Everything the shell offers opens a window that shows something: every
// entry of the main menus, and on every list window reached from them its
// Add, Edit or View, Import and a double-clicked row, walked as the menus
// stand for a signed-in user. What opens nothing is not offered, and no
// menu is left without an entry.
TestCase {
    id: testCase

    readonly property var demo: TestServer.demo
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/MainPage.qml")
    readonly property Component spyComponent: Component {
        SignalSpy {
        }
    }

    function cleanup() {
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        for (const window of factory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        factory.windowsList = [];
    }
    // The entries of a menu that open windows (the ELD portals and Help
    // excepted), with the submenus' entries, each as [path, entry].
    function entries(menu, path, list) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (!item)
                continue;
            if (item.subMenu)
                entries(item.subMenu, path + " / " + item.subMenu.title, list);
            else if (item.hasOwnProperty("available") && shown(item))
                list.push([path + " / " + item.text, item]);
        }
        return list;
    }
    function factory() {
        // qmllint disable unqualified
        const windows = WindowFactory;
        // qmllint enable unqualified
        return windows;
    }
    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase, {
                "width": 1200,
                "height": 700
            });
        verify(page, pageComponent.errorString());
        // The menus are trimmed a moment after the page.
        tryCompare(findChild(page, "menuTrimmer"), "running", false);
        return page;
    }
    // The window the factory made last, when it differs from `before`.
    function newWindow(before) {
        const list = factory().windowsList;
        const last = list[list.length - 1];
        return last && last !== before ? last : null;
    }
    function lastWindow() {
        const list = factory().windowsList;
        return list[list.length - 1];
    }
    // A record window that shows its record's page: the model and its view.
    function verifyRecordWindow(window, what) {
        verify(window !== null, what + " opens no window");
        verify(window.page !== null, what + " opens a window without a page");
        verify(window.page.editModel !== null, what + " opens a record window without a record");
        tryVerify(() => window.page.item !== null, 10000, what + " opens a blank record window");
    }
    // An entry the user can choose (menu items count as hidden while their
    // menu is closed: an entry not offered is disabled and takes no room).
    function shown(item) {
        return item.enabled && item.height > 0;
    }
    function signIn(email) {
        signedIn.clear();
        MainTest.signIn(email);
        signedIn.wait(15000);
        compare(signedIn.signalArguments[0][0], email);
    }
    function test_everyOfferOpensItsWindow(data) {
        signIn(demo[data.account].email);
        const page = makePage();
        const bar = page.menuBar;
        let walked = 0;
        for (let m = 0; m < bar.count; ++m) {
            const menu = bar.menuAt(m);
            if (menu.title === "ELD" || menu.title === "Help")
                continue;
            const own = [];
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i);
                if (item && (item.subMenu || shown(item)))
                    own.push(item);
            }
            verify(own.length > 0, "the menu " + menu.title + " shows empty");
            for (const [path, entry] of entries(menu, menu.title, [])) {
                walkEntry(path, entry);
                ++walked;
            }
        }
        verify(walked > 0, "no entry was walked");
    }
    function test_everyOfferOpensItsWindow_data() {
        return [{
                "tag": "administrator",
                "account": "admin"
            }, {
                "tag": "coordinator",
                "account": "coordinator"
            }];
    }
    // Submenus hold at least one entry the user can choose.
    function test_noSubmenuShowsEmpty() {
        signIn(demo.admin.email);
        const page = makePage();
        const bar = page.menuBar;
        for (let m = 0; m < bar.count; ++m) {
            const menu = bar.menuAt(m);
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i);
                if (item && item.subMenu)
                    verify(entries(item.subMenu, "", []).length > 0, menu.title + " / " + item.subMenu.title + " shows empty");
            }
        }
    }
    function walkEntry(path, entry) {
        const before = lastWindow();
        entry.triggered();
        const window = newWindow(before);
        verify(window !== null, path + " opens no window");
        verify(window.page !== null, path + " opens a window without a page");
        if (entry.table !== "") {
            verify(window.page.tableModel !== null, path + " opens a list without its table");
            walkList(path, window.page);
        } else if (entry.record !== "") {
            verifyRecordWindow(window, path);
        }
        window.destroy();
    }
    // The list's Add, Edit or View, Import and double click.
    function walkList(path, page) {
        // A window that holds its list page beside other columns (the Stock
        // window) is walked through that page.
        const list = page.tableView && page.tableView.tableView ? page.tableView : page;
        const model = list.tableModel;
        const loaded = createTemporaryObject(spyComponent, testCase, {
                "target": model,
                "signalName": "rowsLoaded"
            });
        tryVerify(() => loaded.count > 0 || model.rowCount() > 0, 15000, path + ": the list does not load");
        const add = findChild(list, "addButton");
        if (add && add.visible) {
            const before = lastWindow();
            mouseClick(add);
            const window = newWindow(before);
            verifyRecordWindow(window, path + " / Add");
            window.destroy();
        }
        const importButton = findChild(list, "importButton");
        if (importButton && importButton.visible) {
            mouseClick(importButton);
            const importer = list.importer;
            tryVerify(() => importer.fileDialog.opened || importer.templateDialog.opened, 5000, path + " / Import opens nothing");
            importer.fileDialog.close();
            importer.templateDialog.close();
        }
        if (model.rowCount() === 0)
            return;
        list.tableView.currentRow = 0;
        list.tableView.selectedId = model.rowId(0);
        const edit = findChild(list, "editButton");
        if (edit && edit.visible) {
            const before = lastWindow();
            mouseClick(edit);
            const window = newWindow(before);
            verifyRecordWindow(window, path + " / " + edit.text);
            window.destroy();
        }
        // A double click opens the row's record when the list has a record
        // window, and nothing otherwise.
        const before = lastWindow();
        list.tableView.currentRow = 0;
        list.tableView.currentColumn = 0;
        list.tableView.doubleClicked(0);
        const opened = newWindow(before);
        if (opened) {
            verifyRecordWindow(opened, path + " / double click");
            opened.destroy();
        }
    }

    height: 700
    visible: true
    when: windowShown
    width: 1200

    SignalSpy {
        id: signedIn
        signalName: "signedIn"
        target: MainTest
    }
}
