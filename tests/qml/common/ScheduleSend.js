.pragma library

// The send-time control of a page (its "sendTimeBox" and "sendDateField"),
// walked through as a user does: the date is marked missing only while a
// custom time is chosen and its date is emptied. `times` holds the send
// times to choose ({ "immediately", "tomorrow", "custom" }).
function checkMarks(testCase, page, times) {
    const box = testCase.findChild(page, "sendTimeBox");
    const date = testCase.findChild(page, "sendDateField");
    testCase.verify(box && date, "the send-time control");
    // The text field that draws the mark.
    const field = testCase.findChild(date, "dateText");
    testCase.verify(box.enabled, "the send time can be chosen");
    const choose = time => {
        box.actualValue = time;
        testCase.compare(box.actualValue, time);
    };
    choose(times.tomorrow);
    testCase.verify(!date.enabled);
    testCase.verify(!field.marked, "a later time of the list needs no date typed");
    choose(times.immediately);
    testCase.verify(!field.marked, "sending at once needs no date");
    choose(times.custom);
    testCase.tryCompare(date, "enabled", true, 5000);
    testCase.verify(field.text !== "", "a custom time starts filled");
    testCase.verify(!field.marked, "a filled custom time is complete: " + field.text);
    testCase.mouseClick(field);
    testCase.keySequence("Ctrl+A");
    testCase.keyClick(0x01000003); // Backspace
    testCase.tryCompare(field, "marked", true, 5000);
    choose(times.immediately);
    testCase.tryCompare(field, "marked", false, 5000);
}
