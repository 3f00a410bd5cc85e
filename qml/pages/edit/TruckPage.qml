import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.models
import ferrow.utils

// The record page of one truck: its General tab and fourteen sub-record
// tabs, each table made on its tab's first click, the pop-ups in which
// charges, tolls, inspections, odometer readings and inventory are edited,
// the windows of the other sub-records, the pickers of fuel-card
// transactions and tolls, and the questions the truck model asks while it
// saves (coordinator, reassigned assets).
EditPage {
    id: page

    readonly property alias alertDialog: alertDialog
    readonly property alias chargesPopup: chargesPopup
    readonly property alias d: d
    readonly property alias fuelCardDialog: fuelCardDialog
    readonly property alias general: generalTab
    readonly property alias inspectionPopup: inspectionPopup
    readonly property alias inventoryPopup: inventoryPopup
    readonly property bool isSaved: editModel.itemId !== ""
    readonly property alias odometerPopup: odometerPopup
    readonly property alias opener: opener
    readonly property alias postTruckPopup: postTruckPopup
    readonly property alias reassignmentDialog: reassignmentDialog
    readonly property alias recurringChargesPopup: recurringChargesPopup
    readonly property alias stack: stack
    readonly property alias tabs: tabs
    readonly property alias tollDialog: tollDialog
    readonly property alias tollPopup: tollPopup
    readonly property alias updateExistingCoordinatorDialog: updateExistingCoordinatorDialog
    readonly property alias warningDialog: warningDialog

    function openPosting() {
        postTruckPopup.open();
        const hosted = postTruckPopup.page;
        if (!hosted || !hosted.editModel)
            return;
        const posting = hosted.editModel;
        posting.postingIdChanged.connect(id => page.editModel.postingIdDAT = id);
        posting.forceClose.connect(() => postTruckPopup.close());
        posting.prepareAndLoad(page.editModel.itemId, page.editModel.companyId, page.editModel.postingIdDAT);
    }
    // A tab the company's tab settings show; one of another kind of record
    // (tickets, tolls, ...) only to a user who may open that kind's own list.
    function tabShown(name, right) {
        if (right !== undefined && !Rights.hasRight(right))
            return false;
        return !!editModel.tabsModel && editModel.tabsModel.isVisible(name);
    }

    analyticsName: "Truck"

    extraMenu: FleetExtraMenu {
        editModel: page.editModel
        kind: "truck"
    }
    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.inspectionModel.totalCount
            enabled: page.isSaved
            iconName: "pmi"
            text: qsTr("Inspections")
            visible: page.tabShown("Inspections")

            onClicked: inspectionsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.filesModel.totalCount
            enabled: page.isSaved
            iconName: "tab_files"
            text: qsTr("Files")
            visible: page.tabShown("Files")

            onClicked: filesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.commentsModel.totalCount
            enabled: page.isSaved
            iconName: "tab_comments"
            text: qsTr("Comments")
            visible: page.tabShown("Comments")

            onClicked: commentsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.chargesModel.totalCount
            enabled: page.isSaved
            iconName: "charges"
            text: qsTr("Charges")
            visible: Rights.hasRight(Rights.TruckChargesView)

            onClicked: {
                chargesTab.open();
                page.editModel.createRecurringCharges();
            }
        }
        TabPanelElement {
            counter: page.editModel.recurringChargesModel.totalCount
            enabled: page.isSaved
            iconName: "deductions"
            text: qsTr("Recurring Charges")
            visible: Rights.hasRight(Rights.TruckChargesView)

            onClicked: recurringChargesTab.open()
        }
        TabPanelElement {
            counter: page.editModel.fuelCardTransactionsModel.totalCount
            enabled: page.isSaved
            iconName: "tab_fuel_card_transactions"
            text: qsTr("Fuel Card Transactions")
            visible: Rights.hasRight(Rights.FuelCardTransactionsView)

            onClicked: fuelCardTransactionsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.odometersTableModel.totalCount
            enabled: page.isSaved
            iconName: "odometer"
            text: qsTr("Odometer")
            visible: page.tabShown("Odometer")

            onClicked: odometerTab.open()
        }
        TabPanelElement {
            counter: page.editModel.maintenancesTableModel.totalCount
            enabled: page.isSaved
            iconName: "maintenance"
            text: qsTr("Maintenance")
            visible: page.tabShown("Maintenance", Rights.MaintenanceView)

            onClicked: maintenanceTab.open()
        }
        TabPanelElement {
            counter: page.editModel.tollsTableModel.totalCount
            enabled: page.isSaved
            iconName: "toll"
            text: qsTr("Tolls Transactions")
            visible: Rights.hasRight(Rights.TollView)

            onClicked: tollsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.ticketsTableModel.totalCount
            enabled: page.isSaved
            iconName: "ticket"
            text: qsTr("Tickets")
            visible: page.tabShown("Tickets", Rights.TicketsView)

            onClicked: ticketsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.claimsTableModel.totalCount
            enabled: page.isSaved
            iconName: "claim"
            text: qsTr("Claims")
            visible: page.tabShown("Claims", Rights.ClaimView)

            onClicked: claimsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.accidentsTableModel.totalCount
            enabled: page.isSaved
            iconName: "accident"
            text: qsTr("Accidents")
            visible: page.tabShown("Accidents", Rights.AccidentsView)

            onClicked: accidentsTab.open()
        }
        TabPanelElement {
            counter: page.editModel.vehicleInspectionModel.totalCount
            enabled: page.isSaved
            iconName: "vehicle_inspection"
            text: qsTr("Vehicle Inspection")
            visible: page.tabShown("VehicleInspection", Rights.VehicleInspectionView)

            onClicked: vehicleInspectionTab.open()
        }
        TabPanelElement {
            counter: page.editModel.inventoryModel.totalCount
            enabled: page.isSaved
            iconName: "inventory"
            text: qsTr("Inventory")
            visible: page.tabShown("Inventory")

            onClicked: inventoryTab.open()
        }
    }

    QtObject {
        id: d

        readonly property bool timeLocContinuityEnabled: String(Config.getValue(Config.OrderTimeLocationContinuity)) === "1"
    }
    Connections {
        function onCommentAlert(message) {
            alertDialog.show(message);
        }
        function onConnectingDriverWithDispatcher(driverId, driverDispatcherId, driverDispatcher, truckDispatcher, prevDriverId, updateCodriver) {
            const dialog = updateExistingCoordinatorDialog;
            dialog.driverId = driverId;
            dialog.driverDispatcherId = driverDispatcherId;
            dialog.driverDispatcher = driverDispatcher;
            dialog.truckDispatcher = truckDispatcher;
            dialog.prevDriverId = prevDriverId;
            dialog.updateCodriver = updateCodriver;
            dialog.open();
        }
        function onNotifyDriverCoordinatorUpdate() {
            generalTab.coordinatorDialog.open();
        }
        function onReassignmentRequired() {
            reassignmentDialog.open();
        }

        ignoreUnknownSignals: true
        target: page.editModel
    }
    FleetAlertDialog {
        id: alertDialog
        host: stack
        objectName: "alertDialog"
        title: qsTr("Truck Alerts")
    }
    ReassignmentDialog {
        id: reassignmentDialog
        objectName: "reassignmentDialog"
        reassignmentModel: page.editModel.reassignmentModel

        onAccepted: page.editModel.applyReassignments()
        onRejected: page.editModel.rejectReassignments()
    }
    FleetQuestionDialog {
        id: updateExistingCoordinatorDialog

        property string driverDispatcher: ""
        property int driverDispatcherId: 0
        property int driverId: 0
        property int prevDriverId: 0
        property string truckDispatcher: ""
        property bool updateCodriver: false

        objectName: "updateExistingCoordinatorDialog"
        title: qsTr("Change Coordinator")

        onAccepted: page.editModel.driverWithDispatcherConnected(driverId, driverDispatcherId, updateCodriver)
        onOpened: text = qsTr("Please note! This will change the coordinator \nof the truck from ") + truckDispatcher + qsTr("\nto ") + driverDispatcher
        // The truck model knows the driver put back: it asks nothing again.
        onRejected: {
            const previous = prevDriverId > 0 ? String(prevDriverId) : "";
            if (updateCodriver)
                page.editModel.coDriverId = previous;
            else
                page.editModel.driverId = previous;
        }
    }
    // The pickers' search fields bring their own helpers.
    // qmllint disable required
    TableDialog {
        id: fuelCardDialog
        anchors.centerIn: parent
        field: "id"
        objectName: "fuelCardDialog"
        table: "fuel_card_transactions"
        title: qsTr("Select Fuel Card Transaction")

        onIdAccepted: id => page.editModel.addFuelCardTransaction(id)
    }
    TableDialog {
        id: tollDialog
        anchors.centerIn: parent
        field: "id"
        objectName: "tollDialog"
        table: "tolls"

        onIdAccepted: id => page.editModel.addToll(id)
    }
    // qmllint enable required
    RecordEditPopup {
        id: chargesPopup
        editName: "truck_charges"
        height: 345
        host: stack
        objectName: "chargesPopup"
        ownerId: page.editModel.itemId
        ownerKey: "truckId"
        returnFocusTo: chargesTab.table
        width: 600

        onSaved: chargesTab.open()
    }
    RecordEditPopup {
        id: recurringChargesPopup
        editName: "truck_recurring_charges"
        height: 430
        host: stack
        objectName: "recurringChargesPopup"
        ownerId: page.editModel.itemId
        ownerKey: "truckId"
        returnFocusTo: recurringChargesTab.table
        width: 600

        onSaved: {
            recurringChargesTab.open();
            const charges = chargesTab.table;
            if (charges && !charges.pager.isSearchSet && charges.columnsFilterLogText === "")
                page.editModel.chargesModel.select();
        }
    }
    RecordEditPopup {
        id: tollPopup
        editName: "tolls"
        height: 440
        host: stack
        objectName: "tollPopup"
        returnFocusTo: tollsTab.table
        width: 420

        onSaved: tollsTab.open()
    }
    RecordEditPopup {
        id: inspectionPopup
        editName: "truck_inspections"
        height: 250
        host: stack
        objectName: "inspectionPopup"
        ownerId: page.editModel.itemId
        ownerKey: "truckId"
        returnFocusTo: inspectionsTab.table
        width: 400

        onSaved: inspectionsTab.open()
    }
    RecordEditPopup {
        id: odometerPopup
        editName: "truck_odometers"
        fitPage: true
        height: 170
        host: stack
        objectName: "odometerPopup"
        ownerId: page.editModel.itemId
        ownerKey: "truckId"
        returnFocusTo: odometerTab.table
        width: 400

        onSaved: odometerTab.open()
    }
    RecordEditPopup {
        id: inventoryPopup
        editName: "truck_inventory"
        height: 250
        host: stack
        objectName: "inventoryPopup"
        ownerId: page.editModel.itemId
        ownerKey: "truckId"
        returnFocusTo: inventoryTab.table
        width: 400

        onSaved: inventoryTab.open()
    }
    RecordEditPopup {
        id: postTruckPopup
        closeOnSave: false
        editName: "post_truck_dat"
        height: 500
        host: stack
        objectName: "postTruckPopup"
        pageProperties: ({
                "refreshEnabled": false
            })
        width: 600
    }
    SubRecordWindowOpener {
        id: opener
        analyticsName: page.analyticsName + "/" + page.tabAnalyticsName
        ownerId: page.editModel.itemId
        ownerKey: "truckId"
    }
    FleetDeleteDialog {
        id: warningDialog
        editModel: page.editModel
        objectName: "warningDialog"
        operations: ({
                "Accident": "deleteAccident",
                "Claim": "deleteClaim",
                "Ticket": "deleteTicket",
                "Fuel Card Transaction": "deleteFuelCardTransaction",
                "Maintenance": "deleteMaintenance",
                "Inspection": "deleteInspection",
                "Odometer": "deleteOdometer",
                "Toll": "deleteToll",
                "Vehicle Inspection": "deleteVehicleInspection",
                "Truck Charge": "deleteCharge",
                "Truck Recurring Charge": "deleteRecurringCharge",
                "Inventory": "deleteInventory"
            })
    }
    // The tabs by name, for the tests.
    QtObject {
        id: tabs

        readonly property var accidents: accidentsTab
        readonly property var charges: chargesTab
        readonly property var claims: claimsTab
        readonly property var comments: commentsTab
        readonly property var files: filesTab
        readonly property var fuelCardTransactions: fuelCardTransactionsTab
        readonly property var inspections: inspectionsTab
        readonly property var inventory: inventoryTab
        readonly property var maintenance: maintenanceTab
        readonly property var odometer: odometerTab
        readonly property var recurringCharges: recurringChargesTab
        readonly property var tickets: ticketsTab
        readonly property var tolls: tollsTab
        readonly property var vehicleInspection: vehicleInspectionTab
    }
    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        TruckGeneralTab {
            id: generalTab
            continuity: d.timeLocContinuityEnabled
            editModel: page.editModel
            saved: page.saved

            onPostToDat: page.openPosting()
        }
        FleetInspectionsTab {
            id: inspectionsTab
            deleteDialog: warningDialog
            editModel: page.editModel
            popup: inspectionPopup
            readOnly: page.readOnly
            tableModel: page.editModel.inspectionModel
            viewRight: Rights.TruckView
        }
        FleetAttachmentsTab {
            id: filesTab
            editModel: page.editModel
            // The file page asks for an expiration date too.
            filePopupHeight: 230
            files: true
            readOnly: page.readOnly
            viewRight: Rights.TruckView
        }
        FleetAttachmentsTab {
            id: commentsTab
            editModel: page.editModel
            readOnly: page.readOnly
            viewRight: Rights.TruckView
        }
        FleetRecordTab {
            id: chargesTab
            addRight: Rights.TruckChargesEdit
            deleteDialog: warningDialog
            deleteRight: Rights.TruckChargesDelete
            editModel: page.editModel
            editRight: Rights.TruckChargesEdit
            itemName: "Truck Charge"
            popup: chargesPopup
            readOnly: page.readOnly
            tableModel: page.editModel.chargesModel
            viewRight: Rights.TruckChargesView
        }
        FleetRecordTab {
            id: recurringChargesTab
            addRight: Rights.TruckChargesEdit
            deleteDialog: warningDialog
            deleteRight: Rights.TruckChargesDelete
            editModel: page.editModel
            editRight: Rights.TruckChargesEdit
            itemName: "Truck Recurring Charge"
            popup: recurringChargesPopup
            readOnly: page.readOnly
            tableModel: page.editModel.recurringChargesModel
            viewRight: Rights.TruckChargesView
        }
        FleetRecordTab {
            id: fuelCardTransactionsTab
            addPicks: true
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.FuelCardTransactionsEdit
            itemName: "Fuel Card Transaction"
            opener: opener
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.fuelCardTransactionsModel
            viewRight: Rights.TruckView
            windowName: "fuel_card_transactions"
            windowParent: page

            onAddClicked: fuelCardDialog.open()
        }
        FleetRecordTab {
            id: odometerTab
            deleteDialog: warningDialog
            editModel: page.editModel
            editVisible: false
            itemName: "Odometer"
            popup: odometerPopup
            readOnly: page.readOnly
            tableModel: page.editModel.odometersTableModel
        }
        FleetRecordTab {
            id: maintenanceTab
            addRight: Rights.MaintenanceAdd
            deleteDialog: warningDialog
            deleteRight: Rights.MaintenanceDelete
            editModel: page.editModel
            editRight: Rights.MaintenanceEdit
            itemName: "Maintenance"
            opener: opener
            readOnly: page.readOnly
            tableModel: page.editModel.maintenancesTableModel
            viewRight: Rights.TruckView
            windowName: "maintenances"
        }
        FleetRecordTab {
            id: tollsTab
            addPicks: true
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.TollEdit
            itemName: "Toll"
            popup: tollPopup
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.tollsTableModel
            viewRight: Rights.TruckView

            onAddClicked: tollDialog.open()
        }
        FleetRecordTab {
            id: ticketsTab
            addRight: Rights.TicketsAdd
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.TicketsEdit
            itemName: "Ticket"
            opener: opener
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.ticketsTableModel
            viewRight: Rights.TruckView
            windowName: "tickets"
            windowParent: page
        }
        FleetRecordTab {
            id: claimsTab
            addRight: Rights.ClaimAdd
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.ClaimEdit
            itemName: "Claim"
            opener: opener
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.claimsTableModel
            viewRight: Rights.TruckView
            windowName: "claims"
        }
        FleetRecordTab {
            id: accidentsTab
            addRight: Rights.AccidentsAdd
            deleteDialog: warningDialog
            deleteText: qsTr("Remove")
            editModel: page.editModel
            editRight: Rights.AccidentsEdit
            itemName: "Accident"
            opener: opener
            readOnly: page.readOnly
            removeWording: true
            tableModel: page.editModel.accidentsTableModel
            viewRight: Rights.TruckView
            windowName: "accidents"
        }
        FleetRecordTab {
            id: vehicleInspectionTab
            addRight: Rights.VehicleInspectionAdd
            deleteDialog: warningDialog
            deleteRight: Rights.VehicleInspectionDelete
            deleteText: qsTr("Remove")
            doubleClickOpens: Rights.hasRight(Rights.VehicleInspectionView)
            editModel: page.editModel
            editRight: Rights.VehicleInspectionEdit
            itemName: "Vehicle Inspection"
            opener: opener
            readOnly: page.readOnly
            tableModel: page.editModel.vehicleInspectionModel
            viewRight: Rights.VehicleInspectionView
            windowName: "vehicle_inspections"
            windowParent: page
        }
        FleetRecordTab {
            id: inventoryTab
            deleteDialog: warningDialog
            editModel: page.editModel
            itemName: "Inventory"
            popup: inventoryPopup
            readOnly: page.readOnly
            tableModel: page.editModel.inventoryModel
            viewRight: Rights.TruckView
        }
    }
}
