import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// Words other people write reach the reader's program as text: a message
// that holds markup, a picture on a local address, a script link, a
// right-to-left override or ten thousand characters shows in the chat's
// channel row and in the page's message banner as it was typed, and nothing
// the text names is fetched, not even by a text that formats on purpose.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    function hostileTexts() {
        const pixel = "http://127.0.0.1:" + TestServer.port + "/pixel-";
        return [
            { tag: "markup", text: "<b>urgent</b> <font color=\"red\">now</font> &amp;" },
            { tag: "picture", text: "see <img src=\"" + pixel + "row.png\"> here" },
            { tag: "script link", text: "<a href=\"javascript:alert(1)\">open</a>" },
            { tag: "right-to-left override", text: "invoice\u202Egpj.exe" },
            { tag: "ten thousand characters", text: "<i>" + "x".repeat(10000) + "</i>" }
        ];
    }
    function fetchedPixels() {
        return TestServer.requestLog("/pixel-*").length;
    }
    function channelRow(name) {
        const list = findChild(page, "channels");
        for (let r = 0; r < page.listModel.rowCount(); ++r) {
            if (page.listModel.data(page.listModel.index(r, 0), 257) === name) {
                list.positionViewAtIndex(r, ListView.Contain);
                list.currentIndex = r;
                return list.currentItem;
            }
        }
        return null;
    }

    name: "HostileText"
    visible: true
    when: windowShown

    Component {
        id: outsideImage

        // A picture named by an outside address fails without a request.
        Image {
            height: 8
            width: 8
        }
    }
    MessageNotifier {
        id: notifier
    }

    function cleanupTestCase() {
        if (window)
            window.destroy();
    }
    function initTestCase() {
        verify(TextFixture.signIn("admin@northwind.example.com"));
        window = WindowFactory.createWindow("messengers/chat/ChatPage");
        verify(window !== null);
        page = window.page;
        WindowFactory.showWindow(window);
        tryVerify(() => page.listModel.rowCount() > 0, 20000);
    }

    function test_channelRowShowsTheLastMessageAsTyped_data() {
        return hostileTexts();
    }
    function test_channelRowShowsTheLastMessageAsTyped(data) {
        // Sent in the demo channel "Dispatch Chicago", as a member writes.
        let row = -1;
        for (let r = 0; r < page.listModel.rowCount(); ++r) {
            if (page.listModel.data(page.listModel.index(r, 0), 257) === "Dispatch Chicago")
                row = r;
        }
        verify(row >= 0);
        page.openRow(row);
        const input = page.conversationPage.input;
        input.text = data.text;
        input.forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryVerify(() => {
            const item = channelRow("Dispatch Chicago");
            return item !== null && item.extraText === data.text;
        }, 10000);
        const item = channelRow("Dispatch Chicago");
        const shown = findChild(item, "extraText");
        compare(shown.text, data.text);
        compare(shown.textFormat, Text.PlainText);
        waitForRendering(item);
        compare(fetchedPixels(), 0);
    }

    function test_bannerShowsAnErrorAsText_data() {
        return hostileTexts();
    }
    function test_bannerShowsAnErrorAsText(data) {
        notifier.showError(data.text + ": Can not open file");
        compare(notifier.textFormat, Text.PlainText);
        compare(notifier.text, data.text + ": Can not open file");
        waitForRendering(notifier);
        compare(fetchedPixels(), 0);
    }

    function test_outsidePictureIsNeverFetched() {
        const shown = createTemporaryObject(outsideImage, testCase, {
                source: "http://127.0.0.1:" + TestServer.port + "/pixel-image.png"
            });
        verify(shown !== null);
        tryCompare(shown, "status", Image.Error, 5000);
        compare(fetchedPixels(), 0);
    }
}
