import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.utils

// The record window's menu of a truck or trailer: its orders, and its
// movements history report locked to it. A report page the program lacks
// leaves its entry out.
T.Menu {
    id: root

    required property var editModel
    // "truck" or "trailer": the report controller's filter of the record.
    required property string kind
    readonly property alias movementsItem: movementsItem
    readonly property alias ordersItem: ordersItem

    // The window factory is the program's singleton.
    // qmllint disable
    function openMovements() {
        const window = WindowFactory.createWindow("reports/MovementHistoryPage", {
                ["controller." + kind + "Id"]: editModel.itemId
            });
        if (!window)
            return;
        const controller = window.page.controller;
        controller[kind + "Enabled"] = false;
        controller.calculate();
        WindowFactory.showWindow(window);
    }
    function openOrders() {
        WindowFactory.showWindow(WindowFactory.tableWindow("orders", editModel.ordersFilterModel()));
    }

    // qmllint enable
    MenuItem {
        id: ordersItem
        enabled: !root.editModel.isNew && Rights.hasRight(Rights.OrderView)
        objectName: "ordersItem"
        text: qsTr("Orders")

        onTriggered: root.openOrders()
    }
    MenuItem {
        id: movementsItem
        enabled: !root.editModel.isNew && Rights.hasRight(Rights.MovemenstHistoryReport)
        height: visible ? implicitHeight : 0
        objectName: "movementsItem"
        text: qsTr("Movements")
        visible: EditFactory.hasWindowPage("reports/MovementHistoryPage")

        onTriggered: root.openMovements()
    }
}
