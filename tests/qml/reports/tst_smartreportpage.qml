import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The smart report page as the Reports menu opens it, talking to the local
// service's assistant as Northwind's administrator.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function openPage() {
        window = WindowFactory.createWindow("reports/SmartReportPage", {});
        verify(window, "the smart report window opens");
        WindowFactory.showWindow(window);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page;
    }
    function test_conversation() {
        const page = openPage();
        tryVerify(() => page.controller.promptSuggestions.length > 0, 15000);
        verify(page.suggestions.visible);
        verify(!page.promptsButton.enabled, "no prompts button on an empty conversation");
        verify(!page.sendButton.enabled);

        page.messageField.forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(page.controller.rowCount(), 0, "Return on an empty field sends nothing");
        page.messageField.text = "";
        keyClick(Qt.Key_H);
        keyClick(Qt.Key_Return, Qt.ShiftModifier);
        keyClick(Qt.Key_I);
        compare(page.messageField.text, "h\ni");
        compare(page.controller.rowCount(), 0);
        page.messageField.text = "What is Maria Lopez's gross this month?";
        keyClick(Qt.Key_Return);
        compare(page.messageField.text, "");
        compare(page.controller.rowCount(), 1);
        verify(page.controller.calculating);
        verify(!page.sendButton.enabled);
        verify(!page.suggestions.visible);
        tryVerify(() => !page.controller.calculating, 15000);
        compare(page.controller.rowCount(), 2);
        verify(page.promptsButton.enabled);

        // The spinner stands beside the newest request alone, while it waits.
        TestServer.armDelay("reports/smart", 800);
        page.messageField.text = "What are this month's top lanes?";
        keyClick(Qt.Key_Return);
        verify(page.controller.calculating);
        tryVerify(() => page.conversation.itemAtIndex(2) !== null, 5000);
        const spinners = [0, 1, 2].map(row => findChild(page.conversation.itemAtIndex(row), "spinner"));
        verify(page.controller.calculating, "the answer is held back");
        compare(spinners.map(spinner => spinner.visible), [false, false, true]);
        tryVerify(() => !page.controller.calculating, 15000);
        verify(!spinners[2].visible);
    }
    // Suggestions the service fails to give are reported in the page's
    // message line; the page stays usable.
    function test_failedSuggestions() {
        TestServer.armFault("reports/smart/prompt-suggestions", 500, 1, {
            "body": {
                "message": "The assistant is resting"
            }
        });
        const page = openPage();
        tryVerify(() => page.notifier.text !== "", 15000);
        verify(page.notifier.text.indexOf("The assistant is resting") >= 0, page.notifier.text);
        compare(page.controller.promptSuggestions.length, 0);
        page.messageField.text = "Hello";
        verify(page.sendButton.enabled);
    }
    function test_lengthIsCut() {
        const page = openPage();
        page.messageField.text = "x".repeat(3005);
        compare(page.messageField.length, 3000);
        page.messageField.text = "abc";
        page.messageField.cursorPosition = 1;
        page.messageField.insert(1, "y".repeat(3000));
        compare(page.messageField.length, 3000);
        verify(page.messageField.cursorPosition <= 3000);
    }

    // Sends requests until the conversation is taller than its list: the
    // newest answer is in view each time, and its right-click "Copy" puts
    // the answer as it came on the clipboard. A suggested prompt gives the
    // field the focus back.
    function test_followsNewRowsAndCopiesAnAnswer() {
        const page = openPage();
        tryVerify(() => page.controller.promptSuggestions.length > 0, 15000);
        const list = page.conversation;
        const prompt = page.suggestions.itemAtIndex(0);
        verify(prompt !== null);
        mouseClick(prompt);
        tryVerify(() => !page.controller.calculating && page.controller.rowCount() === 2, 15000);
        tryCompare(page.messageField, "activeFocus", true);

        const longText = Array.from({
                "length": 12
            }, (_, i) => "Line " + (i + 1) + " of a long request").join("\n");
        for (let sent = 0; sent < 10 && list.contentHeight <= list.height; ++sent) {
            page.messageField.text = longText;
            keyClick(Qt.Key_Return);
            tryVerify(() => !page.controller.calculating, 15000);
        }
        verify(list.contentHeight > list.height, "the conversation outgrew its list");
        const newest = page.controller.rowCount() - 1;
        // The newest row is laid out and lies inside the visible part.
        tryVerify(() => {
            const item = list.itemAtIndex(newest);
            return item !== null && item.y >= list.contentY - 1 && item.y + item.height <= list.contentY + list.height + 1;
        }, 5000, "the newest answer is in view");
        const answer = list.itemAtIndex(newest);
        verify(answer.role !== "user");
        const text = findChild(answer, "messageText");
        verify(text !== null);
        mouseClick(text, 5, 5, Qt.RightButton);
        tryCompare(text.menu, "opened", true);
        const copy = text.menu.itemAt(0);
        compare(copy.text, "Copy");
        clipboardReader.text = "";
        mouseClick(copy);
        tryCompare(text.menu, "opened", false);
        clipboardReader.paste();
        compare(clipboardReader.text, answer.content);
        verify(answer.content.length > 0);
    }

    name: "SmartReportPage"
    visible: true
    when: windowShown

    TextEdit {
        id: clipboardReader
        visible: false
    }
}
