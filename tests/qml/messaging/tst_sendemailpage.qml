import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The send-e-mail window as a user works it: recipients typed and picked,
// attachments, Send with its progress, Cancel, and what the local service's
// mail sink received.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        TestServer.clearFaults();
        if (window) {
            window.destroy();
            window = null;
        }
        MessagingFixture.signIn("admin@northwind.example.com");
    }
    function init() {
        TestServer.clearSinks();
    }
    function mails() {
        return TestServer.sinkEntries("email");
    }
    function open() {
        window = WindowFactory.createWindow("messengers/sms/SendEmailPage");
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryCompare(window, "visible", true);
        // Typed keys go to the active window: wait until it is this one.
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        compare(window.page.title, "Send Email");
        return window.page;
    }
    function recipients(page) {
        const list = [];
        const model = page.contactsModel;
        for (let row = 0; row < model.rowCount(); ++row)
            list.push(model.data(model.index(row, 0), 258) || model.data(model.index(row, 0), 257));
        return list;
    }
    // Types an address into the "Email address" dialog and presses OK.
    function typeAddress(page, address) {
        page.emailDialog.open();
        tryCompare(page.emailDialog, "opened", true);
        page.emailDialog.text = address;
        verify(page.emailDialog.deliverable, address + " accepted");
        page.emailDialog.accept();
    }

    function test_aDuplicateInOtherCaseIsReportedAndTheLimitComesAfter() {
        const page = open();
        typeAddress(page, "dup@example.com");
        compare(page.contactsModel.rowCount(), 1);
        typeAddress(page, "DUP@Example.com");
        compare(page.contactsModel.rowCount(), 1);
        tryCompare(page.notifier, "visible", true);
        compare(page.notifier.text, "Email DUP@Example.com is already in list!");
        for (let i = 1; i < 1000; ++i)
            page.contactsModel.addContact("r" + i + "@example.com", "", false);
        page.addContact("DUP@example.com", "");
        compare(page.notifier.text, "Email DUP@example.com is already in list!");
        page.addContact("one.more@example.com", "");
        compare(page.notifier.text, "Maximum elements in list: 1000!");
        compare(page.contactsModel.rowCount(), 1000);
    }

    function test_sendMailsEachRecipientAloneWithEveryFileAndLink() {
        const page = open();
        typeAddress(page, "first@example.com");
        page.addContact("second@example.com", "Second Person");
        verify(!page.sendButton.enabled, "nothing to say yet");
        page.subjectField.forceActiveFocus();
        keyClick(Qt.Key_R);
        verify(page.sendButton.enabled);
        compare(page.subject, "r");
        page.addAttachment("a.pdf", MessagingFixture.bytes(3145728));
        page.addUrl("Report", "https://files.example.com/report.pdf", 2097152);
        const files = page.contactsModel.attachmentsModel();
        compare(files.data(files.index(0, 0), 258), "3.00 MB");
        compare(files.data(files.index(1, 0), 258), "2.00 MB");
        const finished = createTemporaryObject(spyComponent, testCase, {
                "target": page.contactsModel,
                "signalName": "finished"
            });
        const sent = createTemporaryObject(spyComponent, testCase, {
                "target": page,
                "signalName": "emailSent"
            });
        mouseClick(page.sendButton);
        verify(page.sending);
        verify(page.progressBar.visible);
        verify(page.cancelButton.visible && !page.sendButton.visible);
        // A second Send during the run starts nothing, and a duplicate
        // added meanwhile is reported without ending the sending state.
        page.send();
        page.addContact("FIRST@example.com", "");
        compare(page.notifier.text, "Email FIRST@example.com is already in list!");
        verify(page.sending);
        verify(page.progressBar.visible);
        finished.wait(20000);
        compare(finished.count, 1);
        compare(sent.count, 1);
        verify(!page.sending);
        compare(page.progressBar.value, 2);
        compare(page.progressBar.to, 2);
        compare(page.notifier.text, "Email has been sent successfully.");
        const entries = mails();
        compare(entries.length, 2);
        compare(entries[0].to, ["first@example.com"]);
        compare(entries[1].to, ["second@example.com"]);
        for (const entry of entries) {
            compare(entry.files.length, 1);
            compare(entry.urls.length, 1);
            compare(entry.urls[0].name, "Report");
        }
    }

    function test_failuresThenASuccessEndWithTheFailures() {
        const page = open();
        // Hosts hand addresses over unchecked; the service refuses these.
        page.contactsModel.addContact("not an address", "", false);
        page.contactsModel.addContact("still not", "", false);
        page.addContact("good@example.com", "");
        page.subject = "Mixed";
        const finished = createTemporaryObject(spyComponent, testCase, {
                "target": page.contactsModel,
                "signalName": "finished"
            });
        page.send();
        finished.wait(20000);
        verify(!page.sending);
        const lines = page.notifier.text.split("\n");
        compare(lines.length, 2, page.notifier.text);
        verify(lines[0].indexOf("not an address") >= 0, lines[0]);
        compare(mails().length, 1);
    }

    function test_cancelStopsAfterTheEmailUnderWay() {
        const page = open();
        for (let i = 1; i <= 5; ++i)
            page.addContact("c" + i + "@example.com", "");
        page.message = "Five";
        // Each answer takes a moment, so that Cancel lands while one is under way.
        TestServer.armDelay("send/email", 300, 5);
        const finished = createTemporaryObject(spyComponent, testCase, {
                "target": page.contactsModel,
                "signalName": "finished"
            });
        mouseClick(page.sendButton);
        tryCompare(page.contactsModel, "progress", 1, 10000);
        mouseClick(page.cancelButton);
        tryCompare(page.cancelDialog, "opened", true);
        page.cancelDialog.accept();
        verify(!page.sending);
        finished.wait(20000);
        compare(page.contactsModel.progress, 2);
        compare(mails().length, 2);
    }

    // Send to three, Cancel while the second e-mail is under way, Send
    // again: Send waits until the cancelled run's last answer has come (a
    // click meanwhile starts nothing and reports nothing), then the second
    // run mails all three, and only its end says they were sent.
    function test_aSendAfterACancelWaitsForTheRunToEnd() {
        const page = open();
        for (const address of ["one@example.com", "two@example.com", "three@example.com"])
            page.addContact(address, "");
        page.subject = "Twice";
        // Each answer of the first run is held back a while, so that Cancel
        // and the next click land while the second e-mail is under way.
        TestServer.armDelay("send/email", 3000, 2);
        const finished = createTemporaryObject(spyComponent, testCase, {
                "target": page.contactsModel,
                "signalName": "finished"
            });
        const said = createTemporaryObject(spyComponent, testCase, {
                "target": page.contactsModel,
                "signalName": "message"
            });
        mouseClick(page.sendButton);
        tryCompare(page.contactsModel, "progress", 1, 20000);
        mouseClick(page.cancelButton);
        tryCompare(page.cancelDialog, "opened", true);
        page.cancelDialog.accept();
        tryCompare(page.cancelDialog, "visible", false);
        verify(!page.sending);
        verify(page.sendButton.visible);
        compare(finished.count, 0, "the second e-mail is still under way");
        verify(!page.sendButton.enabled, "Send waits for the cancelled run");
        mouseClick(page.sendButton);
        verify(!page.sending, "a click on the waiting Send starts nothing");
        finished.wait(20000);
        compare(mails().length, 2, "the cancelled run mailed the first two");
        tryVerify(() => page.sendButton.enabled, 5000, "Send is offered once the run has ended");
        const before = said.count;
        mouseClick(page.sendButton);
        verify(page.sending);
        tryCompare(finished, "count", 2, 20000);
        verify(!page.sending);
        compare(mails().length, 5);
        compare(mails().slice(2).map(entry => entry.to[0]), ["one@example.com", "two@example.com", "three@example.com"]);
        compare(said.count, before + 1);
        compare(page.notifier.text, "Email has been sent successfully.");
    }

    function test_attachmentsKeepSendDisabledWhileLoading() {
        const page = open();
        page.addContact("files@example.com", "");
        page.subject = "Files";
        verify(page.sendButton.enabled);
        page.waitForFile = true;
        verify(!page.sendButton.enabled);
        verify(findChild(page, "attachmentsBusy").visible);
        page.waitForFile = false;
        verify(page.sendButton.enabled);
        // A file that cannot be read shows nothing and adds nothing.
        page.attachmentDialog.fileName = "/nonexistent/missing.pdf";
        page.attachmentDialog.accepted();
        tryCompare(page, "areFilesUploaded", true);
        compare(page.contactsModel.attachmentsModel().rowCount(), 0);
        verify(!page.notifier.visible);
        // Two picked files: busy until both rows are listed.
        const one = MessagingFixture.dataFile("one.bin", 2 * 1024 * 1024);
        const two = MessagingFixture.dataFile("two.bin", 10);
        page.attachmentDialog.fileName = one;
        page.attachmentDialog.accepted();
        page.attachmentDialog.fileName = two;
        page.attachmentDialog.accepted();
        tryCompare(page, "areFilesUploaded", true);
        compare(page.contactsModel.attachmentsModel().rowCount(), 2);
        // clearAll keeps the subject.
        page.clearAll();
        compare(page.subject, "Files");
        compare(page.contactsModel.rowCount(), 0);
        compare(page.contactsModel.attachmentsModel().rowCount(), 0);
    }

    function test_addMenuOffersTheWholeListsOnlyWithTheRight() {
        MessagingFixture.useRights(0, [65]);
        let page = open();
        const shown = () => {
            const names = [];
            for (const name of ["addEmail", "addDriver", "addCarrier", "addCustomer", "addVendor", "addStaff", "allSeparator", "addAllDrivers", "addAllCarriers", "addAllCustomers", "addAllVendors"]) {
                if (findChild(page.addMenu, name) && findChild(page.addMenu, name).visible)
                    names.push(name);
            }
            return names;
        };
        page.addMenu.popup();
        tryCompare(page.addMenu, "opened", true);
        compare(shown(), ["addEmail", "addDriver", "addCarrier", "addCustomer", "addVendor", "addStaff"]);
        page.addMenu.close();
        window.destroy();
        window = null;
        MessagingFixture.useRights(0, [65, 176]);
        page = open();
        page.addMenu.popup();
        tryCompare(page.addMenu, "opened", true);
        compare(shown().length, 11);
        // Demo: the driver Maria Lopez and the customer O'Brien Hauling's billing address.
        findChild(page.addMenu, "addAllDrivers").triggered();
        tryVerify(() => recipients(page).indexOf("maria.lopez@example.com") >= 0, 10000);
        page.addMenu.popup();
        findChild(page.addMenu, "addAllCustomers").triggered();
        tryVerify(() => recipients(page).indexOf("ap@obrienhauling.example.com") >= 0, 10000);
    }

    // Demo: Cora Coordinator, a staff user who signs in, is added by the
    // personal address of her record.
    function test_aPickedStaffUserJoinsByTheirPersonalAddress() {
        const page = open();
        const cora = MessagingFixture.list("users", ["id", "name"]).find(r => r.name === "Cora Coordinator");
        verify(cora !== undefined);
        mouseClick(findChild(page, "addContactButton"));
        tryCompare(page.addMenu, "opened", true);
        mouseClick(findChild(page.addMenu, "addStaff"));
        const dialog = findChild(page, "staffDialog");
        tryCompare(dialog, "opened", true);
        compare(dialog.title, "Select User");
        // Typed into the search field and clicked among its suggestions.
        const field = dialog.searchField;
        mouseClick(field.textField);
        for (const character of "Cora")
            keyClick(character);
        const suggestions = findChild(field, "suggestionPopup");
        const rows = suggestions.list;
        const rowOf = () => {
            for (let row = 0; row < rows.count; ++row) {
                const shown = rows.itemAtIndex(row);
                if (shown && String(shown.text !== undefined ? shown.text : "").indexOf("Cora Coordinator") >= 0)
                    return row;
            }
            return -1;
        };
        tryVerify(() => suggestions.opened && rowOf() >= 0, 10000, "Cora Coordinator suggested");
        rows.positionViewAtIndex(rowOf(), ListView.Contain);
        mouseClick(rows.itemAtIndex(rowOf()));
        tryVerify(() => String(dialog.itemId) === String(cora.id) && !dialog.dataRetrieving, 10000, "her record comes");
        tryVerify(() => recipients(page).indexOf("cora.coordinator@example.com") >= 0, 10000,
            "the picked staff user listed: " + recipients(page));
        dialog.accept();
        compare(recipients(page), ["cora.coordinator@example.com"]);
    }

    function test_listsAreSavedAndOpened() {
        const page = open();
        page.addContact("saved@example.com", "Saved One");
        page.addContact("other@example.com", "");
        const path = MessagingFixture.tempPath("email_contacts.ini");
        // The save dialog hands over the chosen file's address.
        compare(page.saveListDialog.fileName, "email_contacts.ini");
        page.contactsModel.saveList("file://" + path);
        verify(FileHelper.exists(path));
        page.clearAll();
        page.openListDialog.fileName = path;
        page.openListDialog.accepted();
        compare(recipients(page), ["saved@example.com", "other@example.com"]);
    }

    name: "SendEmailPage"
    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
