import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components

TestCase {
    id: testCase
    function init() {
        notifier.hideMessage();
    }
    function test_clickHidesAndAShowComesBack() {
        notifier.showError("Click me");
        mouseClick(notifier);
        verify(!notifier.visible);
        notifier.showMessage("Back");
        verify(notifier.visible);
    }
    function test_hidesByItself() {
        notifier.showError("Gone soon");
        tryCompare(notifier, "visible", false);
    }
    function test_kinds(data) {
        notifier[data.show]("Saved it all", data.size);
        verify(notifier.visible);
        compare(notifier.background.color, Qt.color(data.background));
        compare(notifier.color, Qt.color(data.text));
        compare(notifier.font.pixelSize, data.pixels);
        compare(notifier.x, (page.width - notifier.width) / 2);
        compare(notifier.y, page.y + 5);
    }
    function test_kinds_data() {
        return [{
                "tag": "error",
                "show": "showError",
                "size": undefined,
                "background": "#eb5858",
                "text": "#fdfdfd",
                "pixels": 14
            }, {
                "tag": "message",
                "show": "showMessage",
                "size": 1,
                "background": "green",
                "text": "#fdfdfd",
                "pixels": 14
            }, {
                "tag": "large warning",
                "show": "showWarning",
                "size": 2,
                "background": "yellow",
                "text": "black",
                "pixels": 30
            }];
    }
    function test_largeWarningThenNormalMessage() {
        notifier.showWarning("Careful", 2);
        notifier.showMessage("Fine");
        compare(notifier.font.pixelSize, 14);
        compare(notifier.color, Qt.color("#fdfdfd"));
        compare(notifier.background.color, Qt.color("green"));
    }
    function test_longTextStaysInsideItsParent() {
        notifier.showError("word ".repeat(200));
        compare(notifier.width, page.width - 20);
        verify(notifier.height <= 410);
        verify(notifier.lineCount > 1);
    }
    function test_manyLinesAreAtMost410High() {
        notifier.showError(Array(60).fill("line").join("\n"));
        compare(notifier.height, 410);
        verify(notifier.truncated);
    }
    function test_twoCharactersMakeASquareTag() {
        notifier.showError("!!");
        compare(notifier.width, notifier.height);
    }

    height: 500
    name: "MessageNotifier"
    visible: true
    when: windowShown
    width: 600

    Item {
        id: page
        height: 500
        width: 500

        MessageNotifier {
            id: notifier
        }
    }
}
