import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.enums
import ferrow.utils

// A staff user's stored settlements: open one in its window, delete it,
// view or download its PDF, or e-mail it. The e-mail keeps the settlement
// it was started for, whatever is selected later.
SubRecordTab {
    id: root

    readonly property alias deleteButton: deleteButton
    readonly property alias deleteDialog: deleteDialog
    readonly property alias downloadButton: downloadButton
    readonly property alias editButton: editButton
    readonly property alias emailButton: emailButton
    // The e-mail composer, once made (it is loaded with the tab).
    readonly property var emailPage: emailLoader.item
    // The e-mail composer is a page of its own; without it nothing is sent.
    readonly property bool emailPageAvailable: EditFactory.hasWindowPage("messengers/sms/SendEmailPage")
    readonly property string emailPageUrl: "qrc:/qml/pages/messengers/sms/SendEmailPage.qml"
    readonly property alias emailPopup: emailPopup
    // The settlement the e-mail being written is about.
    property string emailSettlementId: ""
    required property var model
    readonly property alias saveDialog: saveDialog
    readonly property alias viewButton: viewButton

    // "Settlement_<id>_<name with _ for blanks>[_<date shown>].pdf".
    function fileName(id) {
        const userName = String(model.name || "").replace(/\s/g, "_");
        let name = "Settlement_" + id + "_" + (userName !== "" ? FileHelper.safeFileName(userName, "") : "");
        const column = table ? table.columnIndex("Date") : -1;
        if (column !== -1)
            name += "_" + table.columnTextById(column, id).split(" ")[0].replace(/\//g, "-");
        return name + ".pdf";
    }
    // Makes the table on the first call; every call fetches the list again.
    function loadTable() {
        open();
    }
    function openSettlement(id) {
        // qmllint disable type
        const window = WindowFactory.editViewWindow("settlements", id, root);
        // qmllint enable type
        if (window)
            WindowFactory.showWindow(window);
    }
    // The composer is made in the background: a sending asked for before
    // it is there waits for it, so the PDF and the recipient reach it.
    function sendByEmail() {
        emailSettlementId = selectedId;
        d.pendingCompanyId = model.settlementsModel.invoicingCompanyId(table.currentRow);
        d.sendPending = true;
        if (emailPage)
            d.startSending();
        emailPopup.open();
    }

    tableModel: model.settlementsModel

    trailingButtons: [
        Button {
            id: viewButton
            enabled: root.model.viewEnabled
            icon.name: "view"
            objectName: "viewButton"
            rights: Rights.SettlementView
            text: qsTr("View")

            onClicked: root.model.viewSettlement(root.selectedId, root.fileName(root.selectedId))
        },
        Button {
            id: downloadButton
            icon.name: "export"
            objectName: "downloadButton"
            rights: Rights.SettlementView
            text: qsTr("Download")

            onClicked: {
                saveDialog.settlementId = root.selectedId;
                saveDialog.fileName = root.fileName(root.selectedId);
                saveDialog.open();
            }
        },
        Button {
            id: emailButton
            icon.name: "send_via_email"
            objectName: "emailButton"
            rights: Rights.SettlementView
            text: qsTr("Send via Email")
            visible: root.model.emailFeature && root.emailPageAvailable

            onClicked: root.sendByEmail()
        }
    ]

    QtObject {
        id: d

        // The invoicing company of the settlement to send.
        property var pendingCompanyId: 0
        // A sending waits for the composer.
        property bool sendPending: false

        function startSending() {
            if (!sendPending || !root.emailPage)
                return;
            sendPending = false;
            root.emailPage.clearAll();
            root.emailPage.companyId = pendingCompanyId;
            root.model.sendSettlement(root.emailSettlementId);
        }
    }

    // The whole row acts on the selected settlement.
    Component.onCompleted: actionRow.enabled = Qt.binding(() => root.made && root.rowSelected)
    onRowDoubleClicked: itemId => openSettlement(itemId)

    Button {
        id: editButton
        icon.name: "edit"
        objectName: "editButton"
        rights: Rights.SettlementView
        text: Rights.hasRight(Rights.SettlementEdit) ? qsTr("Edit") : qsTr("View")

        onClicked: root.openSettlement(root.selectedId)
    }
    Button {
        id: deleteButton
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

        onAccepted: root.model.deleteSettlement(itemId)
        onOpened: standardButton(T.Dialog.No).forceActiveFocus()
    }
    FileSaveDialog {
        id: saveDialog

        // The settlement the dialog was opened for.
        property string settlementId: ""

        objectName: "settlementSaveDialog"

        onAccepted: root.model.downloadSettlement(settlementId, fileName)
    }
    T.Popup {
        id: emailPopup
        focus: true
        height: 570
        modal: true
        objectName: "emailPopup"
        parent: T.Overlay.overlay
        width: 870
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        Loader {
            id: emailLoader
            active: root.emailPageAvailable
            anchors.centerIn: parent
            asynchronous: true
            height: 550
            source: active ? root.emailPageUrl : ""
            width: 850

            onLoaded: {
                item.subject = Qt.binding(() => qsTr("Settlement: ") + root.emailSettlementId);
                item.emailType = EmailConfigType.Settlements;
                item.waitForFile = Qt.binding(() => root.model.waitForFile === true);
                d.startSending();
            }
        }
        Connections {
            function onEmailSent() {
                root.model.updateEmailSentDate(root.emailSettlementId);
            }

            ignoreUnknownSignals: true
            target: emailLoader.item
        }
    }
    Connections {
        function onAddContact(email, name) {
            if (root.emailPage)
                root.emailPage.addContact(email, name);
        }
        function onAddUrl(name, url, size) {
            if (root.emailPage)
                root.emailPage.addUrl(name, url, size);
        }

        ignoreUnknownSignals: true
        target: root.model
    }
}
