import QtQml

// Makes the search form of the lists that have one ("orders", "claims",
// "changes_log"), which takes the place of the search bar; other lists get
// none.
QtObject {
    id: root

    readonly property var dialogFiles: ({
            "changes_log": "ChangesLogSearchDialog.qml",
            "orders": "OrdersSearchDialog.qml",
            "claims": "ClaimsSearchDialog.qml"
        })

    // The list's search dialog, a child of `parent`, or null.
    function searchDialog(tableModel, parent) {
        if (!tableModel)
            return null;
        const name = tableModel.tableName;
        const file = dialogFiles[name];
        if (file === undefined)
            return null;
        const component = Qt.createComponent(Qt.resolvedUrl("./search/dialogs/" + file));
        if (component.status !== Component.Ready) {
            console.warn("Search dialog of", name, "not made:", component.errorString());
            return null;
        }
        const properties = name === "orders" ? {
            "ordersModel": tableModel
        } : {};
        return component.createObject(parent, properties);
    }
}
