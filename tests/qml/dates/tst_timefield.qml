import QtQuick
import QtTest
import ferrow.components

// The time field as its owner uses it (timeValue in, timeEdited out) and its
// wheel picker: typing, committing, the picker's start, wheel and keys.
TestCase {
    id: testCase
    function makeField(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties || {});
        verify(field);
        return field;
    }
    function makePicker() {
        const picker = createTemporaryObject(pickerComponent, testCase);
        verify(picker);
        return picker;
    }
    function openPicker(picker, value) {
        picker.prepare(value);
        picker.open();
        tryCompare(picker, "opened", true);
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_editing(data) {
        const field = makeField({
                "timeValue": data.timeValue || ""
            });
        const text = findChild(field, "timeText");
        const edited = spyOn(field, "timeEdited");
        text.forceActiveFocus();
        keyClick(Qt.Key_A, Qt.ControlModifier);
        keyClick(Qt.Key_Delete);
        typeText(data.typed);
        compare(text.text, data.shown);
        other.forceActiveFocus();
        compare(text.text, data.text);
        compare(edited.count, data.edited === undefined ? 0 : 1);
        if (data.edited !== undefined)
            compare(edited.signalArguments[0][0], data.edited);
        compare(text.marked, data.marked);
    }
    function test_editing_data() {
        return [{
                "tag": "one-digit hour committed with two",
                "typed": "7:05",
                "shown": "7:05",
                "text": "07:05",
                "edited": "07:05",
                "marked": false
            }, {
                "tag": "emptied",
                "timeValue": "08:00",
                "typed": "",
                "shown": "",
                "text": "",
                "edited": "",
                "marked": false
            }, {
                "tag": "incomplete stays unsent and marked",
                "typed": "9:3",
                "shown": "9:3",
                "text": "9:3",
                "marked": true
            }, {
                "tag": "hour 24 refused at the 4",
                "typed": "24",
                "shown": "2",
                "text": "2",
                "marked": true
            }, {
                "tag": "minute 6x refused at the 6",
                "typed": "23:6",
                "shown": "23:",
                "text": "23:",
                "marked": true
            }, {
                "tag": "third hour digit refused",
                "typed": "123",
                "shown": "12",
                "text": "12",
                "marked": true
            }, {
                "tag": "space refused",
                "typed": "1 2:30",
                "shown": "12:30",
                "text": "12:30",
                "edited": "12:30",
                "marked": false
            }];
    }
    function test_keys() {
        const picker = makePicker();
        const accepted = spyOn(picker, "timeAccepted");
        const cleared = spyOn(picker, "cleared");
        openPicker(picker, "23:55");
        const hours = findChild(picker, "hoursTumbler");
        const minutes = findChild(picker, "minutesTumbler");
        tryVerify(() => hours.activeFocus);
        keyClick(Qt.Key_Down);
        compare(hours.currentIndex, 0);
        keyClick(Qt.Key_Up);
        compare(hours.currentIndex, 23);
        keyClick(Qt.Key_Right);
        verify(minutes.activeFocus);
        keyClick(Qt.Key_Down);
        compare(minutes.currentIndex, 0);
        keyClick(Qt.Key_Left);
        verify(hours.activeFocus);
        keyClick(Qt.Key_Tab);
        verify(minutes.activeFocus);
        keyClick(Qt.Key_Escape);
        tryCompare(picker, "opened", false);
        compare(accepted.count, 0);
        compare(cleared.count, 0);
    }
    function test_ownerValueReplacesTyping() {
        const field = makeField({
                "timeValue": "08:00"
            });
        const text = findChild(field, "timeText");
        text.forceActiveFocus();
        keyClick(Qt.Key_Backspace);
        compare(text.text, "08:0");
        field.timeValue = "10:30";
        compare(text.text, "10:30");
    }
    function test_pickerStart(data) {
        const field = makeField({
                "timeValue": data.timeValue
            });
        const text = findChild(field, "timeText");
        text.text = data.text;
        mouseClick(findChild(field, "clockButton"));
        const picker = findChild(field, "timePicker");
        tryCompare(picker, "opened", true);
        compare(picker.selectedValue(), data.start);
        keyClick(Qt.Key_Escape);
        tryCompare(picker, "opened", false);
    }
    function test_pickerStart_data() {
        return [{
                "tag": "incomplete text starts at the value",
                "text": "9:3",
                "timeValue": "08:00",
                "start": "08:00"
            }, {
                "tag": "empty text starts at midnight",
                "text": "",
                "timeValue": "10:00",
                "start": "00:00"
            }, {
                "tag": "typed time",
                "text": "7:20",
                "timeValue": "10:00",
                "start": "07:20"
            }];
    }
    function test_pickerToOwner() {
        const field = makeField({
                "timeValue": "08:00"
            });
        const edited = spyOn(field, "timeEdited");
        const opened = spyOn(field, "popupOpened");
        mouseClick(findChild(field, "clockButton"));
        const picker = findChild(field, "timePicker");
        tryCompare(picker, "opened", true);
        compare(Array.from(opened.signalArguments[0]), [true, 190, 285]);
        // Never left of the field.
        verify(picker.x >= 0);
        keyClick(Qt.Key_Down);
        mouseClick(findChild(picker, "okButton"));
        tryCompare(picker, "opened", false);
        compare(edited.signalArguments[0][0], "09:00");
        tryCompare(opened, "count", 2);
        compare(Array.from(opened.signalArguments[1]), [false, 0, 0]);
        // The text follows only the owner.
        compare(findChild(field, "timeText").text, "08:00");
        field.timeValue = "09:00";
        compare(findChild(field, "timeText").text, "09:00");
        mouseClick(findChild(field, "clockButton"));
        tryCompare(picker, "opened", true);
        mouseClick(findChild(picker, "clearButton"));
        compare(edited.signalArguments[1][0], "");
    }
    function test_prepare(data) {
        const picker = makePicker();
        openPicker(picker, data.value);
        compare(picker.selectedValue(), data.shown);
    }
    function test_prepare_data() {
        return [{
                "tag": "9:07",
                "value": "9:07",
                "shown": "09:05"
            }, {
                "tag": "07:03",
                "value": "07:03",
                "shown": "07:05"
            }, {
                "tag": "07:02",
                "value": "07:02",
                "shown": "07:00"
            }, {
                "tag": "07:58",
                "value": "07:58",
                "shown": "07:55"
            }, {
                "tag": "24:00",
                "value": "24:00",
                "shown": "00:00"
            }, {
                "tag": "empty",
                "value": "",
                "shown": "00:00"
            }, {
                "tag": "undefined",
                "value": undefined,
                "shown": "00:00"
            }, {
                "tag": "9.07",
                "value": "9.07",
                "shown": "00:00"
            }, {
                "tag": "23:59 between blanks",
                "value": " 23:59 ",
                "shown": "23:55"
            }];
    }
    function test_readOnly() {
        const field = makeField({
                "readOnly": true,
                "timeValue": "08:00"
            });
        const clock = findChild(field, "clockButton");
        compare(clock.cursorShape, Qt.ArrowCursor);
        mouseClick(clock);
        wait(0);
        verify(!findChild(field, "timePicker").opened);
        const text = findChild(field, "timeText");
        text.forceActiveFocus();
        keyClick("1");
        compare(text.text, "08:00");
    }
    function test_wheel() {
        const picker = makePicker();
        openPicker(picker, "10:00");
        const hours = findChild(picker, "hoursTumbler");
        // One notch of a mouse wheel: one step back.
        mouseWheel(hours, hours.width / 2, hours.height / 2, 0, 120);
        compare(hours.currentIndex, 9);
        compare(hours.wheelAccumulator, 0);
        tryCompare(hours, "wheelLocked", false);
        // One touch-pad event of 100 px: a step now, a second one when the
        // wheel timer fires, 10 px left over.
        hours.wheel({
                "pixelDelta": Qt.point(0, 100),
                "angleDelta": Qt.point(0, 0),
                "accepted": false
            });
        compare(hours.currentIndex, 8);
        compare(hours.wheelThreshold, 45);
        verify(hours.wheelLocked);
        tryCompare(hours, "currentIndex", 7);
        tryCompare(hours, "wheelLocked", false);
        compare(hours.wheelAccumulator, 10);
    }
    function test_wheelsLook() {
        const picker = makePicker();
        openPicker(picker, "00:00");
        compare(findChild(picker, "hoursTumbler").count, 24);
        compare(findChild(picker, "minutesTumbler").count, 12);
        compare(picker.formattedUnit(11 * 5), "55");
        compare([picker.itemFontSize(0), picker.itemFontSize(1), picker.itemFontSize(2)], [32, 23, 18]);
        fuzzyCompare(picker.itemOpacity(3), 0.51, 1e-9);
        compare(picker.itemOpacity(6), 0.5);
        compare(picker.circularDistance(23, 0, 24), 1);
    }
    function typeText(text) {
        for (const character of text)
            keyClick(character);
    }

    height: 500
    name: "TimeField"
    visible: true
    when: windowShown
    width: 500

    Item {
        id: other
        focus: true
    }
    Component {
        id: fieldComponent
        TimeField {
            x: 10
            y: 400
        }
    }
    Component {
        id: pickerComponent
        TimePickerPopup {
            x: 50
            y: 50
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
