import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The "Messages" window as a dispatcher works it: the drivers (Maria Lopez
// at +17735550142 with two unread texts; a driver without a phone is not one) and
// the groups (Regional), search, opening a conversation, and a notification
// that opens it on a number: Maria's "sent a new text" of the bell.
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
    function open(phoneNumber) {
        window = WindowFactory.createWindow("messengers/sms/SmsChatPage");
        verify(window !== null);
        if (phoneNumber !== undefined)
            window.page.switchToChannel(phoneNumber);
        WindowFactory.showWindow(window);
        tryCompare(window, "visible", true);
        compare(window.page.title, "Messages");
        return window.page;
    }
    function rowOf(page, name) {
        const model = page.filterModel;
        for (let r = 0; r < model.rowCount(); ++r) {
            if (model.data(model.index(r, 0), 257) === name)
                return r;
        }
        return -1;
    }
    function clickRow(page, name) {
        tryVerify(() => rowOf(page, name) >= 0, 10000, name);
        const row = rowOf(page, name);
        page.contactsList.positionViewAtIndex(row, ListView.Contain);
        tryVerify(() => page.contactsList.itemAtIndex(row) !== null, 5000);
        mouseClick(page.contactsList.itemAtIndex(row));
        tryCompare(page.conversationPage, "recipientName", name);
    }

    function driverId(lastName) {
        const rows = SmsFixture.list("drivers", ["id", "lastName"]);
        const row = rows.find(r => r.lastName === lastName);
        verify(row !== undefined, lastName);
        return Number(row.id);
    }

    // Pat Quinn (a driver of this test) and 45 texts, one a minute from
    // 08:00 on 2 March 2026, the newest first in the list.
    function seedQuinn() {
        const driver = SmsFixture.addRecord("drivers", {
                "firstName": "Pat",
                "lastName": "Quinn",
                "phone": "312-555-0199",
                "active": true
            });
        verify(driver !== "");
        const texts = [];
        for (let i = 0; i < 45; ++i) {
            const inbound = i % 2 === 0;
            const time = "2026-03-02T" + String(8 + Math.floor(i / 60)).padStart(2, "0") + ":" + String(i % 60).padStart(2, "0") + ":00Z";
            texts.push({
                    "sender": inbound ? "312-555-0199" : "+15555550100",
                    "receiver": inbound ? "+15555550100" : "312-555-0199",
                    "body": "Quinn text " + (i + 1),
                    "direction": inbound ? "inbound" : "outbound",
                    "status": inbound ? "received" : "delivered",
                    "driverId": Number(driver),
                    "read": true,
                    "dateCreated": time,
                    "dateSent": time
                });
        }
        verify(TestServer.addRecords(SmsFixture.tenant(), "text-messages", texts).length === 45);
    }
    // Drags the conversation's messages as a hand does, `up` towards the
    // older ones, until the list's end in that direction is reached.
    function scrollTo(list, up) {
        const reached = () => up ? list.atYBeginning : list.atYEnd;
        for (let i = 0; i < 30 && !reached(); ++i) {
            const step = list.height * 0.6;
            mouseDrag(list, list.width / 2, up ? list.height * 0.2 : list.height * 0.8, 0, up ? step : -step);
            tryVerify(() => !list.moving || reached(), 5000, "the list settles");
        }
        verify(reached(), up ? "scrolled to the oldest" : "scrolled to the newest");
    }
    function oldestAsked() {
        return TestServer.requestLog("text-messages/messages").filter(e => String(e.query).indexOf("oldest=true") >= 0).length;
    }
    function newestAsked() {
        return TestServer.requestLog("text-messages/messages").filter(e => String(e.query).indexOf("oldest=false") >= 0 && String(e.query).indexOf("biggestDate") >= 0).length;
    }

    function test_scrollingUpLoadsTheOlderPages() {
        seedQuinn();
        const page = open();
        clickRow(page, "Pat Quinn");
        const model = page.conversationModel;
        const list = page.conversationPage.messagesList;
        tryVerify(() => model.rowCount() === 20, 10000, "the newest page");
        compare(model.data(model.index(0, 0), 260), "Quinn text 45");
        const bar = findChild(page.conversationPage, "scrollBar");
        verify(bar !== null);
        tryVerify(() => bar.visible && bar.size < 1, 5000, "a scroll bar beside the texts");
        // The list opens on the newest text; each arrival at the top asks
        // for the page before, until the first text is in.
        verify(list.atYEnd);
        TestServer.clearRequestLog();
        scrollTo(list, true);
        tryVerify(() => model.rowCount() >= 40, 10000, "the page before");
        verify(oldestAsked() >= 1);
        compare(model.data(model.index(39, 0), 260), "Quinn text 6");
        for (let i = 0; i < 5 && model.rowCount() < 45; ++i) {
            scrollTo(list, true);
            tryVerify(() => model.rowCount() === 45 || !list.atYBeginning, 10000);
        }
        compare(model.rowCount(), 45);
        compare(model.data(model.index(44, 0), 260), "Quinn text 1");
        // The last arrival at the top may still be asking: count once every
        // ask has been answered.
        Settle.idle(testCase, "the older pages");
        const older = oldestAsked();
        verify(older >= 2, "one ask per page");
        // Scrolling that stops short of the top asks for no older page;
        // scrolling down to the newest text asks for the newest again.
        mouseWheel(list, list.width / 2, list.height / 2, 0, -120);
        tryVerify(() => !list.moving, 5000, "settled");
        verify(!list.atYEnd && !list.atYBeginning);
        compare(oldestAsked(), older);
        const newest = newestAsked();
        scrollTo(list, false);
        tryVerify(() => newestAsked() > newest, 10000, "the newest asked again");
        compare(oldestAsked(), older);
        compare(model.rowCount(), 45);
    }
    // Enter starts a new line in a text; only Send sends it.
    function test_enterAddsALine() {
        const page = open();
        clickRow(page, "Tom Becker");
        const input = page.conversationPage.input;
        tryVerify(() => input.enabled, 5000);
        const posts = TestServer.requestCount("send/sms", "POST");
        mouseClick(input);
        keyClick("a");
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Enter);
        keyClick("b");
        compare(input.text, "a\n\nb");
        compare(TestServer.requestCount("send/sms", "POST"), posts);
        compare(findChild(page.conversationPage, "counter").text, "4/1600");
        mouseClick(findChild(page.conversationPage, "sendButton"));
        tryVerify(() => TestServer.requestCount("send/sms", "POST") === posts + 1, 10000);
        compare(input.text, "");
    }
    // A driver's conversation shows its header; a group's, with its
    // members' numbers, shows none.
    function test_aGroupHasNoHeader() {
        const page = open();
        clickRow(page, "Maria Lopez");
        const header = findChild(page.conversationPage, "header");
        verify(header.visible);
        mouseClick(page.groupsLabel);
        clickRow(page, "Regional");
        verify(page.conversationPage.recipientIdentifiers.length > 1, "the group's numbers");
        verify(!header.visible);
        verify(page.conversationPage.input.enabled, "a group is written to all the same");
    }

    function test_driversConversationAndTheCountAskedAgain() {
        // Maria's newest text is unread, whatever the cases before read.
        verify(SmsFixture.inbound(driverId("Lopez"), "Loaded, leaving now.") > 0);
        // A driver the company keeps without a phone cannot be texted.
        verify(SmsFixture.addRecord("drivers", {
                    "firstName": "Pat",
                    "lastName": "Ortiz",
                    "type": "Company"
                }) !== "");
        const page = open();
        tryVerify(() => rowOf(page, "Maria Lopez") >= 0, 10000);
        compare(rowOf(page, "Pat Ortiz"), -1);
        const maria = rowOf(page, "Maria Lopez");
        tryVerify(() => page.filterModel.data(page.filterModel.index(maria, 0), 258) > 0, 10000, "her unread texts");
        const asked = TestServer.requestCount("text-messages/unread-count");
        clickRow(page, "Maria Lopez");
        compare(page.conversationPage.recipientIdentifiers, "+17735550142");
        tryVerify(() => page.conversationModel.rowCount() >= 20, 10000);
        compare(page.conversationModel.phoneNumbers, ["+17735550142"]);
        verify(page.conversationPage.hasConversation);
        // A second (scaled) later the counters are asked again: hers are read now.
        tryVerify(() => TestServer.requestCount("text-messages/unread-count") > asked, 10000);
        tryVerify(() => page.filterModel.data(page.filterModel.index(rowOf(page, "Maria Lopez"), 0), 258) === 0, 10000, "her texts read");

        // The search keeps the contacts whose name starts with the text.
        page.searchField.text = "tom";
        tryVerify(() => rowOf(page, "Maria Lopez") < 0);
        verify(rowOf(page, "Tom Becker") >= 0);
        compare(rowOf(page, "Maria Lopez"), -1);
        page.searchField.text = "";

        // Groups: the header empties; the model keeps its contact.
        const itemId = page.conversationModel.itemId;
        mouseClick(page.groupsLabel);
        verify(page.kindSwitch.checked);
        compare(page.conversationPage.recipientName, "");
        compare(page.conversationPage.recipientIdentifiers, "");
        compare(page.conversationModel.itemId, itemId);
        verify(!page.conversationPage.hasConversation);
        clickRow(page, "Regional");
        compare(page.conversationModel.useDriver, false);
        tryVerify(() => page.conversationModel.rowCount() > 0, 10000);
        verify(TestServer.requestLog("text-messages/messages").some(e => String(e.query).indexOf("groupId=") >= 0), "the group's texts asked for");
        mouseClick(page.driversLabel);
        verify(!page.kindSwitch.checked);
    }

    function test_sendingFromTheConversation() {
        const page = open();
        clickRow(page, "Tom Becker");
        tryVerify(() => page.conversationModel.rowCount() > 0, 10000);
        const posts = TestServer.requestCount("send/sms", "POST");
        page.conversationPage.newMessageText = "Call dispatch when loaded.";
        page.conversationPage.send();
        tryVerify(() => page.conversationModel.data(page.conversationModel.index(0, 0), 263) === 2, 10000, "sent");
        compare(page.conversationModel.data(page.conversationModel.index(0, 0), 260), "Call dispatch when loaded.");
        compare(TestServer.requestCount("send/sms", "POST"), posts + 1);
        // A refused text shows the service's message and turns Failed.
        TestServer.armFault("send/sms", 400, 1, {
                "body": {
                    "message": "The message is empty."
                }
            });
        page.conversationPage.newMessageText = "Again";
        page.conversationPage.send();
        tryCompare(page.conversationPage.notifier, "text", "The message is empty.", 10000);
        compare(page.conversationModel.data(page.conversationModel.index(0, 0), 263), 3);
    }

    function test_aNotificationOpensTheDriverOfItsNumber() {
        const page = open("+17735550142");
        tryCompare(page.conversationPage, "recipientName", "Maria Lopez", 10000);
        compare(page.contactsList.currentIndex, rowOf(page, "Maria Lopez"));
        window.destroy();
        window = null;
        // A number no driver writes so selects nothing (the counters are
        // asked once the drivers are in).
        const asked = TestServer.requestCount("text-messages/unread-count");
        const other = open("773-555-0142");
        tryVerify(() => TestServer.requestCount("text-messages/unread-count") > asked, 10000);
        compare(other.contactsList.currentIndex, -1);
        compare(other.conversationPage.recipientName, "");
    }

    function test_theBellsTextNotificationOpensHerConversation() {
        const bell = createTemporaryObject(bellComponent, testCase);
        tryVerify(() => bell.model.rowCount() > 0, 10000);
        mouseClick(bell.bell);
        tryCompare(bell.popup, "opened", true);
        waitForRendering(bell.list);
        // Demo: "Maria Lopez sent a new text" links her number.
        let row = null;
        for (let i = 0; i < bell.list.count && row === null; ++i) {
            bell.list.currentIndex = i;
            const item = bell.list.currentItem;
            if (item && item.message.indexOf("Maria Lopez sent a new text") >= 0)
                row = item;
        }
        verify(row !== null, "her notification listed");
        const message = findChild(row, "message");
        const link = row.message.match(/href="([^"]*)"/)[1];
        compare(link, "/sms_history/+17735550142");
        const messages = () => WindowFactory.windowsList.find(w => w && w.visible && w.page && w.page.title === "Messages");
        verify(messages() === undefined);
        message.linkActivated(link);
        tryVerify(() => messages() !== undefined, 10000, "the Messages window opened");
        window = messages();
        const page = window.page;
        tryCompare(page.conversationPage, "recipientName", "Maria Lopez", 10000);
        compare(page.contactsList.currentIndex, rowOf(page, "Maria Lopez"));
        tryVerify(() => page.conversationModel.rowCount() > 0, 10000, "her texts");
        compare(page.conversationModel.phoneNumbers, ["+17735550142"]);
    }

    Component {
        id: bellComponent

        NotificationsItem {
            height: 20
            width: 800
        }
    }

    visible: true
    when: windowShown
}
