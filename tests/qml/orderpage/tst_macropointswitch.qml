import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Switching the company's Macropoint account on and off while NW-1001
// (Assigned) is open: its Macropoint group comes and goes at once, and
// saving the order while it is off sends no tracking request. The account
// is switched on again afterwards.
TestCase {
    id: testCase

    property var account: null
    property var window: null

    function idOf(path, member, value) {
        for (let id = 1; id < 300; ++id) {
            const record = TestServer.record(OrderPageFixture.tenant(), path, id);
            if (record[member] !== undefined && String(record[member]) === String(value))
                return String(id);
        }
        fail("no " + path + " with " + member + " " + value);
        return "";
    }
    // The demo's Macropoint account, switched on or off and saved.
    function switchMacropoint(on) {
        if (!account) {
            account = EditFactory.model("service_providers", testCase);
            account.load(idOf("service-providers", "type", "Macropoint"));
            tryVerify(() => !account.loading, 10000);
            compare(account.errorText(), "");
        }
        account.active = on;
        const saved = signalSpy.createObject(testCase, {
                "target": account,
                "signalName": "saved"
            });
        account.save();
        saved.wait(10000);
        verify(saved.signalArguments[0][0], account.errorText());
        saved.destroy();
        tryVerify(() => Config.getValue(Config.MacropointEnabled) === on, 10000, "the service told the program");
    }
    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        if (account && !account.active)
            switchMacropoint(true);
    }
    function test_switchedOffWhileTheOrderIsOpen() {
        const id = idOf("orders", "orderNumber", "NW-1001");
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        const page = window.page.item;
        const group = findChild(page, "macropointBox");
        verify(group !== null);
        // Saving the account active shows the group at once.
        switchMacropoint(true);
        tryVerify(() => group.visible, 10000, "tracking shown while Macropoint is on");

        switchMacropoint(false);
        tryVerify(() => !group.visible, 10000, "tracking hidden once Macropoint is off");
        verify(!page.editModel.macropointModel.macropointAvailable);

        TestServer.clearRequestLog();
        const saved = signalSpy.createObject(testCase, {
                "target": page.editModel,
                "signalName": "saved"
            });
        page.editModel.save();
        saved.wait(10000);
        verify(saved.signalArguments[0][0], page.editModel.errorText());
        compare(TestServer.requestCount("orders/" + id, "PUT"), 1);
        compare(TestServer.requestCount("orders/" + id + "/macropoint", "PUT"), 0);
    }

    name: "MacropointSwitch"
    when: windowShown

    Component {
        id: signalSpy

        SignalSpy {
        }
    }
}
