import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models

// The warehouse of a work order: chosen on a new order among the warehouses
// the user may use; on a stored one the pencil beside it asks for another
// (hidden while the order loads and while a change is on its way), except
// once the order was exported to QuickBooks.
Item {
    id: root

    // Administrators choose among every warehouse, others among their own.
    property bool administrator: false
    required property var editModel
    property var userId: 0
    readonly property alias warehouseArea: warehouseArea
    readonly property alias warehouseField: warehouseField
    readonly property alias warehouseIcon: warehouseIcon

    // The pencil was clicked: the page asks which warehouse.
    signal changeAsked

    implicitHeight: warehouseField.implicitHeight

    ExtraDataSearchTextField {
        id: warehouseField
        anchors.left: parent.left
        anchors.right: warehouseIcon.visible ? warehouseIcon.left : parent.right
        anchors.rightMargin: warehouseIcon.visible ? 3 : 0
        bindingProperty: "warehouseId"
        bindingTarget: root.editModel
        extraFields: ["margin"]
        field: "name"
        isReadOnly: !root.editModel.isNew
        objectName: "warehouseField"
        table: "warehouses"

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "userId"
                operation: root.administrator ? ">" : "="
                value: root.administrator ? 0 : root.userId
            }
        }
    }
    // Hidden while the order loads and while a change is on its way.
    Item {
        id: warehouseIcon
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: warehouseField.height
        objectName: "warehouseIcon"
        visible: !root.editModel.isNew && !root.editModel.exportedQb
        width: height

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: "qrc:/images/edit.png"
            visible: !root.editModel.loading && !root.editModel.warehouseChanging
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            enabled: !root.editModel.loading && !root.editModel.warehouseChanging
            hoverEnabled: true
            objectName: "warehouseIconArea"

            onClicked: root.changeAsked()
            onEntered: T.ToolTip.show(qsTr("Change Warehouse"))
            onExited: T.ToolTip.hide()
        }
    }
    MouseArea {
        id: warehouseArea
        anchors.fill: warehouseField
        enabled: !root.editModel.isNew && root.editModel.exportedQb
        hoverEnabled: true
        objectName: "warehouseArea"
        visible: enabled

        onEntered: T.ToolTip.show(qsTr("Changing Warehouse is not allowed for the Work Order exported to QB"))
        onExited: T.ToolTip.hide()
    }
}
