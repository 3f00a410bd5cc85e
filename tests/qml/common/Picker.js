.pragma library

// The rows a search field's list offers, as a user opens it: its search
// button, then, when `cleared`, the list's own search text cleared. The
// ids of the rows, the list closed again.
function offered(testCase, field, cleared) {
    const button = testCase.findChild(field, "searchButton");
    testCase.tryVerify(() => button.visible, 5000);
    testCase.mouseClick(button);
    let popup = null;
    testCase.tryVerify(() => (popup = testCase.findChild(field, "tablePopup")) !== null && popup.opened, 10000);
    const loader = testCase.findChild(popup.contentItem, "tableLoader");
    testCase.tryVerify(() => loader.item !== null && !loader.item.tableModel.loading, 10000);
    const list = loader.item;
    // Its first answer may still be on its way.
    const settle = () => {
        for (let waited = 0; waited < 5000 && list.tableView.rowCount === 0; waited += 100)
            testCase.wait(100);
    };
    settle();
    if (cleared) {
        const clear = testCase.findChild(list.tableView.searchView, "clearButton");
        if (clear && clear.visible) {
            testCase.mouseClick(clear);
            testCase.tryVerify(() => list.tableView.searchView.editor.text === "" && !list.tableModel.loading, 10000);
            testCase.wait(500);
            settle();
        }
    }
    const ids = [];
    for (let row = 0; row < list.tableView.rowCount; ++row)
        ids.push(String(list.tableModel.rowId(row)));
    popup.close();
    testCase.tryVerify(() => !popup.visible, 5000);
    return ids;
}
