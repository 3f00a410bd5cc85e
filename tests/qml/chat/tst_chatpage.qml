import QtQuick
import QtTest
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The chat window as a host page opens it: the direct message of driver
// Maria Lopez (demo driver 1) made on request with the host's text, Enter
// sending and Shift+Enter breaking the line, names shown as text, and files
// dropped only on an open conversation.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    when: windowShown

    SignalSpy {
        id: sentSpy
        signalName: "messageSent"
        target: testCase.page
    }

    function cleanupTestCase() {
        if (window)
            window.destroy();
    }
    function initTestCase() {
        verify(ChatFixture.signIn("admin@northwind.example.com"));
        // Every list of the page makes its rows (the emoji picker's group
        // titles were refused as a section of a bound document).
        failOnWarning(/Component is not ready/);
        window = WindowFactory.createWindow("messengers/chat/ChatPage");
        verify(window !== null);
        page = window.page;
        // As the order page does: right after opening.
        page.addMessage(1, "Load CH-1 is ready at dock 4");
        WindowFactory.showWindow(window);
        tryCompare(page.conversationPage, "recipientName", "Maria Lopez", Settle.limitMs);
        // The conversation's messages shown.
        Settle.idle(testCase, "the chat window");
    }

    function test_1_hostTextGoesToTheDriversDirectMessage() {
        compare(page.conversationPage.newMessageText, "Load CH-1 is ready at dock 4");
        compare(page.conversationPage.multiChannel, false);
        verify(page.conversationModel.channelId > 0);
        // Asked again: the same channel, no second row.
        const rows = page.channelModel.rowCount();
        page.addMessage(1, "");
        page.channelModel.newDmChannel(1, true);
        tryCompare(page.conversationPage, "recipientName", "Maria Lopez");
        compare(page.channelModel.rowCount(), rows);
    }

    function test_2_enterSendsShiftEnterBreaks() {
        const input = page.conversationPage.input;
        input.text = "";
        input.forceActiveFocus();
        keyClick("a");
        keyClick(Qt.Key_Return, Qt.ShiftModifier);
        keyClick("b");
        compare(input.text, "a\nb");
        // Counted once the conversation's messages have come.
        Settle.idle(testCase, "the conversation");
        const rows = page.conversationModel.rowCount();
        sentSpy.clear();
        keyClick(Qt.Key_Return);
        compare(input.text, "");
        compare(page.conversationModel.rowCount(), rows + 1);
        sentSpy.wait(Settle.limitMs);
        compare(sentSpy.count, 1);
        const row = page.conversationModel.index(0, 0);
        compare(page.conversationModel.data(row, 260), "a\nb");
        compare(page.conversationModel.data(row, 263), 2); // Sent
    }

    // Tom's "yard.gif" in "Dispatch Chicago" shows its picture on its tile
    // and opens as a GIF (it was a blank tile and "Unsupported type of
    // file!"). Before Tom leaves the channel below.
    function test_4b_aGifShowsAndOpens() {
        let row = -1;
        for (let r = 0; r < page.listModel.rowCount(); ++r) {
            if (page.listModel.data(page.listModel.index(r, 0), 257) === "Dispatch Chicago")
                row = r;
        }
        verify(row >= 0);
        page.openRow(row);
        const model = page.conversationModel;
        const withTheFile = () => {
            for (let r = 0; r < model.rowCount(); ++r) {
                const files = model.data(model.index(r, 0), 268);
                if (files && files.rowCount() > 0 && files.data(files.index(0, 0), 257) === "yard.gif")
                    return r;
            }
            return -1;
        };
        tryVerify(() => withTheFile() >= 0, 10000, "the message with yard.gif");
        const list = page.conversationPage.messagesList;
        list.positionViewAtIndex(withTheFile(), ListView.Center);
        tryVerify(() => list.itemAtIndex(withTheFile()) !== null, 5000);
        const strip = findChild(list.itemAtIndex(withTheFile()), "files");
        tryVerify(() => strip.itemAtIndex(0) !== null, 5000);
        const tile = strip.itemAtIndex(0);
        compare(tile.fileName, "yard.gif");
        tryVerify(() => tile.stillPreview, 10000, "its thumbnail");
        verify(!findChild(tile, "placeholder").visible);
        const viewer = page.conversationPage.fileViewer;
        mouseClick(findChild(tile, "tileArea"));
        tryCompare(viewer, "opened", true);
        tryVerify(() => !viewer.viewer.loading && viewer.viewer.fileName === "yard.gif", 10000, viewer.viewer.fileName);
        verify(viewer.viewer.errorView === null || !viewer.viewer.errorView.visible, "no error page");
        viewer.close();
        tryCompare(viewer, "opened", false);
    }
    // In "Dispatch Chicago" (demo channel of Adam Admin, Cora Coordinator,
    // Maria Lopez and Tom Becker): removing Tom goes at once, removing
    // oneself asks first.
    function test_5_removingOneselfAsks() {
        let row = -1;
        for (let r = 0; r < page.listModel.rowCount(); ++r) {
            if (page.listModel.data(page.listModel.index(r, 0), 257) === "Dispatch Chicago")
                row = r;
        }
        verify(row >= 0);
        page.openRow(row);
        compare(page.conversationPage.multiChannel, true);
        page.openMembers();
        tryCompare(page.membersDialog, "opened", true);
        const members = page.membersDialog.model;
        compare(members.rowCount(), 4);
        const names = [];
        for (let r = 0; r < members.rowCount(); ++r)
            names.push(members.data(members.index(r, 0), 257));
        const tom = names.indexOf("Tom Becker");
        page.membersDialog.deleteMember(members.data(members.index(tom, 0), 258), members.data(members.index(tom, 0), 260));
        verify(!page.removeYourselfDialog.opened);
        tryVerify(() => members.rowCount() === 3, 10000);
        const me = names.indexOf("Adam Admin");
        const own = members.data(members.index(me, 0), 258);
        page.membersDialog.deleteMember(own, members.data(members.index(me, 0), 260));
        tryCompare(page.removeYourselfDialog, "opened", true);
        compare(page.removeYourselfDialog.memberId, Number(own));
        compare(members.rowCount(), 3);
        page.removeYourselfDialog.reject();
        page.membersDialog.close();
    }

    // A chosen emoji goes to the end of the text, wherever the cursor is.
    function test_6_emojiGoToTheEnd() {
        const input = page.conversationPage.input;
        input.text = "Pickup done";
        input.cursorPosition = 3;
        const popup = page.conversationPage.emojisPopup;
        popup.open();
        tryCompare(popup, "opened", true);
        const groups = findChild(popup.contentItem, "emojiGroups");
        compare(groups.count, 10);
        // Each group under its title.
        tryVerify(() => groups.itemAtIndex(0) !== null);
        const title = groups.itemAtIndex(0).children[0];
        compare(title.text, "Smileys");
        verify(title.visible && title.height > 0);
        page.conversationPage.appendText("\u{1F44D}");
        compare(input.text, "Pickup done\u{1F44D}");
        popup.close();
    }

    // Searching and filtering keep the open conversation; under "Unread" the
    // channel opened from the list stays listed once read. Earlier functions
    // read "Dispatch Chicago", so Cora Coordinator (demo user 4) writes there first.
    function test_7_selectionWithSearchAndFilter() {
        const rows = () => {
            const list = [];
            for (let r = 0; r < page.listModel.rowCount(); ++r)
                list.push({
                        "name": page.listModel.data(page.listModel.index(r, 0), 257),
                        "unread": page.listModel.data(page.listModel.index(r, 0), 258),
                        "id": page.listModel.data(page.listModel.index(r, 0), 259)
                    });
            return list;
        };
        const dispatch = rows().find(row => row.name === "Dispatch Chicago");
        verify(dispatch !== undefined);
        verify(TestServer.chatMessage(dispatch.id, {
                    "userId": 4
                }, "Yard is clear now") > 0);
        tryVerify(() => rows().some(row => row.id === dispatch.id && row.unread > 0), 10000, "the new message counts as unread");

        const maria = rows().findIndex(row => row.name === "Maria Lopez");
        verify(maria >= 0);
        page.openRow(maria);
        compare(page.conversationPage.recipientName, "Maria Lopez");
        page.searchField.text = "cora";
        verify(rows().length > 0);
        for (const row of rows())
            verify(row.name.toUpperCase().indexOf("CORA") !== -1, row.name);
        compare(page.conversationPage.recipientName, "Maria Lopez");
        page.searchField.text = "";

        page.filterBox.currentIndex = 3; // Unread
        // The open conversation stays listed whether or not it was read.
        const open = Number(page.conversationPage.recipientIdentifiers);
        for (const row of rows())
            verify(row.unread > 0 || Number(row.id) === open, row.name);
        const unread = rows().findIndex(row => row.id === dispatch.id);
        verify(unread >= 0);
        page.openRow(unread);
        page.channelModel.markLastMessageAsRead(dispatch.id);
        verify(rows().some(row => row.id === dispatch.id && row.unread === 0), "the open channel stays listed");
        page.filterBox.currentIndex = 0;
    }

    function test_3_namesAreText() {
        const name = "<b>Night</b> & <i>Day</i>";
        compare(page.removeQuestion(name), "Do you want to remove channel <b>&lt;b&gt;Night&lt;/b&gt; &amp; &lt;i&gt;Day&lt;/i&gt;</b>?");
    }

    function test_4_dropsNeedAConversation() {
        const file = ChatFixture.writeFile("note.txt", "dock 4");
        const files = page.conversationModel.attachFilesModel;
        const before = files.rowCount();
        verify(ChatFixture.dragFiles(page.conversationPage, [file]));
        tryVerify(() => page.conversationModel.attachFilesModel.rowCount() === before + 1, 5000);
        const held = page.conversationModel.attachFilesModel.rowCount();
        page.conversationPage.recipientIdentifiers = 0;
        ChatFixture.dragFiles(page.conversationPage, [file]);
        wait(0);
        compare(page.conversationModel.attachFilesModel.rowCount(), held);
    }
}
