import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Pictures into the folder FERROW_SCREENSHOT names (skipped without it):
// Maria Lopez's direct message (demo driver 1) with her photo, the seal
// picture, the signed BOL, the edited message, a message that failed to go
// and one sent with two files; the folded channel panel, the emoji picker
// and the members of "Dispatch Chicago". Run under Xvfb with the xcb
// platform, where the style draws its images.
TestCase {
    id: testCase

    function shoot(item, name) {
        wait(500);
        const path = ChatFixture.screenshotPath() + "/" + name;
        grabImage(item).save(path);
        verify(ChatFixture.fileSize(path) > 0, path);
    }
    function rowNamed(page, name) {
        for (let r = 0; r < page.listModel.rowCount(); ++r) {
            if (page.listModel.data(page.listModel.index(r, 0), 257) === name)
                return r;
        }
        return -1;
    }
    function open(page, name) {
        tryVerify(() => rowNamed(page, name) >= 0, 10000, name);
        page.openRow(rowNamed(page, name));
        tryCompare(page.conversationPage, "recipientName", name);
        tryVerify(() => page.conversationModel.rowCount() > 0, 10000);
    }
    // Pages back until the message reading `text` is loaded, then shows it
    // in the middle of the list.
    function showMessage(page, text) {
        const model = page.conversationModel;
        let row = -1;
        for (let pages = 0; pages < 5; ++pages) {
            for (let r = 0; r < model.rowCount(); ++r) {
                if (model.data(model.index(r, 0), 260) === text)
                    row = r;
            }
            if (row >= 0)
                break;
            const rows = model.rowCount();
            model.select(true);
            tryVerify(() => model.rowCount() > rows, 10000);
        }
        verify(row >= 0, text);
        page.conversationPage.messagesList.positionViewAtIndex(row, ListView.Center);
        return row;
    }
    function test_pictures() {
        if (ChatFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        verify(ChatFixture.signIn("admin@northwind.example.com"));
        const window = WindowFactory.createWindow("messengers/chat/ChatPage");
        WindowFactory.showWindow(window);
        tryCompare(window, "visible", true);
        const page = window.page;
        open(page, "Maria Lopez");
        const avatar = findChild(page.conversationPage, "recipientAvatar");
        tryVerify(() => avatar.hasPicture(), 10000);

        // A message the service refuses stays with its retry mark.
        TestServer.armFault("*chat/channels/*/messages", 500, 1);
        page.conversationPage.newMessageText = "Door 12, unloading now";
        page.conversationPage.send();
        tryVerify(() => page.conversationModel.data(page.conversationModel.index(0, 0), 263) === 3, 10000);
        TestServer.clearFaults();
        shoot(window.contentItem, "chat-maria-newest.png");

        // Two files and a text sent: the message at the bottom, whole.
        const conversation = page.conversationPage;
        conversation.fileDialog.fileNames = [ChatFixture.writeImage("dock-door.png", 640, 480), ChatFixture.writeFile("seal-number.txt", "Seal 4471")];
        conversation.fileDialog.accepted();
        tryCompare(conversation.composerFiles, "count", 2);
        shoot(window.contentItem, "chat-maria-attached.png");
        conversation.newMessageText = "Empty at door 7, seal 4471";
        mouseClick(findChild(conversation, "sendButton"));
        tryVerify(() => page.conversationModel.data(page.conversationModel.index(0, 0), 263) === 2, 10000);
        shoot(window.contentItem, "chat-maria-sent-files.png");

        showMessage(page, "Thanks, noted (30).");
        shoot(window.contentItem, "chat-maria-edited.png");
        showMessage(page, "BOL for OB-44120 attached");
        shoot(window.contentItem, "chat-maria-bol.png");
        const seal = showMessage(page, "Seal photo of trailer 5301 in the yard");
        tryVerify(() => {
            const item = page.conversationPage.messagesList.itemAtIndex(seal);
            const strip = item ? findChild(item, "files") : null;
            const tile = strip ? strip.itemAtIndex(0) : null;
            return tile !== null && tile.stillPreview;
        }, 10000);
        shoot(window.contentItem, "chat-maria-seal.png");

        page.channelPanel.compactMode = true;
        tryCompare(page.channelPanel, "width", 60);
        shoot(window.contentItem, "chat-compact.png");
        page.channelPanel.compactMode = false;

        page.conversationPage.emojisPopup.open();
        tryCompare(page.conversationPage.emojisPopup, "opened", true);
        shoot(window.contentItem, "chat-emoji.png");
        page.conversationPage.emojisPopup.close();

        open(page, "Dispatch Chicago");
        page.openMembers();
        tryCompare(page.membersDialog, "opened", true);
        shoot(window.contentItem, "chat-members.png");
        page.membersDialog.close();
        window.destroy();
    }

    name: "Screenshot"
    when: windowShown
}
