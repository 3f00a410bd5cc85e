import QtQuick
import ferrow.models
import ferrow.utils

// Double clicks of lists whose rows belong to settlements: the settlement
// cell opens its settlement, any other cell the row's own record.
QtObject {
    id: root

    // The list page, a TableViewPage.
    required property var page
    property string recordName: ""
    // The column id of the settlement cell in the list's columns.
    property int settlementColumnId: -1

    function open(row, column) {
        const model = page.tableModel;
        const columns = model.activeColumns();
        const columnId = columns.data(columns.index(column, 0), ColumnsModel.IdRole);
        if (columnId === settlementColumnId) {
            const value = String(model.data(model.index(row, column), Qt.DisplayRole) || "");
            if (value !== "" && value !== "0")
                openWindow("settlements", value, false);
            return;
        }
        const id = String(model.rowId(row) || "");
        if (id !== "" && id !== "0")
            openWindow(recordName, id, true);
    }
    function openWindow(name, id, reloadOnSave) {
        page.openRecordWindow(name, id, reloadOnSave);
    }
}
