import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.validators
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils

// The page of one stored settlement: its General tab with the figures and
// the PDF's actions (view, download, e-mail now or at a chosen time), and
// one tab per kind of item the payee's settlement holds, where items are
// attached and detached, plus its files. A driver's and an owner's
// settlement are paired: the first save asks whether both may change.
EditPage {
    id: page

    // The e-mail composer once loaded: a page of its own, loaded by address.
    readonly property var composer: emailLoader.item
    readonly property alias downloadButton: downloadButton
    readonly property alias emailPage: emailLoader.item
    readonly property bool emailPageAvailable: EditFactory.hasWindowPage("messengers/sms/SendEmailPage")
    readonly property string emailPageUrl: "qrc:/qml/pages/messengers/sms/SendEmailPage.qml"
    readonly property alias general: generalTab
    readonly property alias pairedDialog: pairedDialog
    readonly property alias priv: priv
    readonly property alias saveDialog: saveDialog
    readonly property alias scheduleDialog: scheduleDialog
    readonly property alias sendButton: sendButton
    readonly property alias sendEmailPopup: sendEmailPopup
    readonly property alias sendMenu: sendMenu
    readonly property alias stack: stack
    readonly property alias tabs: tabs
    readonly property alias viewButton: viewButton

    // "Settlement_<id>_<driver, carrier or staff member>_<date>.pdf", "/"
    // of the date as "-".
    function fileName() {
        let payee = generalTab.driverField.text;
        if (payee === "")
            payee = generalTab.carrierField.text;
        if (payee === "" && priv.isStaffSettlement)
            payee = generalTab.userField.text;
        const name = "Settlement_" + editModel.itemId + "_" + payee + "_" + generalTab.dateField.text.replace(/\//g, "-") + ".pdf";
        return FileHelper.safeFileName(name, editModel.itemId);
    }
    function sendImmediately() {
        const composer = page.composer;
        if (composer)
            composer.clearAll();
        editModel.loadEmail();
        editModel.sendViaEmail();
        sendEmailPopup.open();
    }

    analyticsName: "Settlement"

    tabPanelModel: TabPanelModel {
        showSaveDialog: !page.saved

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.ordersModel ? page.editModel.ordersModel.totalCount : 0
            iconName: "tab_orders"
            text: qsTr("Movements")
            visible: priv.isDriverSettlement || priv.isCarrierSettlement

            onClicked: movementsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.chargesModel ? page.editModel.chargesModel.totalCount : 0
            iconName: "tab_charges"
            text: qsTr("Charges")

            onClicked: chargesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.fuelCardTransactionsModel ? page.editModel.fuelCardTransactionsModel.totalCount : 0
            iconName: "tab_fuel_card_transactions"
            text: qsTr("Fuel Card Transactions")
            visible: priv.isDriverSettlement

            onClicked: fuelCardsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.expressCodesModel ? page.editModel.expressCodesModel.totalCount : 0
            iconName: "tab_express_codes"
            text: qsTr("Express Codes")
            visible: priv.isDriverSettlement

            onClicked: expressCodesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.tollsModel ? page.editModel.tollsModel.totalCount : 0
            iconName: "toll"
            text: qsTr("Tolls Transactions")
            visible: priv.isDriverSettlement

            onClicked: tollsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: filesTab.open()
        }
    }

    QtObject {
        id: priv

        // Each id is one path segment, whatever it holds.
        readonly property string chargesPath: isDriverSettlement ? "drivers/" + encodeURIComponent(String(page.editModel.driverId)) + "/charges" : isCarrierSettlement ? "carriers/" + encodeURIComponent(String(page.editModel.carrierId)) + "/charges" : isStaffSettlement ? "users/" + encodeURIComponent(String(page.editModel.userId)) + "/charges" : ""
        readonly property string chargesTableName: isDriverSettlement ? "driver_charges" : isCarrierSettlement ? "carrier_charges" : isStaffSettlement ? "user_charges" : ""
        // The cutoff as yyyy-MM-dd; empty without one.
        readonly property string cutoff: generalTab.cutoffField.isoDateString
        readonly property bool isCarrierSettlement: String(page.editModel.carrierId) !== ""
        readonly property bool isDriverSettlement: String(page.editModel.driverId) !== ""
        readonly property bool isStaffSettlement: String(page.editModel.userId) !== ""
        readonly property int ownerFlag: page.editModel.ownerSettlement ? 1 : 0

        // The service's list of what the settlement's attach takes of a
        // kind: its payee's items as the pay run offers them, on the
        // settlement's side (the owner's or the driver's).
        function offerPath(kind: string): string {
            return "settlements/" + encodeURIComponent(String(page.editModel.itemId)) + "/offer/" + kind;
        }
    }
    // The tabs by name, for the tests.
    QtObject {
        id: tabs

        readonly property var charges: chargesTab
        readonly property var expressCodes: expressCodesTab
        readonly property var files: filesTab
        readonly property var fuelCards: fuelCardsTab
        readonly property var movements: movementsTab
        readonly property var tolls: tollsTab
    }
    Connections {
        // The composer is a page of its own, loaded by address.
        function onAddEmail(email, name) {
            const composer = page.composer;
            if (composer)
                composer.addContact(email, name);
        }
        function onAddEmailMessage(message) {
            const composer = page.composer;
            if (composer)
                composer.addMessage(message);
        }
        function onAddUrl(name, url, size) {
            const composer = page.composer;
            if (composer)
                composer.addUrl(name, url, size);
        }
        function onDialogSave() {
            pairedDialog.open();
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        SettlementGeneralTab {
            id: generalTab
            editModel: page.editModel
            isCarrierSettlement: priv.isCarrierSettlement
            isDriverSettlement: priv.isDriverSettlement
            isStaffSettlement: priv.isStaffSettlement
            saved: page.saved

            Button {
                id: viewButton
                enabled: page.editModel.viewEnabled && page.saved
                icon.name: "view"
                objectName: "viewButton"
                rights: Rights.SettlementView
                text: qsTr("View")

                onClicked: {
                    Tracker.customScreenTriggered(page, "Settlement", "file_view", parseInt(page.editModel.itemId, 10) || 0);
                    page.editModel.viewSettlement(page.fileName());
                }
            }
            Button {
                id: downloadButton
                enabled: page.saved
                icon.name: "export"
                objectName: "downloadButton"
                rights: Rights.SettlementView
                text: qsTr("Download")

                onClicked: {
                    saveDialog.fileName = page.fileName();
                    saveDialog.open();
                }
            }
            Button {
                id: sendButton
                enabled: page.saved
                icon.name: "send_via_email"
                objectName: "sendButton"
                rights: Rights.SettlementView
                text: qsTr("Send via Email")
                visible: page.editModel.emailFeature === true && page.emailPageAvailable

                onClicked: sendMenu.popup(sendButton, 0, sendButton.height)

                T.Menu {
                    id: sendMenu
                    objectName: "sendMenu"

                    MenuItem {
                        objectName: "sendImmediatelyItem"
                        text: qsTr("Send Immediately")

                        onTriggered: page.sendImmediately()
                    }
                    MenuItem {
                        objectName: "scheduleItem"
                        text: qsTr("Schedule")

                        onTriggered: scheduleDialog.open()
                    }
                }
            }
        }
        SettlementItemsTab {
            id: movementsTab
            dialogTitle: qsTr("Select Movement")
            editModel: page.editModel
            filterMadeEachTime: true
            kind: "movements"
            pickTable: "movements"
            removeIdOf: "movementId"
            tableModel: page.editModel.ordersModel

            onOpenRow: itemId => {
                opener.analyticsName = page.analyticsName + "/" + page.tabAnalyticsName;
                opener.open("orders", itemId, null, page);
            }

            // A new filter each time (the caller owns it; the engine frees
            // the last one once nothing refers to it).
            onPickStarting: filterModel = page.editModel.movementsFilterModel()
        }
        SettlementItemsTab {
            id: chargesTab
            dialogTitle: qsTr("Select Charge")
            editModel: page.editModel
            kind: "charges"
            pickPath: priv.chargesPath
            pickTable: priv.chargesTableName
            tableModel: page.editModel.chargesModel

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: priv.cutoff === "" ? "" : "date"
                    operation: "<="
                    value: priv.cutoff
                }
                TableFilterColumn {
                    name: "settlementId"
                    operation: "IS NULL"
                    value: 1
                }
                TableFilterColumn {
                    name: "settlementSkipped"
                    value: SettlementItems.NoSkip
                }
                TableFilterColumn {
                    name: "accountIdSearch"
                    operation: "SQLREPLACE"
                    value: [page.editModel.invoicingCompanyId]
                }
                TableFilterColumn {
                    name: priv.isDriverSettlement ? "ownerCharge" : ""
                    value: priv.ownerFlag
                }
            }
        }
        SettlementItemsTab {
            id: fuelCardsTab
            dialogTitle: qsTr("Select Fuel Card Transaction")
            editModel: page.editModel
            kind: "fuel-card-transactions"
            pickField: "ID"
            pickPath: priv.offerPath("fuel-card-transactions")
            pickTable: "fuel_card_transactions"
            tableModel: page.editModel.fuelCardTransactionsModel

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: priv.cutoff === "" ? "" : "DATE(transactionDate)"
                    operation: "<="
                    value: priv.cutoff
                }
                TableFilterColumn {
                    name: "driverId"
                    value: page.editModel.driverId
                }
                TableFilterColumn {
                    name: "settlementId"
                    operation: "IS NULL"
                    value: 0
                }
                TableFilterColumn {
                    name: "settlementSkipped"
                    value: SettlementItems.NoSkip
                }
            }
        }
        SettlementItemsTab {
            id: expressCodesTab
            dialogTitle: qsTr("Select Express Code")
            editModel: page.editModel
            kind: "money-codes"
            pickField: "ID"
            pickPath: priv.offerPath("money-codes")
            pickTable: "express_codes"
            removeIdOf: "expressCodeId"
            tableModel: page.editModel.expressCodesModel

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: priv.cutoff === "" ? "" : "issuedDate"
                    operation: "<="
                    value: priv.cutoff
                }
                TableFilterColumn {
                    name: "driverId"
                    value: page.editModel.driverId
                }
                TableFilterColumn {
                    name: "settlementId"
                    operation: "IS NULL"
                    value: 0
                }
                TableFilterColumn {
                    name: "settlementSkipped"
                    value: SettlementItems.NoSkip
                }
                TableFilterColumn {
                    name: "void"
                    value: 0
                }
                TableFilterColumn {
                    name: "accountId"
                    operation: "IS NULL"
                    value: 0
                }
                TableFilterColumn {
                    condition: "OR"
                    groupOr: true
                    name: "invoicingCompanyId"
                    value: page.editModel.invoicingCompanyId
                }
            }
        }
        SettlementItemsTab {
            id: tollsTab
            dialogTitle: qsTr("Select Toll")
            editModel: page.editModel
            kind: "tolls"
            pickField: "ID"
            pickPath: priv.offerPath("tolls")
            pickTable: "tolls"
            tableModel: page.editModel.tollsModel

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: priv.cutoff === "" ? "" : "DATE(transactionDate)"
                    operation: "<="
                    value: priv.cutoff
                }
                TableFilterColumn {
                    name: "driverId"
                    value: page.editModel.driverId
                }
                TableFilterColumn {
                    name: "settlementId"
                    operation: "IS NULL"
                    value: 0
                }
                TableFilterColumn {
                    name: "settlementSkipped"
                    value: SettlementItems.NoSkip
                }
            }
        }
        FilesTabLoader {
            id: filesTab
            editModel: page.editModel
            readOnly: page.readOnly
            rights: Rights.SettlementView
        }
    }
    SubRecordWindowOpener {
        id: opener
    }
    FileSaveDialog {
        id: saveDialog
        objectName: "saveDialog"

        onAccepted: {
            Tracker.customScreenTriggered(page, "Settlement", "file_download", parseInt(page.editModel.itemId, 10) || 0);
            page.editModel.downloadSettlement(fileName);
        }
    }
    DateDialog {
        id: scheduleDialog
        anchors.centerIn: T.Overlay.overlay
        modal: true
        objectName: "scheduleDialog"
        parent: T.Overlay.overlay
        readOnly: page.readOnly
        title: qsTr("Choose Schedule Date")
        type: DateTimeValidator.DateTime
        width: 300

        onAboutToShow: minimumDate = DateHelper.currentServerDateTime()
        onValueAccepted: value => page.editModel.scheduleSending(value)
    }
    T.Dialog {
        id: pairedDialog
        anchors.centerIn: T.Overlay.overlay
        modal: true
        objectName: "pairedDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Save Settlement")
        width: 300

        onAccepted: {
            page.editModel.saveBothSettlements = true;
            page.editModel.save();
        }

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            objectName: "pairedText"
            text: qsTr("This Settlement is paired with Settlement ") + page.editModel.pairedSettlementId + qsTr(" for ") + (page.editModel.ownerSettlement ? qsTr("Driver") : qsTr("Owner")) + qsTr(", all changes will be made on both. Do you want to proceed?")
            wrapMode: Text.WordWrap
        }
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
            item: stack
        }
        Loader {
            id: emailLoader
            active: page.emailPageAvailable
            anchors.centerIn: parent
            height: 550
            source: active ? page.emailPageUrl : ""
            width: 850

            onLoaded: {
                item.subject = Qt.binding(() => "Settlement: " + page.editModel.itemId);
                item.emailType = EmailConfigType.Settlements;
                item.companyId = Qt.binding(() => page.editModel.invoicingCompanyId);
                item.waitForFile = Qt.binding(() => page.editModel.waitForFile === true);
            }
        }
        Connections {
            function onEmailSent() {
                page.editModel.updateEmailSentDate(page.editModel.itemId);
            }

            ignoreUnknownSignals: true
            target: emailLoader.item
        }
    }
}
