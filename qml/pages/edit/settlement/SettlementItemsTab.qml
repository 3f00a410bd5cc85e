import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs

// One item tab of a stored settlement: its table, made on the first click
// of the tab and loaded again on every click, Add, which picks one of the
// payee's items still unsettled in a table dialog, and Remove, which asks
// before it takes the selected item out of the settlement. Both act on the
// service at once; the settlement's figures follow.
SubRecordTab {
    id: root

    readonly property alias addButton: addButton
    // Its title, the list it searches, that list's path (empty: the
    // list's own) and the field it returns.
    property string dialogTitle: ""
    required property var editModel
    // The picker's filter; with filterMadeEachTime, the page's makeFilter()
    // makes it anew before every pick (a movement's filter follows the
    // settlement).
    property bool filterMadeEachTime: false
    property var filterModel: null
    // The item word of the settlement's paths ("movements", "charges", ...).
    property string kind: ""
    readonly property alias pickDialog: pickDialog
    property string pickField: "id"
    property string pickPath: ""
    property string pickTable: ""
    readonly property alias removeButton: removeButton
    readonly property alias removeDialog: removeDialog
    // The model's function that gives the id to detach of the selected row
    // ("movementId"); empty: the table's own id.
    property string removeIdOf: ""

    signal openRow(string itemId)
    // Asked before each pick when filterMadeEachTime is set.
    signal pickStarting

    function removeId() {
        if (removeIdOf !== "" && table)
            return String(editModel[removeIdOf](table.currentRow));
        return selectedId;
    }

    onRowDoubleClicked: itemId => root.openRow(itemId)

    Button {
        id: addButton
        icon.name: "add"
        objectName: "addButton"
        text: qsTr("Add")

        onClicked: {
            if (root.filterMadeEachTime)
                root.pickStarting();
            pickDialog.filterModel = root.filterModel;
            pickDialog.open();
        }
    }
    Button {
        id: removeButton
        enabled: root.rowSelected
        icon.name: "delete"
        objectName: "removeButton"
        text: qsTr("Remove")

        onClicked: {
            removeDialog.itemId = root.removeId();
            removeDialog.open();
        }
    }
    // The dialog makes its search helper itself.
    // qmllint disable required
    TableDialog {
        id: pickDialog
        field: root.pickField
        objectName: "pickDialog"
        parent: root
        path: root.pickPath
        table: root.pickTable
        title: root.dialogTitle

        onIdAccepted: id => {
            if (id !== "" && id !== "0")
                root.editModel.addItem(String(id), root.kind);
        }
    }
    // qmllint enable required
    DeleteDialog {
        id: removeDialog
        objectName: "removeDialog"
        parent: T.Overlay.overlay
        sendUpdateAnalyticsAction: true

        onAccepted: root.editModel.deleteItem(itemId, root.kind)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
}
