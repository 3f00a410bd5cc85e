import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.testing
import ferrow.validators

// Dates, date-times and times as a user types them, one key at a time, on a
// stopped clock; Return runs the validator's fixup as the field does.
TestCase {
    id: testCase
    function cleanup() {
        TestClock.reset();
    }
    function test_emptyTextAccepted() {
        const validator = createTemporaryObject(validatorComponent, testCase);
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": validator,
                "signalName": "accepted"
            });
        verify(validator.validate(""));
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "");
    }
    function test_formatStringSetAgainStillSignals() {
        const validator = createTemporaryObject(validatorComponent, testCase);
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": validator,
                "signalName": "formatStringChanged"
            });
        validator.formatString = validator.formatString;
        compare(spy.count, 1);
    }
    function test_typing(data) {
        TestClock.setToday(data.today[0], data.today[1], data.today[2]);
        const properties = Object.assign({
                "type": DateTimeValidator.Date,
                "formatString": "M/d/yyyy"
            }, data.properties);
        const validator = createTemporaryObject(validatorComponent, testCase, properties);
        verify(validator);
        const field = createTemporaryObject(fieldComponent, testCase, {
                "validator": validator
            });
        verify(field);
        field.forceActiveFocus();
        type(data.keys);
        compare(field.text, data.text);
        // After Return the field itself places the cursor of the fixed text.
        if (data.keys.indexOf(Qt.Key_Return) < 0)
            compare(field.cursorPosition, data.text.length);
        compare(field.acceptableInput, data.acceptable);
    }
    function test_typing_data() {
        return [{
                "tag": "month 3 completes",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["3"],
                "text": "3/",
                "acceptable": false
            }, {
                "tag": "month 1 may go on",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["1"],
                "text": "1",
                "acceptable": false
            }, {
                "tag": "month 12 completes",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["12"],
                "text": "12/",
                "acceptable": false
            }, {
                "tag": "deleted slash stays away",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["3", Qt.Key_Backspace],
                "text": "3",
                "acceptable": false
            }, {
                "tag": "day 1 may go on",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["31"],
                "text": "3/1",
                "acceptable": false
            }, {
                "tag": "day 4 completes",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["34"],
                "text": "3/4/",
                "acceptable": false
            }, {
                "tag": "year filled in",
                "today": [2026, 6, 15],
                "properties": {
                    "autoFillYear": true
                },
                "keys": ["34"],
                "text": "3/4/2026",
                "acceptable": true
            }, {
                "tag": "december 01 next year",
                "today": [2026, 12, 10],
                "properties": {
                    "autoFillYear": true
                },
                "keys": ["0115"],
                "text": "01/15/2027",
                "acceptable": true
            }, {
                "tag": "december 1 this year",
                "today": [2026, 12, 10],
                "properties": {
                    "autoFillYear": true
                },
                "keys": ["1/15"],
                "text": "1/15/2026",
                "acceptable": true
            }, {
                "tag": "fifth year digit cut",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["123120255"],
                "text": "12/31/2025",
                "acceptable": true
            }, {
                "tag": "month 13 refused",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["13"],
                "text": "1",
                "acceptable": false
            }, {
                "tag": "day 32 refused",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["332"],
                "text": "3/3",
                "acceptable": false
            }, {
                "tag": "before minimum refused",
                "today": [2026, 6, 15],
                "properties": {
                    "minimumDate": new Date(2025, 3, 1, 15, 0)
                },
                "keys": ["3312025"],
                "text": "3/31/202",
                "acceptable": false
            }, {
                "tag": "minimum day whatever its time",
                "today": [2026, 6, 15],
                "properties": {
                    "minimumDate": new Date(2025, 3, 1, 15, 0)
                },
                "keys": ["41/2025"],
                "text": "4/1/2025",
                "acceptable": true
            }, {
                "tag": "today shortcut waits",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["T"],
                "text": "T",
                "acceptable": false
            }, {
                "tag": "today on enter",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["T", Qt.Key_Return],
                "text": "6/15/2026",
                "acceptable": true
            }, {
                "tag": "three days ago",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["T-3", Qt.Key_Return],
                "text": "6/12/2026",
                "acceptable": true
            }, {
                "tag": "a week ahead",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["t7", Qt.Key_Return],
                "text": "6/22/2026",
                "acceptable": true
            }, {
                "tag": "T and space at once",
                "today": [2026, 12, 10],
                "properties": {},
                "keys": ["T "],
                "text": "12/10/2026",
                "acceptable": true
            }, {
                "tag": "T and space short date",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["T "],
                "text": "6/15/2026",
                "acceptable": true
            }, {
                "tag": "open year completed",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["315", Qt.Key_Return],
                "text": "3/15/2026",
                "acceptable": true
            }, {
                "tag": "year 99 widened",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["31599", Qt.Key_Return],
                "text": "3/15/1999",
                "acceptable": true
            }, {
                "tag": "year 25 widened",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["31525", Qt.Key_Return],
                "text": "3/15/2025",
                "acceptable": true
            }, {
                "tag": "no such day cleared",
                "today": [2026, 6, 15],
                "properties": {},
                "keys": ["2302025", Qt.Key_Return],
                "text": "",
                "acceptable": true
            }, {
                "tag": "date-time space after year",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["3152025"],
                "text": "3/15/2025 ",
                "acceptable": false
            }, {
                "tag": "date-time hour 9 completes",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["31520259"],
                "text": "3/15/2025 9:",
                "acceptable": false
            }, {
                "tag": "date-time hour 1 may go on",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["31520251"],
                "text": "3/15/2025 1",
                "acceptable": false
            }, {
                "tag": "date-time short year widened",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["31599 "],
                "text": "3/15/1999 ",
                "acceptable": false
            }, {
                "tag": "date-time midnight added",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["3152025", Qt.Key_Return],
                "text": "3/15/2025 0:00",
                "acceptable": true
            }, {
                "tag": "date-time zero hour completed",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["315202500", Qt.Key_Return],
                "text": "3/15/2025 0:00",
                "acceptable": true
            }, {
                "tag": "date-time open minutes cleared",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["315202593", Qt.Key_Return],
                "text": "",
                "acceptable": true
            }, {
                "tag": "date-time today",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.DateTime,
                    "formatString": "M/d/yyyy h:mm"
                },
                "keys": ["T", Qt.Key_Return],
                "text": "6/15/2026 0:00",
                "acceptable": true
            }, {
                "tag": "time 9 completes",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.Time,
                    "formatString": "h:mm"
                },
                "keys": ["9"],
                "text": "9:",
                "acceptable": false
            }, {
                "tag": "time 1 may go on",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.Time,
                    "formatString": "h:mm"
                },
                "keys": ["1"],
                "text": "1",
                "acceptable": false
            }, {
                "tag": "time 15 completes",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.Time,
                    "formatString": "h:mm"
                },
                "keys": ["15"],
                "text": "15:",
                "acceptable": false
            }, {
                "tag": "time zero completed",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.Time,
                    "formatString": "h:mm"
                },
                "keys": ["00", Qt.Key_Return],
                "text": "0:00",
                "acceptable": true
            }, {
                "tag": "time open minutes cleared",
                "today": [2026, 6, 15],
                "properties": {
                    "type": DateTimeValidator.Time,
                    "formatString": "h:mm"
                },
                "keys": ["93", Qt.Key_Return],
                "text": "",
                "acceptable": true
            }];
    }
    function type(keys) {
        for (const key of keys) {
            if (typeof key === "number")
                keyClick(key);
            else
                for (const character of key)
                    keyClick(character);
        }
    }

    height: 200
    name: "DateTimeValidator"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: fieldComponent
        TextField {
            width: 300
        }
    }
    Component {
        id: validatorComponent
        DateTimeValidator {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
