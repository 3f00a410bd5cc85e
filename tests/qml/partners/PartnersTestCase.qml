import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The common part of the partner page tests: a record opened in its record
// window, a tab activated by its text, text typed key by key, and the
// sign-in put back after a test that signed in as another user.
TestCase {
    id: testCase

    property bool signedInAsAdmin: true
    property var window: null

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
    }
    // Clicks `item` as a user does (../common/Settle.js): the tab rail,
    // widened while the pointer is over its tabs, lies over the left of the
    // button row, and a press there reaches the rail.
    function clickAsUser(item, name) {
        Settle.click(testCase, item, name);
    }
    function cleanup() {
        restore();
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        if (!signedInAsAdmin) {
            PartnersFixture.signIn("admin@northwind.example.com");
            signedInAsAdmin = true;
        }
    }
    function field(page, name) {
        const found = findChild(page, name);
        verify(found !== null, "no " + name);
        return found;
    }
    // The edit window's message bar text.
    // The id of the tenant's record whose name is `name`; "" when none.
    function idOf(path, name) {
        for (let id = 1; id < 300; ++id) {
            const row = PartnersFixture.record(path, String(id));
            if (row && row.name === name)
                return String(id);
        }
        return "";
    }
    function lastBody(path, method) {
        const entries = TestServer.requestLog(path).filter(entry => entry.method === method);
        verify(entries.length > 0, "no " + method + " " + path);
        return entries[entries.length - 1].body;
    }
    // Opens the record `id` ("" for a new one) of `name` in its record window; the page.
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        Settle.until(testCase, () => window.page.item !== null && !window.page.editModel.loading, "the record window");
        // Typed keys go to the active window: wait until it is this one.
        window.requestActivate();
        tryCompare(window, "active", true, Settle.limitMs);
        return window.page.item;
    }
    function press(button) {
        Settle.settled(testCase, button, button.objectName);
        button.clicked();
    }
    function restore() {
    }
    // Saves the window's record; whether the service took it.
    function saveAndWait() {
        const saved = spy(window.page.editModel, "saved");
        window.page.save();
        if (saved.count === 0)
            saved.wait(10000);
        const success = saved.signalArguments[0][0];
        saved.destroy();
        return success;
    }
    function signInAs(email) {
        verify(PartnersFixture.signIn(email));
        signedInAsAdmin = false;
    }
    // A spy on the signal, made before what sends it.
    function spy(target, signalName) {
        return spyComponent.createObject(testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    // Types the text into the control key by key, as a user would.
    function type(control, text) {
        const input = control.textField !== undefined ? control.textField : control;
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
    }

    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
