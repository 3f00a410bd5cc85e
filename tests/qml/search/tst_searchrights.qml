import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import "../common/Settle.js" as Settle

// A search field over a list the signed-in user may not open: the custom
// user of Northwind on customers.
TestCase {
    id: testCase
    function cleanupTestCase() {
        verify(SearchFixture.signIn("admin@northwind.example.com"));
    }
    function initTestCase() {
        verify(SearchFixture.signIn("custom@northwind.example.com"));
    }
    // Whether the list of the field's table is made and showing.
    function tableShown(field) {
        const table = findChild(field, "tablePopup");
        return table !== null && table.visible;
    }
    function test_aGreyButtonAndSuggestionsStill() {
        const field = createTemporaryObject(customerComponent, testCase);
        const button = findChild(field, "searchButton");
        compare(button.icon.source, Qt.resolvedUrl("qrc:/images/search-light-grey.png"));
        // The tool tip comes with the pointer over the button.
        mouseMove(button);
        const tip = findChild(field, "searchToolTip");
        verify(tip);
        compare(tip.text, "You don't have permissions to view this list. Please use search suggestions instead");
        tryCompare(tip, "visible", true);
        // A click opens nothing, and neither does Return on several matches.
        mouseClick(button);
        verify(!tableShown(field));
        field.openPopup();
        field.forceActiveFocus();
        // O'Brien Hauling and 100% Organic Farms.
        keyClick("O");
        const suggestions = findChild(field, "suggestionPopup");
        tryVerify(() => suggestions.opened, Settle.limitMs);
        keyClick(Qt.Key_Return);
        tryVerify(() => TestServer.requestCount("customers/list/search") >= 2, Settle.limitMs);
        Settle.idle(testCase, "the search");
        verify(!tableShown(field));
        compare(field.itemId, "");
    }

    height: 800
    visible: true
    when: windowShown
    width: 1000

    Component {
        id: customerComponent
        SearchTextField {
            field: "name"
            table: "customers"
            width: 250
            x: 400
            y: 500
        }
    }
}
