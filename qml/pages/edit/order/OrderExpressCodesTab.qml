import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.utils

// The express codes issued for the order's drivers; removing one detaches
// it from the order.
OrderRecordTab {
    id: root

    readonly property alias addButton: addButton
    readonly property alias editButton: editButton
    // The express code form exists in this build: Add, Edit and a double
    // click open it.
    readonly property bool formAvailable: EditFactory.hasPage("express_codes")
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialogLoader.item

    function add() {
        const page = form();
        if (!page)
            return;
        const code = page.editModel;
        code.providerCompanyId = editModel.invoicingCompanyId;
        page.load();
        code.orderId = editModel.itemId;
        const status = moveStatus([Order.Assigned, Order.InProgress, Order.Delivered]);
        if (status)
            code.moveStatus = status;
        code.orderIdEnabled = false;
    }
    function edit() {
        if (!rowSelected || !formAvailable)
            return;
        const id = selectedId();
        const page = form();
        if (!page)
            return;
        page.load(id);
        const status = moveStatus([Order.Unassigned, Order.Assigned, Order.InProgress, Order.Delivered]);
        if (status)
            page.editModel.moveStatus = status;
    }

    // The express code form of the pop-up, opened; null while the form
    // cannot be made.
    function form() {
        const popups = root.popups;
        const page = popups.open(popups.expressCodesPopup);
        return page && page.editModel ? page : null;
    }
    // The order's status as the form's movement status, for the statuses
    // that have one.
    function moveStatus(statuses) {
        return statuses.indexOf(editModel.status) >= 0 ? [String(Number(editModel.status))] : null;
    }

    tableModel: editModel.expressCodesModel

    // The component reaches the ids of this file.
    // qmllint disable unqualified
    tableComponent: TableViewControl {
        model: root.editModel.expressCodesModel
        objectName: "expressCodesTable"
        pagerEnabled: true

        onRowDoubleClicked: root.edit()
    }
    // qmllint enable unqualified

    Button {
        id: addButton
        enabled: Rights.hasRight(Rights.ExpressCodesAdd) && root.isSet(root.editModel.driverId)
        icon.name: "add"
        objectName: "addExpressCodeButton"
        text: qsTr("Add")
        visible: root.formAvailable

        onClicked: root.add()
    }
    Button {
        id: editButton

        readonly property bool mayEdit: Rights.hasRight(Rights.ExpressCodesEdit)

        enabled: root.made && root.rowSelected
        icon.name: mayEdit ? "edit" : "view"
        objectName: "editExpressCodeButton"
        rights: Rights.OrderView
        text: mayEdit ? qsTr("Edit") : qsTr("View")
        visible: root.formAvailable

        onClicked: root.edit()
    }
    Button {
        id: removeButton
        alwaysEnabledOnReadOnly: root.voidKeepsEditing
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "removeExpressCodeButton"
        text: qsTr("Remove")

        onClicked: root.dialog(removeDialogLoader).open()
    }
    Loader {
        id: removeDialogLoader
        active: false
        visible: false

        // The dialog reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DeleteDialog {
            itemId: root.selectedId()
            objectName: "removeExpressCodeDialog"
            parent: T.Overlay.overlay
            sendUpdateAnalyticsAction: true

            onAccepted: root.editModel.deleteExpressCodes(itemId)
        }
        // qmllint enable unqualified
    }
}
