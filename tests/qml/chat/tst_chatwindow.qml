import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

// The chat window opened from the bell's link to Maria Lopez's direct
// message (demo driver 1): her photo in the header, the files of her
// messages ("seal.png", "bol-OB-44120.pdf") viewed and saved, the edited
// mark, the folding channel panel, new direct messages and channels through
// the menus and the channel name dialog.
TestCase {
    id: testCase

    property var bell: null
    property var page: null
    property var window: null

    function cleanupTestCase() {
        // Gone while the engine still runs: a window left to the engine's
        // own teardown evaluates its bindings in a half-destroyed engine.
        if (window) {
            window.destroy();
            tryVerify(() => !window, 5000);
        }
    }
    // The row of the channel list named `name`, -1 when none is.
    function channelRow(name) {
        for (let r = 0; r < page.listModel.rowCount(); ++r) {
            if (page.listModel.data(page.listModel.index(r, 0), 257) === name)
                return r;
        }
        return -1;
    }
    // The id of the channel whose row is named `name`.
    function channelId(name) {
        const row = channelRow(name);
        return row < 0 ? 0 : Number(page.listModel.data(page.listModel.index(row, 0), 259));
    }
    // The entry of `menu` named `objectName`.
    function menuEntry(menu, objectName) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item && item.objectName === objectName)
                return item;
        }
        return null;
    }
    // Opens the channel named `name` by a click on its row; with `messages`
    // (the default) waits for its first page.
    function openChannel(name, messages) {
        tryVerify(() => channelRow(name) >= 0, 10000, name);
        const row = channelRow(name);
        page.contactsList.positionViewAtIndex(row, ListView.Contain);
        const item = page.contactsList.itemAtIndex(row);
        verify(item !== null, name);
        mouseClick(item);
        tryCompare(page.conversationPage, "recipientName", name);
        if (messages !== false)
            tryVerify(() => page.conversationModel.rowCount() > 0, 10000);
    }
    // The row of the open conversation whose text is `text`, paging back
    // through older messages until it is loaded.
    function messageRow(text) {
        const model = page.conversationModel;
        const find = () => {
            for (let r = 0; r < model.rowCount(); ++r) {
                if (model.data(model.index(r, 0), 260) === text)
                    return r;
            }
            return -1;
        };
        for (let pages = 0; find() < 0 && pages < 5; ++pages) {
            const rows = model.rowCount();
            model.select(true);
            tryVerify(() => model.rowCount() > rows, 10000);
        }
        return find();
    }
    // The drawn message of row `row`.
    function messageItem(row) {
        const list = page.conversationPage.messagesList;
        list.positionViewAtIndex(row, ListView.Center);
        tryVerify(() => list.itemAtIndex(row) !== null, 5000);
        return list.itemAtIndex(row);
    }
    function fileTile(message, fileRow) {
        const strip = findChild(message, "files");
        verify(strip !== null);
        tryVerify(() => strip.itemAtIndex(fileRow) !== null, 5000);
        return strip.itemAtIndex(fileRow);
    }
    function initTestCase() {
        verify(ChatFixture.signIn("admin@northwind.example.com"));
        // The bell's demo notification about Maria's chat opens the window.
        bell = createTemporaryObject(bellComponent, testCase);
        let link = "";
        tryVerify(() => {
            for (let i = 0; i < bell.model.rowCount(); ++i) {
                const message = String(bell.model.data(bell.model.index(i, 0), 257));
                if (message.indexOf("wrote in the chat") >= 0)
                    link = message.match(/href="([^"]*)"/)[1];
            }
            if (link === "")
                bell.model.getNotifications(true);
            return link !== "";
        }, 20000);
        verify(link.indexOf("/chat-channels/") === 0, link);
        bell.openLink(link);
        tryVerify(() => WindowFactory.windowsList.some(w => w && w.title === "Chat"), 10000);
        window = WindowFactory.windowsList.find(w => w && w.title === "Chat");
        page = window.page;
        tryCompare(page.conversationPage, "recipientName", "Maria Lopez", 20000);
        compare(Number(page.conversationPage.recipientIdentifiers), Number(link.split("/")[2]));
    }

    // Her photo shows in the header once it has come, not her initials.
    function test_1_driversPhotoInTheHeader() {
        openChannel("Maria Lopez");
        const avatar = findChild(page.conversationPage, "recipientAvatar");
        tryVerify(() => avatar.hasPicture(), 10000);
    }

    // An image's tile shows its thumbnail, a PDF's the paper clip with the
    // extension; a click views the file over the message's files, Download
    // saves it, and a folder that cannot be written says so.
    function test_2_filesOfAMessage() {
        // The PDF view's first file is set without a line in the log.
        failOnWarning("QCoreApplication::postEvent: Unexpected null receiver");
        openChannel("Maria Lopez");
        const seal = messageItem(messageRow("Seal photo of trailer 5301 in the yard"));
        const image = fileTile(seal, 0);
        compare(image.fileName, "seal.png");
        tryVerify(() => image.stillPreview, 10000);
        compare(findChild(image, "tile").color, Qt.color("white"));
        verify(!findChild(image, "placeholder").visible);

        const bolRow = messageRow("BOL for OB-44120 attached");
        const pdf = fileTile(messageItem(bolRow), 0);
        compare(pdf.fileName, "bol-OB-44120.pdf");
        verify(findChild(pdf, "placeholder").visible);
        compare(findChild(pdf, "typeLabel").text, "pdf");
        compare(findChild(pdf, "tile").color, Qt.color("lightgray"));

        const viewer = page.conversationPage.fileViewer;
        mouseClick(findChild(pdf, "tileArea"));
        tryCompare(viewer, "opened", true);
        const files = page.conversationModel.data(page.conversationModel.index(bolRow, 0), 268);
        compare(viewer.viewerController.idList, files.idList());
        compare(viewer.viewerController.path, page.conversationModel.pathMedia());
        viewer.close();
        tryCompare(viewer, "opened", false);

        const saved = ChatFixture.tempPath("bol-saved.pdf");
        pdf.downloadFile(saved);
        tryVerify(() => ChatFixture.fileSize(saved) > 0, 10000);
        verify(String(FileHelper.read(saved)).length > 0);
        // The bill of lading agrees with its order, NW-1001 (129): its
        // shipper is the order's pickup place.
        const order = ChatFixture.record("orders", "129");
        compare(order.loadNumber, "OB-44120");
        const shipper = ChatFixture.record("locations", String(order.pickupId)).name;
        const text = ChatFixture.pdfText(saved);
        verify(text.indexOf("Shipper: " + shipper) >= 0, text);
        verify(text.indexOf("OB-44120") >= 0, text);

        // A folder that does not exist yet is made.
        const inNewFolder = ChatFixture.tempPath("new-folder") + "/bol.pdf";
        pdf.downloadFile(inNewFolder);
        tryVerify(() => ChatFixture.fileSize(inNewFolder) > 0, 10000);
        verify(String(FileHelper.read(inNewFolder)).length > 0);

        // A file blocks the folder, so it cannot be made.
        const notifier = page.conversationPage.notifier;
        pdf.downloadFile("/dev/full/bol.pdf");
        tryCompare(notifier, "text", "Could not write the file to selected directory!", 10000);
        verify(notifier.visible);
    }

    // A picture viewed from the chat window at its first size: the window
    // grows to hold the viewer, whose close cross lies inside it, and takes
    // its size back once the cross is clicked.
    function test_2b_viewerFitsTheWindow() {
        openChannel("Maria Lopez");
        const seal = messageItem(messageRow("Seal photo of trailer 5301 in the yard"));
        const image = fileTile(seal, 0);
        const width = window.width;
        const height = window.height;
        const viewer = page.conversationPage.fileViewer;
        mouseClick(findChild(image, "tileArea"));
        tryCompare(viewer, "opened", true);
        tryVerify(() => viewer.width > width - 50, 10000, "the viewer is wider than the window was");
        tryVerify(() => window.width >= viewer.width + 50 && window.height >= viewer.height + 50, 5000, "the window holds the viewer: " + window.width + " x " + window.height + " for " + viewer.width + " x " + viewer.height);
        tryVerify(() => viewer.closeCross !== null && viewer.closeCross.visible, 10000);
        const cross = viewer.closeCross;
        const middle = cross.mapToItem(null, cross.width / 2, cross.height / 2);
        verify(middle.x > 0 && middle.x < window.width && middle.y > 0 && middle.y < window.height, "the cross lies inside the window at " + middle.x + ", " + middle.y);
        mouseClick(cross);
        tryCompare(viewer, "opened", false);
        tryCompare(window, "width", width);
        tryCompare(window, "height", height);
    }

    // An edited message carries the mark, one never edited none.
    function test_3_editedMark() {
        openChannel("Maria Lopez");
        const edited = messageItem(messageRow("Thanks, noted (30)."));
        verify(findChild(edited, "editedMark").visible);
        const plain = messageItem(messageRow("Thanks, noted (28)."));
        verify(!findChild(plain, "editedMark").visible);
        compare(findChild(plain, "editedMark").width, 0);
    }

    // The toggle folds the panel to its avatars and opens it again.
    function test_4_compactPanel() {
        const panel = page.channelPanel;
        compare(panel.compactMode, false);
        mouseMove(panel, panel.width / 2, panel.height / 2);
        const toggle = findChild(panel, "compactToggle");
        tryCompare(toggle, "visible", true);
        mouseClick(toggle);
        compare(panel.compactMode, true);
        tryCompare(panel, "width", 60, 5000);
        verify(!page.searchField.visible);
        mouseMove(panel, panel.width / 2, panel.height / 2);
        tryCompare(toggle, "visible", true);
        mouseClick(toggle);
        tryCompare(panel, "width", 300, 5000);
        verify(page.searchField.visible);
    }

    // "+" and Driver: a direct message with Aisha Khan (demo driver 3), who
    // has none yet; a direct message offers neither Members nor Rename.
    function test_5_plusMenuMakesADirectMessage() {
        page.addMenu.popup();
        tryCompare(page.addMenu, "opened", true);
        menuEntry(page.addMenu, "newDriverDm").triggered();
        page.addMenu.close();
        tryCompare(page.driversDialog, "opened", true);
        page.driversDialog.itemId = "3";
        page.driversDialog.accept();
        tryCompare(page.conversationPage, "recipientName", "Aisha Khan", 10000);
        compare(page.conversationPage.multiChannel, false);
        verify(channelRow("Aisha Khan") >= 0);

        page.channelMenu.popup();
        tryCompare(page.channelMenu, "opened", true);
        compare(menuEntry(page.channelMenu, "membersEntry").visible, false);
        compare(menuEntry(page.channelMenu, "renameEntry").visible, false);
        compare(menuEntry(page.channelMenu, "removeChannel").visible, true);
        compare(page.channelMenu.menuAt(0).title, "Create Channel");
        page.channelMenu.close();
    }

    // After a cancelled "+" selection, the conversation menu's pick still
    // makes a channel from the open direct message; its name dialog renames
    // it, and a name with markup shows as text.
    function test_6_channelFromADirectMessageAndItsName() {
        page.addMenu.popup();
        tryCompare(page.addMenu, "opened", true);
        menuEntry(page.addMenu, "newUserDm").triggered();
        page.addMenu.close();
        tryCompare(page.usersDialog, "opened", true);
        page.usersDialog.reject();
        tryCompare(page.usersDialog, "opened", false);

        openChannel("Cora Coordinator");
        const created = "Tom Becker, Adam Admin, Cora Coordinator";
        verify(channelRow(created) < 0);
        compare(page.channelMenu.menuAt(0).title, "Create Channel");
        menuEntry(page.channelMenu.menuAt(0), "addDriver").triggered();
        tryCompare(page.driversDialog, "opened", true);
        page.driversDialog.itemId = "4"; // Tom Becker
        page.driversDialog.accept();
        tryVerify(() => page.conversationPage.multiChannel, 10000);
        tryCompare(page.conversationPage, "recipientName", created, 5000);
        tryCompare(page.contactsList, "currentIndex", channelRow(created));
        verify(channelRow(created) >= 0);
        compare(channelRow("Cora Coordinator") >= 0, true, "the direct message stays");

        page.conversationPage.nameClicked();
        tryCompare(page.channelNameDialog, "opened", true);
        const field = findChild(page.channelNameDialog.contentItem, "channelName");
        compare(field.text, created);
        field.text = "Night <b>desk</b>";
        page.channelNameDialog.accept();
        tryCompare(page.conversationPage, "recipientName", "Night <b>desk</b>", 10000);
        verify(channelRow("Night <b>desk</b>") >= 0);
        compare(page.contactsList.currentIndex, channelRow("Night <b>desk</b>"));
        const header = findChild(page.conversationPage, "recipientName");
        compare(header.textFormat, Text.PlainText);
    }

    // A file dropped on the conversation waits as a tile with its remove
    // button; it is neither viewed nor saved from there.
    function test_7_composerFiles() {
        openChannel("Aisha Khan", false);
        const files = page.conversationModel.attachFilesModel;
        const before = files.rowCount();
        verify(ChatFixture.dragFiles(page.conversationPage, [ChatFixture.writeFile("dock.txt", "dock 4")]));
        tryVerify(() => files.rowCount() === before + 1, 5000);
        const strip = page.conversationPage.composerFiles;
        tryVerify(() => strip.itemAtIndex(before) !== null, 5000);
        const tile = strip.itemAtIndex(before);
        compare(tile.fileName, "dock.txt");
        compare(findChild(tile, "tileArea").enabled, false);
        const remove = findChild(tile, "removeButton");
        verify(remove.visible);
        mouseClick(remove);
        tryVerify(() => files.rowCount() === before, 5000);
    }

    // Of two own messages, the newer shows its time only when it differs
    // from the older one's (another minute).
    function test_8_headersOfARun() {
        openChannel("Aisha Khan", false);
        const model = page.conversationModel;
        for (const text of ["Loaded at dock 4", "Leaving now"]) {
            const rows = model.rowCount();
            page.conversationPage.newMessageText = text;
            page.conversationPage.send();
            tryVerify(() => model.rowCount() === rows + 1 && model.data(model.index(0, 0), 263) === 2, 10000);
        }
        const newer = messageItem(0);
        const older = messageItem(1);
        tryVerify(() => newer.header !== "" && older.header !== "", 10000);
        compare(newer.atributesVisible, newer.header !== older.header);
        verify(older.atributesVisible || older.header === page.conversationPage.headerOf(2));
    }

    // A message Maria writes while her conversation shows its newest end
    // is marked read at once: her channel keeps no unread count.
    function test_9a_aMessageArrivingWhileOpenIsRead() {
        openChannel("Maria Lopez");
        const model = page.conversationModel;
        const list = page.conversationPage.messagesList;
        list.positionViewAtBeginning();
        tryVerify(() => list.atYEnd, 5000);
        const channel = model.channelId;
        const id = ChatFixture.driverWrites(channel, 1, "At the gate, door 12");
        verify(id > 0);
        tryVerify(() => model.data(model.index(0, 0), 260) === "At the gate, door 12", 10000);
        tryVerify(() => TestServer.requestCount("chat/channels/" + channel + "/messages/" + id + "/read") > 0, 10000, "marked read");
    }
    // A message Maria writes while the user reads older messages (the list
    // scrolled up) stays unread, and is marked read once the list is
    // scrolled back down to the newest end.
    function test_9b_aMessageArrivingWhileReadingOlderOnesIsReadOnScrollingBack() {
        openChannel("Maria Lopez");
        const model = page.conversationModel;
        const list = page.conversationPage.messagesList;
        const channel = model.channelId;
        // Enough messages that the list scrolls.
        for (let i = 0; i < 12; ++i)
            verify(ChatFixture.driverWrites(channel, 1, "Mile marker " + (100 + i)) > 0);
        tryVerify(() => model.data(model.index(0, 0), 260) === "Mile marker 111", 10000);
        list.positionViewAtEnd();
        tryVerify(() => !list.atYEnd, 5000, "the older messages in view");
        const id = ChatFixture.driverWrites(channel, 1, "Dock 4 is free now");
        verify(id > 0);
        tryVerify(() => model.data(model.index(0, 0), 260) === "Dock 4 is free now", 10000);
        const read = "chat/channels/" + channel + "/messages/" + id + "/read";
        verify(!list.atYEnd);
        compare(TestServer.requestCount(read), 0, "not read while out of view");
        list.positionViewAtBeginning();
        tryVerify(() => list.atYEnd, 5000);
        tryVerify(() => TestServer.requestCount(read) > 0, 10000, "read on scrolling back");
    }
    // Files attached through the paper clip's dialog, a text typed and Send
    // clicked in Maria Lopez's conversation: the new message shows whole at
    // the bottom of the list, also once the service's event has read the
    // conversation again.
    function test_9c_whatWasSentShowsAtTheBottom() {
        openChannel("Maria Lopez");
        const conversation = page.conversationPage;
        const model = page.conversationModel;
        const list = conversation.messagesList;
        const channel = model.channelId;
        // Enough messages that the list scrolls.
        for (let i = 0; list.contentHeight < 2 * list.height && i < 20; ++i)
            verify(ChatFixture.driverWrites(channel, 1, "Exit " + (200 + i)) > 0);
        tryVerify(() => list.contentHeight >= 2 * list.height, 10000);
        list.positionViewAtBeginning();
        tryVerify(() => list.atYEnd, 5000);

        // The paper clip's dialog answers with two files (the system's
        // dialog itself needs a widgets application, which this is not).
        const attach = findChild(conversation, "attachButton");
        verify(attach.visible && attach.enabled);
        conversation.fileDialog.fileNames = [ChatFixture.writeImage("dock-door.png", 640, 480), ChatFixture.writeFile("seal-number.txt", "Seal 4471")];
        conversation.fileDialog.accepted();
        tryCompare(conversation.composerFiles, "count", 2);
        mouseClick(conversation.input);
        const text = "Empty at door 7, seal 4471";
        for (const character of text)
            keyClick(character);
        mouseClick(findChild(conversation, "sendButton"));
        tryVerify(() => model.data(model.index(0, 0), 260) === text && model.data(model.index(0, 0), 263) === 2, 10000, "sent");
        tryCompare(conversation.composerFiles, "count", 0);
        waitForRendering(list, 5000);
        const whole = () => {
            const item = list.itemAtIndex(0);
            if (!item || !item.visible)
                return "not drawn";
            const at = item.mapToItem(list, 0, 0);
            return at.y >= -1 && at.y + item.height <= list.height + 1 ? "" : "at " + at.y + " to " + (at.y + item.height) + " of " + list.height;
        };
        tryVerify(() => whole() === "", 5000, whole());
        verify(list.atYEnd);
        // Maria's answer, read while the newest end shows, comes below it.
        verify(ChatFixture.driverWrites(channel, 1, "Thanks, see you Monday") > 0);
        tryVerify(() => model.data(model.index(0, 0), 260) === "Thanks, see you Monday", 10000);
        waitForRendering(list, 5000);
        tryVerify(() => whole() === "", 5000, whole());
    }
    // The message menu's Edit, on an own message only, puts its text into
    // the composer; Send saves it in place with the edited mark.
    function test_9_editThroughTheMessageMenu() {
        openChannel("Aisha Khan", false);
        const model = page.conversationModel;
        tryVerify(() => messageRow("Leaving now") >= 0, 10000);
        const row = messageRow("Leaving now");
        const own = messageItem(row);
        const menu = page.conversationPage.messageMenu;
        mouseClick(findChild(own, "bubble"), 10, 10, Qt.RightButton);
        tryCompare(menu, "opened", true);
        compare(menu.target, own);
        const edit = menuEntry(menu, "editEntry");
        verify(edit.visible);
        edit.triggered();
        menu.close();
        compare(page.conversationPage.newMessageText, "Leaving now");
        compare(page.conversationPage.editMessageId, model.data(model.index(row, 0), 264));
        page.conversationPage.newMessageText = "Leaving now, ETA 18:00";
        page.conversationPage.send();
        compare(page.conversationPage.editMessageId, 0);
        tryVerify(() => model.data(model.index(row, 0), 260) === "Leaving now, ETA 18:00", 10000);
        tryVerify(() => findChild(messageItem(row), "editedMark").visible, 10000);
    }

    // Opened from the menu, with nothing asked for, the window opens the
    // channel of its first row.
    function test_zz_firstRowOpensFromTheMenu() {
        // Closed as a user closes it, it leaves the factory's list.
        const old = window;
        old.close();
        tryVerify(() => WindowFactory.windowsList.indexOf(old) === -1, 10000);
        old.destroy();
        window = WindowFactory.createWindow("messengers/chat/ChatPage");
        WindowFactory.showWindow(window);
        page = window.page;
        tryVerify(() => page.listModel.rowCount() > 0, 20000);
        tryVerify(() => Number(page.conversationPage.recipientIdentifiers) > 0, 10000);
        compare(Number(page.conversationPage.recipientIdentifiers), Number(page.listModel.data(page.listModel.index(0, 0), 259)));
        compare(page.contactsList.currentIndex, 0);
    }

    name: "ChatWindow"
    visible: true
    when: windowShown

    Component {
        id: bellComponent
        NotificationsItem {
        }
    }
}
