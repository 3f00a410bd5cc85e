import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.dialogs
import ferrow.enums
import ferrow.utils

// The driver's settlements: open one in its window, delete it, view or
// download its PDF, or e-mail it to the vendor paid (else the driver). The
// e-mail names the settlement selected when it was started.
DriverRecordTab {
    id: root

    readonly property alias downloadButton: downloadButton
    required property var editModel
    // The e-mail composer, once made (it is loaded with the page).
    readonly property var emailPage: emailLoader.item
    // The e-mail composer is a page of its own; without it nothing is sent.
    readonly property bool emailPageAvailable: EditFactory.hasWindowPage("messengers/sms/SendEmailPage")
    readonly property string emailPageUrl: "qrc:/qml/pages/messengers/sms/SendEmailPage.qml"
    // The settlement the e-mail being written is about.
    property string emailSettlementId: ""
    // The General tab, whose name fields name the files.
    required property var general
    readonly property alias saveDialog: saveDialog
    readonly property alias sendButton: sendButton
    readonly property alias sendEmailPopup: sendEmailPopup
    readonly property alias viewButton: viewButton

    // "Settlement_<id>_<first> <last>[_<date>].pdf", the date with "-" for "/".
    function fileName(id) {
        let name = "Settlement_" + id + "_" + general.eFirstName.text + " " + general.eLastName.text;
        const column = table ? table.columnIndex("Date") : -1;
        if (column !== -1)
            name += "_" + table.columnTextById(column, id).split(" ")[0].replace(/\//g, "-");
        return FileHelper.safeFileName(name + ".pdf", id);
    }
    // The composer is made in the background: a sending asked for before
    // it is there waits for it, so the recipient and the PDF reach it.
    function sendByEmail() {
        const row = table.currentRow;
        emailSettlementId = selectedId;
        d.pendingCompanyId = editModel.settlementsModel.invoicingCompanyId(row);
        d.pendingVendorId = editModel.settlementsModel.vendorId(row);
        d.sendPending = true;
        if (emailPage)
            d.startSending();
        sendEmailPopup.open();
    }

    addVisible: false
    editIcon: "edit"
    editRights: Rights.SettlementView
    editTitle: Rights.hasRight(Rights.SettlementEdit) ? qsTr("Edit") : qsTr("View")
    removeRights: Rights.SettlementDelete
    tableModel: editModel.settlementsModel

    trailingButtons: [
        Button {
            id: viewButton
            enabled: root.editModel.viewEnabled
            icon.name: "view"
            objectName: "viewSettlementButton"
            rights: Rights.SettlementView
            text: qsTr("View")

            onClicked: root.editModel.viewSettlement(root.selectedId, root.fileName(root.selectedId))
        },
        Button {
            id: downloadButton
            icon.name: "export"
            objectName: "downloadSettlementButton"
            rights: Rights.SettlementView
            text: qsTr("Download")

            onClicked: {
                saveDialog.settlementId = root.selectedId;
                saveDialog.fileName = root.fileName(root.selectedId);
                saveDialog.open();
            }
        },
        Button {
            id: sendButton
            icon.name: "send_via_email"
            objectName: "sendSettlementButton"
            rights: Rights.SettlementView
            text: qsTr("Send via Email")
            visible: root.editModel.emailFeature && root.emailPageAvailable

            onClicked: root.sendByEmail()
        }
    ]

    QtObject {
        id: d

        // The invoicing company and the vendor paid of the settlement to send.
        property var pendingCompanyId: 0
        property var pendingVendorId: 0
        // A sending waits for the composer.
        property bool sendPending: false

        function startSending() {
            if (!sendPending || !root.emailPage)
                return;
            sendPending = false;
            root.emailPage.clearAll();
            root.emailPage.companyId = pendingCompanyId;
            root.editModel.sendSettlement(root.emailSettlementId, pendingVendorId);
        }
    }

    Component.onCompleted: actionRow.enabled = Qt.binding(() => root.made && root.rowSelected)
    onRemove: itemId => root.editModel.deleteSettlement(itemId)

    FileSaveDialog {
        id: saveDialog

        // The settlement the dialog was opened for.
        property string settlementId: ""

        objectName: "settlementSaveDialog"

        onAccepted: root.editModel.downloadSettlement(settlementId, fileName)
    }
    T.Popup {
        id: sendEmailPopup
        focus: true
        height: 570
        modal: true
        objectName: "sendEmailPopup"
        parent: T.Overlay.overlay
        width: 870
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: windowHost.tell(false)
        onAboutToShow: windowHost.tell(true, 870, 570)

        RecordWindowHost {
            id: windowHost
            item: root
        }
        Loader {
            id: emailLoader
            active: root.emailPageAvailable
            anchors.centerIn: parent
            objectName: "emailLoader"
            asynchronous: true
            height: 550
            source: active ? root.emailPageUrl : ""
            width: 850

            onLoaded: {
                item.subject = Qt.binding(() => qsTr("Settlement: ") + root.emailSettlementId);
                item.emailType = EmailConfigType.Settlements;
                item.waitForFile = Qt.binding(() => root.editModel.waitForFile === true);
                d.startSending();
            }
        }
        Connections {
            function onEmailSent() {
                root.editModel.updateEmailSentDate(root.emailSettlementId);
            }

            ignoreUnknownSignals: true
            target: emailLoader.item
        }
    }
}
