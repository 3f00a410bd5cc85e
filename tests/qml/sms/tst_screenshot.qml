import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures of the text-message windows into the folder FERROW_SCREENSHOT
// names (skipped without it), signed in to the local service as Northwind's
// administrator: Maria Lopez's conversation in "Messages", "Send Message"
// half-way through a text to six numbers, and the delivered reminder of
// the message history. Run under Xvfb with the xcb platform, where the
// style draws its images.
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
    function init() {
        if (SmsFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
    }
    function show(width, height) {
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryCompare(window, "visible", true);
        window.width = width;
        window.height = height;
        waitForRendering(window.contentItem);
    }
    function shoot(name) {
        wait(500);
        const path = SmsFixture.screenshotPath() + "/" + name;
        grabImage(window.contentItem).save(path);
        verify(SmsFixture.fileSize(path) > 0, path);
    }

    function test_mariasConversation() {
        window = WindowFactory.createWindow("messengers/sms/SmsChatPage");
        window.page.switchToChannel("+17735550142");
        show(1000, 640);
        const page = window.page;
        tryCompare(page.conversationPage, "recipientName", "Maria Lopez", 10000);
        tryVerify(() => page.conversationModel.rowCount() >= 20, 10000);
        shoot("sms-conversation.png");
    }
    function test_sendMessageWhileSending() {
        window = WindowFactory.createWindow("messengers/sms/SendSmsPage");
        show(760, 460);
        const page = window.page;
        page.addContact("773-555-0142", "Maria Lopez");
        for (let i = 3; i <= 7; ++i)
            page.addContact("202555014" + i, "");
        page.addMessage("The Joliet yard closes at 6 pm today. Drop loaded trailers at door 12 and text dispatch when you leave.");
        // A job of our own, whose progress the picture shows at 40 percent.
        TestServer.armFault("send/smsBulk", 202, 1, {
                "body": {
                    "jobId": "sms-picture",
                    "queueName": "sms"
                }
            });
        mouseClick(page.sendButton);
        verify(page.sending);
        tryVerify(() => {
            TestServer.pushEvent(SmsFixture.tenant(), 1130, {
                    "id": "sms-picture",
                    "queueName": "sms",
                    "progress": 40
                });
            return page.progressBar.value === 40;
        }, 10000);
        shoot("sms-send-sending.png");
        page.contactsModel.cancelSending();
    }
    function test_aHistoryRecord() {
        const row = SmsFixture.list("text-messages", ["id", "body"]).find(r => r.body === "Reminder: your medical card renewal is due.");
        verify(row !== undefined);
        window = WindowFactory.editViewWindow("sms_history", String(row.id), null);
        show(900, 600);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        tryCompare(findChild(window.page.item, "statusField"), "text", "delivered", 10000);
        shoot("sms-history-record.png");
    }

    name: "SmsScreenshots"
    visible: true
    when: windowShown
}
