import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// "+", User: the staff user clicked in the "Select User" pop-up is the one
// the direct message is with, and the signed-in user is not offered. A
// staff user's record may have another id than the user they sign in as:
// Blue Canyon's dispatcher signs in as 14 with record 18, Olivia Owner as 1
// with record 17; Northwind's Otto Operator as 15 with record 14.
TestCase {
    id: testCase

    name: "ChatStaff"

    property var page: null
    property var window: null

    function cleanup() {
        if (window) {
            // The chat window is one of its kind: the next test opens a new one.
            WindowFactory.windowsList = WindowFactory.windowsList.filter(open => open !== window);
            window.destroy();
        }
        window = null;
        page = null;
    }
    function cleanupTestCase() {
        verify(ChatFixture.signIn("admin@northwind.example.com"));
    }
    // The rows of the search field's pop-up once its search for `text` is answered.
    function suggestions(field, text) {
        field.forceActiveFocus();
        field.text = "";
        TestServer.clearRequestLog();
        for (const character of text)
            keyClick(character);
        const searchWaits = findChild(field, "suggestionTimer");
        // The field asks in capitals.
        const asked = () => TestServer.requestLog("users/list/search").some(entry => String(entry.query).indexOf(text.toUpperCase()) >= 0);
        Settle.until(testCase, () => !searchWaits.running && asked(), "the search for " + text);
        // The answer opens the list; a list still shut once the answer has
        // been handled offers no one.
        Settle.idle(testCase, "the search for " + text);
        const popup = findChild(field, "suggestionPopup");
        if (!popup || !popup.visible)
            return [];
        tryVerify(() => popup.opened, Settle.limitMs, "the suggestions opened");
        waitForRendering(popup.contentItem);
        const rows = [];
        for (let index = 0; index < popup.list.count; ++index) {
            popup.list.positionViewAtIndex(index, ListView.Contain);
            const item = popup.list.itemAtIndex(index);
            if (item)
                rows.push(item);
        }
        return rows;
    }
    function test_thePersonClickedIsThePersonAdded(data) {
        verify(ChatFixture.signIn(data.email));
        window = WindowFactory.createWindow("messengers/chat/ChatPage");
        verify(window !== null);
        page = window.page;
        WindowFactory.showWindow(window);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        const me = Number(ChatFixture.userId());
        const other = ChatFixture.list("users", ["name", "userId"]).find(user => user.name === data.other);
        verify(other !== undefined && Number(other.userId) > 0, data.other);

        page.addMenu.popup();
        tryCompare(page.addMenu, "opened", true);
        let entry = null;
        for (let i = 0; i < page.addMenu.count; ++i) {
            if (page.addMenu.itemAt(i).objectName === "newUserDm")
                entry = page.addMenu.itemAt(i);
        }
        verify(entry !== null);
        mouseClick(entry);
        const dialog = page.usersDialog;
        tryCompare(dialog, "opened", true);
        const field = dialog.searchField;

        const own = suggestions(field, data.me.split(" ")[0]);
        verify(!own.some(item => item.text.indexOf(data.me) >= 0), data.me + " is not offered");

        const offered = suggestions(field, data.other.split(" ")[0]);
        const row = offered.find(item => item.text.indexOf(data.other) >= 0);
        verify(row !== undefined, data.other + " is offered");
        mouseClick(row);
        tryVerify(() => dialog.chosen() && !dialog.dataRetrieving, 10000);
        dialog.accept();
        tryCompare(page.conversationPage, "recipientName", data.other, 10000);
        compare(page.conversationPage.multiChannel, false);
        const created = TestServer.requestLog("chat/channels").filter(e => e.method === "POST");
        verify(created.length > 0);
        const members = created[created.length - 1].body.members.map(m => Number(m.userId));
        compare(members.sort((a, b) => a - b), [me, Number(other.userId)].sort((a, b) => a - b));
    }
    function test_thePersonClickedIsThePersonAdded_data() {
        return [{
                "tag": "Blue Canyon's dispatcher",
                "email": "dispatch@bluecanyon.example.com",
                "me": "Blake Canyon",
                "other": "Olivia Owner"
            }, {
                "tag": "Northwind's administrator",
                "email": "admin@northwind.example.com",
                "me": "Adam Admin",
                "other": "Otto Operator"
            }];
    }

    when: windowShown
}
