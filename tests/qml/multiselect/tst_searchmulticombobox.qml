import QtQuick
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components
import ferrow.utils
import ferrow.testing

TestCase {
    id: testCase

    readonly property string searchPath: "fuel-cards/list/search"

    function fetched(model) {
        tryCompare(model, "isFetching", false, 5000);
    }
    function makeBox(properties) {
        const model = TestModels.fuelCards(testCase);
        const box = createTemporaryObject(boxComponent, testCase, Object.assign({
                    "model": model
                }, properties || {}));
        verify(box);
        return box;
    }
    // Opens the pop-up as a user does, which makes its content.
    function open(box) {
        mouseClick(box);
        tryCompare(box.popup, "opened", true);
        const field = findChild(box.popup.contentItem, "searchField");
        tryVerify(() => field.activeFocus);
        return field;
    }
    function part(box, name) {
        const found = findChild(box.popup.contentItem, name);
        verify(found, name);
        return found;
    }
    // A delegate exists only once the list has laid it out.
    function itemAt(list, row) {
        tryVerify(() => list.itemAtIndex(row) !== null, 5000, "row " + row + " laid out");
        return list.itemAtIndex(row);
    }
    function rowNames(list) {
        const names = [];
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row);
            if (item)
                names.push(item.text !== undefined && item.text !== "" ? item.text : item.contentItem.text);
        }
        return names;
    }
    function searches() {
        return TestServer.requestCount(searchPath);
    }
    // Searches sent whose request names the text.
    function searchesFor(text) {
        const condition = "\"$cont\":" + JSON.stringify(text);
        return TestServer.requestLog(searchPath).filter(entry => entry.params && String(entry.params.search).indexOf(condition) !== -1).length;
    }
    function test_closingResetsTheSearchWithTickedRowsFirst() {
        const box = makeBox();
        const model = box.model;
        open(box);
        const list = part(box, "searchList");
        for (const character of "RF5505")
            keyClick(character);
        keyClick(Qt.Key_Return);
        // The service may answer before the key's events are done with.
        tryVerify(() => searchesFor("RF5505") === 1, 5000);
        fetched(model);
        tryVerify(() => list.count > 0);
        const chosen = itemAt(list, list.count - 1);
        const chosenName = chosen.contentItem.text;
        mouseClick(chosen);
        const before = searches();
        keyClick(Qt.Key_Escape);
        tryCompare(box.popup, "visible", false);
        compare(model.displayText, chosenName);
        compare(model.searchText, "");
        compare(box.text, "");
        tryVerify(() => searches() === before + 1, 5000);
        fetched(model);
        open(box);
        tryVerify(() => list.count > 1);
        compare(itemAt(list, 0).contentItem.text, chosenName);
        compare(itemAt(list, 0).checked, true);
    }
    function test_displayTextAndMandatoryLook() {
        const box = makeBox({
                "mandatory": true,
                "highlightMandatory": true
            });
        compare(box.displayText, "");
        compare(box.Imagine.path, "qrc:/imagine-assets-mandatory");
        open(box);
        const list = part(box, "searchList");
        box.model.search();
        fetched(box.model);
        tryVerify(() => list.count >= 2);
        mouseClick(itemAt(list, 0));
        mouseClick(itemAt(list, 1));
        const names = [list.itemAtIndex(0).contentItem.text, list.itemAtIndex(1).contentItem.text];
        // The ticks count once the list closes.
        box.popup.close();
        tryCompare(box.popup, "visible", false);
        compare(box.displayText, names.join(", "));
        verify(box.Imagine.path !== "qrc:/imagine-assets-mandatory");
        compare(box.currentIndex, -1);
    }
    function test_emptyResultOffersToAddARecord() {
        const box = makeBox();
        open(box);
        for (const character of "ZZZ9")
            keyClick(character);
        keyClick(Qt.Key_Return);
        tryVerify(() => searchesFor("ZZZ9") === 1, 5000);
        fetched(box.model);
        const list = part(box, "searchList");
        compare(list.count, 0);
        const empty = part(box, "noMatchesLabel");
        const addNew = part(box, "addNewLabel");
        tryCompare(empty, "visible", true);
        compare(empty.text, "No matches found");
        // Add New is offered once the fuel card has its record window.
        // qmllint disable unqualified
        const offered = WindowFactory.hasRecordWindow(String(box.model.tableName));
        // qmllint enable unqualified
        compare(addNew.visible, offered);
        if (!offered)
            return;
        verify(addNew.text.indexOf("<a href=\"download\">Add New</a>") !== -1);
        // The record window opens over the box; the search stays as it was.
        addNew.linkActivated("download");
        const window = WindowFactory.windowsList.find(entry => entry && entry.title === "Fuel Card");
        verify(window);
        tryCompare(window, "visible", true);
        compare(box.model.searchText, "ZZZ9");
        window.close();
        tryCompare(window, "visible", false);
        window.destroy();
    }
    function test_readOnlyDisablesOnlyTheBoxes() {
        const box = makeBox({
                "readOnly": true
            });
        const field = open(box);
        const list = part(box, "searchList");
        box.model.search();
        fetched(box.model);
        tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null);
        compare(list.itemAtIndex(0).enabled, false);
        mouseClick(list.itemAtIndex(0));
        compare(box.model.displayText, "");
        compare(field.enabled, true);
        keyClick("R");
        compare(box.model.searchText, "R");
    }
    function test_typingSearchesOnceAndReturnAtOnce() {
        const box = makeBox();
        const field = open(box);
        fetched(box.model);
        // Three characters: the whole text is searched once, and the pause
        // brings no second search. (The list asks for rows of the first
        // character at once, and an answer that comes while the text changes
        // asks again for the text of that moment: which texts in between are
        // searched depends on how fast the service answers.)
        keyClick("A");
        keyClick("B");
        keyClick("1");
        compare(box.model.searchText, "AB1");
        tryVerify(() => searchesFor("AB1") === 1, 3000);
        // The typing pause over (the box's timer has run out) and what it
        // asked answered.
        tryCompare(findChild(box, "searchTimer"), "running", false, 5000);
        fetched(box.model);
        compare(searchesFor("AB1"), 1);
        // Other characters are refused.
        keyClick(Qt.Key_Minus);
        keyClick(Qt.Key_Space);
        compare(field.text, "AB1");
        // Return searches at once, and the pause brings no second search.
        field.text = "";
        fetched(box.model);
        for (const character of "708")
            keyClick(character);
        const lastKey = Date.now();
        keyClick("3");
        keyClick(Qt.Key_Return);
        const returnInTime = Date.now() - lastKey < Timing.ms(400);
        // Return sent the search without the pause: it is under way, or the
        // service has already answered it while the key's events were
        // delivered.
        verify(box.model.isFetching || searchesFor("7083") === 1, "searched at Return");
        fetched(box.model);
        const returned = searchesFor("7083");
        // Had the pause ended before Return, its search went out first.
        verify(returned === 1 || (!returnInTime && returned === 2), returned);
        // The next text's search comes after the pause; by then a timer the
        // Return left running would have searched "7083" again.
        keyClick("5");
        tryVerify(() => searchesFor("70835") === 1, 3000);
        fetched(box.model);
        compare(searchesFor("7083"), returned);
    }

    height: 600
    name: "SearchMultiComboBox"
    // The boxes are clicked open.
    visible: true
    when: windowShown
    width: 800

    Component {
        id: boxComponent
        SearchMultiComboBox {
            width: 260
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
