import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// The page of a list window: one list of the service under a row of Add,
// Import, Edit or View and Delete buttons that follow the user's rights on
// the list. Opens records in record windows and reloads when one is saved,
// starts imports in import windows, deletes the selected record and shows
// errors in its message strip.
Page {
    id: page

    property bool addButtonVisible: tableModel ? WindowFactory.canAdd(tableModel.tableName) && d.recordWindow : true
    property string childItemName: ""
    property bool closeButtonVisible: Qt.platform.os === "osx" && d.windowModal()
    property alias columnsEnabled: tableView.columnsEnabled
    property alias columnsParent: tableView.columnsParent
    property bool deleteButtonVisible: tableModel ? WindowFactory.canDelete(tableModel.tableName) : true
    readonly property alias deleteDialog: deleteDialog
    readonly property alias deleteGroupDialog: deleteGroupDialog
    property bool editButtonVisible: tableModel ? WindowFactory.canEdit(tableModel.tableName) && d.recordWindow : true
    property alias exportEnabled: tableView.exportEnabled
    property bool importButtonVisible: tableModel ? WindowFactory.canImport(tableModel.tableName) && WindowFactory.hasImport(tableModel.tableName) : true
    readonly property alias importer: importer
    property alias initialSearchName: tableView.initialSearchName
    property real margins: 0
    readonly property alias messageNotifier: messageNotifier
    property bool openOnDoubleClick: false
    property alias rowsHeight: tableView.rowsHeight
    property alias searchDialog: tableView.searchDialog
    property alias searchName: tableView.searchName
    property alias searchText: tableView.searchText
    property alias showColumnLines: tableView.showColumnLines
    required property var tableModel
    property alias tablePager: tableView.pager
    readonly property alias tableView: tableView
    property alias topButtonsLayout: buttons
    readonly property bool topLayoutVisible: buttons.visible
    property bool viewButtonVisible: tableModel ? WindowFactory.canView(tableModel.tableName) && d.recordWindow : true
    property bool writeAnalytics: true

    signal cellDoubleClicked(int row, int column)
    signal close
    signal openPage(string itemId)
    signal rowDoubleClicked(string itemId)

    // Opens the record in a record window whose saves reload the list;
    // 0 opens a new record.
    function openEditPage(id) {
        openPage(id);
        const parentItem = d.windowModal() ? page : null;
        const window = d.factory().editViewWindow(tableModel.tableName, id, parentItem);
        if (!window)
            return;
        const editPage = window.page;
        const model = tableModel;
        editPage.saved.connect(model.select);
        editPage.listDataChanged.connect(model.select);
        editPage.parentAnalyticName = writeAnalytics ? analyticsName : parentAnalyticName;
        if (parentItem)
            window.modality = page.Window.window ? page.Window.window.modality : Qt.NonModal;
        WindowFactory.showWindow(window);
    }
    // A record window of another kind than the list's, without a parent
    // window; with reloadOnSave its saves reload the list.
    function openRecordWindow(recordName, id, reloadOnSave) {
        const window = d.factory().editViewWindow(recordName, id, null);
        if (!window)
            return;
        window.page.parentAnalyticName = analyticsName;
        if (reloadOnSave)
            window.page.saved.connect(tableModel.select);
        WindowFactory.showWindow(window);
    }
    function show() {
        tableView.load();
    }

    implicitWidth: 800
    minimumHeight: 400
    minimumWidth: 700
    preferredHeight: 600
    preferredWidth: 1100

    Component.onCompleted: d.makeSearchDialog()
    onTableModelChanged: d.makeSearchDialog()

    QtObject {
        id: d

        readonly property bool isGroups: page.tableModel !== null && (page.tableModel.tableName === "driver_groups" || page.tableModel.tableName === "truck_groups")
        // The list's records open in a record window of this build.
        readonly property bool recordWindow: page.tableModel !== null && WindowFactory.hasRecordWindow(page.tableModel.tableName)

        // The window factory singleton, by a name that inside this module
        // is also that of the factory's own document.
        function factory() {
            const windows = WindowFactory;
            return windows;
        }
        // The item name of deletions for usage analytics.
        function itemName() {
            if (page.childItemName !== "")
                return page.childItemName;
            return WindowFactory.removePlural(page.title.replace(" List", ""));
        }
        // The list's search form, if it has one, in place of the search
        // bar: centred, and no larger than the page.
        function makeSearchDialog() {
            const previous = page.searchDialog;
            page.searchDialog = null;
            if (previous)
                previous.destroy();
            const dialog = searchDialogs.searchDialog(page.tableModel, page);
            if (!dialog)
                return;
            dialog.width = Qt.binding(() => Math.min(page.width, dialog.implicitWidth));
            dialog.height = Qt.binding(() => Math.min(page.height, dialog.implicitHeight));
            dialog.x = Qt.binding(() => dialog.parent ? (dialog.parent.width - dialog.width) / 2 : 0);
            dialog.y = Qt.binding(() => dialog.parent ? (dialog.parent.height - dialog.height) / 2 : 0);
            page.searchDialog = dialog;
        }
        function windowModal() {
            const window = page.Window.window;
            return window !== null && window.modality !== Qt.NonModal;
        }
    }
    SearchDialogFactory {
        id: searchDialogs
    }
    Connections {
        function onConfirmDeleteRequested(message) {
            deleteGroupDialog.message = message;
            deleteGroupDialog.open();
        }
        function onRemoved(id) {
            Tracker.itemDeleteTriggered(page, d.itemName(), id);
        }

        ignoreUnknownSignals: true
        target: page.tableModel
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.margins
        spacing: 0

        RowLayout {
            id: buttons
            Layout.fillWidth: true
            Layout.margins: 5
            spacing: 5
            visible: page.addButtonVisible || page.importButtonVisible || page.editButtonVisible || page.viewButtonVisible || page.deleteButtonVisible || page.closeButtonVisible

            Button {
                Layout.maximumWidth: 110
                highlighted: true
                icon.name: "add"
                objectName: "addButton"
                text: qsTr("Add")
                visible: page.addButtonVisible

                onClicked: page.openEditPage(0)
            }
            Button {
                Layout.maximumWidth: 110
                objectName: "importButton"
                text: qsTr("Import")
                visible: page.importButtonVisible

                onClicked: importer.start()
            }
            Button {
                Layout.maximumWidth: 110
                enabled: tableView.selectedId !== undefined && tableView.selectedId !== null && tableView.selectedId !== ""
                icon.name: page.editButtonVisible ? "edit" : "view"
                objectName: "editButton"
                text: page.editButtonVisible ? qsTr("Edit") : qsTr("View")
                visible: page.editButtonVisible || page.viewButtonVisible

                onClicked: page.openEditPage(String(tableView.selectedId))
            }
            Button {
                Layout.maximumWidth: 110
                enabled: tableView.selectedId !== undefined && tableView.selectedId !== null && tableView.selectedId !== ""
                icon.name: "delete"
                objectName: "deleteButton"
                text: qsTr("Delete")
                visible: page.deleteButtonVisible

                onClicked: {
                    if (d.isGroups) {
                        page.tableModel.removeRow(tableView.currentRow);
                        return;
                    }
                    deleteDialog.itemId = String(tableView.selectedId);
                    deleteDialog.open();
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                Layout.maximumWidth: 40
                icon.name: "close"
                objectName: "closeButton"
                visible: page.closeButtonVisible

                onClicked: page.close()
            }
        }
        TableViewControl {
            id: tableView
            Layout.fillHeight: true
            Layout.fillWidth: true
            columnsEnabled: true
            exportFileName: page.title + " " + Qt.formatDate(new Date(), "yyyy-MM-dd")
            exportTitle: page.title
            model: page.tableModel
            pagerEnabled: true
            writeAnalytics: page.writeAnalytics

            onCellDoubleClicked: (row, column) => page.cellDoubleClicked(row, column)
            onError: errorString => messageNotifier.showError(errorString)
            onNoResultsFound: html => messageNotifier.showRichError(html)
            onRowDoubleClicked: itemId => {
                if (page.openOnDoubleClick && d.recordWindow && tableView.selectedId !== undefined && tableView.selectedId !== null && tableView.selectedId !== "")
                    page.openEditPage(String(tableView.selectedId));
                page.rowDoubleClicked(itemId);
            }
        }
    }
    MessageNotifier {
        id: messageNotifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 3
    }
    TableViewImporter {
        id: importer
        page: page
    }
    T.Dialog {
        id: deleteDialog

        // The record the question is about, kept from the moment it was asked.
        property string itemId: ""

        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Delete element")
        width: 300

        onAccepted: {
            const model = page.tableModel;
            for (let row = 0; row < model.rowCount(); ++row) {
                if (String(model.rowId(row)) === itemId) {
                    model.removeRow(row);
                    return;
                }
            }
        }

        Label {
            anchors.fill: parent
            text: qsTr("Do you want to delete the selected item(s)?")
            wrapMode: Text.WordWrap
        }
    }
    T.Dialog {
        id: deleteGroupDialog

        property string message: ""

        anchors.centerIn: T.Overlay.overlay
        height: 140
        modal: true
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Delete group")
        width: 360

        onAccepted: page.tableModel.confirmDelete()

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: deleteGroupDialog.message
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }
}
