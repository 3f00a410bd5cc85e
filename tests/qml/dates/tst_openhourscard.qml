import QtQuick
import QtTest
import ferrow.components
import ferrow.models

// The opening-hours card on a real open-hours model: which fields are drawn
// invalid, rows in weekday order with "Copy to all" on the first, times
// reaching the model, and a read-only card.
TestCase {
    id: testCase
    function copyArea(card, row) {
        return findChild(findChild(card, "hoursRow" + row), "copyToAll");
    }
    function copyShown(card, row) {
        return findChild(copyArea(card, row), "copyContent").visible;
    }
    function makeCard(properties) {
        const model = createTemporaryObject(modelComponent, testCase);
        const card = createTemporaryObject(cardComponent, testCase, Object.assign({
                    "model": model
                }, properties || {}));
        verify(card);
        return card;
    }
    function test_copyEmptyTimes() {
        const card = makeCard();
        const model = card.model;
        model.toggleDay(1);
        model.toggleDay(3);
        model.setOpenTime(3, "08:00");
        model.setCloseTime(3, "17:00");
        mouseClick(copyArea(card, 1));
        compare(model.data(model.index(3, 0), LocationOpenHoursModel.OpenTimeRole), "");
        compare(model.data(model.index(3, 0), LocationOpenHoursModel.CloseTimeRole), "");
        compare(timeText(card, 3, "openTime").text, "");
    }
    function test_display(data) {
        const card = makeCard();
        const model = card.model;
        model.toggleDay(1);
        model.setOpenTime(1, data.open);
        model.setCloseTime(1, data.close);
        compare(model.data(model.index(1, 0), LocationOpenHoursModel.RowValidRole), data.rowValid);
        compare(findChild(findChild(card, "hoursRow1"), "openTime").modelValidationPassed, data.openValid);
        compare(findChild(findChild(card, "hoursRow1"), "closeTime").modelValidationPassed, data.closeValid);
        compare(card.timeFieldValid(data.rowValid, true, data.open, data.open, data.close), data.openValid);
    }
    function test_display_data() {
        return [{
                "tag": "both empty",
                "open": "",
                "close": "",
                "rowValid": false,
                "openValid": true,
                "closeValid": true
            }, {
                "tag": "close missing",
                "open": "09:00",
                "close": "",
                "rowValid": false,
                "openValid": true,
                "closeValid": false
            }, {
                "tag": "open missing",
                "open": "",
                "close": "09:00",
                "rowValid": false,
                "openValid": false,
                "closeValid": true
            }, {
                "tag": "close earlier",
                "open": "17:00",
                "close": "09:00",
                "rowValid": false,
                "openValid": false,
                "closeValid": false
            }, {
                "tag": "equal times",
                "open": "09:00",
                "close": "09:00",
                "rowValid": true,
                "openValid": true,
                "closeValid": true
            }];
    }
    function test_loadedOneDigitHour() {
        const card = makeCard();
        const model = card.model;
        model.load([{
                    "weekDay": "Monday",
                    "openTime": "9:00",
                    "closeTime": "17:00:00"
                }]);
        compare(model.data(model.index(1, 0), LocationOpenHoursModel.OpenTimeRole), "09:00");
        compare(model.data(model.index(1, 0), LocationOpenHoursModel.RowValidRole), true);
        verify(model.valid);
        compare(timeText(card, 1, "openTime").text, "09:00");
        verify(findChild(findChild(card, "hoursRow1"), "openTime").modelValidationPassed);
    }
    function test_noDaySelected() {
        const card = makeCard();
        compare(card.implicitHeight, 393);
        for (let row = 0; row < 7; ++row)
            verify(!findChild(card, "hoursRow" + row).visible);
    }
    function test_orderAndCopyToAll() {
        const card = makeCard();
        mouseClick(findChild(card, "dayButton3"));
        verify(copyShown(card, 3));
        mouseClick(findChild(card, "dayButton1"));
        const monday = findChild(card, "hoursRow1");
        const wednesday = findChild(card, "hoursRow3");
        verify(monday.visible && wednesday.visible);
        tryVerify(() => monday.y < wednesday.y);
        verify(copyShown(card, 1));
        verify(!copyShown(card, 3));
    }
    function test_readOnly() {
        const card = makeCard({
                "readOnly": true
            });
        const model = card.model;
        model.toggleDay(1);
        const button = findChild(card, "dayButton2");
        mouseMove(button, 5, 5);
        mouseClick(button);
        compare(model.selectedCount, 1);
        wait(0);
        verify(!findChild(button, "dayToolTip").visible);
        mouseClick(copyArea(card, 1));
        const text = timeText(card, 1, "openTime");
        text.forceActiveFocus();
        keyClick("9");
        compare(text.text, "");
        compare(model.data(model.index(1, 0), LocationOpenHoursModel.OpenTimeRole), "");
    }
    function test_timeReachesModel() {
        const card = makeCard();
        const model = card.model;
        mouseClick(findChild(card, "dayButton1"));
        const text = timeText(card, 1, "openTime");
        text.forceActiveFocus();
        for (const character of "9:00")
            keyClick(character);
        keyClick(Qt.Key_Return);
        compare(model.data(model.index(1, 0), LocationOpenHoursModel.OpenTimeRole), "09:00");
        compare(text.text, "09:00");
    }
    function test_toolTip() {
        const card = makeCard();
        const button = findChild(card, "dayButton0");
        mouseMove(button, 5, 5);
        tryCompare(findChild(button, "dayToolTip"), "visible", true);
        compare(findChild(button, "dayToolTip").text, "Sunday");
    }
    function timeText(card, row, which) {
        return findChild(findChild(findChild(card, "hoursRow" + row), which), "timeText");
    }

    height: 450
    name: "OpenHoursCard"
    visible: true
    when: windowShown
    width: 500

    Component {
        id: modelComponent
        LocationOpenHoursModel {
        }
    }
    Component {
        id: cardComponent
        OpenHoursCard {
            width: 480
        }
    }
}
