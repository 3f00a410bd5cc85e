import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The "Send Message" window as a user works it: Send enabled by a text and
// a recipient, the 1600-character cut and its counter, sending with its
// progress and Cancel, the drivers of a kind, a driver picked and the
// duplicate message.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        TestServer.holdJobs(false);
        TestServer.clearFaults();
        if (window) {
            window.destroy();
            window = null;
        }
    }
    function open() {
        window = WindowFactory.createWindow("messengers/sms/SendSmsPage");
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryCompare(window, "visible", true);
        compare(window.page.title, "Send Message");
        return window.page;
    }
    function texts(page) {
        const list = [];
        const model = page.contactsModel;
        for (let row = 0; row < model.rowCount(); ++row)
            list.push(model.data(model.index(row, 0), 257));
        return list;
    }

    function test_sendIsEnabledByATextAndARecipient() {
        const page = open();
        verify(!page.sendButton.enabled);
        page.messageArea.text = "Yard closes at 6.";
        verify(!page.sendButton.enabled);
        page.addContact("773-555-0142", "Maria Lopez");
        tryVerify(() => page.sendButton.enabled);
        page.messageArea.text = "";
        verify(!page.sendButton.enabled);
        compare(page.counter.text, "0/1600");
        page.messageArea.text = "x".repeat(1700);
        compare(page.messageArea.text.length, 1600);
        compare(page.counter.text, "1600/1600");
    }

    function test_sendingShowsProgressAndCancelAsks() {
        const page = open();
        page.addContact("773-555-0142", "Maria Lopez");
        page.addContact("2025550143", "");
        page.addMessage("Yard closes at 6.");
        TestServer.holdJobs(true);
        mouseClick(page.sendButton);
        verify(page.sending);
        verify(!page.sendButton.visible);
        verify(page.cancelButton.visible);
        verify(page.progressBar.visible);
        tryVerify(() => TestServer.requestCount("send/smsBulk", "POST") > 0, 10000);
        mouseClick(page.cancelButton);
        tryCompare(page.cancelDialog, "opened", true);
        compare(page.cancelDialog.title, "Terminating Process");
        page.cancelDialog.accept();
        verify(!page.sending);
        verify(page.sendButton.visible);
        TestServer.holdJobs(false);

        // One number: sent, confirmed, smsSent.
        const sent = createTemporaryObject(spyComponent, testCase, {
                "target": page,
                "signalName": "smsSent"
            });
        page.contactsModel.remove(1);
        mouseClick(page.sendButton);
        sent.wait(10000);
        compare(page.notifier.text, "Text message has been sent successfully");
        verify(!page.sending);
    }

    function test_driversOfAKindAndDuplicates() {
        const page = open();
        page.addContact("2025550143", "Someone");
        page.addContact("2025550143", "Someone");
        compare(page.contactsModel.rowCount(), 1);
        tryCompare(page.notifier, "text", "Phone Number +1 202 555 0143 is already in list!");
        const owners = page.driversMenu.itemAt(2);
        compare(owners.text, "All OO");
        owners.triggered();
        tryVerify(() => texts(page).indexOf("Aisha Khan") >= 0, 10000);
        verify(texts(page).indexOf("Someone") < 0);
        verify(texts(page).indexOf("Maria Lopez") < 0);
    }

    function test_aPickedDriverJoinsTheList() {
        const page = open();
        const drivers = SmsFixture.list("drivers", ["id", "lastName"]);
        const maria = drivers.find(r => r.lastName === "Lopez");
        verify(maria !== undefined);
        mouseClick(findChild(page, "addContactButton"));
        tryCompare(page.addMenu, "opened", true);
        const item = findChild(page.addMenu, "addDriver");
        mouseClick(item);
        const dialog = page.driverDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.title, "Select Driver");
        // Demo: Maria Lopez at +17735550142, chosen as the search field's
        // suggestion list would choose her.
        dialog.itemId = String(maria.id);
        tryCompare(dialog, "dataRetrieving", false, 10000);
        tryVerify(() => texts(page).indexOf("Maria Lopez") >= 0, 10000, "the picked driver listed");
        dialog.accept();
        compare(page.contactsModel.rowCount(), 1);
        compare(page.contactsModel.data(page.contactsModel.index(0, 0), 258), "+1 773 555 0142");
        // Picked again: listed once, and told so.
        mouseClick(findChild(page, "addContactButton"));
        tryCompare(page.addMenu, "opened", true);
        mouseClick(findChild(page.addMenu, "addDriver"));
        tryCompare(dialog, "opened", true);
        dialog.itemId = String(maria.id);
        tryCompare(page.notifier, "text", "Phone Number +1 773 555 0142 is already in list!", 10000);
        dialog.reject();
        compare(page.contactsModel.rowCount(), 1);
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }

    visible: true
    when: windowShown
}
