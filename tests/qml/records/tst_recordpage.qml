import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.utils

// Record windows of the window factory on the tests' customer model: one
// window per record, the buttons of new and stored records, saving with
// its required-field check, load and save failures, and closing with
// unsaved changes.
TestCase {
    id: testCase
    function button(page, name) {
        return findChild(page, name);
    }
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
    }
    function customer(name) {
        return RecordsFixture.addCustomer(name);
    }
    function init() {
        TestServer.clearRequestLog();
    }
    // The record window of a customer, shown and loaded.
    function open(id) {
        const window = WindowFactory.editViewWindow("customers", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window;
    }
    function test_aRecordOpenedTwiceIsOneWindow() {
        const id = customer("Twice Hauling");
        const first = open(id);
        const second = WindowFactory.editViewWindow("customers", id, null);
        compare(second, first);
        compare(first.title, "Customer - " + id);
        compare(TestServer.requestCount("customers/" + id, "GET"), 1);
        // Two new records share one window until the first is saved.
        const fresh = open(0);
        compare(WindowFactory.editViewWindow("customers", "", null), fresh);
        fresh.page.item.nameField.text = "NEW FREIGHT";
        fresh.page.save();
        tryVerify(() => fresh.page.title.startsWith("Customer - "), 10000);
        const newId = fresh.page.editModel.itemId;
        compare(WindowFactory.editViewWindow("customers", newId, null), fresh);
        verify(WindowFactory.editViewWindow("customers", 0, null) !== fresh);
    }
    function test_closingWithChangesAsks() {
        const window = open(customer("Closing Lines"));
        const page = window.page;
        page.item.nameField.text = "CHANGED";
        verify(page.modified);
        const forced = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "forceClose"
            });
        // Cancel keeps the window and its changes; Discard closes it.
        window.close();
        tryVerify(() => page.unsavedDialog.opened);
        verify(window.visible);
        page.unsavedDialog.reject();
        tryVerify(() => !page.unsavedDialog.visible);
        verify(window.visible);
        verify(page.modified);
        window.close();
        tryVerify(() => page.unsavedDialog.opened);
        page.unsavedDialog.standardButton(T.Dialog.Discard).clicked();
        tryCompare(forced, "count", 1);
    }
    function test_configurationOnlyForAdministrators() {
        const window = open(customer("Configured Lines"));
        const config = button(window.page, "configButton");
        verify(config.visible);
        config.clicked();
        tryVerify(() => window.page.configDialog.opened);
        compare(window.page.configDialog.searchField.activeFocus, true);
        const required = findChild(window.page.configDialog.contentItem, "requiredBox");
        verify(required !== null);
    }
    function test_loadFaultShowsTheServiceText() {
        const id = customer("Faulty Lines");
        TestServer.armFault("customers/" + id, 500, 1, {
                "method": "GET",
                "body": {
                    "message": "The records are resting."
                }
            });
        const window = WindowFactory.editViewWindow("customers", id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.messageNotifier.visible, 10000);
        compare(window.page.messageNotifier.text, "The records are resting.");
        compare(window.page.item.loadedCalls, 0);
    }
    function test_missingRequiredFieldsAreMarked() {
        const window = open(0);
        const page = window.page;
        page.item.nameField.text = " $ ";
        verify(page.modified);
        TestServer.clearRequestLog();
        page.saveAndClose();
        compare(page.messageNotifier.text, "Please fill all required fields correctly.");
        verify(page.item.nameField.highlightMandatory);
        compare(TestServer.requestCount("customers", "POST"), 0);
        verify(window.visible);
    }
    function test_newRecordSavesAndGetsItsId() {
        const window = open(0);
        const page = window.page;
        for (const name of ["extraMenuButton", "copyButton", "refreshButton", "qbButton"])
            verify(!button(page, name).visible, name);
        verify(!page.item.nameField.highlightMandatory);
        verify(!button(page, "applyButton").enabled);
        const ids = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "idChanged"
            });
        page.item.nameField.text = "APPLIED FREIGHT";
        verify(button(page, "applyButton").enabled);
        button(page, "applyButton").clicked();
        ids.wait(10000);
        compare(TestServer.requestCount("customers", "POST"), 1);
        compare(page.title, "Customer - " + ids.signalArguments[0][0]);
        verify(!page.modified);
        verify(button(page, "refreshButton").visible);
        verify(button(page, "extraMenuButton").visible);
    }
    function test_saveFailureStaysOpenAndModified() {
        const id = customer("Refused Lines");
        const window = open(id);
        const page = window.page;
        page.item.nameField.text = "REFUSED AGAIN";
        TestServer.armFault("customers/" + id, 409, 1, {
                "method": "PUT",
                "body": {
                    "message": "Someone else changed it."
                }
            });
        page.saveAndClose();
        tryVerify(() => page.messageNotifier.text === "Someone else changed it.", 10000);
        verify(page.modified);
        verify(window.visible);
    }
    function test_walksTwiceConnectNothingMore() {
        const window = open(customer("Walked Twice"));
        const page = window.page;
        page.d.connectEditSignals(page.item);
        const changes = signalSpy.createObject(testCase, {
                "target": page.editModel,
                "signalName": "modified"
            });
        page.item.nameField.text = "ONCE";
        compare(changes.count, 1);
    }

    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
