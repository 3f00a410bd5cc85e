import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.utils

// The "Items" cell of the scheduled jobs: the job's items as plain text
// with links by their own texts (a link "/<table>" opens that list, "/<table>/<id>" that
// record, hyphens of the table's name read as "_") and a view button that
// opens the job's items table.
Rectangle {
    id: cell

    required property int column
    // The grid that hosts the cell, a TableViewControl (untyped: the
    // control's own document names this one).
    required property var control
    required property var displayValue
    readonly property bool hasLink: /<a\b[^>]*\bhref=("[^"]+"|'[^']+')/i.test(label.linkifiedText())
    readonly property bool isLast: column === control.headerModel.columnCount() - 1
    required property int row
    property string rowColor: ""
    // Where the links and the view button open windows.
    // qmllint disable unqualified
    property var windowFactory: WindowFactory

    // qmllint enable unqualified
    function openItemsTable() {
        const model = control.model;
        // No job's items have been read yet (its request failed, and the
        // model told the window why): the whole list is no job's items.
        if (!model.itemsTableFilters)
            return;
        const window = windowFactory.tableWindow(model.itemsTable, model.itemsTableFilters);
        if (!window)
            return;
        if (window.page && window.page.showScheduledJobs !== undefined)
            window.page.showScheduledJobs = false;
        windowFactory.showWindow(window);
    }

    // A link "/orders" opens the list, "/fuel-cards/12" the record.
    function openLink(link) {
        const parts = String(link).split("/");
        if (parts.length === 2) {
            windowFactory.openTable(parts[1]);
        } else if (parts.length >= 3) {
            const table = parts[1].replace(/-/g, "_");
            const window = windowFactory.editViewWindow(table, parts[2]);
            if (window)
                windowFactory.showWindow(window);
        }
    }
    function refresh() {
        rowColor = control.model ? (control.model.rowColor(row) || "") : "";
    }
    function viewItems() {
        const control = cell.control;
        control.selection.select(row, Qt.NoModifier);
        const model = control.model;
        if (!model || model.selectedJobId === undefined)
            return;
        if (model.selectedJobId === control.selectedId)
            openItemsTable();
        else
            model.selectedJobId = control.selectedId;
    }

    implicitWidth: control.d.columnWidthProvider(column)

    Component.onCompleted: refresh()
    TableView.onReused: refresh()

    Connections {
        function onRowColorsChanged() {
            cell.refresh();
        }
        function onSelectedJobIdChanged() {
            if (cell.control.currentRow === cell.row)
                cell.openItemsTable();
        }

        ignoreUnknownSignals: true
        target: cell.control.model
    }
    Rectangle {
        anchors.bottomMargin: 5
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 1
        anchors.topMargin: 5
        color: cell.control.selection.selectedRows.indexOf(cell.row) >= 0 ? "#0D98DA" : (cell.rowColor !== "" ? cell.rowColor : (cell.row % 2 ? (cell.control.enabled ? "#e7f5fb" : "#f6f6f6") : (cell.control.enabled ? "#ffffff" : "#f0f0f0")))

        T.ScrollView {
            T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.top: parent.top
            clip: true
            width: Math.max(0, cell.width - (cell.isLast && !cell.control.stretchLastSection ? Math.max(0, cell.control.contentTable.width - cell.control.d.headerWidth) : 0) - viewButton.width - 30)

            HyperLabel {
                id: label
                fontSizeMode: Text.FixedSize
                // A job's items are stored text: plain, each link showing
                // its own text ("#145"); a link opens only a list or a
                // record of the program's own.
                linkTexts: true
                objectName: "itemsLabel"
                othersText: true
                richText: cell.displayValue === undefined || cell.displayValue === null ? "" : String(cell.displayValue)
                width: parent.width
                wrapMode: Text.WrapAnywhere

                onLinkActivated: link => cell.openLink(link)
            }
        }
        Button {
            id: viewButton
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            enabled: cell.hasLink
            highlighted: true
            icon.name: "view"
            objectName: "viewButton"

            onClicked: cell.viewItems()
        }
    }
}
