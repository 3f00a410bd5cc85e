import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The record search of the menu bar against the local service, with the
// delays at a tenth: when it asks the service, what it refuses, the hits
// and the keyboard.
TestCase {
    id: testCase

    property Item bar: null
    readonly property var demo: TestServer.demo
    property var item: null

    function field() {
        return findChild(item, "searchField");
    }
    function init() {
        if (!signedIn.count) {
            MainTest.signIn(demo.admin.email);
            signedIn.wait(15000);
        }
        TestServer.clearFaults();
        TestServer.clearRequestLog();
        bar = createTemporaryObject(barComponent, testCase);
        item = findChild(bar, "search");
        field().forceActiveFocus();
    }
    function popup() {
        return findChild(item, "resultPopup");
    }
    function searches() {
        return TestServer.requestLog("main/search").map(entry => entry.params.s);
    }
    function test_aKeyDuringASearchGivesOneMore() {
        TestServer.armDelay("main/search", 600);
        type("nw-");
        tryCompare(findChild(item, "searchModel"), "processing", true);
        type("1");
        tryVerify(() => searches().length === 2, 10000);
        tryCompare(findChild(item, "searchModel"), "processing", false, 10000);
        tryCompare(timer(), "running", false);
        compare(searches(), ["nw-", "nw-1"]); // Northwind keeps the case typed
    }
    function test_blanksAreRefused() {
        type(" a  b");
        compare(field().text, "a b");
    }
    function test_downAndReturnOpenTheFirstHit() {
        type("maria lo");
        tryCompare(popup(), "opened", true, 10000);
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        const last = () => factory.windowsList[factory.windowsList.length - 1];
        const before = last();
        keyClick(Qt.Key_Down);
        verify(findChild(item, "resultList").activeFocus);
        compare(findChild(item, "resultList").currentIndex, 0);
        keyClick(Qt.Key_Return);
        tryVerify(() => last() && last() !== before, 20000);
        const window = last();
        verify(window.title.startsWith("Driver"), window.title);
        window.close();
    }
    function test_escapeClosesWithTheFocusInTheBox() {
        type("nw-1017");
        tryCompare(popup(), "opened", true, 10000);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Escape);
        tryCompare(popup(), "visible", false);
        verify(field().activeFocus);
    }
    // One event for leaving the box; moving into the hits counts as leaving.
    function test_leavingTheBoxReportsOneEvent() {
        // The tests before moved into the hits too: their events, posted
        // as they ended, would land after the sink was cleared.
        Settle.idle(testCase, "the events of the tests before");
        TestServer.clearSinks();
        const searchEvents = () => TestServer.sinkEntries("collect").filter(entry => entry.body.events.some(event => event.name === "search"));
        type("x");
        other.forceActiveFocus();
        tryVerify(() => searchEvents().length === 1, 10000);
        field().forceActiveFocus();
        type("nw-1017");
        tryCompare(popup(), "opened", true, 10000);
        // A slow machine may show the hits of a part of the text first: move
        // into the hits once the search of the whole text has answered.
        tryCompare(timer(), "running", false, 10000);
        tryCompare(findChild(item, "searchModel"), "processing", false, 10000);
        // The whole text's answer may have closed and opened the list again.
        tryCompare(popup(), "opened", true, 10000);
        keyClick(Qt.Key_Down);
        verify(findChild(item, "resultList").activeFocus);
        tryVerify(() => searchEvents().length === 2, 10000);
        keyClick(Qt.Key_Escape);
        // Back in the box through the list, which is no leaving.
        verify(field().activeFocus);
        other.forceActiveFocus();
        tryVerify(() => searchEvents().length === 3, 10000);
    }
    function test_noHitsGiveOneRowThatOpensNothing() {
        type("zzqqxx");
        tryCompare(popup(), "opened", true, 10000);
        const list = findChild(item, "resultList");
        compare(list.count, 1);
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        const before = factory.windowsList[factory.windowsList.length - 1];
        list.itemAtIndex(0).clicked();
        compare(factory.windowsList[factory.windowsList.length - 1], before);
        // Clearing the box closes the list.
        keyClick(Qt.Key_A, Qt.ControlModifier);
        keyClick(Qt.Key_Backspace);
        tryCompare(popup(), "visible", false);
    }
    function test_shortTexts(data) {
        type(data.text);
        tryCompare(timer(), "running", false);
        tryCompare(findChild(item, "searchModel"), "processing", false, 10000);
        compare(searches(), data.sent);
        if (data.text === "ab") {
            // A third letter sends one search, after the last key.
            type("c");
            verify(timer().running);
            compare(searches(), []);
            tryVerify(() => searches().length === 1, 10000);
            compare(searches(), ["abc"]);
        }
    }
    function test_shortTexts_data() {
        return [{
                "tag": "number",
                "text": "12",
                "sent": ["12"]
            }, {
                "tag": "zero",
                "text": "0",
                "sent": []
            }, {
                "tag": "zeros",
                "text": "00",
                "sent": []
            }, {
                "tag": "number and letter",
                "text": "1a",
                "sent": []
            }, {
                "tag": "two letters, then a third",
                "text": "ab",
                "sent": []
            }];
    }
    function timer() {
        return findChild(item, "searchTimer");
    }
    function type(text) {
        for (const c of text)
            keyClick(c);
    }

    height: 600
    visible: true
    when: windowShown
    width: 1200

    Item {
        id: other
        focus: false
    }
    SignalSpy {
        id: signedIn
        signalName: "signedIn"
        target: MainTest
    }
    Component {
        id: barComponent
        Rectangle {
            color: "#374486"
            height: 40
            width: testCase.width

            GlobalSearchItem {
                anchors.right: parent.right
                height: 30
                objectName: "search"
                width: 400
                y: 5
            }
        }
    }
}
