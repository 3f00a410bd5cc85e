import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The search field on the drivers of Northwind: typing, suggestions, the
// end-of-edit searches, the table pop-up, the rights, the filter line and
// the related-fields signal.
TestCase {
    id: testCase

    // Two drivers of one name, so that a text can match several records.
    property var twins: []

    function driverSearches() {
        return TestServer.requestCount("drivers/list/search");
    }
    function init() {
        TestServer.clearRequestLog();
        TestServer.clearFaults();
    }
    function initTestCase() {
        twins = SearchFixture.add("drivers", [{
                    "firstName": "Ray",
                    "lastName": "Tanner"
                }, {
                    "firstName": "Ray",
                    "lastName": "Tanner"
                }]);
        compare(twins.length, 2);
        const probe = makeField();
        probe.forceActiveFocus();
        type("Maria Lopez");
        probe.textField.editingFinished();
        tryVerify(() => probe.helper.isValidItemId, Settle.limitMs);
        d.mariaId = probe.itemId;
    }
    function makeField(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties || {});
        verify(field);
        return field;
    }
    function part(field, name) {
        const found = findChild(field, name);
        verify(found, name);
        return found;
    }
    function popupOf(field, name) {
        const found = findChild(field, name);
        verify(found, name);
        return found;
    }
    // Whether the pop-up of that name is made and showing.
    function shown(field, name) {
        const found = findChild(field, name);
        return found !== null && found.visible;
    }
    function suggestionRows(field) {
        const list = popupOf(field, "suggestionPopup").contentItem;
        const rows = [];
        for (let row = 0; row < list.count; ++row)
            rows.push(list.itemAtIndex(row).contentItem.text);
        return rows;
    }
    function test_aChosenRecordGoesAtTheFirstKey() {
        const model = modelComponent.createObject(testCase);
        const field = makeField({
                "bindingTarget": model,
                "bindingProperty": "driverId"
            });
        model.driverId = d.mariaId;
        tryCompare(field, "text", "Maria Lopez", Settle.limitMs);
        field.forceActiveFocus();
        field.textField.cursorPosition = field.text.length;
        TestServer.clearRequestLog();
        keyClick(Qt.Key_Backspace);
        // Dropped before any request left.
        compare(field.itemId, "");
        compare(model.driverId, "");
        compare(driverSearches(), 0);
        model.destroy();
    }
    function test_apostrophesReachTheService() {
        const field = createTemporaryObject(customerComponent, testCase, {
                "searchName": "name",
                "defaultFilter": HttpFilterFormatter.Contains
            });
        field.text = "O'Brien";
        const table = TablesFactory.model("customers", null, "", field);
        table.filter = field.filter;
        table.select();
        tryVerify(() => table.count > 0, Settle.limitMs);
        const log = TestServer.requestLog("customers/list");
        verify(log.length > 0);
        verify(String(log[log.length - 1].params.search).indexOf("O''Brien") !== -1, JSON.stringify(log[log.length - 1].params));
        compare(table.count, 1);
    }
    function test_eachKeyRestartsTheWait() {
        const field = makeField();
        field.forceActiveFocus();
        // Keys closer together than the wait: no request until the last one.
        for (const character of "MARIA") {
            keyClick(character);
            wait(20);
            compare(driverSearches(), 0);
        }
        const popup = popupOf(field, "suggestionPopup");
        tryVerify(() => popup.opened, Settle.limitMs);
        compare(driverSearches(), 1);
        const rows = suggestionRows(field);
        verify(rows.indexOf(d.mariaId + ": Maria Lopez") !== -1, JSON.stringify(rows));
        // Erasing everything closes the list and stops a pending request.
        for (let i = 0; i < 5; ++i)
            keyClick(Qt.Key_Backspace);
        compare(field.text, "");
        compare(popup.visible, false);
    }
    function test_escapeClosesTheSuggestions() {
        const field = makeField();
        field.forceActiveFocus();
        type("MARIA");
        const popup = popupOf(field, "suggestionPopup");
        tryVerify(() => popup.opened, Settle.limitMs);
        keyClick(Qt.Key_Down);
        tryVerify(() => popup.contentItem.activeFocus);
        keyClick(Qt.Key_Escape);
        tryCompare(popup, "visible", false);
        compare(field.itemId, "");
        tryVerify(() => field.textActiveFocus);
    }
    function test_keysInTheSuggestions() {
        const field = makeField();
        field.forceActiveFocus();
        type("MARIA");
        const popup = popupOf(field, "suggestionPopup");
        tryVerify(() => popup.opened, Settle.limitMs);
        const before = driverSearches();
        keyClick(Qt.Key_Down);
        const list = popup.contentItem;
        tryVerify(() => list.activeFocus);
        compare(list.currentIndex, 0);
        // Moving into the list starts no end-of-edit search.
        Settle.idle(testCase, "the list entered");
        compare(driverSearches(), before);
        keyClick(Qt.Key_Return);
        tryCompare(popup, "visible", false);
        compare(field.itemId, d.mariaId);
        tryCompare(field, "text", "Maria Lopez", Settle.limitMs);
        tryVerify(() => field.textActiveFocus);
    }
    function test_leavingSearchesStrictly(data) {
        const field = makeField({
                "mandatory": true
            });
        const other = makeField({
                "y": 60
            });
        const found = signalSpy.createObject(field, {
                "target": field,
                "signalName": "notFound"
            });
        field.forceActiveFocus();
        type(data.text);
        // Leaving the field, as Tab does.
        other.forceActiveFocus();
        tryVerify(() => driverSearches() >= 1, Settle.limitMs);
        if (data.chosen) {
            tryVerify(() => field.helper.isValidItemId, Settle.limitMs);
            compare(field.text, "Maria Lopez");
            compare(field.marked, false);
        } else {
            Settle.idle(testCase, "the text left");
            compare(field.itemId, "");
            compare(field.marked, true);
        }
        verify(!shown(field, "tablePopup"));
        if (data.text === "ZED")
            tryCompare(found, "count", 1);
    }
    function test_leavingSearchesStrictly_data() {
        return [{
                "tag": "a single exact match",
                "text": "MARIA LOPEZ",
                "chosen": true
            }, {
                "tag": "several matches",
                "text": "RAY TANNER",
                "chosen": false
            }, {
                "tag": "no match",
                "text": "ZED",
                "chosen": false
            }];
    }
    function test_relatedFields(data) {
        const model = modelComponent.createObject(testCase, {
                "isNew": data.isNew
            });
        const field = createTemporaryObject(extraComponent, testCase, {
                "bindingTarget": model,
                "bindingProperty": "driverId"
            });
        const related = signalSpy.createObject(field, {
                "target": field,
                "signalName": "handleRelatedFields"
            });
        const loaded = signalSpy.createObject(field, {
                "target": field,
                "signalName": "fieldValuesChanged"
            });
        if (data.stored) {
            model.driverId = d.mariaId;
            model.loaded(false);
            tryCompare(loaded, "count", 1, Settle.limitMs);
            compare(related.count, 0);
            // Another choice reaches the page.
            field.itemId = twins[0];
            tryCompare(loaded, "count", 2, Settle.limitMs);
            compare(related.count, 1);
        } else {
            model.loaded(false);
            field.itemId = d.mariaId;
            tryCompare(loaded, "count", 1, Settle.limitMs);
            compare(related.count, data.handled);
        }
        model.destroy();
    }
    function test_relatedFields_data() {
        return [{
                "tag": "the stored choice of a stored record",
                "isNew": false,
                "stored": true,
                "handled": 0
            }, {
                "tag": "a new record's first choice",
                "isNew": true,
                "stored": false,
                "handled": 1
            }];
    }
    function test_returnOnSeveralOpensTheTable() {
        // The list searches its own columns: the last name is one.
        const field = createTemporaryObject(lastNameComponent, testCase, {
                "x": 500,
                "y": 500,
                "width": 300
            });
        const sizes = signalSpy.createObject(field, {
                "target": field,
                "signalName": "popupOpened"
            });
        field.forceActiveFocus();
        type("TANN");
        keyClick(Qt.Key_Return);
        // Made when the search's answer asks for it.
        tryVerify(() => findChild(field, "tablePopup") !== null, Settle.limitMs);
        const popup = popupOf(field, "tablePopup");
        tryVerify(() => popup.opened, Settle.limitMs);
        const page = findChild(popup.contentItem, "tableLoader").item;
        verify(page);
        // At least 700 wide, wider for the list's columns within the
        // window, and high enough for its page of ten rows.
        tryVerify(() => page.tableView.d.headerWidth > 0);
        verify(popup.width >= 700 && popup.width <= field.Window.width, popup.width);
        compare(popup.height, 440);
        // Above the field, its right edge on the search button's unless
        // the window's left edge keeps it in.
        compare(popup.y + popup.height, -5);
        const left = popup.contentItem.mapToItem(null, 0, 0).x;
        verify(left >= 0 && left + popup.width <= field.Window.width, "inside the window: " + left);
        verify(popup.x + popup.width >= field.width);
        compare(page.searchText, "TANN");
        compare(page.searchName, "lastName");
        compare(page.tableModel.limitCount, 10);
        tryVerify(() => page.tableModel.count >= 2, Settle.limitMs);
        const last = sizes.signalArguments[sizes.count - 1];
        compare(last[0], true);
        compare(last[1], popup.width);
        compare(last[2], 440);
        // A double click on a row chooses it.
        page.tableView.rowDoubleClicked(twins[1]);
        tryCompare(popup, "visible", false);
        compare(field.itemId, twins[1]);
        tryCompare(field, "text", "Tanner", Settle.limitMs);
        tryVerify(() => field.textActiveFocus);
        const closed = sizes.signalArguments[sizes.count - 1];
        compare(closed[0], false);
    }
    // The service answers the suggestions of "Ray" only once the user has
    // erased it and is typing another name, keys closer together than the
    // pause: the list never shows the rows of a text the field no longer
    // holds, and shows those of the name once they come.
    function test_theSuggestionsOfAnEarlierTextNeverShow() {
        const field = makeField();
        const watch = suggestionsWatch.createObject(field, {
                "target": field.helper
            });
        field.forceActiveFocus();
        TestServer.armDelay("drivers/list/search", 200);
        type("Ray");
        // Asked for "Ray", which the service holds a while.
        tryVerify(() => TestServer.armedFaults().length === 0, Settle.limitMs);
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Backspace);
        for (const character of "Maria Lopez") {
            keyClick(character);
            wait(20); // a typist's pace
        }
        tryVerify(() => driverSearches() >= 1, Settle.limitMs);
        const popup = popupOf(field, "suggestionPopup");
        tryVerify(() => popup.opened && suggestionRows(field).indexOf(d.mariaId + ": Maria Lopez") !== -1, Settle.limitMs);
        verify(suggestionRows(field).every(row => row.indexOf("Ray Tanner") === -1), JSON.stringify(suggestionRows(field)));
        for (const filled of watch.seen) {
            const typed = filled.text.toLowerCase();
            const own = filled.rows.every(row => row.toLowerCase().startsWith(typed) || row.toLowerCase().indexOf(" " + typed) !== -1);
            verify(own, JSON.stringify(filled));
        }
    }
    function test_suggestionsAfterAChoiceOpenNothing() {
        const field = makeField();
        field.forceActiveFocus();
        type("MARIA");
        // Chosen before the suggestions answer.
        field.itemId = d.mariaId;
        tryCompare(field, "text", "Maria Lopez", Settle.limitMs);
        field.helper.initSuggestions();
        tryVerify(() => driverSearches() >= 1, Settle.limitMs);
        Settle.idle(testCase, "the suggestions' search");
        compare(popupOf(field, "suggestionPopup").visible, false);
    }
    function test_theFilterLine(data) {
        const field = makeField({
                "searchName": "name",
                "defaultFilter": data.operation,
                "searchById": data.byId === true
            });
        const changes = signalSpy.createObject(field, {
                "target": field,
                "signalName": "changed"
            });
        if (data.byId)
            field.itemId = "77";
        field.text = data.text;
        field.setFilter();
        compare(field.getJsonSearchLine(), data.line);
        compare(field.filter, data.line);
        // Only a real change is told.
        const told = changes.count;
        field.setFilter();
        compare(changes.count, told);
    }
    function test_theFilterLine_data() {
        return [{
                "tag": "empty text",
                "text": "",
                "operation": HttpFilterFormatter.Contains,
                "line": ""
            }, {
                "tag": "empty text, no data",
                "text": "",
                "operation": HttpFilterFormatter.NoData,
                "line": HttpFilterFormatter.formatColumnFilter("name", HttpFilterFormatter.NoData, "")
            }, {
                "tag": "empty text, not empty",
                "text": "",
                "operation": HttpFilterFormatter.NotEmpty,
                "line": HttpFilterFormatter.formatColumnFilter("name", HttpFilterFormatter.NotEmpty, "")
            }, {
                "tag": "apostrophes doubled",
                "text": "O'B'",
                "operation": HttpFilterFormatter.Contains,
                "line": HttpFilterFormatter.formatColumnFilter("name", HttpFilterFormatter.Contains, "O''B''")
            }, {
                "tag": "by id",
                "text": "Maria Lopez",
                "byId": true,
                "operation": HttpFilterFormatter.Equal,
                "line": HttpFilterFormatter.formatColumnFilter("name", HttpFilterFormatter.Equal, "77")
            }];
    }
    function test_theSearchButtonToolTip() {
        const field = makeField();
        const button = part(field, "searchButton");
        // The tool tip comes with the pointer over the button.
        mouseMove(button);
        const tip = part(field, "searchToolTip");
        field.itemId = "12";
        compare(tip.text, "ID: 12");
        const zip = createTemporaryObject(zipComponent, testCase, {
                "y": 100
            });
        zip.itemId = "60606";
        mouseMove(part(zip, "searchButton"));
        compare(part(zip, "searchToolTip").text, "zip: 60606");
        compare(button.icon.source, Qt.resolvedUrl("qrc:/images/search.png"));
    }
    function type(text) {
        for (const character of text)
            keyClick(character);
    }

    height: 800
    visible: true
    when: windowShown
    width: 1000

    QtObject {
        id: d

        property string mariaId: ""
    }
    Component {
        id: fieldComponent
        SearchTextField {
            field: "fullName"
            table: "drivers"
            width: 250
        }
    }
    Component {
        id: lastNameComponent
        SearchTextField {
            field: "lastName"
            table: "drivers"
            width: 250
        }
    }
    Component {
        id: customerComponent
        SearchTextField {
            field: "name"
            table: "customers"
            width: 250
        }
    }
    Component {
        id: extraComponent
        ExtraDataSearchTextField {
            extraFields: ["phone"]
            field: "fullName"
            table: "drivers"
            useCache: false
            width: 250
        }
    }
    Component {
        id: zipComponent
        ZipTextField {
            width: 150
        }
    }
    // A record model as far as the fields see one.
    Component {
        id: modelComponent
        QtObject {
            property string driverId: ""
            property bool isNew: false

            signal loaded(bool reconnectSignals)
        }
    }
    // What each answer put into a helper's suggestions, and the text the
    // field held then.
    Component {
        id: suggestionsWatch
        Connections {
            property var seen: []

            function onSuggestionsModelChanged() {
                const model = target.suggestionsModel;
                const rows = [];
                for (let row = 0; row < model.rowCount(); ++row)
                    rows.push(String(model.data(model.index(row, 0), 257))); // the text
                seen.push({
                        "text": target.text,
                        "rows": rows
                    });
            }
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
