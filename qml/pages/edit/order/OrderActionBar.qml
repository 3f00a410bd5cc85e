import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// The order's status and dispatch actions above its form. The bar only
// decides which actions are offered and asks for confirmation; every action
// is an operation of the order model, which reports how it went. Two rows,
// at most one shown: on a read-only TONU or Void order the roll back and
// clear, otherwise the whole bar. Nothing acts while the order has unsaved
// edits: the actions work on the stored order.
ColumnLayout {
    id: root

    readonly property alias dialogs: dialogs
    required property var editModel
    readonly property bool hasId: isSet(editModel.itemId)
    readonly property bool hasTruckOrCarrier: isSet(editModel.truckId) || isSet(editModel.carrierId)
    // The record window hosting the order page, found once made.
    property var host: null
    readonly property bool isGeneral: editModel.type === Order.Type.General
    readonly property bool mainRowShown: !page.readOnly && (hasId || editModel.tenderStatus !== 0)
    readonly property bool modified: host !== null && host.modified === true
    required property var page
    readonly property bool readOnlyRowShown: page.readOnly && stored && (status === Order.TONU || status === Order.Void)
    readonly property int status: editModel.status
    readonly property bool stored: !editModel.isNew && hasId

    function isSet(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
    // Roll Back: a confirmation for Void, Invoiced and Completed orders,
    // the TONU dialog for TONU orders, the stops to undo otherwise.
    function rollBack() {
        let target = "";
        switch (status) {
        case Order.TONU:
            dialogs.open(dialogs.rollBackTonuDialog);
            return;
        case Order.Void:
            target = qsTr("Unassigned");
            break;
        case Order.Invoiced:
            target = editModel.tonu ? qsTr("TONU") : qsTr("Delivered");
            break;
        case Order.Completed:
            target = qsTr("Invoiced");
            break;
        default:
            dialogs.rollBackStops();
            return;
        }
        dialogs.open(dialogs.rollBackConfirmation, dialog => dialog.title = qsTr("Do you want to roll back order to %1 status?").arg(target));
    }

    spacing: 0

    Component.onCompleted: {
        const read = (object, name) => object[name];
        let item = parent;
        while (item && read(item, "viewLoader") === undefined)
            item = item.parent;
        host = item || null;
    }

    OrderActionDialogs {
        id: dialogs
        editModel: root.editModel
        page: root.page
    }
    RowLayout {
        id: readOnlyRow
        enabled: !root.modified
        objectName: "readOnlyActionRow"
        spacing: 5
        visible: root.readOnlyRowShown

        ButtonWithToolTip {
            alwaysEnabledOnReadOnly: true
            buttonEnabled: root.editModel.rollBackButtonEnabled && !root.editModel.loading && !root.editModel.hold
            buttonVisible: root.status === Order.Void || (Rights.hasRight(Rights.OrderRollBack) && Rights.hasRight(Rights.OrderEdit))
            iconName: "roll_back"
            objectName: "readOnlyRollBackButton"
            text: qsTr("Roll Back")
            toolTipText: root.editModel.hold ? qsTr("Order is on the Hold") : (root.status === Order.Void ? qsTr("Roll the Void order back to Unassigned") : qsTr("Roll the TONU order back to Unassigned, Assigned or In Progress"))

            onButtonClicked: root.rollBack()
        }
        Button {
            alwaysEnabledOnReadOnly: true
            color: ButtonColors.Red
            enabled: root.editModel.clearButtonEnabled && !root.editModel.loading
            icon.name: "clear"
            objectName: "readOnlyClearButton"
            rights: Rights.OrderClear
            text: qsTr("Clear")
            toolTipText: qsTr("Clear Order's dispatch data and choose whether to clear assets, accessorials and extra pay.")
            visible: root.status === Order.TONU

            onClicked: dialogs.open(dialogs.clearDialog)
        }
    }
    OrderActionRow {
        id: mainRow
        Layout.fillWidth: true
        bar: root
        enabled: !root.modified
        objectName: "actionRow"
        visible: root.mainRowShown
    }
}
