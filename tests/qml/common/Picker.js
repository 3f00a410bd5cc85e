.pragma library
.import "Settle.js" as Settle

// The rows a search field's list offers, as a user opens it: its search
// button, then, when `cleared`, the list's own search text cleared. The
// ids of the rows, the list closed again.
function offered(testCase, field, cleared) {
    const button = testCase.findChild(field, "searchButton");
    Settle.click(testCase, button, "the search button");
    let popup = null;
    testCase.tryVerify(() => (popup = testCase.findChild(field, "tablePopup")) !== null && popup.opened, Settle.limitMs, "the search list opened");
    const loader = testCase.findChild(popup.contentItem, "tableLoader");
    // Its first answer, and what it sets off, answered.
    Settle.until(testCase, () => loader.item !== null && !loader.item.tableModel.loading, "the search list's rows");
    const list = loader.item;
    if (cleared) {
        const clear = testCase.findChild(list.tableView.searchView, "clearButton");
        if (clear && clear.visible) {
            Settle.click(testCase, clear, "the list's clear button");
            Settle.until(testCase, () => list.tableView.searchView.editor.text === "" && !list.tableModel.loading, "the search list's rows, its text cleared");
        }
    }
    const ids = [];
    for (let row = 0; row < list.tableView.rowCount; ++row)
        ids.push(String(list.tableModel.rowId(row)));
    popup.close();
    testCase.tryVerify(() => !popup.visible, Settle.limitMs, "the search list closed");
    return ids;
}
