import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.testing
import ferrow.validators

// The dialogs that ask for one value: which buttons each offers, what
// accepting delivers, Return and Escape; the delete confirmation's
// analytics title, the reassignment check list and the scrolling base.
TestCase {
    id: testCase
    function offers(dialog, button) {
        return dialog.standardButton(button) !== null;
    }
    function openDialog(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties || {});
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_comboBoxDialog(data) {
        const list = createTemporaryObject(listComponent, testCase);
        for (const row of data.rows)
            list.addItem(row[0], row[1], "", row[2]);
        const dialog = openDialog(comboBoxDialogComponent, {
                "model": list
            });
        const delivered = spyOn(dialog, "valueAccepted");
        compare(offers(dialog, Dialog.Ok), data.ok);
        verify(offers(dialog, Dialog.Cancel));
        dialog.accept();
        compare(delivered.count, data.ok ? 1 : 0);
        if (data.ok)
            compare(Array.from(delivered.signalArguments[0]), [data.rows[0][1], data.rows[0][2]]);
    }
    function test_comboBoxDialog_data() {
        return [{
                "tag": "one row: OK at once",
                "rows": [["Dana Reyes", 41, "driver"]],
                "ok": true
            }, {
                "tag": "no rows",
                "rows": [],
                "ok": false
            }];
    }
    function test_dateDialog() {
        const dialog = openDialog(dateDialogComponent);
        const delivered = spyOn(dialog, "valueAccepted");
        const field = findChild(dialog.contentItem, "dialogDate");
        // An empty field: no OK, and Return does nothing.
        verify(!offers(dialog, Dialog.Ok));
        findChild(field, "dateText").forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(dialog.opened);
        compare(delivered.count, 0);
        typeText("3152024");
        verify(offers(dialog, Dialog.Ok));
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "visible", false);
        compare(delivered.count, 1);
        compare(Qt.formatDate(delivered.signalArguments[0][0], "yyyy-MM-dd"), "2024-03-15");
        compare(Qt.formatDate(dialog.selectedDate, "yyyy-MM-dd"), "2024-03-15");
    }
    function test_dateDialogShowsSelectedDate() {
        const dialog = createTemporaryObject(dateDialogComponent, testCase, {
                "selectedDate": new Date(2023, 10, 2)
            });
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(findChild(findChild(dialog.contentItem, "dialogDate"), "dateText").text, "11/2/2023");
        verify(offers(dialog, Dialog.Ok));
        dialog.readOnly = true;
        verify(offers(dialog, Dialog.Close));
        verify(!offers(dialog, Dialog.Ok));
    }
    function test_deleteDialogTitle(data) {
        const page = createTemporaryObject(pageComponent, testCase, {
                "analyticsName": data.page,
                "tabAnalyticsName": data.tab
            });
        const dialog = createTemporaryObject(deleteDialogComponent, page, {
                "itemName": data.item
            });
        compare(dialog.analyticsTitle(), data.title);
        compare(dialog.title, "Do you want to delete the selected item(s)?");
        dialog.sendUpdateAnalyticsAction = true;
        compare(dialog.title, "Do you want to remove the selected item(s)?");
    }
    function test_deleteDialogTitle_data() {
        return [{
                "tag": "tab Companies",
                "page": "Customers",
                "tab": "Companies",
                "item": "",
                "title": "Company"
            }, {
                "tag": "Address stays",
                "page": "Address",
                "tab": "",
                "item": "",
                "title": "Address"
            }, {
                "tag": "Orders",
                "page": "Orders",
                "tab": "",
                "item": "",
                "title": "Order"
            }, {
                "tag": "the item's own name",
                "page": "Orders",
                "tab": "",
                "item": "Load 1042",
                "title": "Load 1042"
            }];
    }
    function test_deleteDialogWithoutPage() {
        const dialog = createTemporaryObject(deleteDialogComponent, testCase);
        compare(dialog.analyticsTitle(), "");
        const accepted = spyOn(dialog, "accepted");
        dialog.open();
        tryCompare(dialog, "opened", true);
        dialog.accept();
        compare(accepted.count, 1);
    }
    function test_escapeRejects() {
        for (const component of [textDialogComponent, dateDialogComponent, moneyDialogComponent, phoneDialogComponent]) {
            const dialog = openDialog(component);
            const rejected = spyOn(dialog, "rejected");
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            compare(rejected.count, 1);
        }
    }
    function test_moneyDialog() {
        const dialog = openDialog(moneyDialogComponent);
        const delivered = spyOn(dialog, "moneyAccepted");
        const field = findChild(dialog.contentItem, "dialogMoney");
        field.forceActiveFocus();
        keyClick(Qt.Key_A, Qt.ControlModifier);
        typeText("1,250.5");
        verify(offers(dialog, Dialog.Ok));
        // At once, before the field commits its amount.
        dialog.accept();
        compare(delivered.count, 1);
        compare(delivered.signalArguments[0][0], 1250.5);
        dialog.readOnly = true;
        verify(offers(dialog, Dialog.Close));
        verify(!offers(dialog, Dialog.Ok));
    }
    function test_multiComboBoxDialog() {
        const dialog = openDialog(multiDialogComponent, {
                "model": createTemporaryObject(multiModelComponent, testCase)
            });
        verify(!offers(dialog, Dialog.Ok));
        dialog.model.setData(dialog.model.index(0, 0), true, 258);
        verify(offers(dialog, Dialog.Ok));
    }
    function test_phoneDialog() {
        const dialog = openDialog(phoneDialogComponent);
        const delivered = spyOn(dialog, "phoneAccepted");
        verify(!offers(dialog, Dialog.Ok));
        verify(offers(dialog, Dialog.Cancel));
        typeText("2025550143");
        verify(offers(dialog, Dialog.Ok));
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "visible", false);
        compare(delivered.count, 1);
        compare(delivered.signalArguments[0][0], "+12025550143");
        // Opened again: empty, no OK.
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(findChild(dialog.contentItem, "dialogPhone").text, "");
        verify(!offers(dialog, Dialog.Ok));
    }
    function test_reassignmentDialog() {
        const reassignments = TestReassignments.make(testCase);
        const dialog = openDialog(reassignmentDialogComponent, {
                "reassignmentModel": reassignments
            });
        compare(dialog.width, 620);
        verify(dialog.height <= 550);
        compare(dialog.title, "Assets Mismatch");
        const box = findChild(dialog.contentItem, "reassignment1_0");
        verify(box);
        compare(box.text, "Trailer 5310");
        verify(!box.checked);
        mouseClick(box);
        compare(reassignments.calls, [[1, 0, true]]);
        const second = findChild(dialog.contentItem, "reassignment0_1");
        verify(second.checked);
        mouseClick(second);
        compare(reassignments.calls[1], [0, 1, false]);
    }
    function test_scrollableDialog() {
        const dialog = openDialog(scrollableComponent);
        const flickable = findChild(dialog, "scrollableFlickable");
        verify(flickable);
        const pane = findChild(dialog, "scrollablePane");
        compare(flickable.contentHeight, pane.implicitHeight);
        compare(dialog.contentHeight, pane.implicitHeight + 32);
        verify(flickable.contentHeight > flickable.height);
        // Narrower than preferedWidth: nothing to scroll sideways.
        compare(flickable.contentWidth, 300);
        verify(flickable.contentWidth <= flickable.width);
        flickable.flick(-20000, 0);
        compare(flickable.contentX, 0);
        // A flick far up and far down stops at the ends.
        flickable.flick(0, -20000);
        tryCompare(flickable, "moving", false);
        compare(flickable.contentY, flickable.contentHeight - flickable.height);
        flickable.flick(0, 20000);
        tryCompare(flickable, "moving", false);
        compare(flickable.contentY, 0);
        compare(flickable.contentX, 0);
        // The end of the content, not past it.
        dialog.scrollToBottom();
        compare(flickable.contentY, flickable.contentHeight - flickable.height);
    }
    function test_scrollableDialogTakesItsWidth() {
        const dialog = createTemporaryObject(scrollableComponent, testCase, {
                "preferedWidth": 0
            });
        compare(dialog.preferedWidth, 340);
    }
    function test_textDialog(data) {
        const dialog = createTemporaryObject(textDialogComponent, testCase, data.properties);
        const delivered = spyOn(dialog, "textAccepted");
        dialog.text = "set before opening";
        dialog.open();
        // Opening clears at once; a value filled in right after stays.
        compare(dialog.text, "");
        if (data.prefill !== undefined)
            dialog.text = data.prefill;
        tryCompare(dialog, "opened", true);
        compare(dialog.text, data.prefill === undefined ? "" : data.prefill);
        compare(offers(dialog, Dialog.Ok), data.ok);
        compare(offers(dialog, Dialog.Close), data.readOnly === true);
        // Return accepts only while OK is offered.
        findChild(dialog.contentItem, "dialogText").forceActiveFocus();
        keyClick(Qt.Key_Return);
        if (data.ok)
            tryCompare(dialog, "visible", false);
        else
            verify(dialog.visible);
        compare(delivered.count, data.delivered === undefined ? 0 : 1);
        if (data.delivered !== undefined)
            compare(delivered.signalArguments[0][0], data.delivered);
        // Accepting by a caller delivers nothing that OK would not.
        delivered.clear();
        dialog.open();
        if (data.prefill !== undefined)
            dialog.text = data.prefill;
        dialog.accept();
        compare(delivered.count, data.delivered === undefined ? 0 : 1);
    }
    function test_textDialog_data() {
        return [{
                "tag": "empty: OK closes, nothing delivered",
                "properties": {},
                "ok": true
            }, {
                "tag": "empty with allowEmpty",
                "properties": {
                    "allowEmpty": true
                },
                "ok": true,
                "delivered": ""
            }, {
                "tag": "read-only: Close only",
                "properties": {
                    "readOnly": true
                },
                "prefill": "2.500",
                "ok": false,
                "readOnly": true
            }, {
                "tag": "filled in after open",
                "properties": {},
                "prefill": "2.500",
                "ok": true,
                "delivered": "2.500"
            }, {
                "tag": "not acceptable",
                "properties": {
                    "validator": quantity
                },
                "prefill": "2.5.",
                "ok": false
            }];
    }
    function typeText(text) {
        for (const character of text)
            keyClick(character);
    }

    height: 600
    name: "ValueDialogs"
    visible: true
    when: windowShown
    width: 800

    DoubleValidator {
        id: quantity
        bottom: 0.001
        decimals: 3
        top: 9999999.999
    }
    Component {
        id: textDialogComponent
        TextDialog {
        }
    }
    Component {
        id: dateDialogComponent
        DateDialog {
        }
    }
    Component {
        id: moneyDialogComponent
        MoneyDialog {
        }
    }
    Component {
        id: phoneDialogComponent
        PhoneDialog {
        }
    }
    Component {
        id: comboBoxDialogComponent
        ComboBoxDialog {
        }
    }
    Component {
        id: multiDialogComponent
        MultiComboBoxDialog {
        }
    }
    Component {
        id: reassignmentDialogComponent
        ReassignmentDialog {
        }
    }
    Component {
        id: deleteDialogComponent
        DeleteDialog {
        }
    }
    Component {
        id: pageComponent
        Item {
            property string analyticsName: ""
            property string tabAnalyticsName: ""
        }
    }
    Component {
        id: listComponent
        ComboBoxListModel {
        }
    }
    Component {
        id: multiModelComponent
        MultiComboBoxModel {
            MultiComboBoxItem {
                name: "Acme Freight"
                value: 1
            }
            MultiComboBoxItem {
                name: "Blue Line"
                value: 2
            }
        }
    }
    Component {
        id: scrollableComponent
        ScrollableDialog {
            height: 300
            parent: Overlay.overlay
            preferedWidth: 300
            width: 340

            Rectangle {
                color: "#eef"
                implicitHeight: 1000
                implicitWidth: 200
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
