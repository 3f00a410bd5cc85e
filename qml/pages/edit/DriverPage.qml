import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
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
    readonly property alias pickers: pickers
    readonly property alias popups: popups
    readonly property alias tabStack: stackLayout
    readonly property alias tabs: tabs

    analyticsName: "Driver"

    extraMenu: T.Menu {
        objectName: "driverExtraMenu"

        MenuItem {
            enabled: !page.editModel.isNew && Rights.hasRight(Rights.OrderView)
            objectName: "ordersMenuItem"
            text: qsTr("Orders")

            onTriggered: {
                // The window factory's table windows take a filter.
                const window = WindowFactory["tableWindow"]("orders", page.editModel.ordersFilterModel());
                WindowFactory.showWindow(window);
            }
        }
        MenuItem {
            enabled: !page.editModel.isNew && Rights.hasRight(Rights.MovemenstHistoryReport)
            // Offered once the movement history report is built.
            height: visible ? implicitHeight : 0
            objectName: "movementsMenuItem"
            text: qsTr("Movements")
            visible: EditFactory.hasWindowPage("reports/MovementHistoryPage")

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

            onClicked: tabs.openTable(ptoSlot)
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            iconName: "charges"
            text: qsTr("Charges")
            visible: Rights.hasRight(Rights.DriverChargesView)

            onClicked: {
                tabs.openTable(chargesSlot);
                page.editModel.createRecurringCharges();
            }
        }
        TabPanelElement {
            counter: page.editModel.deductionsModel.totalCount
            iconName: "deductions"
            text: qsTr("Recurring Charges")
            visible: Rights.hasRight(Rights.RecurringChargesView)

            onClicked: tabs.openTable(deductionsSlot)
        }
        TabPanelElement {
            counter: page.editModel.expressCodesModel.totalCount
            iconName: "tab_express_codes"
            text: qsTr("Express Codes")
            visible: tabs.shown("ExpressCodes", Rights.ExpressCodesView)

            onClicked: tabs.openTable(expressCodesSlot)
        }
        TabPanelElement {
            counter: page.editModel.fuelCardTransactionsModel.totalCount
            iconName: "tab_fuel_card_transactions"
            text: qsTr("Fuel Card Transactions")
            visible: Rights.hasRight(Rights.FuelCardTransactionsView)

            onClicked: tabs.openTable(fuelCardTransactionsSlot)
        }
        TabPanelElement {
            counter: page.editModel.tollsModel.totalCount
            iconName: "toll"
            text: qsTr("Tolls Transactions")
            visible: Rights.hasRight(Rights.TollView)

            onClicked: tabs.openTable(tollsSlot)
        }
        TabPanelElement {
            counter: page.editModel.settlementsModel.totalCount
            iconName: "settlement"
            text: qsTr("Settlements")
            visible: Rights.hasRight(Rights.SettlementView)

            onClicked: tabs.openTable(settlementsSlot)
        }
        TabPanelElement {
            counter: page.editModel.ticketsModel.totalCount
            iconName: "ticket"
            text: qsTr("Tickets")
            visible: tabs.shown("Tickets", Rights.TicketsView)

            onClicked: tabs.openTable(ticketsSlot)
        }
        TabPanelElement {
            counter: page.editModel.claimsModel.totalCount
            iconName: "claim"
            text: qsTr("Claims")
            visible: tabs.shown("Claims", Rights.ClaimView)

            onClicked: tabs.openTable(claimsSlot)
        }
        TabPanelElement {
            counter: page.editModel.accidentsModel.totalCount
            iconName: "accident"
            text: qsTr("Accidents")
            visible: tabs.shown("Accidents", Rights.AccidentsView)

            onClicked: tabs.openTable(accidentsSlot)
        }
        TabPanelElement {
            counter: page.editModel.inspectionsModel.totalCount
            iconName: "inspection"
            text: qsTr("Inspections")
            visible: tabs.shown("Inspections", Rights.InspectionsView)

            onClicked: tabs.openTable(inspectionsSlot)
        }
        TabPanelElement {
            counter: page.editModel.inventoryModel.totalCount
            iconName: "inventory"
            text: qsTr("Inventory")
            visible: tabs.shown("Inventory")

            onClicked: tabs.openTable(inventorySlot)
        }
    }

    DriverPageDialogs {
        id: dialogs
        editModel: page.editModel
    }
    Connections {
        function onAddContact(email, name) {
            tabs.toComposer("addContact", [email, name]);
        }
        function onAddEmailMessage(message) {
            tabs.toComposer("addMessage", [message]);
        }
        function onAddUrl(name, url, size) {
            tabs.toComposer("addUrl", [name, url, size]);
        }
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

        readonly property var charges: chargesSlot.tab
        readonly property var deductions: deductionsSlot.tab
        readonly property var expressCodes: expressCodesSlot.tab
        readonly property var inventory: inventorySlot.tab
        readonly property var pto: ptoSlot.tab
        readonly property var settlements: settlementsSlot.tab
        readonly property var tolls: tollsSlot.tab
        // "Edit" or, on a read-only page, "View".
        readonly property string viewOrEdit: page.readOnly ? qsTr("View") : qsTr("Edit")

        // "Edit" for a user who holds the right, else "View".
        function editTitle(right) {
            return Rights.hasRight(right) ? qsTr("Edit") : qsTr("View");
        }
        function loadTab(tab) {
            if (tab)
                tab.load();
        }
        function openDocuments() {
            documentsTab.active = true;
            loadTab(documentsTab.item);
        }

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
        // The company's tab settings of the driver page; a tab of another
        // kind of record (tickets, tolls, ...) only for a user who may open
        // that kind's own list.
        function shown(name, right) {
            if (right !== undefined && !Rights.hasRight(right))
                return false;
            const settings = page.editModel.tabsModel;
            return !settings || settings.isVisible(name);
        }
        // Hands the settlement e-mail's parts to the composer, once it exists.
        function toComposer(method, values) {
            const composer = settlementsSlot.tab.emailPage;
            if (composer && typeof composer[method] === "function")
                composer[method](...values);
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

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: DocumentTab {
                editRight: Rights.DriverEdit
                fileViewerPopup: page.fileViewerPopup
                model: page.editModel.documentsModel
                notifier: page.notifier
                objectName: "documentsTab"
            }
            // qmllint enable unqualified
        }
        Loader {
            id: filesTab
            active: false

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: FilesTableView {
                // The document page: type, issue and expiration dates, comment.
                hightEditPage: 280
                readOnly: page.readOnly
                rights: Rights.DriverView
                tableModel: page.editModel.filesModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        Loader {
            id: commentsTab
            active: false

            // The component reaches the ids of this file.
            // qmllint disable unqualified
            sourceComponent: CommentsTableView {
                actionDateVisible: true
                popupAlertVisible: true
                readOnly: page.readOnly
                rights: Rights.DriverView
                scoreVisible: true
                tableModel: page.editModel.commentsModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
        // The sub-record tabs, each made on its first click. The
        // components reach the ids of this file.
        // qmllint disable unqualified
        RecordTabSlot {
            id: ptoSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: ptoTab
                addVisible: popups.pto.available
                editRights: Rights.DriverView
                editTitle: tabs.viewOrEdit
                editVisible: popups.pto.available
                objectName: "ptoTab"
                tableModel: page.editModel.ptoModel

                onAdd: popups.pto.openRecord(0)
                onEdit: itemId => popups.pto.openRecord(itemId)
                onRemove: itemId => page.editModel.deletePto(itemId)
            }
        }
        RecordTabSlot {
            id: chargesSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: chargesTab
                addRights: Rights.DriverChargesEdit
                addVisible: popups.charges.available
                editRights: Rights.DriverChargesView
                editTitle: tabs.editTitle(Rights.DriverChargesEdit)
                editVisible: popups.charges.available
                itemName: "Driver Charge"
                objectName: "chargesTab"
                removeRights: Rights.DriverChargesDelete
                tableModel: page.editModel.chargesModel

                trailingButtons: [
                    Label {
                        font.pixelSize: 13
                        text: qsTr("Escrow/Security Deposit: ")
                    },
                    Label {
                        font.pixelSize: 13
                        objectName: "escrowLabel"
                        text: page.editModel.totalEscrow
                    },
                    Label {
                        Layout.leftMargin: 5
                        font.pixelSize: 13
                        text: qsTr("Advance: ")
                    },
                    Label {
                        font.pixelSize: 13
                        objectName: "advanceLabel"
                        text: page.editModel.totalAdvance
                    }
                ]

                onAdd: popups.charges.openRecord(0)
                onEdit: itemId => popups.charges.openRecord(itemId)
                onRemove: itemId => page.editModel.deleteCharge(itemId)
            }
        }
        RecordTabSlot {
            id: deductionsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: deductionsTab

                readonly property alias addForAllButton: addForAllButton
                readonly property alias addForAllMenu: addForAllMenu

                addRights: Rights.RecurringChargesAdd
                addVisible: popups.deductions.available
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.RecurringChargesEdit)
                editVisible: popups.deductions.available
                objectName: "deductionsTab"
                removeRights: Rights.RecurringChargesDelete
                tableModel: page.editModel.deductionsModel

                onAdd: popups.addRecurringCharge(DriverRecurringCharge.SingleDriver)
                onEdit: itemId => popups.deductions.openRecord(itemId)
                onRemove: itemId => page.editModel.deleteDeduction(itemId)

                Button {
                    id: addForAllButton
                    icon.name: "add"
                    objectName: "addForAllButton"
                    rights: Rights.DriverRecurringChargeForAll
                    text: qsTr("Add for All")
                    visible: popups.deductions.available

                    onClicked: addForAllMenu.popup(addForAllButton, 0, addForAllButton.height)

                    T.Menu {
                        id: addForAllMenu
                        objectName: "addForAllMenu"

                        Repeater {
                            model: [{
                                    "text": qsTr("All Drivers"),
                                    "tip": qsTr("Create a Recurring Charge for all Drivers in the system"),
                                    "selection": DriverRecurringCharge.AllDrivers
                                }, {
                                    "text": qsTr("Company Drivers"),
                                    "tip": qsTr("Create a Recurring Charge for all Company Drivers in the system"),
                                    "selection": DriverRecurringCharge.CompanyDrivers
                                }, {
                                    "text": qsTr("Owner-Operators"),
                                    "tip": qsTr("Create a Recurring Charge for all Owner-Operators in the system"),
                                    "selection": DriverRecurringCharge.OwnerOperators
                                }, {
                                    "text": qsTr("Lease Purchase Drivers"),
                                    "tip": qsTr("Create a Recurring Charge for all Lease Purchase Drivers in the system"),
                                    "selection": DriverRecurringCharge.LeasePurchase
                                }]

                            // The entries reach the page's pop-ups by id.
                            MenuItem {
                                required property var modelData

                                text: modelData.text
                                toolTipText: modelData.tip

                                onTriggered: popups.addRecurringCharge(modelData.selection)
                            }
                        }
                    }
                }
            }
        }
        RecordTabSlot {
            id: expressCodesSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: expressCodesTab
                addEnabled: page.editModel.advance
                addRights: Rights.ExpressCodesAdd
                addVisible: popups.expressCodes.available
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.ExpressCodesEdit)
                editVisible: popups.expressCodes.available
                objectName: "expressCodesTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.expressCodesModel

                onAdd: popups.addExpressCode()
                onEdit: itemId => popups.expressCodes.openRecord(itemId)
                onRemove: itemId => page.editModel.deleteExpressCodes(itemId)
            }
        }
        RecordTabSlot {
            id: fuelCardTransactionsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: fuelCardTransactionsTab
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.FuelCardTransactionsEdit)
                editVisible: windows.available("fuel_card_transactions")
                objectName: "fuelCardTransactionsTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.fuelCardTransactionsModel

                onAdd: pickers.open(fuelCardTransactionsPicker)
                onEdit: itemId => windows.open("fuel_card_transactions", itemId, page.editModel.fuelCardTransactionsModel, page)
                onRemove: itemId => page.editModel.deleteFuelCardTransactions(itemId)
            }
        }
        RecordTabSlot {
            id: tollsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: tollsTab
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.TollEdit)
                editVisible: popups.tolls.available
                objectName: "tollsTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.tollsModel

                onAdd: pickers.open(tollsPicker)
                onEdit: itemId => popups.tolls.openRecord(itemId)
                onRemove: itemId => page.editModel.deleteToll(itemId)
            }
        }
        RecordTabSlot {
            id: settlementsSlot
            recordPage: page

            sourceComponent: DriverSettlementsTab {
                id: settlementsTab
                editModel: page.editModel
                general: page.general
                objectName: "settlementsTab"

                onEdit: itemId => WindowFactory.openEditView("settlements", itemId, page)
            }
        }
        RecordTabSlot {
            id: ticketsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: ticketsTab
                addRights: Rights.TicketsAdd
                addVisible: driverWindows.available("tickets")
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.TicketsEdit)
                editVisible: driverWindows.available("tickets")
                objectName: "ticketsTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.ticketsModel

                onAdd: driverWindows.open("tickets", 0, page.editModel.ticketsModel, page)
                onEdit: itemId => driverWindows.open("tickets", itemId, page.editModel.ticketsModel, page)
                onRemove: itemId => page.editModel.deleteTicket(itemId)
            }
        }
        RecordTabSlot {
            id: claimsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: claimsTab
                addRights: Rights.ClaimAdd
                addVisible: driverWindows.available("claims")
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.ClaimEdit)
                editVisible: driverWindows.available("claims")
                objectName: "claimsTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.claimsModel

                onAdd: driverWindows.open("claims", 0, page.editModel.claimsModel)
                onEdit: itemId => driverWindows.open("claims", itemId, page.editModel.claimsModel)
                onRemove: itemId => page.editModel.deleteClaim(itemId)
            }
        }
        RecordTabSlot {
            id: accidentsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: accidentsTab
                addRights: Rights.AccidentsAdd
                addVisible: driverWindows.available("accidents")
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.AccidentsEdit)
                editVisible: driverWindows.available("accidents")
                objectName: "accidentsTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.accidentsModel

                onAdd: driverWindows.open("accidents", 0, page.editModel.accidentsModel)
                onEdit: itemId => driverWindows.open("accidents", itemId, page.editModel.accidentsModel)
                onRemove: itemId => page.editModel.deleteAccident(itemId)
            }
        }
        RecordTabSlot {
            id: inspectionsSlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: inspectionsTab
                editRights: Rights.DriverView
                editTitle: tabs.editTitle(Rights.InspectionsEdit)
                editVisible: windows.available("inspections")
                objectName: "inspectionsTab"
                removeText: qsTr("Remove")
                tableModel: page.editModel.inspectionsModel

                onAdd: pickers.open(inspectionsPicker)
                onEdit: itemId => windows.open("inspections", itemId, page.editModel.inspectionsModel, page)
                onRemove: itemId => page.editModel.deleteInspection(itemId)
            }
        }
        RecordTabSlot {
            id: inventorySlot
            recordPage: page

            sourceComponent: DriverRecordTab {
                id: inventoryTab
                addVisible: popups.inventory.available
                editRights: Rights.DriverView
                editTitle: tabs.viewOrEdit
                editVisible: popups.inventory.available
                objectName: "inventoryTab"
                tableModel: page.editModel.inventoryModel

                onAdd: popups.inventory.openRecord(0)
                onEdit: itemId => popups.inventory.openRecord(itemId)
                onRemove: itemId => page.editModel.deleteInventory(itemId)
            }
        }
        // qmllint enable unqualified
    }
    DriverPagePopups {
        id: popups
        editModel: page.editModel
        host: page
        tabs: tabs
    }
    // Windows of the driver's sub-records: tickets, claims and accidents
    // are the driver's, fuel-card transactions and inspections are only shown.
    SubRecordWindowOpener {
        id: driverWindows
        analyticsName: page.analyticsName + "/" + page.tabAnalyticsName
        ownerId: page.editModel.itemId
        ownerKey: "driverId"
    }
    SubRecordWindowOpener {
        id: windows
        analyticsName: page.analyticsName + "/" + page.tabAnalyticsName
    }
    // The pickers of records to add to the driver, each made on its first
    // use; they search their table themselves.
    Item {
        id: pickers

        // The pickers' loaders; `item` is the picker once made.
        readonly property alias fuelCardTransactions: fuelCardTransactionsPicker
        readonly property alias inspections: inspectionsPicker
        readonly property alias tolls: tollsPicker

        anchors.fill: parent

        // Makes the picker of `loader` and opens it.
        function open(loader) {
            loader.active = true;
            loader.item.open();
        }

        // The components reach the ids of this file.
        // qmllint disable unqualified required
        Loader {
            id: fuelCardTransactionsPicker
            active: false

            sourceComponent: TableDialog {
                field: "id"
                objectName: "addFuelCardTransactionsDialog"
                parent: pickers
                table: "fuel_card_transactions"
                title: qsTr("Select Fuel Card Transaction")

                onIdAccepted: id => page.editModel.addFuelCardTransactions(id)
            }
        }
        Loader {
            id: tollsPicker
            active: false

            sourceComponent: TableDialog {
                field: "id"
                objectName: "addTollsDialog"
                parent: pickers
                table: "tolls"
                title: qsTr("Select Toll")

                onIdAccepted: id => page.editModel.addToll(id)
            }
        }
        Loader {
            id: inspectionsPicker
            active: false

            sourceComponent: TableDialog {
                field: "reportNumber"
                objectName: "addInspectionsDialog"
                parent: pickers
                table: "inspections"
                title: qsTr("Select Inspection")

                onIdAccepted: id => page.editModel.addInspection(id)
            }
        }
        // qmllint enable unqualified required
    }
}
