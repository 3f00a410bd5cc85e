import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.utils

// The button row of a record page. The buttons that act on the whole
// record show only while the first tab is current and the page is idle.
RowLayout {
    id: row

    // The user type's enumeration is ferrow.enums', which the rights
    // singleton's module does not name: read it by name.
    readonly property bool administrator: {
        const rights = Rights;
        return rights.userType === User.Administrator;
    }
    readonly property bool applyEnabled: !page.readOnly && !pageState.processing && (pageState.modified || pageState.saveEnabled)
    readonly property bool cancelEnabled: !(model !== null && model.saving)
    readonly property alias companyDialog: companyDialog
    readonly property bool firstTab: page.tabPanel.currentIndex < 1
    readonly property bool idle: !pageState.processing
    readonly property var model: page.editModel
    // The record page, an EditViewPage (untyped: the page's own document
    // names this one).
    required property var page
    required property EditViewPagePrivate pageState
    property bool qbBusy: false
    readonly property alias qbMenu: qbMenu
    readonly property bool stored: model !== null && model.itemId !== "" && !model.isNew

    function runQB(update, companyId) {
        qbBusy = true;
        if (update)
            model.updateQB(companyId);
        else
            model.unlinkQB(companyId);
    }
    function startQB(update) {
        companyDialog.update = update;
        companyDialog.warning = update ? "" : qsTr("Item will be unlinked from the selected company");
        if (model.qbInvoicingCompanyRequired)
            companyDialog.open();
        else
            runQB(update, 0);
    }

    height: 50
    spacing: 5

    Item {
        Layout.preferredWidth: 5
    }
    Button {
        Layout.maximumHeight: 32
        icon.name: "drawer"
        objectName: "extraMenuButton"
        visible: row.idle && row.page.item !== null && !!row.page.item["extraMenu"] && row.stored && row.firstTab

        onClicked: row.page.item["extraMenu"].popup()
    }
    Button {
        Layout.maximumHeight: 32
        icon.name: "config"
        objectName: "configButton"
        visible: row.idle && row.model !== null && row.administrator && row.model.fieldsModel !== null && row.model.fieldsModel.rowCount() > 0 && row.firstTab

        onClicked: row.page.configDialog.open()
    }
    Button {
        objectName: "copyButton"
        text: qsTr("Copy")
        visible: row.idle && row.page.cloneable && row.stored && row.firstTab

        onClicked: row.page.copy(row.page.name, row.model.itemId)
    }
    Button {
        objectName: "refreshButton"
        text: qsTr("Refresh")
        visible: row.idle && row.model !== null && !row.model.isNew && row.page.refreshEnabled && row.firstTab

        onClicked: row.model.load()
    }
    Button {
        id: qbButton
        enabled: !row.qbBusy
        objectName: "qbButton"
        text: qsTr("QB")
        visible: !row.page.readOnly && row.idle && row.model !== null && row.model.itemId !== "" && row.model.qbEnabled !== 0 && Rights.hasRight(Rights.QuickBooks) && row.firstTab

        onClicked: qbMenu.popup(qbButton, 0, -qbMenu.implicitHeight)
    }
    Item {
        Layout.fillWidth: true
    }
    Label {
        text: row.page.processingText
        visible: busy.running
    }
    T.BusyIndicator {
        id: busy
        Layout.preferredHeight: 25
        Layout.preferredWidth: 25
        running: row.pageState.processing
        visible: running
    }
    Button {
        highlighted: true
        icon.name: "approve"
        objectName: "acceptButton"
        text: qsTr("Accept")
        visible: row.idle && row.model !== null && row.firstTab && row.page.canAcceptReject

        onClicked: row.page.accept(row.model.itemId)
    }
    Button {
        icon.name: "close"
        objectName: "rejectButton"
        text: qsTr("Reject")
        visible: row.idle && row.model !== null && row.firstTab && row.page.canAcceptReject

        onClicked: row.page.reject(row.model.itemId)
    }
    Button {
        enabled: row.page.closeOnSave ? row.applyEnabled : row.cancelEnabled || row.applyEnabled
        objectName: "okButton"
        text: row.page.saveAndCloseButtonText
        visible: !(row.model !== null && ("canAcceptReject" in row.model))

        onClicked: row.page.saveAndClose()
    }
    Button {
        objectName: "backButton"
        text: qsTr("Back")
        visible: row.page.backButtonVisible

        onClicked: row.page.back()
    }
    Button {
        enabled: row.cancelEnabled
        objectName: "cancelButton"
        text: qsTr("Cancel")

        onClicked: row.pageState.requestClose()
    }
    Button {
        enabled: row.applyEnabled
        objectName: "applyButton"
        text: qsTr("Apply")
        visible: !row.page.readOnly && !row.page.closeOnSave

        onClicked: {
            row.pageState.openTabAfterSaveAtRow = -1;
            row.page.save();
        }
    }
    Item {
        Layout.preferredWidth: 5
    }
    T.Menu {
        id: qbMenu
        MenuItem {
            id: unlinkItem
            enabled: (row.model !== null) && (row.model.qbEnabled & EditModel.QBUnlink) !== 0
            objectName: "qbUnlink"
            text: qsTr("Unlink")

            contentItem: Text {
                color: unlinkItem.enabled ? "red" : "#cccccc"
                text: unlinkItem.text
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
            }

            onTriggered: row.startQB(false)
        }
        MenuItem {
            enabled: (row.model !== null) && (row.model.qbEnabled & EditModel.QBUpdate) !== 0
            objectName: "qbUpdate"
            text: qsTr("Update")

            onTriggered: row.startQB(true)
        }
    }
    T.Dialog {
        id: companyDialog

        // The company choice, once its content is made.
        property ComboBox companyBox: null
        property bool update: true
        property string warning: ""

        anchors.centerIn: T.Overlay.overlay
        height: 150
        modal: true
        objectName: "companyDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Select Company")
        width: 300

        onAboutToShow: content.active = true
        onAccepted: row.runQB(update, Number(companyBox.actualValue))

        // Made on first use: the company list loads only when asked for.
        Loader {
            id: content
            active: false
            anchors.fill: parent

            // The content reaches the dialog it fills (Qt 6.4 has no bound
            // component behaviour to say so).
            // qmllint disable unqualified
            sourceComponent: ColumnLayout {
                ComboBox {
                    id: companyBox
                    Layout.fillWidth: true
                    objectName: "companyBox"

                    model: InvoicingCompanyListModel {
                        onModelReset: companyBox.currentIndex = 0
                    }

                    Component.onCompleted: row.companyDialog.companyBox = companyBox
                }
                Label {
                    Layout.fillWidth: true
                    color: "red"
                    text: row.companyDialog.warning
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                }
            }
            // qmllint enable unqualified
        }
    }
}
