import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.validators

// The date field as a user types into it, on a stopped clock, and bound to
// a C++ record whose pure date must stay the same calendar day in every
// time zone the test runs in.
TestCase {
    id: testCase
    function cleanup() {
        TestClock.reset();
    }
    function dateText(date) {
        return isNaN(new Date(date).getTime()) ? "" : Qt.formatDateTime(date, "yyyy-MM-dd HH:mm");
    }
    function makeField(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties || {});
        verify(field);
        return field;
    }
    // The calendar is made when it first opens.
    function openCalendar(field) {
        mouseClick(findChild(field, "calendarButton"));
        const popup = findChild(field, "calendarPopup");
        verify(popup);
        tryCompare(popup, "opened", true);
        return popup;
    }
    function selectorOf(field) {
        const popup = findChild(field, "calendarPopup");
        verify(popup);
        const selector = findChild(popup.contentItem, "dateSelector");
        verify(selector);
        return selector;
    }
    function test_boundDay() {
        const record = TestRecords.make(testCase);
        // As the service delivers a pure date: the day, read by script as
        // midnight UTC.
        record.setDayOf(2022, 5, 6);
        const field = makeField({
                "bindingTarget": record,
                "bindingProperty": "day"
            });
        compare(field.text, "5/6/2022");
        compare(field.isoDateString, "2022-05-06");
        compare(dateText(field.date), "2022-05-06 00:00");
        // A day typed goes back to the record as that same day. Over a
        // selection the month's "/" is typed: no separator comes by itself
        // while the text shrinks.
        field.forceActiveFocus();
        keyClick(Qt.Key_A, Qt.ControlModifier);
        for (const character of "7/4/2023")
            keyClick(character);
        keyClick(Qt.Key_Return);
        compare(field.text, "7/4/2023");
        compare(record.dayText, "2023-07-04");
        compare(field.isoDateString, "2023-07-04");
        // Clearing leaves the record without a day.
        mouseClick(findChild(field, "clearButton"));
        compare(record.dayText, "");
        compare(field.text, "");
        compare(field.isoDateString, "");
    }
    function test_boundMoment() {
        const record = TestRecords.make(testCase);
        const field = makeField({
                "bindingTarget": record,
                "bindingProperty": "moment",
                "type": DateTimeValidator.DateTime
            });
        field.forceActiveFocus();
        // A one-digit month needs its "/" typed: 1 may still become 12.
        for (const character of "1/52024905")
            keyClick(character);
        keyClick(Qt.Key_Return);
        compare(field.text, "1/5/2024 9:05");
        compare(record.momentText, "2024-01-05 09:05:00");
        compare(field.isoDateString, "2024-01-05 09:05:00");
    }
    function test_falsyModelValue(data) {
        const holder = createTemporaryQmlObject("import QtQuick; QtObject { property var value: new Date(2024, 0, 5) }", testCase);
        const field = makeField({
                "bindingTarget": holder,
                "bindingProperty": "value"
            });
        compare(field.text, "1/5/2024");
        holder.value = data.value;
        compare(field.text, "");
        compare(field.isoDateString, "");
        verify(isNaN(new Date(field.date).getTime()));
    }
    function test_falsyModelValue_data() {
        return [{
                "tag": "null",
                "value": null
            }, {
                "tag": "undefined",
                "value": undefined
            }, {
                "tag": "empty text",
                "value": ""
            }];
    }
    function test_openingCommitsTypedText() {
        const field = makeField();
        field.forceActiveFocus();
        // A two-digit year, not yet completed: opening the calendar ends
        // the edit as leaving the field does, and shows the month.
        for (const character of "31521")
            keyClick(character);
        compare(field.text, "3/15/21");
        verify(!field.acceptableInput);
        openCalendar(field);
        compare(dateText(field.date), "2021-03-15 00:00");
        compare(dateText(selectorOf(field).selectedDate), "2021-03-15 00:00");
        keyClick(Qt.Key_Escape);
        tryCompare(findChild(field, "calendarPopup"), "opened", false);
    }
    function test_openedWhileMadeKeepsTheDay() {
        // A form that opens the calendar as it is made: the field has not
        // shown its day yet, and that is no edit that clears it.
        const form = createTemporaryObject(openedAtOnceComponent, testCase);
        verify(form);
        const popup = findChild(form.field, "calendarPopup");
        verify(popup);
        tryCompare(popup, "opened", true);
        compare(form.field.text, "5/14/2026");
        compare(dateText(selectorOf(form.field).selectedDate), "2026-05-14 00:00");
    }
    function test_openingEmptyShowsToday() {
        const field = makeField();
        openCalendar(field);
        const selector = selectorOf(field);
        const now = new Date();
        compare(Qt.formatDate(selector.selectedDate, "yyyy-MM-dd"), Qt.formatDate(now, "yyyy-MM-dd"));
    }
    function test_pickDay(data) {
        const field = makeField(data.properties);
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": field,
                "signalName": "popupOpened"
            });
        const popup = openCalendar(field);
        const selector = selectorOf(field);
        compare(spy.count, 1);
        compare(Array.from(spy.signalArguments[0]), [true, 270, 270]);
        // The day shown is the one the field held, or today's.
        selector.selectedDate = new Date(2024, 2, 15);
        selector.dateSelected();
        tryCompare(popup, "opened", false);
        tryCompare(spy, "count", 2);
        compare(Array.from(spy.signalArguments[1]), [false, 0, 0]);
        compare(dateText(field.date), data.picked);
    }
    function test_pickDay_data() {
        return [{
                "tag": "empty field, no default",
                "properties": {
                    "type": DateTimeValidator.DateTime
                },
                "picked": "2024-03-15 00:00"
            }, {
                "tag": "empty field, default 23:59",
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "defaultDate": new Date(2000, 0, 1, 23, 59)
                },
                "picked": "2024-03-15 23:59"
            }, {
                "tag": "held 14:30 kept",
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "defaultDate": new Date(2000, 0, 1, 23, 59),
                    "date": new Date(2023, 6, 1, 14, 30)
                },
                "picked": "2024-03-15 14:30"
            }];
    }
    function test_placeholderWhileVisible() {
        const field = makeField();
        const text = findChild(field, "dateText");
        compare(text.placeholderText, "M/d/yyyy");
        field.visible = false;
        compare(text.placeholderText, "");
        field.visible = true;
        field.type = DateTimeValidator.DateTime;
        compare(text.placeholderText, "M/d/yyyy h:mm");
    }
    function test_typing(data) {
        TestClock.setToday(data.today[0], data.today[1], data.today[2]);
        const field = makeField(data.properties || {});
        field.forceActiveFocus();
        for (const key of data.keys) {
            if (typeof key === "number")
                keyClick(key);
            else
                for (const character of key)
                    keyClick(character);
        }
        if (data.typed !== undefined)
            compare(field.text, data.typed);
        // Leaving the field ends the edit.
        other.forceActiveFocus();
        compare(field.text, data.text);
        compare(field.isoDateString, data.iso);
        compare(dateText(field.date), data.iso === "" ? "" : data.date);
    }
    function test_typing_data() {
        return [{
                "tag": "leading zeros dropped",
                "today": [2026, 6, 15],
                "keys": ["01052024"],
                "typed": "1/5/2024",
                "text": "1/5/2024",
                "iso": "2024-01-05",
                "date": "2024-01-05 00:00"
            }, {
                "tag": "year filled in",
                "today": [2026, 6, 15],
                "properties": {
                    "autoFillYear": true
                },
                "keys": ["1/5"],
                "typed": "1/5/2026",
                "text": "1/5/2026",
                "iso": "2026-01-05",
                "date": "2026-01-05 00:00"
            }, {
                "tag": "december 01 is next year",
                "today": [2026, 12, 10],
                "properties": {
                    "autoFillYear": true
                },
                "keys": ["0115"],
                "typed": "1/15/2027",
                "text": "1/15/2027",
                "iso": "2027-01-15",
                "date": "2027-01-15 00:00"
            }, {
                "tag": "today",
                "today": [2026, 6, 15],
                "keys": ["T"],
                "text": "6/15/2026",
                "iso": "2026-06-15",
                "date": "2026-06-15 00:00"
            }, {
                "tag": "three days ago",
                "today": [2026, 6, 15],
                "keys": ["T-3"],
                "text": "6/12/2026",
                "iso": "2026-06-12",
                "date": "2026-06-12 00:00"
            }, {
                "tag": "a week ahead, lower case",
                "today": [2026, 6, 15],
                "keys": ["t7"],
                "text": "6/22/2026",
                "iso": "2026-06-22",
                "date": "2026-06-22 00:00"
            }, {
                "tag": "no such day empties",
                "today": [2026, 6, 15],
                "keys": ["2302024"],
                "typed": "2/30/2024",
                "text": "",
                "iso": ""
            }, {
                "tag": "month 13 refused",
                "today": [2026, 6, 15],
                "keys": ["13"],
                "typed": "1",
                "text": "",
                "iso": ""
            }, {
                "tag": "before the minimum refused",
                "today": [2026, 6, 15],
                "properties": {
                    "minimumDate": new Date(2025, 3, 1)
                },
                "keys": ["3312025"],
                "typed": "3/31/202",
                "text": "",
                "iso": ""
            }, {
                "tag": "after the maximum refused",
                "today": [2026, 6, 15],
                "properties": {
                    "maximumDate": new Date(2025, 3, 1)
                },
                "keys": ["4022025"],
                "typed": "4/02/202",
                "text": "",
                "iso": ""
            }, {
                "tag": "date-time",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime
                },
                "keys": ["1/52024905"],
                "typed": "1/5/2024 9:05",
                "text": "1/5/2024 9:05",
                "iso": "2024-01-05 09:05:00",
                "date": "2024-01-05 09:05"
            }, {
                // Typed whole, as the placeholder shows it, over the year
                // the field filled in: the year is not read as the time.
                "tag": "date-time typed whole over the filled year",
                "today": [2026, 12, 30],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "autoFillYear": true
                },
                "keys": ["12/30/2026 08:00"],
                "typed": "12/30/2026 8:00",
                "text": "12/30/2026 8:00",
                "iso": "2026-12-30 08:00:00",
                "date": "2026-12-30 08:00"
            }, {
                "tag": "another year typed over the filled one",
                "today": [2026, 12, 30],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "autoFillYear": true
                },
                "keys": ["12/30/2027 14:30"],
                "typed": "12/30/2027 14:30",
                "text": "12/30/2027 14:30",
                "iso": "2027-12-30 14:30:00",
                "date": "2027-12-30 14:30"
            }, {
                "tag": "date typed whole over the filled year",
                "today": [2026, 6, 15],
                "properties": {
                    "autoFillYear": true
                },
                "keys": ["1/5/2026"],
                "typed": "1/5/2026",
                "text": "1/5/2026",
                "iso": "2026-01-05",
                "date": "2026-01-05 00:00"
            }];
    }

    height: 400
    name: "DateField"
    visible: true
    when: windowShown
    width: 500

    Item {
        id: other
        focus: true
    }
    Component {
        id: fieldComponent
        DateField {
            width: 200
            y: 320
        }
    }
    Component {
        id: openedAtOnceComponent
        Item {
            readonly property alias field: field

            Component.onCompleted: field.openCalendar()

            DateField {
                id: field
                date: new Date(2026, 4, 14)
                width: 200
                y: 320
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
