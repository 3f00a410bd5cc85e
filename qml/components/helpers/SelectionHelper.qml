import QtQuick

// The selected rows of a list: one current row, and with multipleSelect a
// set of rows that Control-click (Command-click on macOS) adds to or takes
// from; also the anchor of Shift-click ranges of row check boxes.
QtObject {
    id: root

    property int currentRow: -1
    property int lastCheckedRow: 0
    property bool multipleSelect: false
    // In the order they were selected.
    property var selectedRows: []

    // With Shift held, the rows from the last checked row to `row`, both
    // included, in that direction; else none. `row` becomes the anchor.
    function getCheckedRange(row, modifiers) {
        const range = [];
        if (modifiers & Qt.ShiftModifier) {
            const step = row >= lastCheckedRow ? 1 : -1;
            for (let r = lastCheckedRow; r !== row + step; r += step)
                range.push(r);
        }
        lastCheckedRow = row;
        return range;
    }
    function isSelected(row) {
        return selectedRows.indexOf(row) >= 0;
    }
    function reset() {
        currentRow = -1;
        selectedRows = [];
    }
    function select(row, modifiers) {
        const multiple = multipleSelect && (modifiers & Qt.ControlModifier);
        if (multiple && isSelected(row)) {
            const rest = selectedRows.filter(r => r !== row);
            currentRow = rest.length > 0 ? rest[0] : -1;
            selectedRows = rest;
            return;
        }
        const rows = multiple ? selectedRows.slice() : [];
        rows.push(row);
        currentRow = row;
        selectedRows = rows;
    }
}
