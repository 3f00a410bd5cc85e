import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.models
import ferrow.testing
import qml
import ferrow.utils
import ferrow.validators

// The work order window against the demo shop: what an approver and a shop
// user see, the "Create Maintenance" rules, the warehouse of a new and of a
// stored order, the part search by mode and stock, serial numbers entered
// with Enter, the not-found texts, the row dialogs and the inspection
// filter. Demo records named: the Shop Warehouse with its Oil Filter
// (0712345000048, part number LF-9009) and Turbocharger (TC-4048), trucks
// 101 and 102, trailer 5302, work order WO-1001 (truck 101, with its
// multipoint inspection) and WO-1002 (exported to QuickBooks), the service
// "Brake inspection".
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    function enterPart(text) {
        const field = window.page.item.addPartRow.partField;
        field.helper.text = text;
        field.helper.search(false, true, true);
    }
    function errorsOf() {
        return signalSpy.createObject(testCase, {
                "target": model(),
                "signalName": "error"
            });
    }
    function lookUp(field, text) {
        const found = signalSpy.createObject(testCase, {
                "target": field,
                "signalName": "fieldValuesChanged"
            });
        const missing = signalSpy.createObject(testCase, {
                "target": field,
                "signalName": "notFound"
            });
        field.helper.text = text;
        field.helper.search(false, true, true);
        tryVerify(() => found.count + missing.count > 0, 10000);
        return found.count > 0 && field.helper.isValidItemId;
    }
    function model() {
        return window.page.editModel;
    }
    function open(id) {
        window = WindowFactory.editViewWindow("work_orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page.item;
    }
    function openNew() {
        const page = open(0);
        verify(!page.addPartRow.partField.enabled, "no parts before a warehouse");
        verify(!page.warehouseField.isReadOnly, "a new order chooses its warehouse");
        verify(!page.warehouseIcon.visible);
        verify(lookUp(page.warehouseField, "Shop Warehouse"));
        tryVerify(() => page.addPartRow.partField.enabled);
        return page;
    }
    function orderId(invoice) {
        for (const row of ShopFixture.list("work-orders", ["id", "invoiceNumber"]))
            if (row.invoiceNumber === invoice)
                return String(row.id);
        return "";
    }
    // A new order keeps its lines until its first save: a service added
    // before anything else is an edit that Apply saves (it was grey, and
    // only OK saved it).
    function test_aNewOrdersLinesAreAnEditApplySaves() {
        const page = open(0);
        const apply = findChild(window.page, "applyButton");
        verify(!apply.enabled, "nothing to save yet");
        lookUp(page.serviceField, "Brake inspection");
        tryCompare(model().servicesModel, "count", 1, 10000);
        tryVerify(() => apply.enabled, 5000, "Apply saves the line kept here");
        const before = TestServer.requestCount("work-orders", "POST");
        mouseClick(apply);
        tryVerify(() => !model().isNew, 10000);
        compare(TestServer.requestCount("work-orders", "POST"), before + 1);
        const body = TestServer.requestLog("work-orders").filter(entry => entry.method === "POST").pop().body;
        compare(body.services.length, 1);
        tryVerify(() => !apply.enabled, 5000);
        // Its lines are the service's now: each change is stored at once.
        tryVerify(() => model().getWorkOrderServiceId(0) > 0, 10000);
        compare(model().servicesModel.count, 1);
    }
    // A part opened from its line and saved there renames the line.
    function test_aPartSavedInItsWindowRenamesTheLine() {
        const page = openNew();
        const barcode = "99" + Date.now();
        // Its home warehouse is the stock's to set, not the part page's: the
        // part is stored as the service stores it.
        const part = ShopFixture.addRecord("parts", {
                "name": "Gasket " + barcode,
                "make": "Bench",
                "partNumber": "G-" + barcode,
                "barcode": barcode,
                "warehouseId": Number(model().warehouseId),
                "category": "2.2.2."
            });
        verify(part !== "");
        // Stock rows are the service's own: stored straight in it.
        verify(ShopFixture.addRecord("part-stock", {
                    "partId": Number(part),
                    "warehouseId": Number(model().warehouseId),
                    "quantity": 5,
                    "serialNumber": ""
                }) !== "");
        enterPart(barcode);
        tryCompare(model().partsModel, "count", 1, 10000);
        page.openPartCell(0, 0);
        const partWindow = WindowFactory.editViewWindow("parts", part, null);
        verify(partWindow !== null);
        try {
            tryVerify(() => partWindow.page.item !== null && !partWindow.page.editModel.loading, 10000);
            tryCompare(partWindow.page.editModel, "name", "Gasket " + barcode, 10000);
            partWindow.page.editModel.name = "Head gasket " + barcode;
            findChild(partWindow.page, "applyButton").clicked();
            tryCompare(model().partsModel, "count", 1);
            tryVerify(() => model().partsModel.cellData(0, "name") === "Head gasket " + barcode, 10000);
        } finally {
            partWindow.page.d.modified = false;
            partWindow.destroy();
        }
    }
    // With a camera, the Documents tab offers "Capture Photo", which opens
    // the camera page.
    function test_documentsCapturePhoto() {
        const page = open(orderId("WO-1001"));
        const tabs = page.tabPanelModel.data;
        let documents = -1;
        for (let i = 0; i < tabs.length; ++i)
            if (tabs[i].text === "Documents")
                documents = i;
        verify(documents >= 0);
        window.page.tabPanel.activate(documents);
        tryVerify(() => page.files.table !== null, 10000);
        const capture = findChild(page.files.table, "captureButton");
        verify(capture !== null);
        tryVerify(() => capture.visible, 5000);
        compare(capture.text, "Capture Photo");
        mouseClick(capture);
        tryCompare(page.files.table.cameraPopup, "opened", true, 5000);
        page.files.table.cameraPopup.close();
    }
    function test_aShopUserSeesNoMoney() {
        verify(ShopFixture.signIn("shop@northwind.example.com"));
        try {
            const page = open(orderId("WO-1001"));
            tryVerify(() => model().servicesModel.count === 2, 10000);
            verify(!page.approvedBox.visible && !page.taxableBox.visible && !page.totalField.visible);
            verify(!findChild(page, "subtotalField").visible && !findChild(page, "taxField").visible);
            compare(model().partsModel.activeColumns().rowCount(), 5);
            compare(model().servicesModel.activeColumns().rowCount(), 4);
            // The shop user may not add maintenance records.
            verify(!page.createMaintenanceBox.enabled);
            verify(page.createMaintenanceArea.enabled);
            // Without the right to view customers he still reads their names
            // in the customer picker: the order's own, and one he searches.
            const customer = findChild(page, "customerField");
            tryCompare(customer, "text", "O'Brien Hauling", 10000);
            verify(lookUp(customer, "Prairie Grain Co-op"));
            compare(customer.text, "Prairie Grain Co-op");
        } finally {
            verify(ShopFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_aStoredOrderChangesItsWarehouseThroughTheDialog() {
        const page = open(orderId("WO-1003"));
        verify(page.warehouseIcon.visible);
        findChild(page, "warehouseIconArea").clicked(null);
        tryCompare(page.updateWarehouseDialog, "opened", true);
        compare(page.updateWarehouseDialog.message, "After editing of current Warehouse all added parts will be removed");
        page.updateWarehouseDialog.close();
    }
    function test_anApproverSeesTheMoney() {
        const page = open(orderId("WO-1001"));
        tryVerify(() => model().partsModel.count === 2 && model().servicesModel.count === 2, 10000);
        verify(page.approvedBox.visible && page.taxableBox.visible && page.totalField.visible);
        compare(page.totalField.money, model().total);
        verify(page.warehouseField.isReadOnly);
        verify(page.warehouseIcon.visible);
        verify(!page.warehouseArea.enabled);
    }
    function test_anExportedOrderKeepsItsWarehouse() {
        const page = open(orderId("WO-1002"));
        tryVerify(() => model().exportedQb, 10000);
        verify(!page.warehouseIcon.visible);
        verify(page.warehouseArea.enabled);
    }
    // WO-1002 is in QuickBooks: a new price of its "Tire rotation" line is
    // refused with the reason, and the window and the stored order keep 45.
    function test_anExportedOrderKeepsItsLinePrices() {
        open(orderId("WO-1002"));
        tryVerify(() => model().exportedQb && model().servicesModel.count === 1, 10000);
        compare(model().servicePrice(0), 45);
        const columns = model().servicesModel.activeColumns();
        let price = -1;
        for (let i = 0; i < columns.rowCount(); ++i)
            if (String(columns.data(columns.index(i, 0), 257)) === "Price")
                price = i;
        verify(price >= 0);
        const errors = errorsOf();
        window.page.item.openServiceCell(0, price);
        const dialog = window.page.item.servicePriceDialog;
        tryCompare(dialog, "opened", true);
        compare(dialog.money, 45);
        dialog.money = 60;
        mouseClick(dialog.standardButton(T.Dialog.Ok));
        tryCompare(errors, "count", 1, 10000);
        compare(errors.signalArguments[0][0], "A work order exported to QuickBooks keeps its totals.");
        compare(model().servicePrice(0), 45);
        compare(ShopFixture.list("work-order-services", ["id", "price"]).find(row => row.id === model().getWorkOrderServiceId(0)).price, 45);
        // Opened again, the line still costs 45.
        window.page.d.modified = false;
        window.destroy();
        open(orderId("WO-1002"));
        tryVerify(() => model().servicesModel.count === 1, 10000);
        compare(model().servicePrice(0), 45);
    }
    function test_createMaintenanceNeedsOneVehicle() {
        const page = open(0);
        verify(!page.createMaintenanceBox.enabled, "no vehicle");
        verify(lookUp(page.truckField, "101"));
        tryVerify(() => page.createMaintenanceBox.enabled);
        verify(!page.createMaintenanceArea.enabled, "an approver may add maintenance");
        verify(lookUp(page.trailerField, "5302"));
        tryVerify(() => !page.createMaintenanceBox.enabled, 10000, "truck and trailer");
    }
    function test_notFoundTexts(data) {
        const page = openNew();
        page.addPartRow.entryMode = data.mode;
        compare(page.addPartRow.partField.field, data.mode === 3 ? "partNumber" : "barcode");
        const stock = page.addPartRow.filterModel;
        verify(stock !== null);
        const errors = errorsOf();
        enterPart("NO-<b>SUCH</b>");
        tryCompare(errors, "count", 1, 10000);
        compare(errors.signalArguments[0][0], data.expected);
    }
    function test_notFoundTexts_data() {
        return [{
                "tag": "barcode",
                "mode": 0,
                "expected": "Part with Barcode NO-<b>SUCH</b> does not exist on the selected warehouse!"
            }, {
                "tag": "serial number",
                "mode": 3,
                "expected": "Part with Part Number NO-<b>SUCH</b> and without Serial Number does not exist on the selected warehouse!"
            }];
    }
    // On a read-only work order the technician dialog shows who did the
    // service and offers Close only: nothing is sent.
    function test_aReadOnlyOrderSendsNoTechnicians() {
        const page = open(orderId("WO-1001"));
        tryVerify(() => model().servicesModel.count === 2, 10000);
        page.readOnly = true;
        const columns = model().servicesModel.activeColumns();
        let technician = -1;
        for (let i = 0; i < columns.rowCount(); ++i)
            if (String(columns.data(columns.index(i, 0), 257)) === "Technician")
                technician = i;
        verify(technician >= 0);
        TestServer.clearRequestLog();
        page.openServiceCell(0, technician);
        const popup = page.serviceMechanicsPopup;
        tryCompare(popup, "opened", true);
        tryVerify(() => model().serviceMechanicsModel.rowCount() > 0, 10000);
        compare(popup.standardButton(T.Dialog.Ok), null);
        verify(popup.standardButton(T.Dialog.Close) !== null);
        popup.accept();
        tryCompare(popup, "opened", false);
        compare(TestServer.requestLog().filter(entry => entry.method === "PUT" && entry.path.indexOf("mechanics") >= 0).length, 0);
    }
    function test_rowDialogs() {
        const page = openNew();
        enterPart("0712345000048");
        tryCompare(model().partsModel, "count", 1, 10000);
        page.openPartCell(0, 4);
        tryCompare(page.partQuantityDialog, "opened", true);
        for (const refused of ["0", "0.0001", "10000000", "1.2345"]) {
            page.partQuantityDialog.text = refused;
            verify(!page.partQuantityDialog.deliverable, refused);
        }
        page.partQuantityDialog.text = "2.5";
        verify(page.partQuantityDialog.deliverable);
        page.partQuantityDialog.accept();
        compare(model().partQuantity(0), 2.5);
        page.openPartCell(0, 5);
        tryCompare(page.partPriceDialog, "opened", true);
        compare(page.partPriceDialog.type, MoneyValidator.Unsigned);
        page.partPriceDialog.close();
        compare(page.servicePriceDialog.type, MoneyValidator.UnsignedPositive);
    }
    // Enter adds the typed unit of the part found; another can follow.
    function test_serialNumbersByEnter() {
        const page = openNew();
        const turbo = ShopFixture.list("parts", ["id", "name"]).find(row => row.name === "Turbocharger").id;
        const shop = model().warehouseId;
        for (const serial of ["WX-1", "WX-2"])
            verify(ShopFixture.addRecord("part-stock", {
                        "partId": turbo,
                        "warehouseId": Number(shop),
                        "quantity": 1,
                        "serialNumber": serial
                    }) !== "");
        page.addPartRow.entryMode = 3;
        enterPart("TC-4048");
        tryVerify(() => page.addPartRow.serialNumberField.enabled, 10000);
        compare(model().partsModel.count, 0, "a found part waits for its serial number");
        const field = page.addPartRow.serialNumberField;
        field.text = "WX-1";
        field.accepted();
        tryCompare(model().partsModel, "count", 1, 10000);
        field.text = "WX-2";
        field.accepted();
        tryCompare(model().partsModel, "count", 2, 10000);
        // The quantity of a serial-numbered line opens no dialog.
        page.openPartCell(0, 4);
        verify(!page.partQuantityDialog.opened);
    }
    // A new order is offered the inspections no work order names: truck
    // 102's, not truck 101's, which WO-1001 names.
    function test_theInspectionListOffersTheUnassigned() {
        open(orderId("WO-1001"));
        const named = model().initialMultipointInspectionId;
        verify(named !== "");
        window.destroy();
        window = null;
        const page = open(0);
        const trucks = ShopFixture.list("trucks", ["id", "unitNumber"]);
        const truck102 = trucks.find(row => row.unitNumber === "102").id;
        const free = ShopFixture.list("multipoint-inspections", ["id", "truckId"]).find(row => row.truckId === truck102);
        verify(free !== undefined);
        verify(!lookUp(page.inspectionField, named), "named by WO-1001");
        verify(lookUp(page.inspectionField, String(free.id)), "named by no work order");
    }
    function test_theWorkOrdersListOpensItsWindows() {
        verify(WindowFactory.hasRecordWindow("work_orders"));
        verify(WindowFactory.hasRecordWindow("services"));
        const list = WindowFactory.tableWindow("work_orders");
        verify(list !== null);
        WindowFactory.showWindow(list);
        try {
            tryVerify(() => list.visible && list.page.width > 0, 10000);
            verify(list.page.addButtonVisible);
            verify(list.page.editButtonVisible);
            verify(list.page.openOnDoubleClick);
        } finally {
            list.destroy();
        }
    }

    name: "WorkOrderPage"
    visible: true
    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
