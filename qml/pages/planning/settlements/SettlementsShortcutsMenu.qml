import QtQuick
import QtQuick.Controls as T
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models

// The menus that add payees to a pay run, one per payee kind, and the
// search dialogs behind their single-payee entries. A list that lacks an
// entry's operation ignores it.
Item {
    id: root

    readonly property alias carrierDialog: carrierDialog
    readonly property alias carrierMenu: carrierMenu
    readonly property alias d: d
    readonly property alias driverDialog: driverDialog
    readonly property alias driverMenu: driverMenu
    readonly property alias staffMenu: staffMenu
    readonly property alias userDialog: userDialog

    function open(type, model) {
        d.selectedListModel = model;
        d.selectedType = type;
        if (type === SettlementType.CarrierSettlement)
            carrierMenu.popup();
        else if (type === SettlementType.StaffSettlement)
            staffMenu.popup();
        else
            driverMenu.popup();
    }

    QtObject {
        id: d

        property var selectedListModel: null
        property int selectedType: SettlementType.DriverSettlement

        function addItem(args) {
            if (selectedListModel && typeof selectedListModel.addItem === "function")
                selectedListModel.addItem(...args);
        }
        function call(name) {
            if (selectedListModel && typeof selectedListModel[name] === "function")
                selectedListModel[name]();
        }
        // A field of the found record, or the default when it has none.
        function field(helper, name, fallback) {
            const value = helper ? helper.fieldValue(name) : undefined;
            return value === undefined || value === null || value === "" ? fallback : value;
        }
    }
    T.Menu {
        id: driverMenu
        T.MenuItem {
            objectName: "addDriver"
            text: qsTr("Driver")

            onTriggered: driverDialog.open()
        }
        T.MenuItem {
            text: qsTr("All (for period)")

            onTriggered: d.call("addAll")
        }
        T.MenuItem {
            text: qsTr("All CD (for period)")

            onTriggered: d.call("addAllCompanyDrivers")
        }
        T.MenuItem {
            text: qsTr("All OO (for period)")

            onTriggered: d.call("addAllOwnerOperators")
        }
        T.MenuItem {
            text: qsTr("All LPD (for period)")

            onTriggered: d.call("addAllLeasePurchaseDrivers")
        }
        T.MenuSeparator {
        }
        T.MenuItem {
            text: qsTr("Total Miles")

            onTriggered: d.call("addTotalMilesPayMethodDrivers")
        }
        T.MenuItem {
            text: qsTr("Loaded Miles")

            onTriggered: d.call("addLoadedMilesPayMethodDrivers")
        }
        T.MenuItem {
            text: qsTr("Percent")

            onTriggered: d.call("addPercentPayMethodDrivers")
        }
        T.MenuItem {
            text: qsTr("Flat Salary")

            onTriggered: d.call("addFlatSalaryPayMethodDrivers")
        }
        T.MenuItem {
            text: qsTr("Guaranteed Miles")

            onTriggered: d.call("addGuaranteedMilesPayMethodDrivers")
        }
        T.MenuSeparator {
        }
        T.MenuItem {
            text: qsTr("1099 (for period)")

            onTriggered: d.call("add1099TaxFormDrivers")
        }
        T.MenuItem {
            text: qsTr("W2 (for period)")

            onTriggered: d.call("addW2TaxFormDrivers")
        }
    }
    T.Menu {
        id: carrierMenu
        T.MenuItem {
            objectName: "addCarrier"
            text: qsTr("Carrier")

            onTriggered: carrierDialog.open()
        }
        T.MenuItem {
            text: qsTr("All (for period)")

            onTriggered: d.call("addAll")
        }
    }
    T.Menu {
        id: staffMenu
        T.MenuItem {
            objectName: "addStaff"
            text: qsTr("Staff")

            onTriggered: userDialog.open()
        }
        T.MenuItem {
            text: qsTr("All (for period)")

            onTriggered: d.call("addAll")
        }
    }
    // The dialog's helper is its search field's own; the linter asks for
    // it on every dialog outside a page of this program.
    // qmllint disable required
    TableDialog {
        id: driverDialog
        extraFields: ["settlementApproved", "payToName", "fuelCardDeducted", "deductTolls", "payToOwnerId", "payValueOwner", "payMethod", "payValue", "payToId"]
        field: "driverFullName"
        table: "drivers"
        title: qsTr("Select Driver")

        filterModel: TableFilterModel {
            TableFilterColumn {
                name: "freezePayable"
                value: 0
            }
        }

        Component.onCompleted: searchField.useCache = false
        onIdAccepted: (id, text) => {
            const h = helper;
            d.addItem([id, d.field(h, "settlementApproved", false) === true || d.field(h, "settlementApproved", false) === "true", d.field(h, "driverFullName", text), String(d.field(h, "payToName", "")), d.field(h, "fuelCardDeducted", 0), d.field(h, "deductTolls", 0), Number(d.field(h, "payToOwnerId", 0)), Number(d.field(h, "payValueOwner", 0.0)), d.field(h, "payMethod", 0), Number(d.field(h, "payValue", 0.0)), Number(d.field(h, "payToId", 0))]);
        }
    }
    TableDialog {
        id: userDialog
        extraFields: ["name", "settlementApproved", "flatPayment"]
        field: "name"
        table: "users"
        title: qsTr("Select Staff")

        onIdAccepted: (id, text) => {
            const h = helper;
            d.addItem([id, String(d.field(h, "name", text)), d.field(h, "settlementApproved", false) === true, Number(d.field(h, "flatPayment", 0.0))]);
        }
    }
    TableDialog {
        id: carrierDialog
        extraFields: ["name", "settlementApproved"]
        field: "name"
        table: "carriers"
        title: qsTr("Select Carrier")

        onIdAccepted: (id, text) => {
            const h = helper;
            d.addItem([id, String(d.field(h, "name", text)), d.field(h, "settlementApproved", false) === true]);
        }
    }
    // qmllint enable required
}
