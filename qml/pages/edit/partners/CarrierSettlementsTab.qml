import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.models
import ferrow.utils

// A carrier's stored settlements: opened in their own window, deleted,
// their PDF viewed, downloaded or sent by e-mail, whose sending the
// "Date Submitted" column then shows.
SubRecordTab {
    id: root

    // The carrier's name as the form shows it, for the proposed file name.
    property string carrierName: ""
    readonly property alias deleteDialog: deleteDialog
    readonly property alias downloadButton: downloadButton
    required property var editModel
    readonly property alias emailButton: emailButton
    readonly property alias saveDialog: saveDialog
    readonly property alias viewButton: viewButton

    // Asks the e-mail composer to start on the settlement of the id.
    signal sendRequested(string settlementId, int row)

    function openSettlement(id) {
        // qmllint disable type
        const window = WindowFactory.editViewWindow("settlements", id, root);
        // qmllint enable type
        if (window)
            WindowFactory.showWindow(window);
    }
    function selectedRow() {
        const model = editModel.settlementsModel;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.rowId(row)) === selectedId)
                return row;
        }
        return -1;
    }
    // "Settlement_<id>_<carrier>[_<date shown>].pdf", one file name
    // whatever the carrier's name holds.
    function settlementName() {
        const id = selectedId;
        let date = "";
        const columns = editModel.settlementsModel.activeColumns();
        for (let c = 0; c < columns.rowCount(); ++c) {
            const title = columns.data(columns.index(c, 0), ColumnsModel.TitleRole);
            if (String(title).toLowerCase() === "date") {
                const shown = table.columnTextById(c, id);
                if (shown !== "")
                    date = "_" + shown.split(" ")[0].replace(/\//g, "-");
                break;
            }
        }
        return FileHelper.safeFileName("Settlement_" + id + "_" + carrierName + date + ".pdf", id);
    }

    tableModel: editModel.settlementsModel

    trailingButtons: [
        Button {
            id: viewButton
            enabled: root.editModel.viewEnabled
            icon.name: "view"
            objectName: "viewButton"
            rights: Rights.SettlementView
            text: qsTr("View")

            onClicked: root.editModel.viewSettlement(root.selectedId, root.settlementName())
        },
        Button {
            id: downloadButton
            icon.name: "export"
            objectName: "downloadButton"
            rights: Rights.SettlementView
            text: qsTr("Download")

            onClicked: {
                saveDialog.settlementId = root.selectedId;
                saveDialog.fileName = root.settlementName();
                saveDialog.open();
            }
        },
        Button {
            id: emailButton
            icon.name: "send_via_email"
            objectName: "emailButton"
            rights: Rights.SettlementView
            text: qsTr("Send via Email")
            // The e-mail composer is a page of its own; without it nothing is sent.
            visible: root.editModel.emailFeature && EditFactory.hasWindowPage("messengers/sms/SendEmailPage")

            onClicked: root.sendRequested(root.selectedId, root.selectedRow())
        }
    ]

    // The whole row acts on the selected settlement.
    Component.onCompleted: actionRow.enabled = Qt.binding(() => root.made && root.rowSelected)
    onRowDoubleClicked: itemId => openSettlement(itemId)

    Button {
        icon.name: "edit"
        objectName: "editButton"
        rights: Rights.SettlementView
        text: Rights.hasRight(Rights.SettlementEdit) ? qsTr("Edit") : qsTr("View")

        onClicked: root.openSettlement(root.selectedId)
    }
    Button {
        icon.name: "delete"
        objectName: "deleteButton"
        rights: Rights.SettlementDelete
        text: qsTr("Delete")

        onClicked: {
            deleteDialog.itemId = root.selectedId;
            deleteDialog.open();
        }
    }
    DeleteDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: T.Overlay.overlay

        onAccepted: root.editModel.deleteSettlement(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    FileSaveDialog {
        id: saveDialog

        // The settlement the dialog was opened for.
        property string settlementId: ""

        folder: FileHelper.downloadsFolder()
        title: qsTr("Save Settlement")

        onAccepted: root.editModel.downloadSettlement(settlementId, fileName)
    }
}
