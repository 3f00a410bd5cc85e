import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing

// The cells of the grid: colours, texts, cut lines, reuse while scrolling,
// the button cells, the links of the items cell and web-address cells.
TestCase {
    id: testCase

    property var table: null

    function cell(view, column, row) {
        return view.contentTable.itemAtCell(Qt.point(column, row));
    }
    function cleanup() {
        control.model = null;
        table = null;
        control.showColumnLines = false;
        control.rowsHeight = 30;
        control.selection.reset();
        GridFixture.clearOpenedUrls();
    }
    // A point of the label over its first link, as a user would find it.
    function linkPoint(label) {
        for (let y = 2; y < label.height; y += 4)
            for (let x = 1; x < label.width; x += 2)
                if (label.linkAt(x, y) !== "")
                    return Qt.point(x, y);
        return null;
    }
    function loadGrid(key) {
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50 && !control.pager.loading, 5000);
        control.contentTable.forceLayout();
        return grid;
    }
    function test_acceptRejectFollowTheValue() {
        for (const value of [true, false]) {
            const cellItem = createTemporaryObject(acceptComponent, testCase, {
                    "control": control,
                    "row": 0,
                    "column": 0,
                    "displayValue": value
                });
            compare(findChild(cellItem, "acceptButton").enabled, value);
            compare(findChild(cellItem, "rejectButton").enabled, value);
        }
    }
    function test_bookStates(data) {
        control.delegateEnabled = data.delegateEnabled;
        const book = createTemporaryObject(bookComponent, testCase, {
                "control": control,
                "row": 0,
                "column": 0,
                "displayValue": data.status
            });
        const button = findChild(book, "bookButton");
        compare(button.text, data.text);
        compare(button.enabled, data.enabled);
        control.delegateEnabled = true;
    }
    function test_bookStates_data() {
        return [{
                "tag": "bookable",
                "status": 1,
                "enabled": true,
                "text": "Book",
                "delegateEnabled": true
            }, {
                "tag": "booked",
                "status": 2,
                "enabled": false,
                "text": "Booked",
                "delegateEnabled": true
            }, {
                "tag": "in progress",
                "status": 3,
                "enabled": false,
                "text": "Booking",
                "delegateEnabled": true
            }, {
                "tag": "failed, view disabled",
                "status": 4,
                "enabled": false,
                "text": "Book",
                "delegateEnabled": false
            }, {
                "tag": "cancelable",
                "status": 6,
                "enabled": true,
                "text": "Cancel",
                "delegateEnabled": false
            }];
    }
    function test_cutLinesEndInDots() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        control.contentTable.forceLayout();
        const notes = cell(control, 5, 0);
        compare(notes.lines.length, 1);
        compare(notes.lines[0], "line 1 line 2 line 3 line 4 line 5");
        control.showColumnLines = true;
        control.rowsHeight = 50;
        control.contentTable.forceLayout();
        const shown = cell(control, 5, 0);
        compare(shown.lines.length, 5);
        const repeater = findChild(shown, "lineRepeater");
        compare(repeater.count, 5);
        const lines = [];
        for (let i = 0; i < repeater.count; ++i)
            lines.push(repeater.itemAt(i));
        const visible = lines.filter(line => line.visible);
        verify(visible.length >= 2 && visible.length < 5);
        const lastVisible = visible[visible.length - 1];
        verify(lastVisible.text.endsWith("..."), lastVisible.text);
        verify(!visible[0].text.endsWith("..."), visible[0].text);
        compare(shown.truncated, true);
    }
    // A job's items are stored text: their markup shows as typed, and each
    // link shows its own text and opens its window on a click.
    function test_itemsShowAsPlainText() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        const urls = createTemporaryObject(urlListComponent, testCase, {
                "control": control,
                "row": 0,
                "column": 0,
                "displayValue": "<b>Send</b> <img src=\"x.png\"> <a href=\"/fuel-card-transactions/5\">#5</a>"
            });
        recorder.calls = [];
        urls.windowFactory = recorder;
        const label = findChild(urls, "itemsLabel");
        compare(label.text.indexOf("<b>"), -1, label.text);
        compare(label.text.indexOf("<img"), -1, label.text);
        verify(label.text.indexOf("&lt;b&gt;Send&lt;/b&gt;") !== -1, label.text);
        verify(label.text.indexOf("<a href=\"/fuel-card-transactions/5\">#5</a>") !== -1, label.text);
        compare(findChild(urls, "viewButton").enabled, true);
        const at = linkPoint(label);
        verify(at !== null, "a link in the cell");
        mouseClick(label, at.x, at.y);
        tryCompare(recorder, "calls", ["editViewWindow fuel_card_transactions 5", "showWindow"]);
    }
    function test_linkTargets(data) {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        const urls = createTemporaryObject(urlListComponent, testCase, {
                "control": control,
                "row": 0,
                "column": 0,
                "displayValue": "<a href=\"/orders\">orders</a>"
            });
        recorder.calls = [];
        urls.windowFactory = recorder;
        compare(findChild(urls, "viewButton").enabled, true);
        urls.openLink(data.link);
        compare(recorder.calls, data.calls);
        urls.displayValue = "no links here";
        compare(findChild(urls, "viewButton").enabled, false);
    }
    function test_linkTargets_data() {
        return [{
                "tag": "a list",
                "link": "/orders",
                "calls": ["openTable orders"]
            }, {
                "tag": "a record",
                "link": "/fuel-cards/12",
                "calls": ["editViewWindow fuel_cards 12", "showWindow"]
            }, {
                "tag": "a record of a name with hyphens",
                "link": "/fuel-card-transactions/5",
                "calls": ["editViewWindow fuel_card_transactions 5", "showWindow"]
            }, {
                "tag": "too short",
                "link": "orders",
                "calls": []
            }];
    }
    function test_nothingCarriedOverAfterScrolling() {
        table = GridFixture.drivers(true, 1000, 200);
        const rows = [];
        for (let row = 0; row < 200; ++row)
            rows.push(row);
        table.setCheckedRange(rows, true);
        control.model = table;
        control.contentTable.forceLayout();
        compare(cell(control, 0, 0).checked, true);
        compare(String(cell(control, 1, 0).backgroundColor), "#ffd966");
        for (let step = 1; step <= 20; ++step) {
            control.contentTable.contentY = step * 400;
            control.contentTable.forceLayout();
        }
        const top = control.contentTable.topRow;
        verify(top > 200);
        for (let row = top; row <= control.contentTable.bottomRow; ++row) {
            const first = cell(control, 0, row);
            if (!first)
                continue;
            compare(first.checked, false, "row " + row);
            compare(String(cell(control, 1, row).backgroundColor), row % 2 ? "#e7f5fb" : "#ffffff", "row " + row);
        }
    }
    function test_selectionOverCellOverRowOverAlternate() {
        loadGrid("colours");
        const amount = control.columnIndex("amount");
        const name = control.columnIndex("name");
        // Row 3 (index 2): its amount is coloured, the rest alternates.
        compare(String(cell(control, amount, 2).backgroundColor), "#ff8080");
        compare(String(cell(control, name, 2).backgroundColor), "#ffffff");
        compare(String(cell(control, name, 1).backgroundColor), "#e7f5fb");
        // Row 7 (index 6) is coloured whole, the filler too.
        compare(String(cell(control, name, 6).backgroundColor), "#ffd966");
        const last = cell(control, control.headerModel.columnCount() - 1, 6);
        compare(String(last.rowBackground), "#ffd966");
        // A selected row wins over both.
        mouseClick(cell(control, name, 2));
        compare(String(cell(control, amount, 2).backgroundColor), "#0d98da");
        mouseClick(cell(control, name, 6));
        compare(String(cell(control, name, 6).backgroundColor), "#0d98da");
        compare(String(cell(control, amount, 2).backgroundColor), "#ff8080");
    }
    // The tip shows after the pointer rests on a cell and goes when it leaves.
    function test_toolTipShowsOnHover() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        control.toolTipText = "Row tip";
        control.contentTable.forceLayout();
        const hovered = cell(control, 1, 0);
        mouseMove(hovered, 10, 10);
        tryVerify(() => hovered.tipHost && hovered.tipHost.item && hovered.tipHost.item.visible, 5000);
        compare(hovered.tipHost.item.text, "Row tip");
        mouseMove(control.header, 10, 10);
        tryVerify(() => !hovered.tipHost.item.visible, 5000);
        control.toolTipText = "";
    }
    function test_webAddressOpensOnALeftPressOnly() {
        loadGrid("urls");
        const website = control.columnIndex("website");
        mousePress(cell(control, website, 0), 10, 10, Qt.RightButton);
        mouseRelease(cell(control, website, 0), 10, 10, Qt.RightButton);
        control.contextMenu.close();
        compare(GridFixture.openedUrls(), []);
        mouseClick(cell(control, website, 0));
        compare(GridFixture.openedUrls(), ["http://example.com/1"]);
        mouseClick(cell(control, website, 2));
        compare(GridFixture.openedUrls(), ["http://example.com/1", "https://example.com/3"]);
    }
    function test_zeroMoneyAndYesNo() {
        table = GridFixture.drivers(false, 3);
        control.model = table;
        control.contentTable.forceLayout();
        compare(cell(control, 4, 0).shownText, "");
        compare(cell(control, 4, 1).shownText, "1");
        compare(cell(control, 3, 0).shownText, "No");
        compare(cell(control, 3, 1).shownText, "Yes");
        compare(cell(control, 2, 0).shownText, "$0.00");
    }

    height: 700
    name: "Cells"
    visible: true
    when: windowShown
    width: 1900

    TableViewControl {
        id: control
        height: 600
        pagerEnabled: true
        width: 1800
    }
    QtObject {
        id: recorder

        property var calls: []

        function editViewWindow(name, id) {
            calls = calls.concat(["editViewWindow " + name + " " + id]);
            return recorder;
        }
        function openTable(name) {
            calls = calls.concat(["openTable " + name]);
        }
        function showWindow(window) {
            calls = calls.concat(["showWindow"]);
        }
        function tableWindow(name, filters) {
            calls = calls.concat(["tableWindow " + name]);
            return null;
        }
    }
    Component {
        id: bookComponent
        BookCellDelegate {
            height: 30
            width: 300
        }
    }
    Component {
        id: acceptComponent
        AcceptRejectCellDelegate {
            height: 30
            width: 150
        }
    }
    Component {
        id: urlListComponent
        UrlListCellDelegate {
            height: 30
            width: 400
        }
    }
}
