import QtQuick
import ferrow.components
import ferrow.enums

// The pop-ups in which the driver page edits its sub-records: PTO,
// charges, recurring charges, express codes, tolls and inventory. Each
// makes a fresh record page on opening; a save reloads the tab's table.
Item {
    id: root

    readonly property alias charges: charges
    readonly property alias deductions: deductions
    required property var editModel
    readonly property alias expressCodes: expressCodes
    // An item of the page, for the window that grows around the pop-ups.
    property var host: null
    readonly property alias inventory: inventory
    readonly property alias pto: pto
    // The driver page's tabs, reloaded after a save.
    property var tabs: null
    readonly property alias tolls: tolls

    // A new express code for the driver, who then cannot be changed.
    function addExpressCode() {
        const page = expressCodes.openRecord(0);
        if (!page || !page.editModel)
            return;
        page.editModel.driverId = root.editModel.itemId;
        page.editModel.driverIdEnabled = false;
    }

    // A recurring charge for the driver or, by `selection`, for a kind of
    // driver (DriverRecurringCharge.AllDrivers, ...).
    function addRecurringCharge(selection) {
        deductions.selection = selection;
        deductions.openRecord(0);
    }
    function reload(tab) {
        if (tab && tab.made)
            tab.open();
    }

    RecordEditPopup {
        id: pto
        editName: "driver_pto"
        height: 250
        host: root.host
        objectName: "ptoPopup"
        ownerId: root.editModel.itemId
        ownerKey: "driverId"
        width: 400

        onSaved: root.reload(root.tabs.pto)
    }
    RecordEditPopup {
        id: charges
        editName: "driver_charges"
        height: 445
        host: root.host
        objectName: "chargesPopup"
        ownerId: root.editModel.itemId
        ownerKey: "driverId"
        width: 600

        onPrepared: page => {
            page.editModel.page = DriverChargePage.Driver;
            page.editModel.ownerChargeEnabled = root.editModel.payToOwnerEnabled;
        }
        onSaved: root.reload(root.tabs.charges)
    }
    RecordEditPopup {
        id: deductions

        // Who a new recurring charge is for; 0 when an existing one opens.
        property int selection: 0

        editName: "driver_recurring_charges"
        height: 545
        host: root.host
        objectName: "deductionsPopup"
        ownerId: root.editModel.itemId
        ownerKey: "driverId"
        width: 600

        onClosed: selection = 0
        onPrepared: page => {
            page.editModel.driverVisible = false;
            page.editModel.ownerChargeEnabled = root.editModel.payToOwnerEnabled;
            if (selection !== 0)
                page.editModel.driversSelection = selection;
        }
        onSaved: {
            root.reload(root.tabs.deductions);
            // The charges follow unless their table is searched or filtered.
            const charges = root.tabs.charges;
            if (charges.made && !charges.table.pager.isSearchSet && charges.table.columnsFilterLogText === "")
                root.editModel.chargesModel.select();
        }
    }
    RecordEditPopup {
        id: expressCodes
        editName: "express_codes"
        height: 400
        host: root.host
        objectName: "expressCodesPopup"
        width: 700

        onSaved: root.reload(root.tabs.expressCodes)
    }
    RecordEditPopup {
        id: tolls
        editName: "tolls"
        height: 440
        host: root.host
        objectName: "tollsPopup"
        width: 420

        onSaved: root.reload(root.tabs.tolls)
    }
    RecordEditPopup {
        id: inventory
        editName: "driver_inventory"
        height: 250
        host: root.host
        objectName: "inventoryPopup"
        ownerId: root.editModel.itemId
        ownerKey: "driverId"
        width: 400

        onSaved: root.reload(root.tabs.inventory)
    }
}
