import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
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
    function test_addNewOfASearchBoxFillsTheNameAndSearchesAgain() {
        const box = createTemporaryObject(searchBox, testCase, {
                "model": RecordsFixture.customerSearch(testCase),
                "foreignKeyNameField": "name"
            });
        verify(box);
        box.model.searchText = "ZZ ADDED FREIGHT";
        box.addNew();
        const window = WindowFactory.windowsList.find(entry => entry && entry.title === "Customer");
        verify(window);
        tryCompare(window, "visible", true);
        const page = window.page;
        tryVerify(() => page.item !== null && !page.editModel.loading, 10000);
        // The search text survives the new record's load and may be saved as is.
        compare(page.editModel.name, "ZZ ADDED FREIGHT");
        compare(page.item.nameField.text, "ZZ ADDED FREIGHT");
        verify(button(page, "applyButton").enabled);
        TestServer.clearRequestLog();
        button(page, "applyButton").clicked();
        // A busy machine may take its time over the save and the search after it.
        tryVerify(() => page.title.startsWith("Customer - "), 30000, "the new customer is saved");
        tryVerify(() => TestServer.requestCount("customers/list/search") >= 1, 30000, "the box searches again");
        const sent = TestServer.requestLog("customers/list/search")[0];
        compare(String(sent.params.page), "1");
        tryCompare(box.model, "isFetching", false, 5000);
    }
    function test_tabScrollsTheFormToTheFocusedControl() {
        const window = open(customer("Scrolling Freight"));
        window.minimumHeight = 200;
        window.height = 300;
        const page = window.page;
        const flickable = page.viewLoader.parent.parent;
        tryVerify(() => flickable.interactive && flickable.height < 300);
        compare(flickable.contentY, 0);
        page.item.nameField.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        tryVerify(() => page.item.lastField.activeFocus);
        const area = page.item.lastField.mapToItem(flickable, 0, 0, page.item.lastField.width, page.item.lastField.height);
        verify(area.y >= 0 && area.y + area.height <= flickable.height, JSON.stringify(area));
        // Back up: the first field is in sight again.
        keyClick(Qt.Key_Tab, Qt.ShiftModifier);
        tryVerify(() => page.item.nameField.activeFocus);
        const top = page.item.nameField.mapToItem(flickable, 0, 0);
        verify(top.y >= 0, JSON.stringify(top));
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
        // The text "0" names a new record too (the record pop-ups open new
        // records so): the same bare-titled window, not "Customer - 0".
        compare(WindowFactory.editViewWindow("customers", "0", null), fresh);
        compare(fresh.title, "Customer");
        fresh.page.item.nameField.text = "NEW FREIGHT";
        fresh.page.save();
        tryVerify(() => fresh.page.title.startsWith("Customer - "), 10000);
        const newId = fresh.page.editModel.itemId;
        compare(WindowFactory.editViewWindow("customers", newId, null), fresh);
        verify(WindowFactory.editViewWindow("customers", 0, null) !== fresh);
    }
    function test_addWithoutEditTurnsReadOnlyAfterTheFirstSave() {
        // The trial user may add and view customers but not edit them, and
        // is no administrator.
        verify(RecordsFixture.signIn("trial@northwind.example.com"));
        const window = open(0);
        const page = window.page;
        verify(!page.readOnly);
        verify(!button(page, "configButton").visible);
        page.item.nameField.text = "TRIAL FREIGHT";
        button(page, "applyButton").clicked();
        tryVerify(() => page.title.startsWith("Customer - "), 10000);
        verify(page.readOnly);
        verify(!button(page, "applyButton").visible);
        verify(page.item.nameField.readOnly);
        // OK only closes.
        verify(button(page, "okButton").enabled);
        window.destroy();
        verify(RecordsFixture.signIn("admin@northwind.example.com"));
    }
    function test_closeOnSaveOffersOkOnlyWhenASaveIsPossible() {
        const window = open(customer("Closing On Save"));
        const page = window.page;
        page.closeOnSave = true;
        verify(!button(page, "applyButton").visible);
        verify(!button(page, "okButton").enabled);
        page.item.nameField.text = "SAVE AND GO";
        verify(button(page, "okButton").enabled);
        const closed = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "close"
            });
        const id = page.editModel.itemId;
        button(page, "okButton").clicked();
        closed.wait(10000);
        compare(TestServer.requestCount("customers/" + id, "PUT"), 1);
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
    function test_configurationDialogWritesTheFieldSettings() {
        const window = open(customer("Configured Fields"));
        const dialog = window.page.configDialog;
        dialog.open();
        tryVerify(() => dialog.opened);
        const required = findChild(dialog.contentItem, "requiredBox");
        const visible = findChild(dialog.contentItem, "visibleBox");
        verify(required.checked);
        verify(visible.checked);
        verify(!visible.enabled);
        TestServer.clearRequestLog();
        required.checked = false;
        tryVerify(() => TestServer.requestCount("table-fields") >= 1, 10000);
        // The field stays shown; this one's visibility is not for users to change.
        verify(visible.checked);
        verify(!visible.enabled);
        // Hidden and then required again: the Visible box follows, and the
        // field shows again.
        const row = findChild(dialog.contentItem, "fieldsList").itemAtIndex(0);
        row.model.visible = false;
        verify(!visible.checked);
        required.checked = true;
        verify(visible.checked);
        verify(window.page.editModel.fieldsModel.isVisible("Name"));
        verify(window.page.editModel.fieldsModel.isRequired("Name"));
        dialog.close();
        // Each opening starts with an empty search.
        dialog.searchField.text = "zz";
        dialog.open();
        tryVerify(() => dialog.opened);
        compare(dialog.searchField.text, "");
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
    function test_loadWithSaveEnabledOffersApply() {
        const id = customer("Ready To Save");
        const window = WindowFactory.editViewWindow("customers", id, null);
        window.page.load(id, true);
        tryVerify(() => !window.page.editModel.loading, 10000);
        verify(button(window.page, "applyButton").enabled);
        verify(!window.page.modified);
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
    function test_quickBooksThroughTheCompanyDialog() {
        const window = open(customer("Booked Lines"));
        const page = window.page;
        RecordsFixture.enableQuickBooks(page.editModel);
        const qb = button(page, "qbButton");
        verify(qb.visible);
        const menu = findChild(page, "qbUpdate");
        verify(menu.enabled);
        menu.triggered();
        const dialog = findChild(page, "companyDialog");
        tryVerify(() => dialog.opened);
        dialog.reject();
        verify(qb.enabled);
        menu.triggered();
        tryVerify(() => dialog.opened && dialog.companyBox !== null && dialog.companyBox.count > 0, 10000);
        dialog.accept();
        verify(!qb.enabled);
        tryVerify(() => qb.enabled, 10000);
        compare(page.messageNotifier.text, "QuickBooks operation has been successfully completed!");
    }
    function test_saveBeforeAnotherTabOfANewRecord() {
        const window = open(0);
        const page = window.page;
        compare(page.tabPanel.count, 2);
        page.tabPanel.activate(1);
        tryVerify(() => page.saveTabDialog.opened);
        compare(page.tabPanel.currentIndex, -1);
        page.saveTabDialog.reject();
        compare(page.d.openTabAfterSaveAtRow, -1);
        page.item.nameField.text = "TABBED FREIGHT";
        page.tabPanel.activate(1);
        tryVerify(() => page.saveTabDialog.opened);
        page.saveTabDialog.accept();
        tryCompare(page.tabPanel, "currentIndex", 1, 10000);
        verify(page.title.startsWith("Customer - "));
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
        id: searchBox
        SearchMultiComboBox {
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
