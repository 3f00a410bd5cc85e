import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils

// The order's movements: a table of the legs with their trucks, drivers
// and distances above a route map of them. The table is made on the tab's
// first click; the map once the order is known to have movements. Routes
// are rebuilt only when the order says they changed.
ColumnLayout {
    id: root

    property bool addEmptyMoveEnabled: false
    property bool editAllowed: false
    required property var editModel
    property bool loadedMovementSelected: false
    readonly property bool made: tableLoader.status === Loader.Ready
    readonly property alias mapLoader: mapLoader
    // The map pane, once made.
    readonly property var mapPane: mapLoader.item
    // The order page, whose route flags and loader of the routes are used.
    required property var page
    required property var popups
    property bool removeEmptyMoveEnabled: false
    // The route map exists and can take the movements.
    readonly property bool routeMapActive: mapLoader.status === Loader.Ready
    readonly property bool rowSelected: made && isSet(table.selectedId)
    readonly property var table: tableLoader.item

    // The dialog of `loader`, made on its first use.
    function dialog(loader) {
        loader.active = true;
        return loader.item;
    }
    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    // The movements of `ids` drawn again; with `refresh` their points are
    // read anew.
    function loadRoute(ids, refresh) {
        if (routeMapActive)
            mapPane.movements.load(ids, refresh);
    }
    function open() {
        tableLoader.active = true;
        if (!editModel.loadingInfoTable) {
            mapLoader.active = editModel.movementsModel.totalCount !== 0;
            editModel.updateMovementsTable();
        }
    }
    function openMovement() {
        if (editButton.enabled)
            popups.openMovement(table.selectedId);
    }
    // The hover text of a movement: its distance, and for a truck's
    // movement its tolls, fuel and mileage.
    function rowToolTip(row) {
        const movements = mapPane.movements;
        const index = movements.index(row, 0);
        const value = role => Number(movements.data(index, role)) || 0;
        const distance = value(OrderMovementsListModel.DistanceRole);
        const fixed = number => number.toLocaleString(Qt.locale(), 'f', 3);
        let text = qsTr("Distance:          ") + fixed(distance);
        if (editModel.movementsModel.movementTruckId(row) === 0)
            return text;
        text += "\n";
        if (mapPane.map.showTollInfo) {
            text += qsTr("Toll Distance:    ") + fixed(value(OrderMovementsListModel.TollDistanceRole)) + "\n";
            text += qsTr("Toll Cost:         ") + MoneyConverter.money2String(value(OrderMovementsListModel.TollCostRole)) + "\n";
        }
        const mpg = value(OrderMovementsListModel.MpGRole);
        text += qsTr("Fuel (gallons):   ") + fixed(mpg > 0 ? distance / mpg : 0) + "\n";
        text += qsTr("MpG:               ") + mpg.toFixed(2);
        return text;
    }
    function updateTableInfoProperties() {
        if (!made)
            return;
        const movements = editModel.movementsModel;
        const row = table.currentRow;
        editAllowed = movements.isEditableMovement(row);
        loadedMovementSelected = movements.isLoadedMovement(row);
        removeEmptyMoveEnabled = !loadedMovementSelected && movements.isLastEmptyMove(row);
        addEmptyMoveEnabled = editAllowed && loadedMovementSelected && movements.movementGeneralOrderId(row) === 0 && movements.movementTruckId(row) !== 0 && editModel.status !== Order.Void;
    }

    enabled: made
    implicitHeight: 300
    implicitWidth: 600
    spacing: 5

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 5
        Layout.topMargin: 5

        Button {
            id: editButton
            enabled: root.rowSelected && root.editAllowed && root.editModel.status !== Order.Completed
            icon.name: "edit"
            objectName: "editMovementButton"
            rights: Rights.OrderEditMovements
            text: qsTr("Edit")

            onClicked: root.openMovement()
        }
        Item {
            Layout.fillWidth: true
        }
    }
    T.SplitView {
        id: split
        Layout.fillHeight: true
        Layout.fillWidth: true
        orientation: Qt.Vertical

        Loader {
            id: tableLoader
            T.SplitView.minimumHeight: 180
            active: false

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: TableViewControl {
                model: root.editModel.movementsModel
                objectName: "movementsTable"

                contextMenuItems: [
                    MenuItem {
                        readonly property bool shown: root.addEmptyMoveEnabled && Rights.hasRight(Rights.OrderDispatch)

                        height: shown ? implicitHeight : 0
                        objectName: "addEmptyMoveItem"
                        text: qsTr("Add Empty Move")
                        visible: shown

                        onTriggered: root.popups.openEmptyMove(root.table.selectedId)
                    },
                    MenuItem {
                        readonly property bool shown: root.removeEmptyMoveEnabled && root.editModel.deleteEmptyMoveEnabled && Rights.hasRight(Rights.OrderDispatch)

                        height: shown ? implicitHeight : 0
                        objectName: "removeEmptyMoveItem"
                        text: qsTr("Remove Empty Move")
                        visible: shown

                        onTriggered: root.dialog(removeDialogLoader).open()
                    }
                ]

                onEntered: row => {
                    if (root.routeMapActive)
                        toolTipText = root.rowToolTip(row);
                }
                onRowDoubleClicked: root.openMovement()
                onSelectedIdChanged: root.updateTableInfoProperties()
            }
            // qmllint enable unqualified
        }
        Loader {
            id: mapLoader
            T.SplitView.minimumHeight: 400
            T.SplitView.preferredHeight: split.parent ? split.parent.height - 100 : 400
            active: false
            visible: root.made && root.editModel.movementsModel.totalCount !== 0

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: OrderMovementsMap {
                editModel: root.editModel
                sidePanelShown: root.made && root.table.width > 800
            }

            // qmllint enable unqualified
            onActiveChanged: root.page.d.loadMovementsList()
            onLoaded: root.page.d.loadMovementsList()
        }
    }
    Loader {
        id: removeDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemId: root.rowSelected ? String(root.table.selectedId) : ""
            objectName: "removeEmptyMoveDialog"
            parent: T.Overlay.overlay
            title: qsTr("Do you want to remove the selected item(s)?")

            onAccepted: root.editModel.deleteEmptyMove(Number(itemId))
        }
        // qmllint enable unqualified
    }
    Connections {
        function onRowsLoaded() {
            // The map of an order whose movements appeared after the click.
            if (!mapLoader.active && root.page.d.refreshRoute)
                mapLoader.active = true;
            root.updateTableInfoProperties();
        }

        ignoreUnknownSignals: true
        target: root.editModel.movementsModel
    }
}
