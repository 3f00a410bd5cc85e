import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.enums as Enums
import ferrow.models
import ferrow.validators
import qml
import ferrow.utils

// The prepared items of the payee chosen in the left panel: movements,
// charges, recurring charges and, for drivers, fuel-card transactions,
// express codes and tolls, each with its include marks, and the payee's
// totals below. From here the user marks items paid, corrects a
// movement's distance, gross pay or driver pay method, enters a paycheck
// and creates charges; every save reloads the tables.
ColumnLayout {
    id: root

    readonly property alias chargesPopup: chargesPopup
    required property SettlementsPageMediator controller
    readonly property alias coordinatorPaycheckDialog: coordinatorPaycheckDialog
    readonly property alias d: d
    readonly property alias distanceDialog: distanceDialog
    readonly property alias driverPayMethodDialog: driverPayMethodDialog
    readonly property alias grossPayChargeDialog: grossPayChargeDialog
    readonly property alias milesChargeDialog: milesChargeDialog
    required property var openEditView
    readonly property alias payUnitDialog: payUnitDialog
    readonly property alias paycheckDialog: paycheckDialog
    readonly property alias progressBar: progressBar
    readonly property alias tCharges: tCharges
    readonly property alias tDeductions: tDeductions
    readonly property alias tExpressCodes: tExpressCodes
    readonly property alias tFuelCards: tFuelCards
    readonly property alias tOrders: tOrders
    readonly property alias tTolls: tTolls
    readonly property alias tTotal: tTotal
    readonly property alias tabBar: tabBar

    function createCharge() {
        const name = d.chargesViewPageName(d.settlementType);
        return createRecord(name, model => {
                d.passItemIdIntoEditModel(model, d.itemId);
                if (d.settlementType === SettlementType.DriverSettlement && d.itemModel)
                    model.ownerChargeEnabled = d.itemModel.paysOwner();
                d.setCompany(model);
                if (name === "driver_charges")
                    model.page = d.settlementPage;
            });
    }
    // A driver charge of an amount worked out by one of the charge dialogs;
    // the amount is stored as shown, to the cent.
    function createDriverCharge(subtypeText, subtype, amount, mileage) {
        return createRecord("driver_charges", model => {
                model.subtypesModel.addItem(subtypeText, subtype);
                model.subtype = subtype;
                model.rate = MoneyConverter.roundMoney(amount);
                if (mileage !== undefined)
                    model.mileage = mileage;
                model.driverId = d.itemId;
                model.invoicingCompany = d.invoicingCompany;
                model.page = d.settlementPage;
            });
    }

    // A new charge or recurring charge of the payee, in a window modal to
    // this one; its save reloads the tables. The window's model, or null.
    function createRecord(name, presets) {
        const window = d.factory().editViewWindow(name, 0, root.parent);
        if (!window)
            return null;
        window.modality = Qt.WindowModal;
        window.page.saved.connect(d.reload);
        const model = window.page.editModel;
        if (model)
            presets(model);
        d.factory().showWindow(window);
        return model;
    }
    function createRecurringCharge() {
        const name = d.recurringChargesViewPageName(d.settlementType);
        if (name === "")
            return null;
        return createRecord(name, model => {
                d.passItemIdIntoEditModel(model, d.itemId);
                if (d.settlementType === SettlementType.DriverSettlement && d.itemModel)
                    model.ownerChargeEnabled = d.itemModel.paysOwner();
                d.setCompany(model);
            });
    }
    // What a double-click on a movement cell opens.
    function openMovementCell(row, column) {
        const model = tOrders.model;
        if (!model || row < 0 || column < 0)
            return;
        const active = model.activeColumns();
        const columnName = String(active.data(active.index(column, 0), ColumnsModel.NameRole));
        const id = String(model.rowId(row));
        const item = d.itemModel;
        if (columnName === "Distance" && Rights.hasRight(Rights.OrderEditDistance) && item.isOrderGeneral(id) && item.orderStatus(id) !== Order.Completed) {
            distanceDialog.movementId = id;
            // Opening clears the field: the distance goes in after.
            distanceDialog.open();
            distanceDialog.text = String(item.distance(id));
        } else if (columnName === "PayMethod" && d.settlementType === SettlementType.DriverSettlement) {
            const payModel = payMethodView.editModel;
            payModel.driverId = d.itemId;
            payModel.orderId = String(item.orderId(id));
            payModel.movementId = id;
            payMethodView.load();
            driverPayMethodDialog.open();
        } else if (columnName === "PayUnit" && Rights.hasRight(Rights.OrderEditGrossPay)) {
            payUnitDialog.movementId = id;
            payUnitDialog.money = item.payUnit(id);
            payUnitDialog.open();
        } else {
            root.openEditView("orders", String(item.orderId(id)));
        }
    }
    function openTotalCell(row, column) {
        const model = d.itemModel;
        if (!model || row < 0 || column < 0)
            return;
        const active = model.activeColumns();
        if (String(active.data(active.index(column, 0), ColumnsModel.NameRole)) !== "Paycheck")
            return;
        if (d.settlementType === SettlementType.DriverSettlement) {
            if (row !== 0 || model.payMethod() !== Driver.PayMethod.FlatSalary)
                return;
            paycheckDialog.units = model.inputUnits;
            paycheckDialog.rate = model.inputFlatRate;
            paycheckDialog.open();
        } else if (d.settlementType === SettlementType.StaffSettlement) {
            coordinatorPaycheckDialog.money = model.flatPayment ?? 0.0;
            coordinatorPaycheckDialog.open();
        }
    }

    spacing: 5

    QtObject {
        id: d

        readonly property string invoicingCompany: root.controller.selectedListModel ? root.controller.selectedListModel.invoicingCompanyId : ""
        readonly property string itemId: root.controller.selectedItemId
        readonly property var itemModel: root.controller.selectedItemModel
        readonly property bool loading: itemModel !== null && itemModel.progressValue < itemModel.progressMaximum
        readonly property int settlementPage: Enums.DriverChargePage.Settlement
        readonly property int settlementType: root.controller.settlementType

        function chargesViewPageName(type) {
            return ["driver_charges", "carrier_charges", "user_charges"][type] ?? "driver_charges";
        }
        function factory() {
            const windows = WindowFactory;
            return windows;
        }
        function passItemIdIntoEditModel(editModel, itemId) {
            if (settlementType === SettlementType.CarrierSettlement)
                editModel.carrierId = itemId;
            else if (settlementType === SettlementType.StaffSettlement)
                editModel.userId = itemId;
            else
                editModel.driverId = itemId;
        }
        function recurringChargesViewPageName(type) {
            return ["driver_recurring_charges", "", "user_recurring_charges"][type] ?? "";
        }
        function reload() {
            if (itemModel)
                itemModel.select();
        }
        function setCompany(model) {
            if ("invoicingCompanyId" in model)
                model.invoicingCompanyId = invoicingCompany;
            else
                model.invoicingCompany = invoicingCompany;
        }
        function subModel(name) {
            return itemModel && itemModel[name] !== undefined ? itemModel[name] : null;
        }
        function tabTitle(title, table) {
            return table.count > 0 ? title + " (" + table.count + ")" : title;
        }
    }
    T.Popup {
        id: chargesPopup

        readonly property alias loader: chargesLoader

        function openPopup(id) {
            chargesLoader.viewPageName = d.chargesViewPageName(d.settlementType);
            open();
            const page = chargesLoader.page;
            if (!page)
                return;
            d.passItemIdIntoEditModel(page.editModel, d.itemId);
            page.load(id);
        }

        anchors.centerIn: T.Overlay.overlay
        focus: true
        height: 345
        modal: true
        parent: T.Overlay.overlay
        width: 600

        Loader {
            id: chargesLoader

            // The loaded record page.
            readonly property var page: item
            property string viewPageName: ""

            active: chargesPopup.opened || chargesPopup.visible
            anchors.fill: parent
            sourceComponent: chargesPage

            onLoaded: {
                const page = chargesLoader.page;
                page.name = viewPageName;
                if (viewPageName === "driver_charges" && page.editModel)
                    page.editModel.page = d.settlementPage;
                page.close.connect(chargesPopup.close);
                page.saved.connect(d.reload);
            }
        }
        Component {
            id: chargesPage
            EditViewPage {
                closeOnSave: true
                height: 445
                width: 600
            }
        }
    }
    T.TabBar {
        id: tabBar

        // A hidden tab never stays current: the first shown one takes over.
        function ensureValidIndex() {
            const current = itemAt(currentIndex);
            if (current && current.visible)
                return;
            for (let i = 0; i < count; ++i) {
                if (itemAt(i).visible) {
                    currentIndex = i;
                    return;
                }
            }
            currentIndex = -1;
        }

        Layout.alignment: Qt.AlignHCenter
        enabled: !progressBar.visible
        font.pixelSize: 13
        objectName: "tabBar"

        TabButton {
            objectName: "ordersTab"
            text: d.tabTitle(qsTr("Movements"), tOrders)
            visible: d.settlementType !== SettlementType.StaffSettlement
            width: visible ? implicitWidth : 0

            onVisibleChanged: tabBar.ensureValidIndex()
        }
        TabButton {
            objectName: "chargesTab"
            text: d.tabTitle(qsTr("Charges"), tCharges)
            width: implicitWidth
        }
        TabButton {
            objectName: "deductionsTab"
            text: d.tabTitle(qsTr("Recurring Charges"), tDeductions)
            visible: d.settlementType !== SettlementType.CarrierSettlement
            width: visible ? implicitWidth : 0

            onVisibleChanged: tabBar.ensureValidIndex()
        }
        TabButton {
            objectName: "fuelCardsTab"
            text: d.tabTitle(qsTr("Fuel Card Transactions"), tFuelCards)
            visible: d.settlementType === SettlementType.DriverSettlement && tFuelCards.model !== null
            width: visible ? implicitWidth : 0

            onVisibleChanged: tabBar.ensureValidIndex()
        }
        TabButton {
            objectName: "expressCodesTab"
            text: d.tabTitle(qsTr("Express Codes"), tExpressCodes)
            visible: d.settlementType === SettlementType.DriverSettlement
            width: visible ? implicitWidth : 0

            onVisibleChanged: tabBar.ensureValidIndex()
        }
        TabButton {
            objectName: "tollsTab"
            text: d.tabTitle(qsTr("Tolls Transactions"), tTolls)
            visible: d.settlementType === SettlementType.DriverSettlement
            width: visible ? implicitWidth : 0

            onVisibleChanged: tabBar.ensureValidIndex()
        }
    }
    StackLayout {
        Layout.fillHeight: true
        Layout.fillWidth: true
        currentIndex: tabBar.currentIndex
        enabled: !progressBar.visible

        ItemTable {
            id: tOrders
            model: d.subModel("ordersModel")
            objectName: "tOrders"

            contextMenuItems: [
                MarkRowItem {
                    itemModel: d.itemModel
                    markName: "markOrdersPaid"
                    showName: "showHiddenOrders"
                    table: tOrders
                },
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markOrdersPaid"
                    table: tOrders
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenOrders"
                }
            ]
            tableContextMenuItems: [
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markOrdersPaid"
                    table: tOrders
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenOrders"
                }
            ]

            onCellDoubleClicked: (row, column) => root.openMovementCell(row, column)
        }
        ItemTable {
            id: tCharges
            model: d.subModel("chargesModel")
            objectName: "tCharges"

            contextMenuItems: [
                MarkRowItem {
                    itemModel: d.itemModel
                    markName: "markChargesPaid"
                    showName: "showHiddenCharges"
                    table: tCharges
                },
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markChargesPaid"
                    table: tCharges
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenCharges"
                },
                T.MenuItem {
                    objectName: "createCharge"
                    text: qsTr("Create Charge")

                    onTriggered: root.createCharge()
                },
                T.MenuItem {
                    readonly property bool shown: d.settlementType === SettlementType.DriverSettlement && d.itemModel !== null && d.itemModel.totalDistance > 0

                    height: shown ? implicitHeight : 0
                    objectName: "createMilesCharge"
                    text: qsTr("Create Miles based Charge")
                    visible: shown

                    onTriggered: {
                        milesChargeDialog.totalDistance = Number(d.itemModel.totalDistance.toFixed(3));
                        milesChargeDialog.open();
                    }
                },
                T.MenuItem {
                    readonly property bool shown: d.settlementType === SettlementType.DriverSettlement && d.itemModel !== null && d.itemModel.totalGrossPay > 0

                    height: shown ? implicitHeight : 0
                    objectName: "createGrossPayCharge"
                    text: qsTr("Create Gross Pay based Charge")
                    visible: shown

                    onTriggered: {
                        grossPayChargeDialog.totalGross = d.itemModel.totalGrossPay;
                        grossPayChargeDialog.open();
                    }
                }
            ]
            tableContextMenuItems: [
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markChargesPaid"
                    table: tCharges
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenCharges"
                },
                T.MenuItem {
                    text: qsTr("Create Charge")

                    onTriggered: root.createCharge()
                },
                T.MenuItem {
                    readonly property bool shown: d.settlementType === SettlementType.DriverSettlement && d.itemModel !== null && d.itemModel.totalDistance > 0

                    height: shown ? implicitHeight : 0
                    text: qsTr("Create Miles based Charge")
                    visible: shown

                    onTriggered: {
                        milesChargeDialog.totalDistance = Number(d.itemModel.totalDistance.toFixed(3));
                        milesChargeDialog.open();
                    }
                },
                T.MenuItem {
                    readonly property bool shown: d.settlementType === SettlementType.DriverSettlement && d.itemModel !== null && d.itemModel.totalGrossPay > 0

                    height: shown ? implicitHeight : 0
                    text: qsTr("Create Gross Pay based Charge")
                    visible: shown

                    onTriggered: {
                        grossPayChargeDialog.totalGross = d.itemModel.totalGrossPay;
                        grossPayChargeDialog.open();
                    }
                }
            ]

            onRowDoubleClicked: itemId => chargesPopup.openPopup(itemId)
        }
        ItemTable {
            id: tDeductions
            model: d.subModel("deductionsModel")
            objectName: "tDeductions"

            contextMenuItems: [
                T.MenuItem {
                    text: qsTr("Create Recurring Charge")

                    onTriggered: root.createRecurringCharge()
                }
            ]
            tableContextMenuItems: [
                T.MenuItem {
                    text: qsTr("Create Recurring Charge")

                    onTriggered: root.createRecurringCharge()
                }
            ]

            onRowDoubleClicked: itemId => root.openEditView(d.recurringChargesViewPageName(d.settlementType), itemId)
        }
        ItemTable {
            id: tFuelCards
            model: d.settlementType === SettlementType.DriverSettlement ? d.subModel("fuelCardsModel") : null
            objectName: "tFuelCards"

            contextMenuItems: [
                MarkRowItem {
                    itemModel: d.itemModel
                    markName: "markFuelCardsPaid"
                    showName: "showHiddenFuelCards"
                    table: tFuelCards
                },
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markFuelCardsPaid"
                    table: tFuelCards
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenFuelCards"
                }
            ]
            tableContextMenuItems: [
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markFuelCardsPaid"
                    table: tFuelCards
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenFuelCards"
                }
            ]

            onRowDoubleClicked: itemId => root.openEditView("fuel_card_transactions", itemId)
        }
        ItemTable {
            id: tExpressCodes
            model: d.settlementType === SettlementType.DriverSettlement ? d.subModel("expressCodesModel") : null
            objectName: "tExpressCodes"

            contextMenuItems: [
                MarkRowItem {
                    itemModel: d.itemModel
                    markName: "markExpressCodesPaid"
                    showName: "showHiddenExpressCodes"
                    table: tExpressCodes
                },
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markExpressCodesPaid"
                    table: tExpressCodes
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenExpressCodes"
                }
            ]
            tableContextMenuItems: [
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markExpressCodesPaid"
                    table: tExpressCodes
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenExpressCodes"
                }
            ]

            onRowDoubleClicked: itemId => root.openEditView("express_codes", itemId)
        }
        ItemTable {
            id: tTolls
            model: d.settlementType === SettlementType.DriverSettlement ? d.subModel("tollsModel") : null
            objectName: "tTolls"

            contextMenuItems: [
                MarkRowItem {
                    itemModel: d.itemModel
                    markName: "markTollsPaid"
                    showName: "showHiddenTolls"
                    table: tTolls
                },
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markTollsPaid"
                    table: tTolls
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenTolls"
                }
            ]
            tableContextMenuItems: [
                MarkCheckedItem {
                    itemModel: d.itemModel
                    markName: "markTollsPaid"
                    table: tTolls
                },
                ShowMarkedItem {
                    itemModel: d.itemModel
                    showName: "showHiddenTolls"
                }
            ]

            onRowDoubleClicked: itemId => root.openEditView("tolls", itemId)
        }
        MoneyDialog {
            id: payUnitDialog

            property string movementId: ""

            title: qsTr("Gross Pay")
            type: MoneyValidator.Unsigned

            onMoneyAccepted: money => {
                if (d.itemModel)
                    d.itemModel.setPayUnit(movementId, money);
            }
        }
        TextDialog {
            id: distanceDialog

            property string movementId: ""

            title: qsTr("Distance")
            x: parent ? Math.round((parent.width - width) / 2) : 0
            y: parent ? Math.round((parent.height - height) / 2) : 0

            validator: DoubleValidator {
                bottom: 0
                decimals: 3
                notation: DoubleValidator.StandardNotation
                top: 9999999.999
            }

            // Only a number the field took goes out, without its separators.
            onTextAccepted: text => {
                const value = Number(String(text).replace(/,/g, ""));
                if (d.itemModel && text !== "" && !isNaN(value) && value >= 0 && value <= 9999999.999)
                    d.itemModel.setDistance(movementId, value);
            }
        }
        T.Dialog {
            id: driverPayMethodDialog

            readonly property alias view: payMethodView

            focus: true
            // Room for the method and both value rows (loaded and guaranteed miles).
            height: 270
            modal: true
            parent: T.Overlay.overlay
            title: qsTr("Driver Pay Method")
            width: 400
            x: parent ? Math.round((parent.width - width) / 2) : 0
            y: parent ? Math.round((parent.height - height) / 2) : 0

            EditViewPage {
                id: payMethodView
                anchors.fill: parent
                closeOnSave: true
                name: "driver_pay_method"

                onClose: driverPayMethodDialog.close()
                onSaved: root.d.reload()
            }
        }
        MilesChargeDialog {
            id: milesChargeDialog
            onAccepted: root.createDriverCharge(qsTr("Equipment Leasing (per miles)"), DriverRecurringCharge.EquipmentLeasingMiles, distribute, Number(totalDistance.toFixed(3)))
        }
        GrossPayChargeDialog {
            id: grossPayChargeDialog
            onAccepted: root.createDriverCharge(qsTr("Percent Gross Pay"), DriverRecurringCharge.PercentGrossPay, distribute)
        }
    }
    T.ProgressBar {
        id: progressBar
        Layout.fillWidth: true
        from: 0
        objectName: "progressBar"
        to: d.itemModel ? d.itemModel.progressMaximum : 0
        value: d.itemModel ? d.itemModel.progressValue : 0
        visible: d.itemModel !== null && d.loading
    }
    TableViewControl {
        id: tTotal
        Layout.fillWidth: true
        Layout.preferredHeight: 95
        columnsEnabled: true
        model: d.itemModel
        objectName: "tTotal"
        pagerEnabled: false
        showColumnLines: true

        onCellDoubleClicked: (row, column) => root.openTotalCell(row, column)
        onError: errorString => root.controller.showError(errorString)
    }
    MoneyDialog {
        id: coordinatorPaycheckDialog
        title: qsTr("Flat Payment")
        type: MoneyValidator.Unsigned

        onMoneyAccepted: money => {
            if (d.itemModel)
                d.itemModel.flatPayment = money;
        }
    }
    FlatSalaryDialog {
        id: paycheckDialog
        title: qsTr("Paycheck")
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onMoneyAccepted: (money, rate, units) => {
            const model = d.itemModel;
            if (!model)
                return;
            model.inputUnits = units;
            model.inputFlatRate = rate;
            model.updateFlatRate();
        }
    }

    component ItemTable: TableViewControl {
        Layout.fillHeight: true
        Layout.fillWidth: true
        columnsEnabled: true
        pagerEnabled: false
        showColumnLines: true

        onError: errorString => root.controller.showError(errorString)
    }
    component MarkCheckedItem: T.MenuItem {
        required property var itemModel
        required property string markName
        required property TableViewControl table

        enabled: table.count > 0
        height: enabled ? implicitHeight : 0
        text: qsTr("Mark Checked as Paid")

        onTriggered: {
            if (itemModel)
                itemModel[markName]();
        }
    }
    // The row and table menus of the tables with paid marks.
    component MarkRowItem: T.MenuItem {
        required property var itemModel
        required property string markName
        required property string showName
        required property TableViewControl table

        text: {
            const model = table.model;
            if (!model)
                return "";
            return model.isHidden(Number(table.selectedId)) ? qsTr("Mark as Unpaid") : qsTr("Mark as Paid");
        }

        onTriggered: {
            if (!itemModel || !table.model)
                return;
            const id = String(table.selectedId);
            itemModel[markName](id, !table.model.isHidden(Number(id)));
        }
    }
    component ShowMarkedItem: T.MenuItem {
        required property var itemModel
        required property string showName

        text: !itemModel ? "" : itemModel[showName] ? qsTr("Hide Marked as Paid") : qsTr("Show Marked as Paid")

        onTriggered: {
            if (itemModel)
                itemModel[showName] = !itemModel[showName];
        }
    }
}
