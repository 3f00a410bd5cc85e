import QtQuick
import QtQuick.Layouts
import ferrow.components

// One sub-record tab of a record page: a row of action buttons over a table
// that is made on the tab's first click and asked for its rows again on
// every click.
//   tableModel      the owner model's table (a paged TableViewControl over
//                   it is made unless tableComponent is set)
//   tableComponent  another table (Files, Comments views: their own `table`
//                   is the one that loads)
//   buttons         default: the left-aligned buttons of the action row;
//                   a filler follows them, then `trailingButtons`
//   open()          for the tab element's onClicked: makes the table and
//                   loads it
//   table           the table item once made, else null
//   made            whether the table exists (the action row is enabled
//                   only then)
//   selectedId      the table's selected id as text, "" without a selection
//   rowSelected     selectedId is not empty
//   rowDoubleClicked(itemId)  a row of the table was double-clicked
ColumnLayout {
    id: root

    readonly property alias actionRow: actionRow
    default property alias buttons: leftButtons.data
    readonly property bool made: tableLoader.status === Loader.Ready && tableLoader.item !== null
    readonly property bool rowSelected: selectedId !== ""
    readonly property string selectedId: {
        const id = made && tableLoader.item.selectedId !== undefined ? tableLoader.item.selectedId : "";
        return id === null || id === undefined || String(id) === "0" ? "" : String(id);
    }
    readonly property var table: tableLoader.item
    property Component tableComponent: defaultTable
    readonly property alias tableLoader: tableLoader
    property var tableModel: null
    property alias trailingButtons: trailingButtons.data

    signal rowDoubleClicked(string itemId)

    // Makes the table on the first call; every call fetches its rows.
    function open() {
        tableLoader.active = true;
        const item = root.table;
        if (!item)
            return;
        const loading = item.table && typeof item.table.load === "function" ? item.table : item;
        if (typeof loading.load === "function")
            loading.load();
    }

    spacing: 5

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    Component {
        id: defaultTable
        TableViewControl {
            model: root.tableModel
            pagerEnabled: true
        }
    }
    // qmllint enable unqualified
    RowLayout {
        id: actionRow
        Layout.fillWidth: true
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.topMargin: 5
        enabled: root.made
        spacing: 5
        visible: leftButtons.children.length > 0 || trailingButtons.children.length > 0

        RowLayout {
            id: leftButtons
            spacing: 5
        }
        Label {
            Layout.fillWidth: true
        }
        RowLayout {
            id: trailingButtons
            spacing: 5
        }
    }
    Loader {
        id: tableLoader
        Layout.fillHeight: true
        Layout.fillWidth: true
        active: false
        sourceComponent: root.tableComponent
    }
    Connections {
        function onRowDoubleClicked(itemId) {
            root.rowDoubleClicked(String(itemId));
        }

        ignoreUnknownSignals: true
        target: tableLoader.item
    }
}
