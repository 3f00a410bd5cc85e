import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// Every list of the catalogue, made by the TablesFactory singleton with all
// its columns shown, in the grid against the local service as the
// Northwind administrator: it loads without an error and shows rows, no
// column shown by default holds a made-up text, and a sort and a "Not
// Empty" column filter are answered without an error.
TestCase {
    id: testCase

    property var table: null

    // Runs the step and waits until the grid has the answer; the errors
    // reported meanwhile.
    function answered(step, what) {
        errors.clear();
        finished.clear();
        loaded.clear();
        step();
        tryVerify(() => loaded.count > 0 || errors.count > 0, 10000, what);
        return errors.count === 0 ? "" : String(errors.signalArguments[0][0]);
    }
    function cellText(row, column) {
        return String(table.data(table.index(row, column)) ?? "").trim();
    }
    function cleanup() {
        control.searchFilter = "";
        control.model = null;
        table = null;
    }
    // "pickupCity" -> "Pickup City".
    function words(key) {
        let out = "";
        for (let i = 0; i < key.length; ++i) {
            const c = key[i];
            const upper = c !== c.toLowerCase();
            if (i === 0)
                out += c.toUpperCase();
            else if (upper && key[i - 1] === key[i - 1].toLowerCase())
                out += " " + c;
            else
                out += c;
        }
        return out.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
    }
    function showAllColumns(model) {
        const columns = model.columns();
        for (let row = 0; row < columns.rowCount(); ++row)
            columns.setData(columns.index(row, 0), false, ColumnsModel.HiddenRole);
    }
    function test_list(data) {
        table = TablesFactory.model(data.id, null, "", testCase);
        verify(table, data.id);
        const active = table.activeColumns();
        const byDefault = [];
        for (let c = 0; c < active.rowCount(); ++c)
            byDefault.push(active.data(active.index(c, 0), ColumnsModel.NameRole));
        showAllColumns(table);
        control.model = table;
        compare(answered(() => control.load(), "load"), "");
        tryVerify(() => control.rowCount > 0, 5000, "rows of " + data.id);
        verify(table.rowCount() > 0);
        const shown = table.activeColumns();
        for (let c = 0; c < shown.rowCount(); ++c) {
            const key = shown.data(shown.index(c, 0), ColumnsModel.NameRole);
            if (byDefault.indexOf(key) < 0)
                continue;
            // A value is the record's own or stays empty: never the
            // column's name with a number ("Pickup Name 24").
            const madeUp = new RegExp("^" + words(key) + " [0-9]+$", "i");
            for (let r = 0; r < table.rowCount(); ++r)
                verify(!madeUp.test(cellText(r, c)), data.id + ": " + key + " holds " + cellText(r, c));
        }
        // Through the grid, a sort and a column filter of the list; every
        // column's own sort and filter are the C++ walk's (tst_cataloguelists).
        let sortable = -1;
        let searchable = -1;
        for (let c = shown.rowCount() - 1; c >= 0; --c) {
            const index = shown.index(c, 0);
            if (shown.data(index, ColumnsModel.SortableRole) === true && shown.data(index, ColumnsModel.SortedColumnRole) !== true)
                sortable = c;
            if (shown.data(index, ColumnsModel.SearchableRole) === true && shown.data(index, ColumnsModel.NameRole) !== "")
                searchable = c;
        }
        if (sortable >= 0) {
            const sortKey = shown.data(shown.index(sortable, 0), ColumnsModel.NameRole);
            compare(answered(() => table.sort(sortable, Qt.DescendingOrder), "sort by " + sortKey), "", "sort by " + sortKey);
            verify(table.rowCount() > 0);
        }
        if (searchable >= 0) {
            const key = shown.data(shown.index(searchable, 0), ColumnsModel.NameRole);
            compare(answered(() => {
                        control.searchFilter = HttpFilterFormatter.formatColumnFilter(key, HttpFilterFormatter.NotEmpty);
                        control.load();
                    }, "not empty " + key), "", "not empty " + key);
        }
    }
    function test_list_data() {
        // The staff users' kind comes with the staff users' records; the
        // movements list keeps no demo rows of its own.
        return CatalogueFixture.ids().filter(id => !["users", "movements"].includes(id)).map(id => ({
                        "tag": id,
                        "id": id
                    }));
    }

    height: 700
    name: "CatalogueLists"
    visible: true
    when: windowShown
    width: 1200

    TableViewControl {
        id: control
        anchors.fill: parent
        writeAnalytics: false
    }
    SignalSpy {
        id: errors
        signalName: "error"
        target: control
    }
    SignalSpy {
        id: loaded
        signalName: "rowsLoaded"
        target: testCase.table
    }
    SignalSpy {
        id: finished
        signalName: "loadingFinished"
        target: control
    }
}
