import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.validators
import qml
import ferrow.utils

// One scheduled job: when it runs and the settlements or orders it works
// on. While the job waits to run its time can move and items can join or
// leave it (at once, on the service); a job that ran is shown as it was,
// though its items still open.
EditPage {
    id: page

    readonly property alias addButton: addButton
    readonly property alias addDialog: addDialog
    property int checkedCount: 0
    // What the add dialog offers: free items of the job's company.
    property TableFilterModel filterModel: null
    readonly property alias itemsLoader: itemsLoader
    // The items table, once the record has loaded.
    property TableViewControl itemsTable: null
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialog
    readonly property alias scheduledForField: scheduledForField
    readonly property var selectedId: itemsTable ? itemsTable.selectedId : undefined
    readonly property alias viewButton: viewButton

    function openItem(id) {
        if (id === undefined || id === null || String(id) === "")
            return;
        // qmllint disable type
        const window = WindowFactory.editViewWindow(editModel.itemsEditName, String(id), page);
        // qmllint enable type
        if (window)
            WindowFactory.showWindow(window);
    }
    function updateCheckedCount() {
        const table = editModel.itemsTableModel;
        checkedCount = table ? table.checkedIdList().length : 0;
    }

    analyticsName: "Scheduled Job"
    implicitHeight: 600
    implicitWidth: 600

    Connections {
        function onLoaded() {
            const model = page.editModel;
            if (model.type === ScheduledJobManager.Invoicing)
                page.filterModel = ordersFilter;
            else if (model.type === ScheduledJobManager.Settlements)
                page.filterModel = settlementsFilter;
            else
                page.filterModel = null;
            itemsLoader.active = true;
            if (!scheduledForField.readOnly && !model.readOnly)
                scheduledForField.minimumDate = DateHelper.currentServerDateTime();
            page.updateCheckedCount();
        }

        target: page.editModel
    }
    Connections {
        function onCheckedAllChanged() {
            page.updateCheckedCount();
        }
        function onCheckedChanged() {
            page.updateCheckedCount();
        }
        function onCheckedRangeChanged() {
            page.updateCheckedCount();
        }
        function onModelReset() {
            page.updateCheckedCount();
        }

        ignoreUnknownSignals: true
        target: page.editModel.itemsTableModel
    }
    TableFilterModel {
        id: settlementsFilter
        TableFilterColumn {
            name: "scheduledJobID"
            operation: "IS NULL"
            value: 1
        }
        TableFilterColumn {
            name: "invoicingCompanyID"
            operation: "="
            value: page.editModel.companyId
        }
    }
    TableFilterModel {
        id: ordersFilter
        TableFilterColumn {
            name: "scheduledJobID"
            operation: "IS NULL"
            value: 1
        }
        TableFilterColumn {
            name: "status"
            operation: "IN"
            value: [Order.Invoiced, Order.Delivered, Order.Completed]
        }
        TableFilterColumn {
            name: "invoicingCompanyID"
            operation: "="
            value: page.editModel.companyId
        }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Label {
                text: qsTr("Scheduled For") + (scheduledForField.mandatory ? "*" : "")
            }
            DateField {
                id: scheduledForField
                Layout.preferredWidth: 200
                bindingProperty: "scheduledFor"
                bindingTarget: page.editModel
                displayFormat: "M/d/yyyy h:mm"
                mandatory: enabled && !readOnly
                objectName: "scheduledForField"
                type: DateTimeValidator.DateTime
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: addButton
                enabled: !page.readOnly && page.filterModel !== null
                icon.name: "add"
                objectName: "addButton"
                text: qsTr("Add to Schedule")

                onClicked: addDialog.open()
            }
            Button {
                id: viewButton

                // Items open on a job that ran too.
                property bool alwaysEnabledOnReadOnly: true

                enabled: page.selectedId !== undefined && page.selectedId !== null && String(page.selectedId) !== ""
                icon.name: "view"
                objectName: "viewButton"
                text: qsTr("View")

                onClicked: page.openItem(page.selectedId)
            }
            Button {
                id: removeButton
                enabled: !page.readOnly && (page.checkedCount > 0 || (page.selectedId !== undefined && page.selectedId !== null && String(page.selectedId) !== ""))
                icon.name: "delete"
                objectName: "removeButton"
                text: qsTr("Remove from Schedule")

                onClicked: removeDialog.open()
            }
        }
        Loader {
            id: itemsLoader
            Layout.fillHeight: true
            Layout.fillWidth: true
            active: false

            // The table reaches itself by its id (Qt 6.4 has no bound
            // component behaviour to say so).
            // qmllint disable unqualified
            sourceComponent: TableViewControl {
                id: itemsTable
                columnsEnabled: true
                exportEnabled: false
                model: page.editModel.itemsTableModel
                objectName: "itemsTable"
                pagerEnabled: true

                Component.onCompleted: {
                    page.itemsTable = itemsTable;
                    load();
                }
                onDoubleClicked: row => page.openItem(itemsTable.model.rowId(row))
                onEnterPressed: page.openItem(itemsTable.selectedId)
            }
            // qmllint enable unqualified
        }
    }
    CheckItemsTableDialog {
        id: addDialog
        filterModel: page.filterModel
        height: 500
        objectName: "addDialog"
        tableName: page.editModel.itemsTableName
        width: 500
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onIdsAccepted: list => page.editModel.addItems(list)
    }
    T.Dialog {
        id: removeDialog
        modal: true
        objectName: "removeDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to remove the scheduled item(s)?")
        width: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        // Checked rows win over the selected one.
        onAccepted: {
            if (page.checkedCount > 0)
                page.editModel.removeCheckedItems();
            else
                page.editModel.removeItem(String(page.selectedId));
        }
    }
}
