import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.utils

// A partner's table of sub-records (contacts, insurance policies, charges)
// with Add, Edit (View on a read-only page) and Delete above it. The table
// is made on the tab's first opening and listed again on every later one;
// a record is edited in a modal pop-up whose page lives while it is open
// and knows its parent by `parentKey`.
ColumnLayout {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialog
    readonly property alias editButton: editButton
    required property var editModel
    // The sub-record's record name ("customer_contacts", ...).
    property string editName: ""
    // The record window in the pop-up while it is open.
    readonly property var editor: popupLoader.item
    readonly property bool made: tableLoader.status === Loader.Ready
    // The id that opens a new record (the charges' service takes 0).
    property var newId: ""
    property int pageHeight: popupHeight
    property int pageWidth: popupWidth
    // The resource of the record's page, when it may be missing from the
    // program: Add and Edit are hidden without it.
    property string pagePath: ""
    readonly property bool pageAvailable: pagePath === "" || FileHelper.exists(pagePath)
    property string parentKey: ""
    readonly property alias popup: popup
    property int popupHeight: 300
    property int popupWidth: 400
    property bool readOnly: false
    // Deletes the record of the id on the service.
    property var remove: null
    property var rights: undefined
    readonly property bool rowSelected: made && selectedId() !== ""
    readonly property var table: tableLoader.item
    property var tableModel: null

    function open() {
        tableLoader.active = true;
        table.load();
    }
    function openRecord(id) {
        popup.open();
        const page = popupLoader.item;
        if (!page || !page.editModel)
            return;
        page.editModel[parentKey] = editModel.itemId;
        page.load(id);
    }
    function selectedId() {
        const id = made ? table.selectedId : undefined;
        return id === undefined || id === null || String(id) === "0" ? "" : String(id);
    }

    spacing: 5

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.topMargin: 5
        enabled: root.made
        spacing: 5

        Button {
            id: addButton
            icon.name: "add"
            objectName: "addButton"
            text: qsTr("Add")
            visible: root.pageAvailable

            onClicked: root.openRecord(root.newId)
        }
        Button {
            id: editButton
            enabled: root.rowSelected
            icon.name: root.readOnly ? "view" : "edit"
            objectName: "editButton"
            rights: root.rights
            text: root.readOnly ? qsTr("View") : qsTr("Edit")
            visible: root.pageAvailable && (root.rights === undefined || Rights.hasRight(root.rights))

            onClicked: root.openRecord(root.selectedId())
        }
        Button {
            id: deleteButton
            enabled: root.rowSelected
            icon.name: "delete"
            objectName: "deleteButton"
            text: qsTr("Delete")

            onClicked: {
                // The question keeps the row it was asked for, whatever a
                // reload of the table selects meanwhile.
                deleteDialog.itemId = root.selectedId();
                deleteDialog.open();
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
    Loader {
        id: tableLoader
        Layout.fillHeight: true
        Layout.fillWidth: true
        active: false

        sourceComponent: TableViewControl {
            model: root.tableModel
            objectName: "table"

            onRowDoubleClicked: itemId => {
                if (root.editButton.visible)
                    root.openRecord(itemId);
            }
        }
    }
    DeleteDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: T.Overlay.overlay

        onAccepted: root.remove(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    T.Popup {
        id: popup
        anchors.centerIn: T.Overlay.overlay
        closePolicy: T.Popup.CloseOnEscape
        focus: true
        height: root.popupHeight
        modal: true
        objectName: "editorPopup"
        parent: T.Overlay.overlay
        width: root.popupWidth

        onAboutToShow: popupLoader.active = true
        onClosed: popupLoader.active = false

        Loader {
            id: popupLoader
            active: false
            anchors.centerIn: parent
            height: root.pageHeight
            width: root.pageWidth

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: EditViewPage {
                closeOnSave: true
                name: root.editName

                onClose: popup.close()
                onSaved: root.table.load()
            }
            // qmllint enable unqualified
        }
    }
}
