import QtQuick
import QtTest
import ferrow.models
import ferrow.testing

// A bare TableView over a table model and a header row over its shown
// columns, as the table pages build them.
TestCase {
    id: testCase

    property TableModel table: null

    function cellText(view, column, row) {
        const item = view.itemAtCell(Qt.point(column, row));
        return item ? item.text : "<no cell>";
    }
    function cleanup() {
        table = null;
    }
    function init() {
        table = TablesFixture.drivers();
        tableView.forceLayout();
        headerView.forceLayout();
    }
    function test_cellsShowTheFormattedValues() {
        compare(tableView.rows, 2);
        compare(tableView.columns, 4);
        compare(cellText(tableView, 0, 0), "17");
        compare(cellText(tableView, 1, 0), "Ann Lee");
        compare(cellText(tableView, 2, 0), "$1,234.50");
        compare(cellText(tableView, 3, 0), "Yes");
        compare(cellText(tableView, 3, 1), "No");
    }
    function test_headerShowsTheShownColumns() {
        compare(headerView.rows, 1);
        compare(headerView.columns, 4);
        compare(cellText(headerView, 2, 0), "Pay");
        verify(TablesFixture.setHidden(table, 1, true));
        tableView.forceLayout();
        headerView.forceLayout();
        compare(headerView.columns, 3);
        compare(cellText(headerView, 0, 0), "ID");
        compare(cellText(headerView, 1, 0), "Pay");
        compare(cellText(headerView, 2, 0), "Paid");
        compare(tableView.columns, 3);
        compare(cellText(tableView, 1, 0), "$1,234.50");
        verify(TablesFixture.setHidden(table, 1, false));
        headerView.forceLayout();
        compare(headerView.columns, 4);
        compare(cellText(headerView, 1, 0), "Driver");
    }
    function test_keyRolesAndColumnType() {
        const item = tableView.itemAtCell(Qt.point(0, 1));
        verify(item);
        compare(item.driverName, "Bo Park");
        compare(item.payText, "$80.00");
        compare(item.type, 18);
    }

    height: 300
    name: "TableView"
    visible: true
    when: windowShown
    width: 600

    HeaderTableModel {
        id: header
        model: testCase.table ? testCase.table.activeColumns() : null
    }
    TableView {
        id: headerView
        height: 30
        model: header
        width: 600

        delegate: Text {
            required property string title

            text: title
        }
    }
    TableView {
        id: tableView
        height: 200
        model: testCase.table
        width: 600
        y: 40

        delegate: Text {
            required property int columnType
            required property string displayValue
            required property var driver
            readonly property string driverName: driver
            required property var pay
            readonly property string payText: pay
            readonly property int type: columnType

            text: displayValue
        }
    }
}
