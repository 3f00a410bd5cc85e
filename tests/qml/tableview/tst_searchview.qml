import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing

// The search bar: the editor of each column type, the identifier's ten
// digits, a preset text and the remembered column.
TestCase {
    id: testCase

    property var table: null

    // Shows the bar (which makes its drop-down and editor then) and
    // chooses the column in its drop-down.
    function chooseColumn(view, name) {
        view.visible = true;
        const columns = view.columnBox.model;
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (columns.data(columns.index(row, 0), ColumnsModel.NameRole) === name) {
                view.columnBox.currentIndex = row;
                return true;
            }
        }
        return false;
    }
    function cleanup() {
        control.model = null;
        table = null;
        control.searchText = "";
        control.searchName = "";
        control.searchView.visible = false;
    }
    function loadGrid(key) {
        const grid = GridFixture.grid(key);
        table = grid;
        control.model = grid;
        control.load();
        tryVerify(() => control.rowCount === 50, 5000);
        return grid;
    }
    function test_aPresetTextShowsTheBarWithItsFilter() {
        const grid = GridFixture.grid("preset");
        table = grid;
        control.model = grid;
        control.searchName = "name";
        control.searchText = "O'B";
        compare(control.searchView.visible, true);
        compare(control.searchView.filter, "{\"name\":{\"$cont\":\"O''B\"}}");
        compare(control.searchFilter, control.searchView.filter);
        compare(grid.filter, control.searchView.filter);
        tryVerify(() => control.rowCount === 1, 5000);
        compare(control.count, 1);
    }
    function test_editorOfEachType(data) {
        loadGrid("editors");
        const view = control.searchView;
        verify(chooseColumn(view, data.column));
        const editor = view.editor;
        verify(editor);
        compare(editor.objectName, data.editor);
        compare(editor.searchName, data.column);
        compare(editor.useJson, true);
        compare(view.clearVisible, data.clear);
        compare(view.searchName, data.column);
        if (data.type !== undefined)
            compare(editor.type, data.type);
        if (data.scale !== undefined)
            compare(editor.scale, data.scale);
        if (data.precision !== undefined)
            compare(editor.precision, data.precision);
        if (data.multiset !== undefined)
            compare(editor.multiset, data.multiset);
    }
    function test_editorOfEachType_data() {
        return [{
                "tag": "text",
                "column": "name",
                "editor": "TextFieldSearch",
                "clear": true
            }, {
                "tag": "money",
                "column": "amount",
                "editor": "MoneySearch",
                "clear": true
            }, {
                "tag": "yes or no",
                "column": "paid",
                "editor": "ComboBoxSearch",
                "clear": false
            }, {
                "tag": "date",
                "column": "dueDate",
                "editor": "DateSearch",
                "clear": false
            }, {
                "tag": "date-time",
                "column": "pickedUpAt",
                "editor": "DateSearch",
                "clear": false,
                "type": "datetime"
            }, {
                "tag": "double",
                "column": "rate",
                "editor": "DoubleSearch",
                "clear": true,
                "scale": 2
            }, {
                "tag": "percent",
                "column": "share",
                "editor": "DoubleSearch",
                "clear": true,
                "precision": 2
            }, {
                "tag": "phone",
                "column": "phone",
                "editor": "PhoneNumberSearch",
                "clear": true
            }, {
                "tag": "order status",
                "column": "status",
                "editor": "ComboBoxSearch",
                "clear": false
            }, {
                "tag": "file types",
                "column": "fileTypes",
                "editor": "ComboBoxSearch",
                "clear": false,
                "multiset": true
            }];
    }
    function test_theChosenColumnIsRemembered() {
        loadGrid("remembered");
        const before = GridFixture.savedColumns("remembered");
        verify(chooseColumn(control.searchView, "phone"));
        tryVerify(() => GridFixture.savedColumns("remembered") !== before);
        const other = createTemporaryObject(viewComponent, testCase);
        const again = GridFixture.grid("remembered");
        other.model = again;
        compare(other.searchName, "phone");
        compare(other.editor.objectName, "PhoneNumberSearch");
    }
    function test_theIdColumnTakesTenDigits() {
        loadGrid("id_digits");
        const view = control.searchView;
        view.visible = true;
        verify(chooseColumn(view, "id"));
        compare(view.editor.validator, view.idValidator);
        view.editor.forceActiveFocus();
        typeText("123456789012");
        compare(view.editor.text, "1234567890");
        verify(chooseColumn(view, "name"));
        compare(view.editor.validator, null);
    }

    // Types the text key by key, as a user would.
    function typeText(text) {
        for (const ch of text) {
            if (ch >= "0" && ch <= "9")
                keyClick(Qt.Key_0 + Number(ch));
            else if (ch === ".")
                keyClick(Qt.Key_Period);
            else
                keyClick(ch);
        }
    }

    height: 600
    name: "SearchView"
    visible: true
    when: windowShown
    width: 1200

    TableViewControl {
        id: control
        height: 500
        pagerEnabled: true
        width: 1000
    }
    Component {
        id: viewComponent
        SearchView {
            width: 800
        }
    }
}
