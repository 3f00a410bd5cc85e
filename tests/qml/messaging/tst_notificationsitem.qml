import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

// The notification bell in a menu bar, signed in as the demo administrator
// Adam Admin: the counter, the list with its read marks, pushed
// notifications, paging, the windows its links open, and what is never
// fetched.
TestCase {
    id: testCase

    property var bell: null

    // The windows the factory holds whose title is `title`.
    function windowsTitled(title) {
        return WindowFactory.windowsList.filter(w => w && w.title === title);
    }
    function cleanup() {
        for (const w of WindowFactory.windowsList.slice()) {
            if (w && w.visible && w.title !== "")
                w.destroy();
        }
    }
    function init() {
        const bar = createTemporaryObject(barComponent, testCase);
        bell = findChild(bar, "bell");
        tryVerify(() => bell.list.count > 0 || bell.model.rowCount() > 0, 10000);
    }
    function openList() {
        mouseClick(bell.bell);
        tryCompare(bell.popup, "opened", true);
        // Rows take clicks once they are laid out and drawn.
        waitForRendering(bell.list);
    }
    // The row of the list whose message holds `text`; null when none.
    function rowHolding(text) {
        for (let i = 0; i < bell.list.count; ++i) {
            bell.list.currentIndex = i;
            const row = bell.list.currentItem;
            if (row && row.message.indexOf(text) >= 0)
                return row;
        }
        return null;
    }
    function rowOf(text) {
        const row = rowHolding(text);
        verify(row !== null, "a row with " + text);
        return row;
    }

    function test_counter(data) {
        bell.model.unreadCount = data.count;
        const counter = findChild(bell, "counter");
        compare(counter.visible, data.shown);
        if (!data.shown)
            return;
        compare(findChild(bell, "counterText").text, data.text);
        compare(counter.x, data.x);
    }
    function test_counter_data() {
        return [{
                "tag": "none",
                "count": 0,
                "shown": false
            }, {
                "tag": "seven",
                "count": 7,
                "shown": true,
                "text": "7",
                "x": 10
            }, {
                "tag": "a hundred",
                "count": 100,
                "shown": true,
                "text": "99+",
                "x": 8
            }];
    }
    function test_aFirstPageAfterTheUnreadCount() {
        // Demo: the newest of Adam Admin's notifications tops the list, unread.
        tryVerify(() => bell.count > 0, 10000);
        compare(bell.model.data(bell.model.index(0, 0), 257), "Orders to invoice today: <a href=\"/orders\">orders list</a>.");
        compare(bell.model.data(bell.model.index(0, 0), 260), false);
        verify(bell.model.rowCount() <= 10);
        openList();
        compare(findChild(bell.popup.contentItem, "markAll").text, "Mark all as read");
        verify(bell.popup.height <= 400);
        compare(bell.popup.y, bell.parent.height);
        compare(bell.popup.width, bell.parent.width / 2 - 2);
    }
    function test_aClickMarksAnUnreadRowOnlyOnce() {
        openList();
        const before = bell.count;
        const reads = TestServer.requestCount("*notifications/*/read");
        // Demo: "Maria Lopez sent a new text" is unread.
        const row = rowOf("Maria Lopez sent a new text");
        verify(!row.wasRead);
        mouseClick(row, 5, 5);
        tryCompare(row, "wasRead", true, 10000);
        compare(row.color, Qt.color("white"));
        compare(findChild(row, "unreadDot").opacity, 0);
        tryCompare(bell, "count", before - 1);
        // A read row sends nothing: after one more unread row is marked,
        // exactly two marks went out.
        mouseClick(row, 5, 5);
        const other = rowOf("is running late");
        mouseClick(other, 5, 5);
        tryCompare(other, "wasRead", true, 10000);
        compare(TestServer.requestCount("*notifications/*/read"), reads + 2);
        compare(bell.count, before - 2);
    }
    function test_pushedNotificationsGoOnTopOnce() {
        const before = bell.count;
        const rows = bell.model.rowCount();
        const id = MessagingFixture.addRecord("notifications", {
                "userId": Number(MessagingFixture.userId()),
                "message": "<b>Pushed</b> to Adam",
                "date": new Date().toISOString()
            });
        verify(id !== "");
        tryCompare(bell.model, "unreadCount", before + 1, 10000);
        compare(bell.model.rowCount(), rows + 1);
        compare(bell.model.data(bell.model.index(0, 0), 257), "<b>Pushed</b> to Adam");
        // The same notification again is not listed twice.
        verify(MessagingFixture.deliver(1100, {
                    "id": Number(id),
                    "message": "<b>Pushed</b> to Adam"
                }));
        compare(bell.model.rowCount(), rows + 1);
        compare(bell.model.unreadCount, before + 1);
    }
    function test_markAllAsRead() {
        openList();
        tryVerify(() => bell.count > 0, 10000);
        mouseClick(findChild(bell.popup.contentItem, "markAll"));
        tryCompare(bell, "count", 0, 10000);
        for (let i = 0; i < bell.model.rowCount(); ++i)
            compare(bell.model.data(bell.model.index(i, 0), 260), true);
    }
    function test_scrollingToTheEndPagesOlderOnesIn() {
        openList();
        const rows = bell.model.rowCount();
        for (let i = 0; i < 10 && bell.model.rowCount() === rows; ++i) {
            mouseWheel(bell.list, bell.list.width / 2, bell.list.height / 2, 0, -480);
            wait(0);
        }
        tryVerify(() => bell.model.rowCount() > rows, 10000);
        // Demo: Adam Admin's oldest notification comes with an older page.
        tryVerify(() => {
            mouseWheel(bell.list, bell.list.width / 2, bell.list.height / 2, 0, -480);
            return rowHolding("Welcome to Ferrow One, Adam.") !== null;
        }, 10000);
    }
    // The first link of the listed notification whose message holds `text`.
    function linkOf(text) {
        for (let i = 0; i < bell.model.rowCount(); ++i) {
            const message = String(bell.model.data(bell.model.index(i, 0), 257));
            if (message.indexOf(text) >= 0)
                return message.match(/href="([^"]*)"/)[1];
        }
        return "";
    }
    function test_linksOpenTheProgramsOwnWindows(data) {
        // Demo: the OB-44133 notification links the order, the Aisha Khan one
        // her recurring charge.
        const link = data.from ? linkOf(data.from) : data.link;
        verify(link !== "", "a demo link for " + data.tag);
        const id = link.split("/")[2];
        const title = data.title.replace("<id>", id);
        const before = WindowFactory.windowsList.length;
        bell.openLink(link);
        if (title === "") {
            compare(WindowFactory.windowsList.length, before, "no window for " + link);
            return;
        }
        tryVerify(() => windowsTitled(title).length === 1, 10000, title);
    }
    // The late-load notification names the load the board shows late (the
    // order with a stop reached after its window, which carries the late
    // reason) and links that order.
    function test_theLateNotificationNamesTheLateLoad() {
        const message = String(rowOf("is running late").message);
        const named = message.match(/<b>([^<]*)<\/b>/)[1];
        const id = linkOf("is running late").split("/")[2];
        const orders = MessagingFixture.list("orders", ["id", "loadNumber"]);
        const order = orders.find(o => String(o.id) === id);
        verify(order, "the linked order " + id);
        compare(order.loadNumber, named);
        const stops = MessagingFixture.list("orders/" + id + "/stops", ["id", "lateReason"]);
        verify(stops.some(stop => String(stop.lateReason || "") !== ""), "a late stop of " + named);
    }
    function test_linksOpenTheProgramsOwnWindows_data() {
        return [{
                "tag": "a list",
                "link": "/orders",
                "title": "Orders List"
            }, {
                "tag": "a record",
                "from": "is running late",
                "title": "Order - <id>"
            }, {
                "tag": "a record whose name has hyphens",
                "from": "A recurring deduction starts for Aisha Khan",
                "title": "Recurring Charge - <id>"
            }, {
                "tag": "a conversation without its page",
                "link": "/sms_history/+17735550142",
                "title": ""
            }, {
                "tag": "an outside address",
                "link": "https://outside.example.com/orders/3",
                "title": ""
            }, {
                "tag": "no name",
                "link": "/",
                "title": ""
            }];
    }
    function test_aLinkMarksItsRowRead() {
        openList();
        // Demo: "Orders to invoice today" links the orders list and is unread.
        const row = rowOf("Orders to invoice today");
        verify(!row.wasRead);
        findChild(row, "message").linkActivated("/orders");
        tryCompare(row, "wasRead", true, 10000);
        tryVerify(() => windowsTitled("Orders List").length === 1, 10000);
    }
    function test_imagesAreNeverFetched() {
        const address = TestServer.hostUrl + "/api/app/files/banner-" + Date.now() + ".png";
        MessagingFixture.addRecord("notifications", {
                "userId": Number(MessagingFixture.userId()),
                "message": "Look <img src=\"" + address + "\"> here"
            });
        tryVerify(() => String(bell.model.data(bell.model.index(0, 0), 257)).indexOf("Look") === 0, 10000);
        compare(bell.model.data(bell.model.index(0, 0), 257), "Look  here");
        openList();
        waitForRendering(bell.list);
        compare(TestServer.requestCount("*files/banner-*"), 0);
        compare(TestServer.requestCount("*rate-sheet-banner.png"), 0);
    }
    function test_theClosingClickDoesNotReopenTheList() {
        openList();
        verify(!bell.bell.enabled);
        mouseClick(bell.bell);
        tryCompare(bell.popup, "opened", false);
        tryCompare(bell.bell, "enabled", true);
        verify(!bell.popup.opened);
        verify(!bell.popup.visible);
    }

    height: 700
    name: "NotificationsItem"
    visible: true
    when: windowShown
    width: 1200

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: barComponent
        Rectangle {
            color: "#374486"
            height: 40
            width: testCase.width

            NotificationsItem {
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                objectName: "bell"
            }
        }
    }
}
