import QtQuick
import ferrow.components
import qml

// The orders list. Rate confirmations dropped on it, while the user may add
// orders, open preview windows; a saved one opens its new order and the list
// selects again.
TableViewPage {
    id: page
    RateConfParser {
        dragAndDropEnabled: page.addButtonVisible
        objectName: "rateConfParser"
        z: 1

        onError: errorText => page.tableModel.error(errorText)
        onOrderCreated: page.tableModel.select()
    }
}
