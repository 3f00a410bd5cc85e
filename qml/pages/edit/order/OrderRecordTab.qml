import QtQuick
import QtQuick.Layouts
import ferrow.enums
import ferrow.utils

// A record tab of an order: a row of buttons above one table. The table is
// made on the tab's first click (`open()`) and then kept; every click asks
// it for its rows again. The buttons stay off until the table exists.
ColumnLayout {
    id: root

    readonly property alias buttonRow: buttonRow

    // The row of buttons, for the tab's own buttons.
    default property alias buttons: buttonRow.data
    required property var editModel
    readonly property bool isStatusDatesEditable: isStatusEditable || editModel.status === Order.Delivered || editModel.status === Order.TONU || (editModel.status === Order.Invoiced && Rights.hasRight(Rights.OrderEditFinalData))
    readonly property bool isStatusEditable: [Order.Unassigned, Order.Assigned, Order.InProgress, Order.Quote].indexOf(editModel.status) >= 0
    readonly property bool made: tableLoader.status === Loader.Ready
    // The order page's pop-ups, which edit the tab's records.
    property var popups: null
    property bool readOnly: false
    readonly property bool rowSelected: made && isSet(table.selectedId)
    // Whether `open()` asks the table model for rows; off for tabs whose
    // order reloads them itself.
    property bool selectOnOpen: true
    // The table, once made.
    readonly property var table: tableLoader.item
    property alias tableComponent: tableLoader.sourceComponent
    readonly property alias tableLoader: tableLoader
    property var tableModel: null
    // A Void order is read-only by its status; a user who may edit orders
    // still adds and removes its files and express codes.
    readonly property bool voidKeepsEditing: editModel.status === Order.Void && Rights.hasRight(Rights.OrderEdit)

    // Runs on every click of the tab.
    signal clicked

    // The dialog of `loader`, made on its first use: a tab makes none of
    // its dialogs before the user needs one.
    function dialog(loader) {
        loader.active = true;
        return loader.item;
    }
    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    function open() {
        tableLoader.active = true;
        if (selectOnOpen && tableModel)
            tableModel.select();
        clicked();
    }
    function selectedId() {
        return rowSelected ? String(table.selectedId) : "";
    }

    implicitHeight: 300
    implicitWidth: 600
    spacing: 5

    RowLayout {
        id: buttonRow
        Layout.fillWidth: true
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.topMargin: 5
        enabled: root.made
        spacing: 5
    }
    Loader {
        id: tableLoader
        Layout.fillHeight: true
        Layout.fillWidth: true
        active: false
    }
}
