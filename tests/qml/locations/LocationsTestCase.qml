import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the location page tests: a record of the demo company
// found by its name, opened in its record window, typed into key by key,
// saved, and the windows, faults and sign-in put back after each test.
TestCase {
    id: testCase

    property bool signedInAsAdmin: true
    property var window: null

    // Clicks the tab titled `text` as the tab bar does.
    function activate(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text) {
                verify(list[i].enabled, text + " enabled");
                window.page.tabPanel.activate(i);
                return list[i];
            }
        }
        fail("no tab " + text);
        return null;
    }
    // The bodies of the requests of `method` on `path`, oldest first.
    function bodies(path, method) {
        return TestServer.requestLog(path).filter(entry => entry.method === method).map(entry => entry.body);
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
        TestServer.clearFaults();
        if (!signedInAsAdmin) {
            verify(LocationsFixture.signIn("admin@northwind.example.com"));
            Config.setValue(Config.MapProvider, "google");
            signedInAsAdmin = true;
        }
    }
    function element(page, text) {
        const list = page.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === text)
                return list[i];
        }
        fail("no tab " + text);
        return null;
    }
    // The id of the first record of the signed-in company whose member holds value.
    function idOf(path, member, value) {
        for (let id = 1; id < 400; ++id) {
            const record = TestServer.record(LocationsFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // Opens the record `id` ("" for a new one) of window `name`; the page.
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        // Its load only: tests see the page before its look-ups answer
        // (a geocoder held back); the helpers that act settle first.
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, Settle.limitMs, "the record window");
        // Typed keys go to the active window: wait until it is this one.
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    // Saves the window's record as "Ok"/"Apply" do; whether the service took it.
    function saveAndWait() {
        const saved = spy(window.page.editModel, "saved");
        window.page.save();
        if (saved.count === 0)
            saved.wait(15000);
        const success = saved.signalArguments[0][0];
        saved.destroy();
        return success;
    }
    function signInAs(email) {
        verify(LocationsFixture.signIn(email));
        signedInAsAdmin = false;
    }
    // A spy on the signal, made before what sends it.
    function spy(target, signalName) {
        return spyComponent.createObject(testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    // Types the text into the control key by key, as a user would, and
    // leaves the field with Tab.
    function type(control, text) {
        const input = control.textField !== undefined ? control.textField : control;
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
    }
    function typeAndLeave(control, text) {
        type(control, text);
        keyClick(Qt.Key_Tab);
    }

    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
