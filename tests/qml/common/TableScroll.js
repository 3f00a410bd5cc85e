.pragma library
.import "Settle.js" as Settle

// Scrolls a table view to a cell, a column or a row as a user scrolls it,
// once the view has laid out the rows its model holds. Qt 6.4's TableView
// positions itself by the cells it has laid out and reads past an empty set
// of them (a crash) when asked to move between a model's new rows and the
// view's next layout: a reply that lands just before the call, which a busy
// machine makes likely. Each call waits (through `test`, the TestCase) for
// the view's own rows and columns to hold the cell, then moves at once.

function laidOut(view, column, row) {
    return view.leftColumn >= 0 && view.topRow >= 0 && view.columns > column && view.rows > row;
}

function waitLaidOut(test, view, column, row) {
    test.tryVerify(() => laidOut(view, column, row), Settle.limitMs, "the table has laid out its cell " + column + ", " + row);
}

function toCell(test, view, column, row, mode) {
    waitLaidOut(test, view, column, row);
    view.positionViewAtCell(Qt.point(column, row), mode);
}

function toColumn(test, view, column, alignment) {
    waitLaidOut(test, view, column, 0);
    view.positionViewAtColumn(column, alignment);
}

function toRow(test, view, row, alignment) {
    waitLaidOut(test, view, 0, row);
    view.positionViewAtRow(row, alignment);
}
