import QtQuick
import QtTest
import ferrow.components

// The month calendar: the ends of its range, days drawn and ignored outside
// the month and the range, neighbouring days, and the month and year lists.
TestCase {
    id: testCase
    function cellOf(selector, year, month, day) {
        const page = pageOf(selector);
        const grid = findChild(page, "monthGrid");
        let found = null;
        tryVerify(() => {
                const cells = grid.contentItem.children;
                for (let i = 0; i < cells.length; ++i) {
                    const cell = cells[i];
                    const date = cell["model"] ? new Date(cell["model"].date) : null;
                    if (date && cell["model"].year === year && cell["model"].month === month && cell["model"].day === day) {
                        found = cell;
                        return true;
                    }
                }
                return false;
            });
        return found;
    }
    function makeSelector(properties) {
        const selector = createTemporaryObject(selectorComponent, testCase, properties || {});
        verify(selector);
        return selector;
    }
    // The page the month view shows.
    function pageOf(selector) {
        const view = findChild(selector, "monthView");
        let page = null;
        tryVerify(() => {
                page = view.itemAt(view.contentX + view.width / 2, 10);
                return page !== null && page.month === view.currentMonth && page.year === view.currentYear;
            });
        return page;
    }
    function test_monthList() {
        const selector = makeSelector();
        selector.selectedDate = new Date(2024, 4, 10);
        const list = findChild(selector, "monthsList");
        list.show();
        verify(list.visible);
        verify(!findChild(selector, "monthView").visible);
        compare(list.currentMonth, 4);
        compare(list.count, 12);
    }
    function test_neighbouringDay() {
        const selector = makeSelector();
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": selector,
                "signalName": "dateSelected"
            });
        selector.selectedDate = new Date(2024, 1, 28);
        mouseClick(findChild(pageOf(selector), "nextButton"));
        const view = findChild(selector, "monthView");
        compare(view.currentMonth, 2);
        // March 2024 begins on a Friday: its first row shows 25 to 29 February.
        const selected = cellOf(selector, 2024, 1, 28);
        verify(Qt.colorEqual(selected.color, "#4fc1e9"));
        compare(selected.opacity, 0.5);
        mouseClick(cellOf(selector, 2024, 1, 27));
        compare(spy.count, 1);
        compare(Qt.formatDateTime(selector.selectedDate, "yyyy-MM-dd HH:mm"), "2024-02-27 00:00");
    }
    function test_rangeEnds(data) {
        const selector = makeSelector();
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": selector,
                "signalName": "dateSelected"
            });
        const view = findChild(selector, "monthView");
        selector.selectedDate = data.end;
        compare(view.currentYear, data.end.getFullYear());
        compare(view.currentMonth, 0);
        // The arrow past the end does nothing.
        mouseClick(findChild(pageOf(selector), data.arrow));
        compare(view.currentYear, data.end.getFullYear());
        compare(view.currentMonth, 0);
        // The day past the end is drawn faint and ignores clicks.
        const outside = cellOf(selector, data.outside.getFullYear(), data.outside.getMonth(), data.outside.getDate());
        compare(outside.opacity, 0.5);
        mouseClick(outside);
        compare(spy.count, 0);
        const last = cellOf(selector, data.end.getFullYear(), 0, 31);
        compare(last.opacity, 1);
        mouseClick(last);
        compare(spy.count, 1);
        compare(Qt.formatDate(selector.selectedDate, "yyyy-MM-dd"), Qt.formatDate(data.end, "yyyy-MM-dd"));
    }
    function test_rangeEnds_data() {
        return [{
                "tag": "first allowed day 31 January 1801",
                "end": new Date(1801, 0, 31),
                "arrow": "previousButton",
                "outside": new Date(1801, 0, 30)
            }, {
                "tag": "31 December 1800 not allowed",
                "end": new Date(1801, 0, 31),
                "arrow": "previousButton",
                "outside": new Date(1800, 11, 31)
            }, {
                "tag": "last allowed day 31 January 2201",
                "end": new Date(2201, 0, 31),
                "arrow": "nextButton",
                "outside": new Date(2201, 1, 1)
            }];
    }
    function test_yearList(data) {
        const selector = makeSelector(data.properties);
        selector.selectedDate = data.shown;
        const list = findChild(selector, "yearsList");
        list.show();
        compare(list.count, data.count);
        // The entry in the middle of the view, or the only one.
        const middle = list.count === 1 ? list.itemAtIndex(0) : list.itemAt(list.width / 2, list.contentY + list.height / 2);
        verify(middle);
        compare(middle.value, data.centred);
    }
    function test_yearList_data() {
        const now = new Date().getFullYear();
        return [{
                "tag": "range within one year",
                "properties": {
                    "minimumDate": new Date(2024, 2, 1),
                    "maximumDate": new Date(2024, 9, 31)
                },
                "shown": new Date(2024, 5, 1),
                "count": 1,
                "centred": 2024
            }, {
                "tag": "year shown far away",
                "properties": {},
                "shown": new Date(1850, 5, 1),
                "count": 201,
                "centred": now
            }, {
                "tag": "year shown near",
                "properties": {},
                "shown": new Date(now - 20, 5, 1),
                "count": 201,
                "centred": now - 20
            }];
    }

    height: 300
    name: "DateSelector"
    visible: true
    when: windowShown
    width: 300

    Component {
        id: selectorComponent
        DateSelector {
            height: 270
            width: 270
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
