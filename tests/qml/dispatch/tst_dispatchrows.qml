import QtQuick
import QtTest
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils

// The rows of the dispatch list by themselves: the head line, the From and
// To rules, the late reason, the date window, the default departure time,
// the end point, the gross pay and the LTL pay of a split drop, and the
// start and end points of every kind of row within the row's width.
TestCase {
    id: testCase
    // Every item named so under item, depth first.
    function findAll(item, name) {
        const found = [];
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            if (kids[i].objectName === name)
                found.push(kids[i]);
            found.push(...findAll(kids[i], name));
        }
        return found;
    }
    function row(component, properties) {
        const item = createTemporaryObject(component, testCase, Object.assign({
                    "width": 400
                }, properties || {}));
        verify(item);
        return item;
    }
    function sameTime(actual, expected) {
        compare(new Date(actual).getTime(), expected.getTime(), String(actual) + " against " + String(expected));
    }
    function test_dateWindow(data) {
        const item = row(stopRow, {
                "plannedDateFrom": data.planned,
                "plannedDateTo": data.planned
            });
        sameTime(item.deFrom.minimumDate, data.minimum);
        sameTime(item.deFrom.maximumDate, data.maximum);
        sameTime(item.deTo.maximumDate, data.maximum);
        const empty = row(stopRow);
        verify(isNaN(new Date(empty.deFrom.minimumDate).getTime()), "no planned date, no limits");
    }
    function test_dateWindow_data() {
        return [{
                "tag": "31 December",
                "planned": new Date(2026, 11, 31, 10, 0),
                "minimum": new Date(2026, 9, 31, 10, 0),
                "maximum": new Date(2027, 2, 3, 10, 0)
            }, {
                "tag": "31 December before a leap year",
                "planned": new Date(2027, 11, 31, 10, 0),
                "minimum": new Date(2027, 9, 31, 10, 0),
                "maximum": new Date(2028, 2, 2, 10, 0)
            }, {
                "tag": "January",
                "planned": new Date(2026, 0, 15, 7, 30, 20, 500),
                "minimum": new Date(2025, 10, 15, 7, 30, 20),
                "maximum": new Date(2026, 2, 15, 7, 30, 20)
            }];
    }
    function test_defaultDepartureTime() {
        const stop = row(stopRow);
        compare([stop.deTo.defaultDate.getHours(), stop.deTo.defaultDate.getMinutes()], [23, 59]);
        verify(isNaN(stop.deFrom.defaultDate.getTime()), "an arrival picked in the calendar gets 00:00");
        const drop = row(splitDropRow);
        compare([drop.deTo.defaultDate.getHours(), drop.deTo.defaultDate.getMinutes()], [23, 59]);
        const pickup = row(splitPickupRow);
        verify(isNaN(pickup.deTo.defaultDate.getTime()), "a split pickup's departure has no default");
    }
    function test_endPointOfTheLastRow() {
        const item = row(stopRow, {
                "locationPointVisible": true,
                "locationId": 7,
                "checkable": true,
                "checked": true,
                "expanded": true
            });
        const label = findChild(item, "pointLabel");
        compare(label.text, "End Point");
        item.locationPoint = "7";
        verify(!findChild(item, "locationPointDate").visible, "the stop's own place needs no date");
        compare(label.text, "End Point");
        item.locationPoint = "8";
        verify(findChild(item, "locationPointDate").visible);
        compare(label.text, "End Point*");
        item.carrierConnected = true;
        verify(!label.parent.visible, "a carrier's order has no end point");
        item.carrierConnected = false;
        item.startPoint = true;
        compare(label.text, "Start Point*");
    }
    function test_fromAndToRules() {
        const item = row(stopRow, {
                "type": OrderStop.Stop,
                "checkable": true,
                "checked": true,
                "inProgress": true,
                "dateToMandatory": true
            });
        verify(!item.deFrom.mandatory, "a Stop without planned dates asks for no arrival");
        verify(!item.deTo.mandatory);
        compare(findChild(item, "fromLine").children[0].text, "From");
        item.deFrom.text = "3";
        verify(item.deFrom.mandatory, "typing into From makes it mandatory");
        item.deFrom.clear();
        verify(!item.deFrom.mandatory);
        item.actualDateTo = new Date(2026, 2, 3, 12, 0);
        verify(item.deFrom.mandatory, "a departure makes the arrival mandatory");
        compare(findChild(item, "fromLine").children[0].text, "From*");
        item.actualDateFrom = new Date(2026, 2, 3, 11, 0);
        verify(item.deTo.mandatory, "an arrival makes the departure mandatory");
        item.dateToMandatory = false;
        verify(!item.deTo.mandatory);
        const pickup = row(stopRow, {
                "type": OrderStop.Pickup,
                "checkable": true,
                "checked": true,
                "dateToMandatory": true
            });
        verify(pickup.deFrom.mandatory && pickup.deTo.mandatory, "other stop types always ask");
        verify(pickup.deFrom.readOnly, "the arrival of a stop not in progress is not edited here");
        pickup.checked = false;
        verify(!pickup.deFrom.mandatory);
        verify(pickup.deTo.readOnly);
    }
    function test_grossPayAtLeastACent() {
        const item = row(splitPickupRow, {
                "checkable": true,
                "expanded": true,
                "maxGrossPay": 950
            });
        const field = item.grossPayField;
        verify(field.placeholderText.startsWith("max: "));
        verify(field.placeholderText.indexOf("950.00") > 0);
        verify(field.mandatory);
        type(field, "0.00");
        verify(!field.acceptableInput, "0.00 is refused");
        type(field, "0.01");
        verify(field.acceptableInput);
        item.carrierConnected = true;
        verify(!findChild(item, "startPointLine").visible);
    }
    function test_headLine() {
        const item = row(stopRow);
        compare(item.milesText, "", "no miles before they first change");
        item.milesToNextStop = 12.3456;
        compare(item.milesText, "Next Stop: 12.346 Mi");
        item.milesToNextStop = 0;
        compare(item.milesText, "Next Stop: 0.000 Mi");
        compare(item.height, 30);
        const box = findChild(item, "rowCheckBox");
        compare(box.opacity, 0, "neither checkable nor checked: no box");
        verify(!box.enabled);
        const head = findChild(item, "headArea");
        // Clicks at different places, so that none reads as a double click.
        mouseClick(head, 40, 15);
        verify(item.expanded, "a click opens a row that cannot be checked");
        compare(item.height, 30 + item.contentItem.implicitHeight + 10);
        item.expanded = false;
        item.checkable = true;
        mouseClick(head, 120, 15);
        verify(item.checked && item.expanded, "checking opens the row");
        verify(!findChild(item, "expandArrow").enabled, "a checked row stays open");
        item.checked = false;
        verify(!item.expanded);
        item.autoChecked = true;
        item.checked = true;
        mouseClick(head, 200, 15);
        verify(item.checked, "an auto-checked row ignores clicks");
        verify(!box.enabled);
    }
    function test_lateReasonOneMinuteLate() {
        const end = new Date(2026, 2, 3, 10, 0);
        const item = row(stopRow, {
                "type": OrderStop.Delivery,
                "checkable": true,
                "checked": true,
                "inProgress": true,
                "plannedDateFrom": new Date(2026, 2, 3, 8, 0),
                "plannedDateTo": end,
                "expanded": true
            });
        item.actualDateFrom = new Date(end);
        verify(!item.lateReasonBox.visible, "on time at the end of the window");
        item.actualDateFrom = new Date(end.getTime() + 60000);
        verify(item.lateReasonBox.visible, "one minute late");
        verify(item.lateReasonBox.enabled);
        compare(item.lateReasonBox.title, "Late Reason*");
        item.lateReasonEnabled = false;
        compare(item.lateReasonBox.title, "Late Reason");
        verify(findChild(item, "detailsArea").readOnly);
        item.lateReasonEnabled = true;
        item.additionalDetails = "x".repeat(300);
        compare(item.additionalDetails.length, 255);
    }
    function test_ltlPayOfASplitDrop() {
        const item = row(splitDropRow, {
                "checkable": true,
                "checked": true,
                "expanded": true,
                "ltlPayUnitModel": payUnits
            });
        verify(findChild(item, "ltlOrdersBlock").visible);
        compare(item.ltlTabs.count, 2);
        compare(item.ltlTabs.itemAt(1).text, "502");
        item.ltlTabs.currentIndex = 1;
        const fields = findAll(item, "ltlPayField");
        compare(fields.length, 2);
        compare(fields[1].money, 200, "the field starts at the order's highest pay");
        fields[1].setMoney(100);
        compare(payUnits.get(1).payUnit, 100);
        compare(payUnits.get(0).payUnit, 300, "the other order keeps its highest pay");
        item.ltlOrderId = 9;
        verify(!findChild(item, "ltlOrdersBlock").visible);
        verify(!findChild(item, "newTrailerLine").visible);
    }
    // A start or end point in a row as wide as the column of the stops: the
    // location has room for a long name, and the refresh button and the
    // point's date stay inside the row.
    function test_pointLineFitsTheRow(data) {
        const item = row(data.row, Object.assign({
                    "checkable": true,
                    "checked": true,
                    "expanded": true,
                    "inProgress": true
                }, data.properties));
        // The width of a row in the column of the stops.
        item.width = 390;
        item[data.point] = "8";
        const field = findChild(item, data.field);
        const date = findChild(item, data.date);
        const refresh = findChild(item, "startPointRefresh");
        verify(refresh !== null);
        tryCompare(refresh, "visible", data.refresh);
        tryVerify(() => field.visible && date.visible, 5000, data.field + " and " + data.date);
        const parts = data.refresh ? [field, date, refresh] : [field, date];
        const outside = () => parts.filter(part => {
                    const box = part.mapToItem(item, 0, 0, part.width, part.height);
                    return box.x < 0 || box.x + box.width > item.width;
                }).map(part => part.objectName);
        tryVerify(() => outside().length === 0, 5000, "inside the row: " + outside());
        metrics.font = field.font;
        metrics.text = "Chicago Cross-Dock";
        const input = field.textField;
        verify(metrics.advanceWidth <= input.width - input.leftPadding - input.rightPadding, "room for the name: " + input.width);
    }
    function test_pointLineFitsTheRow_data() {
        return [{
                "tag": "start point of a stop",
                "row": stopRow,
                "properties": {
                    "startPoint": true,
                    "locationPointVisible": true
                },
                "point": "locationPoint",
                "field": "locationPointField",
                "date": "locationPointDate",
                "refresh": true
            }, {
                "tag": "end point of a stop",
                "row": stopRow,
                "properties": {
                    "locationPointVisible": true,
                    "locationId": 7
                },
                "point": "locationPoint",
                "field": "locationPointField",
                "date": "locationPointDate",
                "refresh": false
            }, {
                "tag": "start point of a split pickup",
                "row": splitPickupRow,
                "properties": {},
                "point": "startPoint",
                "field": "startPointField",
                "date": "startPointDate",
                "refresh": true
            }, {
                "tag": "end point of a split drop",
                "row": splitDropRow,
                "properties": {
                    "locationId": 7
                },
                "point": "endPoint",
                "field": "endPointField",
                "date": "endPointDate",
                "refresh": false
            }];
    }
    function type(field, text) {
        const input = field.textField !== undefined ? field.textField : field;
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Backspace);
        for (const character of text)
            keyClick(character);
    }

    height: 800
    visible: true
    when: windowShown
    width: 600

    TextMetrics {
        id: metrics
    }
    ListModel {
        id: payUnits
        ListElement {
            orderId: 501
            payUnit: 300
        }
        ListElement {
            orderId: 502
            payUnit: 200
        }
    }
    Component {
        id: stopRow
        DispatchStopDelegate {
        }
    }
    Component {
        id: splitPickupRow
        DispatchSplitPickupDelegate {
        }
    }
    Component {
        id: splitDropRow
        DispatchSplitDropDelegate {
        }
    }
}
