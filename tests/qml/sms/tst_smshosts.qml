import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The pages that text a driver: the order page's Send -> Text Message (an
// order of truck 101, driven by Maria Lopez at 773-555-0142).
TestCase {
    id: testCase

    property var window: null

    function idOf(path, field, value) {
        for (let id = 1; id < 100; ++id) {
            const record = SmsFixture.record(path, String(id));
            if (record && record[field] === value)
                return String(id);
        }
        return "";
    }
    function init() {
        Config.setValue(Config.SmsEnabled, 1, 0, true);
    }
    function cleanup() {
        TestServer.clearFaults();
        if (window) {
            window.destroy();
            window = null;
        }
    }
    // Maria's new order opened, Send -> Text Message chosen; the composer.
    function openTextMessage() {
        const truck = idOf("trucks", "unitNumber", "101");
        const maria = idOf("drivers", "firstName", "Maria");
        verify(truck !== "" && maria !== "");
        const id = SmsFixture.addOrder({
                "truckId": Number(truck),
                "driverId": Number(maria),
                "status": "Assigned"
            });
        verify(id !== "");
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const page = window.page.item;
        const item = findChild(page, "sendSmsItem");
        verify(item !== null);
        const send = findChild(page, "sendButton");
        tryVerify(() => send.visible && send.enabled, 10000, "Send offered");
        send.clicked();
        tryVerify(() => item.visible, 10000, "Text Message offered");
        item.triggered();
        const popup = findChild(window.page, "sendSMSPopup");
        tryCompare(popup, "opened", true);
        compare(popup.width, 720);
        compare(popup.height, 570);
        const loader = findChild(window.page, "smsLoader");
        tryVerify(() => loader.item !== null, 10000);
        const composer = loader.item;
        compare(composer.width, 700);
        compare(composer.height, 550);
        tryVerify(() => composer.contactsModel.rowCount() === 1, 10000, "the driver's number");
        compare(composer.contactsModel.data(composer.contactsModel.index(0, 0), 257), "Maria Lopez");
        tryVerify(() => composer.message !== "", 10000, "the order's text");
        return {
            "id": id,
            "composer": composer,
            "popup": popup
        };
    }

    function test_aSentTextMarksTheOrderDispatched() {
        const opened = openTextMessage();
        opened.composer.send();
        tryVerify(() => SmsFixture.record("orders", opened.id).dispatched === true, 10000, "the order dispatched");
        const posted = TestServer.requestLog("send/sms").slice(-1)[0];
        compare(posted.body.to, ["+17735550142"]);
        // Opened again, the composer starts empty before the order fills it.
        opened.popup.close();
        findChild(window.page.item, "sendSmsItem").triggered();
        tryCompare(opened.popup, "opened", true);
        tryVerify(() => opened.composer.contactsModel.rowCount() === 1, 10000);
    }
    function test_aFailedTextLeavesTheOrderAsItWas() {
        const opened = openTextMessage();
        TestServer.armFault("send/sms", 400, 1, {
                "body": {
                    "message": "Unreachable destination handset"
                }
            });
        opened.composer.send();
        tryCompare(opened.composer.notifier, "text", "Unreachable destination handset", 10000);
        verify(SmsFixture.record("orders", opened.id).dispatched !== true);
    }

    name: "SmsHosts"
    visible: true
    when: windowShown
}
