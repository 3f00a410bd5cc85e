import QtQuick
import QtQuick.Controls as T
import qml
import ferrow.utils

// The tenant's stored locations, listed afresh at each opening; a double
// click or Return on a row hands its id over and closes the list, Escape
// closes it.
T.Popup {
    id: root

    // Which address the picked location fills.
    property bool isBilling: false
    readonly property var table: loader.item

    signal picked(string locationId, bool isBilling)
    signal popupOpened(bool opened, int newWidth, int newHeight)

    function pick(itemId) {
        if (itemId === undefined || itemId === null || String(itemId) === "")
            return;
        const billing = isBilling;
        close();
        picked(String(itemId), billing);
    }

    closePolicy: T.Popup.CloseOnEscape
    focus: true
    height: 400
    modal: true
    width: 700

    onAboutToHide: popupOpened(false, 0, 0)
    onAboutToShow: popupOpened(true, 700, 400)
    onOpened: {
        if (table) {
            table.tableModel.select();
            table.tableView.forceActiveFocus();
        }
    }

    Loader {
        id: loader
        active: root.visible
        anchors.fill: parent

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: TableViewPage {
            id: locations
            addButtonVisible: false
            columnsEnabled: false
            deleteButtonVisible: false
            editButtonVisible: false
            exportEnabled: false
            importButtonVisible: false
            margins: 0
            objectName: "locationsTable"
            tableModel: TablesFactory.model("locations", null, "", locations)

            Keys.onEnterPressed: root.pick(tableView.selectedId)
            Keys.onReturnPressed: root.pick(tableView.selectedId)
            onRowDoubleClicked: itemId => root.pick(itemId)
        }
        // qmllint enable unqualified
    }
}
