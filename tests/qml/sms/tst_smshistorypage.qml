import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// A record of the message history: the delivered reminder to Maria Lopez
// sent by a user the company has no name for, read-only; a record the
// service does not answer is "Not found!".
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        TestServer.clearFaults();
        if (window) {
            window.destroy();
            window = null;
        }
    }
    function historyId(body) {
        const row = SmsFixture.list("text-messages", ["id", "body"]).find(r => r.body === body);
        verify(row !== undefined, body);
        return String(row.id);
    }
    function open(id) {
        window = WindowFactory.editViewWindow("sms_history", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }

    function test_aDeliveredTextReadOnly() {
        verify(WindowFactory.hasListWindow("sms_history"));
        const page = open(historyId("Reminder: your medical card renewal is due."));
        verify(window.title.startsWith("Message"), window.title);
        tryCompare(findChild(page, "userField"), "text", "9000", 10000);
        compare(findChild(page, "statusField").text, "delivered");
        compare(findChild(page, "toField").text, "+17735550142");
        compare(findChild(page, "bodyField").text, "Reminder: your medical card renewal is due.");
        for (const name of ["sidField", "userField", "fromField", "statusField", "errorMessageField"])
            verify(findChild(page, name).readOnly, name);
        verify(findChild(page, "bodyField").readOnly);
        verify(findChild(page, "dateCreatedField").readOnly);
        const body = findChild(page, "bodyField");
        body.forceActiveFocus();
        keyClick(Qt.Key_A);
        compare(body.text, "Reminder: your medical card renewal is due.");
    }

    function test_missingRecordIsNotFound() {
        const id = historyId("Maria, please call dispatch.");
        TestServer.armFault("text-messages/" + id, 200, 1, {
                "method": "GET",
                "body": {}
            });
        open(id);
        tryCompare(window.page.messageNotifier, "text", "Not found!", 10000);
    }

    visible: true
    when: windowShown
}
