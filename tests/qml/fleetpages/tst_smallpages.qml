import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The odometer, engine-hours, transponder and PTO pages in their record
// windows: defaults, number and text rules, the transponder number's form
// and the PTO period that cannot end before it starts.
FleetTestCase {
    id: testCase
    // A new reading starts at 0 now; an emptied number is 0 again; a
    // negative one cannot be typed.
    function test_defaults(data) {
        const page = openPopup(data.owner, data.unit, data.popup).item;
        const field = page[data.field];
        compare(field.text, "0");
        verify(!isNaN(page.dateField.date.getTime()), "the date starts set");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        field.editingFinished();
        compare(field.text, "0");
        field.text = "";
        keyClick(Qt.Key_Minus);
        verify(field.text.indexOf("-") < 0, "no negative value");
    }
    // Ok offers the save once a valid reading is typed, and saves it.
    function test_okFollowsTheReading(data) {
        const hosting = openPopup(data.owner, data.unit, data.popup);
        const ok = findChild(hosting, "okButton");
        verify(!ok.enabled, "nothing to save yet");
        const field = hosting.item[data.field];
        mouseClick(field, field.width / 2, field.height / 2);
        field.selectAll();
        keySequence("4");
        keySequence("2");
        compare(field.text, "42");
        verify(ok.enabled, "a valid reading can be saved");
        TestServer.clearRequestLog();
        mouseClick(ok);
        tryVerify(() => !window.page.item[data.popup].visible, 10000, "the pop-up closes after its save");
        compare(TestServer.requestCount(data.path, "POST"), 1);
    }
    function test_okFollowsTheReading_data() {
        return test_defaults_data().map((row, i) => Object.assign({}, row, {
                    "path": ["trucks/*/odometers*", "trailers/*/engine-hours*"][i]
                }));
    }
    function test_defaults_data() {
        return [{
                "tag": "odometer",
                "owner": "trucks",
                "unit": "101",
                "popup": "odometerPopup",
                "field": "odometerField"
            }, {
                "tag": "engine hours",
                "owner": "trailers",
                "unit": "5301",
                "popup": "engineHoursPopup",
                "field": "hoursField"
            }];
    }
    // To cannot lie before From; From moved past To refuses the save.
    function test_ptoPeriod() {
        const page = open("driver_pto", "0");
        compare(page.fromField.text, "");
        compare(page.toField.text, "");
        page.editModel.driverId = idOf("drivers", "lastName", "Lopez");
        page.editModel.from = new Date(2030, 4, 10);
        page.editModel.to = new Date(2030, 4, 12);
        verify(page.toField.acceptableInput);
        page.editModel.from = new Date(2030, 4, 20);
        tryVerify(() => !page.toField.acceptableInput, 5000, "To before From is invalid");
        TestServer.clearRequestLog();
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("drivers/*/pto*", "POST"), 0);
        const tooLong = "x".repeat(300);
        page.commentsArea.text = tooLong;
        verify(page.commentsArea.text.length <= 255);
    }
    function test_transponderIdAfterSave() {
        const page = open("transponders", "0");
        page.editModel.transponderNumber = "FP" + (Date.now() % 100000);
        window.page.save();
        tryVerify(() => page.editModel.itemId !== "", 10000, window.page.messageNotifier.text);
        compare(page.idField.text, page.editModel.itemId);
    }
    function test_transponderNumber() {
        const page = open("transponders", "0");
        compare(page.idField.text, "");
        verify(page.activeBox.checked);
        const field = page.numberField;
        field.forceActiveFocus();
        keySequence("a");
        keySequence("b");
        keyClick(Qt.Key_Minus);
        keySequence("1");
        keySequence("2");
        keyClick(Qt.Key_Period);
        keySequence("x");
        compare(field.text, "AB-12.X");
        compare(page.editModel.transponderNumber, "AB-12.X");
        keyClick(Qt.Key_Space);
        keyClick(Qt.Key_Slash);
        compare(field.text, "AB-12.X");
        field.text = "1234567890ABCDEF";
        field.insert(field.length, "G");
        compare(field.text.length, 16);
        const providers = [];
        for (let i = 0; i < page.providerBox.count; ++i)
            providers.push(page.providerBox.textAt(i));
        verify(providers.indexOf("E-ZPass") < 0, providers.join(","));
        verify(providers.indexOf("I-PASS") >= 0);
    }

    name: "SmallPages"
}
