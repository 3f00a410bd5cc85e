import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models
import ferrow.utils

// The record page of one driver: the General tab with the driver's own
// fields and fifteen tabs of the driver's documents, files, comments and
// sub-records, each made on its first click; the page's dialogs and its
// answers to the driver model's signals.
EditPage {
    id: page

    readonly property alias dialogs: dialogs
    readonly property alias general: general
    readonly property alias tabStack: stackLayout
    readonly property alias tabs: tabs

    // The edit window hosting the page, which grows to hold its pop-ups.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    analyticsName: "Driver"

    extraMenu: T.Menu {
        objectName: "driverExtraMenu"

        MenuItem {
            enabled: !page.editModel.isNew && Rights.hasRight(Rights.OrderView)
            objectName: "ordersMenuItem"
            text: qsTr("Orders")

            onTriggered: WindowFactory.showWindow(WindowFactory.tableWindow("orders", page.editModel.ordersFilterModel()))
        }
        MenuItem {
            enabled: !page.editModel.isNew && Rights.hasRight(Rights.MovemenstHistoryReport)
            objectName: "movementsMenuItem"
            text: qsTr("Movements")

            onTriggered: tabs.openMovements()
        }
    }
    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            forceSendAnalitycs: true
            iconName: "tab_files"
            text: qsTr("Documents")
            visible: tabs.shown("Documents")

            onClicked: tabs.openDocuments()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            iconName: "tab_files"
            text: qsTr("Files")
            visible: tabs.shown("Files")

            onClicked: tabs.openView(filesTab)
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            iconName: "tab_comments"
            text: qsTr("Comments")
            visible: tabs.shown("Comments")

            onClicked: tabs.openView(commentsTab)
        }
        TabPanelElement {
            counter: page.editModel.ptoModel.totalCount
            iconName: "pto"
            text: qsTr("PTO")
            visible: tabs.shown("PTO")

            onClicked: tabs.openTable(ptoTab)
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            iconName: "charges"
            text: qsTr("Charges")
            visible: Rights.hasRight(Rights.DriverChargesView)

            onClicked: {
                tabs.openTable(chargesTab);
                page.editModel.createRecurringCharges();
            }
        }
        TabPanelElement {
            counter: page.editModel.deductionsModel.totalCount
            iconName: "deductions"
            text: qsTr("Recurring Charges")
            visible: Rights.hasRight(Rights.RecurringChargesView)

            onClicked: tabs.openTable(deductionsTab)
        }
        TabPanelElement {
            counter: page.editModel.expressCodesModel.totalCount
            iconName: "tab_express_codes"
            text: qsTr("Express Codes")
            visible: tabs.shown("ExpressCodes")

            onClicked: tabs.openTable(expressCodesTab)
        }
        TabPanelElement {
            counter: page.editModel.fuelCardTransactionsModel.totalCount
            iconName: "tab_fuel_card_transactions"
            text: qsTr("Fuel Card Transactions")

            onClicked: tabs.openTable(fuelCardTransactionsTab)
        }
        TabPanelElement {
            counter: page.editModel.tollsModel.totalCount
            iconName: "toll"
            text: qsTr("Tolls Transactions")

            onClicked: tabs.openTable(tollsTab)
        }
        TabPanelElement {
            counter: page.editModel.settlementsModel.totalCount
            iconName: "settlement"
            text: qsTr("Settlements")
            visible: Rights.hasRight(Rights.SettlementView)

            onClicked: tabs.openTable(settlementsTab)
        }
        TabPanelElement {
            counter: page.editModel.ticketsModel.totalCount
            iconName: "ticket"
            text: qsTr("Tickets")
            visible: tabs.shown("Tickets")

            onClicked: tabs.openTable(ticketsTab)
        }
        TabPanelElement {
            counter: page.editModel.claimsModel.totalCount
            iconName: "claim"
            text: qsTr("Claims")
            visible: tabs.shown("Claims")

            onClicked: tabs.openTable(claimsTab)
        }
        TabPanelElement {
            counter: page.editModel.accidentsModel.totalCount
            iconName: "accident"
            text: qsTr("Accidents")
            visible: tabs.shown("Accidents")

            onClicked: tabs.openTable(accidentsTab)
        }
        TabPanelElement {
            counter: page.editModel.inspectionsModel.totalCount
            iconName: "inspection"
            text: qsTr("Inspections")
            visible: tabs.shown("Inspections")

            onClicked: tabs.openTable(inspectionsTab)
        }
        TabPanelElement {
            counter: page.editModel.inventoryModel.totalCount
            iconName: "inventory"
            text: qsTr("Inventory")
            visible: tabs.shown("Inventory")

            onClicked: tabs.openTable(inventoryTab)
        }
    }

    DriverPageDialogs {
        id: dialogs
        editModel: page.editModel

        onPopupOpened: (opened, newWidth, newHeight) => page.popupOpened(opened, newWidth, newHeight)
    }
    Connections {
        function onCommentAlert(message) {
            dialogs.showAlert(message);
        }
        function onHandleActiveRecurringCharges() {
            general.deactivateRecurringChargesDialog.open();
        }
        function onNotifyTruckCoordinatorUpdate() {
            if (page.editModel.truckIsConnected)
                general.coordinatorDialog.open();
        }
        function onOpenTerminationConfDialog(driverName, escrow) {
            dialogs.askTermination(driverName, escrow);
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    QtObject {
        id: tabs

        // Opens the movement history of the driver in a window of its own.
        function openMovements() {
            const window = WindowFactory.createWindow("reports/MovementHistoryPage", {
                    "controller.driverId": page.editModel.itemId
                });
            if (!window)
                return;
            window.page.controller.driverEnabled = false;
            window.page.controller.calculate();
            WindowFactory.showWindow(window);
        }
        function openDocuments() {
            documentsTab.active = true;
            if (documentsTab.item)
                documentsTab.item.load();
        }
        // A sub-record tab: its table is made on the first click, and every
        // click loads it.
        function openTable(tab) {
            if (tab)
                tab.open();
        }
        // The Files and Comments tabs: their views are made on the first click.
        function openView(loader) {
            loader.active = true;
            if (loader.item)
                loader.item.table.load();
        }
        // The company's tab settings of the driver page.
        function shown(name) {
            const settings = page.editModel.tabsModel;
            return !settings || settings.isVisible(name);
        }
    }
    StackLayout {
        id: stackLayout
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        DriverGeneralTab {
            id: general
            editModel: page.editModel
        }
        Loader {
            id: documentsTab
            active: false

            sourceComponent: DocumentTab {
                editRight: Rights.DriverEdit
                model: page.editModel.documentsModel
            }
        }
        Loader {
            id: filesTab
            active: false

            sourceComponent: FilesTableView {
                hightEditPage: 230
                readOnly: page.readOnly
                rights: Rights.DriverView
                tableModel: page.editModel.filesModel

                onError: errorText => page.editModel.error(errorText)
            }
        }
        Loader {
            id: commentsTab
            active: false

            sourceComponent: CommentsTableView {
                actionDateVisible: true
                popupAlertVisible: true
                readOnly: page.readOnly
                rights: Rights.DriverView
                scoreVisible: true
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
        }
    }
}
