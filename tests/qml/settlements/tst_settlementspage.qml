import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/ScheduleSend.js" as ScheduleSend

// The Generate Settlements window over the local service, opened through
// the window factory: the payee kinds and what each shows, a driver made
// current with fresh tables, approving and processing, the tables' tabs
// and cell double-clicks, the charge dialogs leading to a driver charge
// and a movement's driver pay method. Demo records used: company
// Northwind Freight Lines; drivers Maria Lopez, Aisha Khan (pay to Khan
// Trucking LLC) and Tom Becker (co-drove Maria's NW-2125 for 25 percent
// of its gross pay); Maria's run is posted near the end; carrier Red River
// Carriers and staff member Grace Kim for their previews.
TestCase {
    id: testCase

    property var page: null
    property var window: null

    function cleanupTestCase() {
        closeOtherWindows();
        if (window)
            window.destroy();
    }
    function closeOtherWindows() {
        for (const other of WindowFactory.windowsList) {
            if (other && other !== window && other.visible !== undefined) {
                if (other.page && other.page.d)
                    other.page.d.modified = false;
                other.destroy();
            }
        }
    }
    // The column of a table model whose name is name; -1 when it has none.
    function columnNamed(model, name) {
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.NameRole)) === name)
                return c;
        }
        return -1;
    }
    function init() {
        page.tables.driverPayMethodDialog.close();
        page.tables.milesChargeDialog.close();
        page.notifier.hideMessage();
        closeOtherWindows();
    }
    function initTestCase() {
        // Preferences -> Accounting: "Include Delivered/TONU orders", so
        // that the runs pay Maria's delivered NW-1010 and Red River's
        // LSS-5588 beside their invoiced and completed loads.
        const company = SettlementsFixture.list("companies", ["id", "name"]).find(c => c.name === "Northwind Freight Lines");
        SettlementsFixture.seed("preferences", [{
                    "key": {
                        "name": "SettlementsIncludeDelivered",
                        "companyId": Number(company.id)
                    },
                    "value": "1"
                }]);
        verify(WindowFactory.hasPageWindow("planning/settlements/SettlementsPage"), "the menu entry shows");
        window = WindowFactory.createWindow("planning/settlements/SettlementsPage");
        verify(window !== null);
        page = window.page;
        window.width = 1300;
        window.height = 800;
        WindowFactory.showWindow(window);
        tryVerify(() => page.leftPanel.companyBox.currentIndex >= 0, 20000, "the companies load");
        const panel = page.leftPanel;
        for (let i = 0; i < panel.companyBox.count; ++i) {
            if (panel.companyBox.textAt(i) === "Northwind Freight Lines")
                panel.companyBox.currentIndex = i;
        }
        const cutoff = new Date();
        cutoff.setFullYear(cutoff.getFullYear() + 2);
        panel.cutoffField.date = cutoff;
    }
    function listOf(type) {
        page.leftPanel.typeBox.currentIndex = type;
        tryCompare(page.controller, "settlementType", type);
        return page.controller.selectedListModel;
    }
    // Adds every payee of the period through the add menu.
    function loadAll(type) {
        const list = listOf(type);
        const panel = page.leftPanel;
        mouseClick(panel.addButton);
        const menu = type === 1 ? panel.shortcuts.carrierMenu : type === 2 ? panel.shortcuts.staffMenu : panel.shortcuts.driverMenu;
        tryVerify(() => menu.opened);
        const all = menu.itemAt(1);
        compare(all.text, "All (for period)");
        all.triggered();
        menu.close();
        tryVerify(() => list.rowCount() > 0, 20000, "the payees load");
        return list;
    }
    function rowOfPayee(name) {
        const list = page.leftPanel.payeeList;
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row);
            if (item && item.text === name)
                return row;
        }
        return -1;
    }
    function selectPayee(name) {
        const list = page.leftPanel.payeeList;
        let row = -1;
        tryVerify(() => (row = rowOfPayee(name)) >= 0, 10000, name + " is listed");
        list.positionViewAtIndex(row, ListView.Contain);
        mouseClick(list.itemAtIndex(row));
        tryCompare(list, "currentIndex", row);
        tryVerify(() => page.controller.selectedItemModel !== null && page.leftPanel.d.allowProcessing, 20000, name + "'s tables load");
        return page.controller.selectedItemModel;
    }
    function test_1_driversStaffAndCarriers() {
        const drivers = loadAll(0);
        const panel = page.leftPanel;
        const maria = selectPayee("Maria Lopez");
        verify(page.tables.tOrders.count > 0, "her movements show");
        compare(page.tables.tabBar.currentIndex, 0);
        verify(panel.mainButton.enabled);
        compare(panel.mainButton.text, "Approve");
        // A payee made current again gets a fresh preparation.
        selectPayee("Aisha Khan");
        const again = selectPayee("Maria Lopez");
        verify(again !== maria);

        // Staff: no movements; the view lands on Charges.
        const cutoff = panel.cutoffField.date;
        const staff = listOf(2);
        compare(Qt.formatDate(staff.cutoffDate, "yyyy-MM-dd"), Qt.formatDate(cutoff, "yyyy-MM-dd"));
        verify(staff.invoicingCompanyId !== "");
        tryCompare(page.tables.tabBar, "currentIndex", 1);
        verify(!page.tables.tabBar.itemAt(0).visible);
        verify(page.tables.tabBar.itemAt(2).visible);
        // Carriers: no total, no count, no recurring charges.
        const carriers = loadAll(1);
        compare(panel.controller.headerText, "Carrier");
        for (let i = 0; i < panel.totalsGrid.children.length; ++i)
            verify(!panel.totalsGrid.children[i].visible, "no totals for carriers");
        verify(!page.tables.tabBar.itemAt(2).visible);
        // Back to drivers: the list is as it was.
        compare(listOf(0), drivers);
        verify(rowOfPayee("Maria Lopez") >= 0);
    }
    // "Send Settlements" on: the send date is marked missing only for a
    // custom time left empty.
    function test_2_sendDateMarkedOnlyForAnEmptyCustomTime() {
        const send = findChild(page.leftPanel, "sendCheckBox");
        verify(send && send.visible);
        const was = send.checked;
        if (!was)
            mouseClick(send);
        tryCompare(send, "checked", true, 5000);
        try {
            ScheduleSend.checkMarks(testCase, page.leftPanel, {
                    "immediately": ScheduleSendModel.Immediately,
                    "tomorrow": ScheduleSendModel.Tomorrow,
                    "custom": ScheduleSendModel.Custom
                });
        } finally {
            if (!was)
                mouseClick(send);
        }
    }
    function test_2_searchDisablesTheListMenu() {
        listOf(0);
        const panel = page.leftPanel;
        verify(panel.listMenuButton.enabled);
        panel.searchField.text = "Mar";
        verify(!panel.listMenuButton.enabled);
        tryVerify(() => panel.payeeList.count >= 1 && rowOfPayee("Aisha Khan") < 0);
        panel.searchField.text = "";
        verify(panel.listMenuButton.enabled);
    }
    function test_3_approveTurnsIntoProcess() {
        const list = listOf(0);
        const panel = page.leftPanel;
        selectPayee("Maria Lopez");
        compare(panel.mainButton.text, "Approve");
        mouseClick(panel.mainButton);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        // A cleared date holds the bottom row.
        const date = panel.settlementDateField.date;
        panel.settlementDateField.clear();
        verify(!panel.d.bottomEnabled);
        panel.settlementDateField.date = date;
        tryVerify(() => panel.d.bottomEnabled);
        list.uncheck(page.controller.selectedItemId);
        tryCompare(panel.mainButton, "text", "Approve", 10000);
    }
    function test_4_exportOffersTheOwnersSettlement() {
        listOf(0);
        const panel = page.leftPanel;
        selectPayee("Aisha Khan");
        compare(page.controller.selectedItemModel.count, 2, "Aisha's pay also goes to her owner");
        mouseClick(panel.exportButton);
        tryVerify(() => panel.saveOrderFileMenu.opened);
        compare(panel.saveOrderFileMenu.itemAt(0).text, "Driver Settlement");
        compare(panel.saveOrderFileMenu.itemAt(1).text, "Owner Settlement");
        panel.saveOrderFileMenu.close();
        const path = SettlementsFixture.tempPath("owner-settlement.pdf");
        panel.exportTo("file://" + path, true);
        tryVerify(() => SettlementsFixture.fileSize(path) > 4, 20000, "the preview is written");
        verify(SettlementsFixture.pdfText(path).indexOf("Payee: Khan Trucking LLC (owner, for driver Aisha Khan)") >= 0);
    }
    // The preview of Maria's settlement as the export button writes it:
    // titled with her name, her fuel-card purchases (NW-FC-1001 and
    // EFS-55120, and NW-IF-01353 to NW-IF-01360, the diesel of her latest
    // past load NW-2125 in each state it crossed) as money, each table with
    // its total.
    function test_4a_thePreviewIsTheStatementOfTheCheckedRows() {
        listOf(0);
        selectPayee("Maria Lopez");
        const path = SettlementsFixture.tempPath("maria-preview.pdf");
        page.leftPanel.exportTo("file://" + path, false);
        tryVerify(() => SettlementsFixture.fileSize(path) > 4, 20000, "the preview is written");
        const text = SettlementsFixture.pdfText(path);
        verify(text.indexOf("Settlement preview - Maria Lopez") >= 0, text);
        for (const expected of ["NW-FC-1001", "EFS-55120", "NW-IF-01353", "NW-IF-01360", "1,283.72", "Movements (", "Tolls (", "Totals"])
            verify(text.indexOf(expected) >= 0, expected + "\n" + text);
        verify(!/\d\.\d{4,}/.test(text), "money is money, not a long fraction:\n" + text);
    }
    // Maria's preview lists each table's rows as they happened, whatever
    // order they were added in: her charges (the advance's earnings, the
    // clutch damage, the advance's deduction), her express codes (EC-7110
    // before the codes of the day after) and her tolls (Belvidere, the
    // Skyway, then Hinsdale); her legs' miles grouped by thousands.
    function test_4b_thePreviewListsEachTableByDate() {
        listOf(0);
        selectPayee("Maria Lopez");
        const path = SettlementsFixture.tempPath("maria-preview-order.pdf");
        page.leftPanel.exportTo("file://" + path, false);
        tryVerify(() => SettlementsFixture.fileSize(path) > 4, 20000, "the preview is written");
        const text = SettlementsFixture.pdfText(path);
        for (const order of [["Advance Earnings", "Clutch damage share", "Advance Deduction"], ["EC-7110", "EFS-5521"], ["Belvidere Plaza 5", "Chicago Skyway", "Hinsdale Plaza 35"]]) {
            const at = order.map(key => text.indexOf(key));
            verify(at.every(i => i >= 0), order + "\n" + text);
            verify(at.every((i, n) => n === 0 || at[n - 1] < i), order.join(" before ") + "\n" + text);
        }
        verify(/\d,\d{3}\.\d{3}/.test(text), "the legs' miles grouped:\n" + text);
    }
    // The column of a table model titled title; -1 when it has none.
    function columnTitled(model, title) {
        const active = model.activeColumns();
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.TitleRole)) === title)
                return c;
        }
        return -1;
    }
    // Maria's run of Northwind Freight Lines: her NW-2125 (load LD-2125)
    // shows its order's rate on the leg that moves the load and none on the
    // empty one.
    function test_4c_aLegsRateByTheLoad() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        const orders = model.ordersModel;
        const nw2125 = SettlementsFixture.list("orders", ["id", "orderNumber", "rate"]).find(o => o.orderNumber === "NW-2125");
        verify(nw2125 !== undefined);
        const rate = columnTitled(orders, "Rate");
        const loaded = columnTitled(orders, "Loaded");
        verify(rate >= 0 && loaded >= 0);
        const shown = {};
        for (let r = 0; r < orders.rowCount(); ++r) {
            if (String(model.orderId(orders.rowId(r))) === String(nw2125.id))
                shown[String(orders.data(orders.index(r, loaded)))] = Number(String(orders.data(orders.index(r, rate))).replace(/[$,]/g, ""));
        }
        compare(JSON.stringify([shown.Yes, shown.No]), JSON.stringify([Number(nw2125.rate), 0]), "the loaded leg at the order's rate, the empty one at none: " + JSON.stringify(shown));
    }
    // Maria's detention on NW Dedicated's NW-1010, booked to NW Dedicated's
    // "Dedicated driver pay", is not among the charges the Northwind Freight
    // Lines run offers her.
    function test_4d_theRunOffersOnlyItsCompanysCharges() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        const dedicated = SettlementsFixture.list("accounts", ["id", "name"]).find(a => a.name === "Dedicated driver pay");
        verify(dedicated !== undefined);
        const detention = SettlementsFixture.list("drivers/" + page.controller.selectedItemId + "/charges", ["id", "description", "accountId"]).find(c => c.description === "Detention" && String(c.accountId) === String(dedicated.id));
        verify(detention !== undefined, "Maria's detention on NW-1010");
        const charges = model.chargesModel;
        verify(charges.rowCount() > 0, "her charges show");
        for (let r = 0; r < charges.rowCount(); ++r)
            verify(String(charges.rowId(r)) !== String(detention.id), "charge " + detention.id + " is NW Dedicated's");
    }
    // The preview of a carrier's and of a staff member's settlement as the
    // export button writes it, into a folder it makes: the payee, every checked item by table with
    // its totals, money as money. Demo records used: Red River Carriers
    // (orders NW-1017 and NW-1025 by their load numbers HF-9012 and LSS-5588,
    // the scale ticket of 85.50) and Grace Kim
    // (paid through Kim Payroll Services, her open safety vest of 15.00).
    function test_4b_carrierAndStaffPreviews_data() {
        return [
            {
                "tag": "carrier",
                "type": 1,
                "payee": "Red River Carriers",
                "expected": ["Payee: Red River Carriers (Carrier)", "Movements (", "HF-9012", "LSS-5588", "Charges (", "Scale ticket", "85.50", "Totals"]
            },
            {
                "tag": "staff",
                "type": 2,
                "payee": "Grace Kim",
                "expected": ["Payee: Grace Kim (Staff)", "Pay to: Kim Payroll Services", "Charges (", "Safety vest", "15.00", "Totals"]
            }
        ];
    }
    function test_4b_carrierAndStaffPreviews(data) {
        listOf(data.type);
        if (rowOfPayee(data.payee) < 0)
            loadAll(data.type);
        selectPayee(data.payee);
        // Into a folder that does not exist yet: the save makes it.
        const path = SettlementsFixture.tempPath("new " + data.tag + " folder/" + data.tag + "-preview.pdf");
        page.leftPanel.exportTo("file://" + path);
        tryVerify(() => SettlementsFixture.fileSize(path) > 4, 20000, "the preview is written");
        const text = SettlementsFixture.pdfText(path);
        verify(text.indexOf("Settlement preview - " + data.payee) >= 0, text);
        for (const expected of data.expected)
            verify(text.indexOf(expected) >= 0, expected + "\n" + text);
        verify(!/\d\.\d{4,}/.test(text), "money is money, not a long fraction:\n" + text);
    }
    function test_5_payMethodOfACoDriver() {
        listOf(0);
        const model = selectPayee("Tom Becker");
        const orders = page.tables.tOrders;
        const table = model.ordersModel;
        const column = columnNamed(table, "PayMethod");
        verify(column >= 0);
        const nw2125 = SettlementsFixture.list("orders", ["id", "orderNumber"]).filter(o => o.orderNumber === "NW-2125")[0];
        verify(nw2125 !== undefined);
        let row = -1;
        for (let r = 0; r < table.rowCount(); ++r) {
            if (String(model.orderId(table.rowId(r))) === String(nw2125.id))
                row = r;
        }
        verify(row >= 0, "Tom's leg of NW-2125 shows");
        orders.cellDoubleClicked(row, column);
        const dialog = page.tables.driverPayMethodDialog;
        tryVerify(() => dialog.opened);
        const view = dialog.view;
        tryCompare(view.editModel, "payMethod", 2, 10000);
        compare(view.editModel.percent, 25);
        tryVerify(() => view.item && view.item.percentField.visible);
        compare(view.item.payValueLabel.text, "percent");
        verify(!view.item.payValueField.visible);
        TestServer.clearRequestLog();
        const saved = [];
        view.saved.connect(() => saved.push(true));
        view.save();
        tryVerify(() => saved.length === 1, 10000);
        const sent = TestServer.requestLog("orders/*/movements/*/update-driver-pay-method").filter(entry => entry.method === "POST");
        compare(sent.length, 1);
        compare(sent[0].body.payMethod, 2);
        compare(sent[0].body.payValue, 25);
        compare(sent[0].body.payValue2, 0);
        compare(String(sent[0].body.driverId), page.controller.selectedItemId);
        // The view's close (its Cancel, or Ok after a save) closes the dialog.
        view.close();
        tryVerify(() => !dialog.visible, 10000);
    }
    function test_6_milesChargeOpensADriverCharge() {
        listOf(0);
        const model = selectPayee("Maria Lopez");
        verify(model.totalDistance > 0);
        const dialog = page.tables.milesChargeDialog;
        dialog.totalDistance = 123.456;
        dialog.open();
        tryVerify(() => dialog.opened);
        dialog.ratePerMileField.text = "0.50";
        dialog.fixedChargeField.text = "10";
        compare(dialog.distributeField.text, "$71.73");
        dialog.accept();
        let charge = null;
        tryVerify(() => (charge = WindowFactory.windowsList.filter(w => w && w.visible && w.title === "Driver Charge")[0]) !== undefined, 10000);
        const editModel = charge.page.editModel;
        compare(editModel.rate, 71.73);
        compare(editModel.mileage, 123.456);
        compare(editModel.subtype, DriverRecurringCharge.EquipmentLeasingMiles);
        compare(editModel.driverId, page.controller.selectedItemId);
        compare(editModel.invoicingCompany, page.controller.selectedListModel.invoicingCompanyId);
        compare(editModel.page, DriverChargePage.Settlement);
    }
    function test_7_createChargePresetsThePayee() {
        listOf(0);
        selectPayee("Aisha Khan");
        const editModel = page.tables.createCharge();
        verify(editModel !== null);
        compare(editModel.driverId, page.controller.selectedItemId);
        verify(editModel.ownerChargeEnabled, "Aisha's owner may be charged");
        compare(editModel.invoicingCompany, page.controller.selectedListModel.invoicingCompanyId);
    }
    function test_8_aRefusedSettlementFinishesWithErrors() {
        const list = listOf(0);
        const panel = page.leftPanel;
        selectPayee("Maria Lopez");
        const maria = page.controller.selectedItemId;
        if (panel.mainButton.text === "Approve")
            mouseClick(panel.mainButton);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        tryVerify(() => panel.d.bottomEnabled, 10000);
        TestServer.armFault("settlements", 409, 1, {
                "method": "POST",
                "body": {
                    "message": "Refused for the test"
                }
            });
        mouseClick(panel.mainButton);
        verify(panel.processing, "the progress dialog shows the run");
        tryVerify(() => panel.warningDialog.opened, 20000, "the run ends with its errors");
        verify(!panel.processing);
        verify(panel.warningDialog.detailedText.indexOf("Driver " + maria) >= 0, panel.warningDialog.detailedText);
        verify(panel.warningDialog.detailedText.indexOf("Refused for the test") >= 0);
        panel.warningDialog.close();
        TestServer.clearFaults();
        list.uncheck(maria);
        tryCompare(panel.mainButton, "text", "Approve", 10000);
    }
    // A run posted from the page is stored whole: the settlement's page
    // lists, tab by tab, exactly the rows that were checked, and its
    // statement names Maria and lists them under each table's title.
    function test_8a_aPostedRunIsStoredWhole() {
        listOf(0);
        const panel = page.leftPanel;
        const model = selectPayee("Maria Lopez");
        const checked = {
            "movements": model.ordersModel.checkedIdList(),
            "charges": model.chargesModel.checkedIdList(),
            "fuelCards": model.fuelCardsModel.checkedIdList(),
            "expressCodes": model.expressCodesModel.checkedIdList(),
            "tolls": model.tollsModel.checkedIdList()
        };
        verify(checked.movements.length > 0 && checked.tolls.length > 0, JSON.stringify(checked));
        const grossPay = model.totalGrossPay;
        if (panel.mainButton.text === "Approve")
            mouseClick(panel.mainButton);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        tryVerify(() => panel.d.bottomEnabled, 10000);
        mouseClick(panel.mainButton);
        tryVerify(() => !panel.processing, 20000, "the run ends");
        verify(!panel.warningDialog.opened, panel.warningDialog.detailedText);
        // The run says what it stored.
        tryVerify(() => page.notifier.visible, 10000);
        const said = /Settlement (\d+) for Maria Lopez was posted: total /.exec(page.notifier.text);
        verify(said !== null, page.notifier.text);
        const id = said[1];
        const stored = WindowFactory.editViewWindow("settlements", "", null);
        verify(stored !== null);
        WindowFactory.showWindow(stored);
        tryVerify(() => stored.page.item !== null && !stored.page.editModel.loading, 15000);
        const editModel = stored.page.editModel;
        let answered = false;
        const seen = () => answered = true;
        editModel.loaded.connect(seen);
        stored.page.load(id);
        tryVerify(() => answered && !editModel.loading, 15000);
        editModel.loaded.disconnect(seen);
        const settlement = stored.page.item;
        compare(editModel.grossPayTotal, Math.round(grossPay * 100) / 100, "Orders Gross Pay Total");
        const tabTitles = {
            "movements": "Movements",
            "charges": "Charges",
            "fuelCards": "Fuel Card Transactions",
            "expressCodes": "Express Codes",
            "tolls": "Tolls Transactions"
        };
        const list = settlement.tabPanelModel.data;
        for (const name in tabTitles) {
            let index = -1;
            for (let i = 0; i < list.length; ++i) {
                if (list[i].text === tabTitles[name])
                    index = i;
            }
            verify(index >= 0, tabTitles[name]);
            stored.page.tabPanel.activate(index);
            const tab = settlement.tabs[name];
            tryVerify(() => tab.made && tab.table.count === checked[name].length, 10000, name + ": " + (tab.made ? tab.table.count : "not made") + " of " + checked[name].length);
            const shown = [];
            for (let row = 0; row < checked[name].length; ++row) {
                shown.push(name === "movements" ? editModel.movementId(row) : name === "expressCodes" ? editModel.expressCodeId(row) : (name === "charges" ? editModel.chargesModel : name === "fuelCards" ? editModel.fuelCardTransactionsModel : editModel.tollsModel).rowId(row));
            }
            compare(shown.map(String).sort(), checked[name].map(String).sort(), name);
        }
        // The statement: the payee, then every table with its rows.
        const path = SettlementsFixture.tempPath("statement-" + id + ".pdf");
        editModel.downloadSettlement(path);
        tryVerify(() => SettlementsFixture.fileSize(path) > 0, 15000, "the statement is saved");
        const text = SettlementsFixture.pdfText(path);
        verify(text.indexOf("Settlement " + id + " - Maria Lopez") >= 0, text);
        verify(text.indexOf("Payee: Maria Lopez (Driver)") >= 0, text);
        for (const [title, name] of [["Movements", "movements"], ["Charges", "charges"], ["Fuel Cards", "fuelCards"], ["Express Codes", "expressCodes"], ["Tolls", "tolls"]])
            verify(text.indexOf(title + " (" + checked[name].length + ")") >= 0, title + "\n" + text);
        stored.destroy();
    }
    // Aisha Khan's run posted from the page with her owner's settlement:
    // the owner's settlement lists her movements at the owner's share on
    // its Movements tab and in its statement, adding up to its paycheck.
    function test_8b_anOwnersPostedSettlementPaysItsShare() {
        listOf(0);
        const panel = page.leftPanel;
        selectPayee("Aisha Khan");
        const driverId = String(page.controller.selectedItemId);
        const newest = () => SettlementsFixture.list("settlements", ["id"]).reduce((top, s) => Math.max(top, Number(s.id)), 0);
        const before = newest();
        if (panel.mainButton.text === "Approve")
            mouseClick(panel.mainButton);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        tryVerify(() => panel.d.bottomEnabled, 10000);
        mouseClick(panel.mainButton);
        tryVerify(() => !panel.processing, 20000, "the run ends");
        verify(!panel.warningDialog.opened, panel.warningDialog.detailedText);
        const owner = SettlementsFixture.list("settlements", ["id", "driverId", "type"]).find(s => Number(s.id) > before && String(s.driverId) === driverId && s.type === "Owner");
        verify(owner !== undefined, "the owner's settlement is posted");
        const stored = WindowFactory.editViewWindow("settlements", "", null);
        verify(stored !== null);
        WindowFactory.showWindow(stored);
        tryVerify(() => stored.page.item !== null && !stored.page.editModel.loading, 15000);
        const editModel = stored.page.editModel;
        let answered = false;
        const seen = () => answered = true;
        editModel.loaded.connect(seen);
        stored.page.load(String(owner.id));
        tryVerify(() => answered && !editModel.loading, 15000);
        editModel.loaded.disconnect(seen);
        verify(editModel.paycheck > 0, "the owner is paid");
        const settlement = stored.page.item;
        const list = settlement.tabPanelModel.data;
        for (let i = 0; i < list.length; ++i) {
            if (list[i].text === "Movements")
                stored.page.tabPanel.activate(i);
        }
        const tab = settlement.tabs.movements;
        tryVerify(() => tab.made && tab.tableModel !== null && tab.tableModel.rowCount() > 0, 10000, "its movements");
        const table = tab.tableModel;
        const active = table.activeColumns();
        let paycheck = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            if (String(active.data(active.index(c, 0), ColumnsModel.TitleRole)) === "Paycheck")
                paycheck = c;
        }
        verify(paycheck >= 0, "the Paycheck column");
        // Her share is of each leg's gross pay: the loaded legs pay the
        // owner, an empty run (no gross pay of its own) nothing.
        let sum = 0, paying = 0;
        for (let row = 0; row < table.rowCount(); ++row) {
            const shown = Number(String(table.data(table.index(row, paycheck))).replace(/[$,]/g, ""));
            verify(shown >= 0, "movement " + row + " pays the owner: " + table.data(table.index(row, paycheck)));
            if (shown > 0)
                ++paying;
            sum += shown;
        }
        verify(paying > 0, "the loaded movements pay the owner");
        sum = Math.round(sum * 100) / 100;
        verify(Math.abs(sum - editModel.paycheck) <= 0.01 * table.rowCount(), sum + " of " + editModel.paycheck);
        // The statement's movements, with their total.
        const path = SettlementsFixture.tempPath("owner-statement-" + owner.id + ".pdf");
        editModel.downloadSettlement(path);
        tryVerify(() => SettlementsFixture.fileSize(path) > 0, 15000, "the statement is saved");
        const text = SettlementsFixture.pdfText(path);
        const from = text.indexOf("Movements (" + table.rowCount() + ")");
        verify(from >= 0, text);
        const movements = text.substring(from, text.indexOf("Charges (", from));
        // As money: two decimals, thousands grouped.
        const [whole, cents] = sum.toFixed(2).split(".");
        let grouped = whole;
        for (let at = whole.length - 3; at > 0; at -= 3)
            grouped = grouped.substring(0, at) + "," + grouped.substring(at);
        const money = grouped + "." + cents;
        verify(movements.lastIndexOf(money) > movements.lastIndexOf("Total"), money + "\n" + movements);
        stored.destroy();
    }
    // Last: the window closes. Closing during a run asks first; OK ends
    // the run, and the window goes once the payee in hand has its answer.
    function test_9_closingDuringARunEndsItFirst() {
        const list = listOf(0);
        const panel = page.leftPanel;
        selectPayee("Maria Lopez");
        const maria = page.controller.selectedItemId;
        if (panel.mainButton.text === "Approve")
            mouseClick(panel.mainButton);
        tryCompare(panel.mainButton, "text", "Process", 10000);
        tryVerify(() => panel.d.bottomEnabled, 10000);
        TestServer.armDelay("settlements", 1500);
        mouseClick(panel.mainButton);
        verify(panel.processing);
        window.close();
        verify(window.visible, "a running window asks before it closes");
        tryVerify(() => page.closeDialog.opened);
        page.closeDialog.accept();
        verify(list.running, "the payee in hand finishes first");
        verify(window && window.visible);
        tryVerify(() => !window || !window.visible, 20000, "the window closes once the run has stopped");
    }
}
