import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The IFTA report page as the Reports menu opens it, on the local service's
// clock: the quarters before the current one, the file row by the company's
// Samsara connection (NW Dedicated) or the provider, the missing file, the
// warnings of a run over truck 104 (with a purchase outside the agreement), the close guard
// while a run is held and the state filter over the answer; a truck's
// report of a period adds up the IFTA tabs of the orders it ran then.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        TestServer.holdJobs(false);
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
    }
    function chooseCompany(page, name) {
        const box = page.companyBox;
        tryVerify(() => box.count >= 3, 10000);
        for (let row = 0; row < box.count; ++row) {
            if (box.textAt(row) === name) {
                box.currentIndex = row;
                return;
            }
        }
        fail("no company " + name);
    }
    function openReport() {
        window = WindowFactory.createWindow("reports/IFTAReportPage", {});
        verify(window, "the report window opens");
        WindowFactory.showWindow(window);
        return window.page;
    }
    function test_periodsOfTheServiceClock() {
        const page = openReport();
        const today = DateHelper.currentServerDate();
        let year = today.getUTCFullYear();
        let quarter = Math.floor(today.getUTCMonth() / 3);
        const expected = [];
        let latest = null;
        for (let i = 0; i < 4; ++i) {
            quarter -= 1;
            if (quarter < 0) {
                quarter = 3;
                year -= 1;
            }
            expected.push(year + " Q" + (quarter + 1));
            if (!latest)
                latest = {
                    "year": year,
                    "month": quarter * 3
                };
        }
        expected.push("Custom");
        const shown = [];
        for (let row = 0; row < page.periodBox.count; ++row)
            shown.push(page.periodBox.textAt(row));
        compare(shown, expected);
        compare(page.periodBox.currentIndex, 0);
        verify(!page.eDateFrom.enabled && !page.eDateTo.enabled);
        compare(page.controller.dateFrom.getTime(), Date.UTC(latest.year, latest.month, 1));
        compare(page.controller.dateTo.getTime(), Date.UTC(latest.year, latest.month + 3, 0));
        verify(!page.controller.periodRequiresFile, "a whole quarter");

        page.periodBox.currentIndex = 4;
        verify(page.eDateFrom.enabled && page.eDateTo.enabled);
        compare(page.controller.dateTo.getTime(), today.getTime());
        compare(page.controller.dateFrom.getTime(), today.getTime() - 15 * 86400000);
        verify(page.controller.periodRequiresFile);
    }
    function test_fileRow() {
        const page = openReport();
        const controller = page.controller;
        verify(!page.fileRow.visible);
        verify(!page.unidentifiedRow.visible);
        page.providerBox.currentIndex = 1; // ELD
        verify(page.unidentifiedRow.visible);
        verify(page.fileRow.visible);
        page.providerBox.currentIndex = 2; // Motive
        verify(!page.fileRow.visible && !page.unidentifiedRow.visible);

        // NW Dedicated takes its miles from Samsara: a file only for a
        // period that is no whole month or quarter.
        chooseCompany(page, "NW Dedicated");
        verify(controller.hasActiveSamsaraProvider);
        verify(!page.fileRow.visible, "a whole quarter");
        page.periodBox.currentIndex = 4;
        verify(page.fileRow.visible);

        // Calculate without the file asks for it and sends nothing.
        controller.addItem("104", "104");
        tryVerify(() => page.calculateButton.enabled, 3000);
        TestServer.clearRequestLog();
        mouseClick(page.calculateButton);
        tryVerify(() => page.warningDialog.opened, 3000);
        compare(page.warningDialog.title, "Finished with errors");
        compare(page.warningDialog.detailedText, "Please select file to import miles!");
        verify(page.fileField.highlightMandatory);
        compare(TestServer.requestLog("reports/ifta").length, 0);
    }
    function test_warningsAndStates() {
        const page = openReport();
        const controller = page.controller;
        chooseCompany(page, "Northwind Freight Lines");
        page.addMenu.open();
        tryVerify(() => page.addMenu.opened, 3000);
        mouseClick(page.addMenu.itemAt(1));
        tryVerify(() => page.trucksList.view.count >= 3, 10000);
        tryVerify(() => page.truckTableView.model !== null, 3000, "the current truck's table");
        verify(!page.exportRow.enabled, "no fleet table yet");

        // Held by the service: closing asks first.
        TestServer.holdJobs(true);
        mouseClick(page.calculateButton);
        verify(controller.progress >= 0);
        compare(page.calculateButton.text, "Cancel");
        window.close();
        tryVerify(() => page.closeDialog.opened, 3000);
        verify(window.visible, "the run goes on");
        page.closeDialog.reject();
        TestServer.holdJobs(false);
        tryVerify(() => controller.progress < 0, 15000);
        tryVerify(() => page.fleetTableView.rowCount > 0, 10000);
        verify(page.exportRow.enabled);
        verify(controller.exportEnabled);
        verify(page.truckTableView.model.rowCount() > 0);

        // The state filter re-filters at once, with export off until the next run.
        const states = controller.statesModel;
        const items = states.data;
        for (let row = 0; row < items.length; ++row)
            if (String(items[row].value) === "IL")
                states.setData(states.index(row, 0), true, 258);
        tryCompare(page.fleetTableView, "rowCount", 1, 5000);
        verify(!controller.exportEnabled);
        compare(page.truckTableView.model.rowCount(), 1);
    }
    // Miles by state of one truck as a table shows them ({"IL": 315.751}).
    function milesByState(model, truckColumn, unit, stateColumn, milesColumn) {
        const miles = {};
        for (let row = 0; row < model.rowCount(); ++row) {
            const text = column => String(model.data(model.index(row, column)));
            if (truckColumn >= 0 && text(truckColumn) !== unit)
                continue;
            const state = text(stateColumn);
            miles[state] = Math.round(((miles[state] || 0) + Number(text(milesColumn).replace(/,/g, ""))) * 1000) / 1000;
        }
        return miles;
    }
    function test_aTrucksReportAddsUpItsOrdersTabs_data() {
        // Demo: NW-1003, truck 102 empty from St. Louis to the Green Bay Mill
        // (a run no movement holds), then loaded to Indianapolis; NW-1020,
        // truck 101 empty from St. Louis and loaded to Chicago, where truck
        // 104 takes the split load on to St. Louis (NW Dedicated's truck,
        // whose miles of a custom period come from a Samsara file).
        return [{
                "tag": "NW-1003, truck 102",
                "order": "NW-1003",
                "unit": "102"
            }, {
                "tag": "NW-1020, truck 101",
                "order": "NW-1020",
                "unit": "101"
            }];
    }
    function test_aTrucksReportAddsUpItsOrdersTabs(data) {
        const order = ReportFixture.list("orders", ["id", "orderNumber"]).find(row => row.orderNumber === data.order);
        const truck = ReportFixture.list("trucks", ["id", "unitNumber"]).find(row => row.unitNumber === data.unit);
        verify(order && truck, data.order + " and " + data.unit);
        // The days the truck set out on the order's legs.
        const days = ReportFixture.list("orders/" + order.id + "/movements", ["truckId", "dateFrom"]).filter(row => String(row.truckId) === String(truck.id)).map(row => String(row.dateFrom).slice(0, 10)).sort();
        verify(days.length > 0, "the truck's legs");

        // The order's IFTA tab, in its window.
        const orderWindow = WindowFactory.editViewWindow("orders", String(order.id), null);
        verify(orderWindow !== null);
        WindowFactory.showWindow(orderWindow);
        tryVerify(() => orderWindow.page.item !== null && !orderWindow.page.editModel.loading, 10000);
        const orderPage = orderWindow.page;
        const tabs = orderPage.item.tabPanelModel.data;
        let iftaTab = -1;
        for (let i = 0; i < tabs.length; ++i)
            if (tabs[i].text === "IFTA")
                iftaTab = i;
        verify(iftaTab >= 0, "an IFTA tab");
        const ifta = orderPage.editModel.iftaModel;
        orderPage.tabPanel.activate(iftaTab);
        tryVerify(() => ifta.rowCount() > 0, 10000, "the tab's rows");
        const tab = milesByState(ifta, 0, data.unit, 1, 2);
        verify(Object.keys(tab).length > 0, JSON.stringify(tab));
        orderWindow.page.d.modified = false;
        orderWindow.destroy();

        // The truck's report of those days, by pickup date.
        const page = openReport();
        const controller = page.controller;
        chooseCompany(page, "Northwind Freight Lines");
        page.periodBox.currentIndex = 4; // Custom
        mouseClick(page.dateBasisSwitch);
        tryVerify(() => !controller.calculateByDeliveryDate, 3000, "by pickup date");
        const day = text => new Date(Date.UTC(Number(text.slice(0, 4)), Number(text.slice(5, 7)) - 1, Number(text.slice(8, 10))));
        // The report's days are the company's: a leg that starts on a
        // Chicago evening starts on the next day in UTC, so the period opens
        // on the day before the first leg's UTC day (the truck picks up no
        // other load on that day).
        page.eDateFrom.date = new Date(day(days[0]).getTime() - 86400000);
        page.eDateTo.date = day(days[days.length - 1]);
        tryVerify(() => controller.dateTo.getTime() === day(days[days.length - 1]).getTime(), 3000);
        controller.addItem(String(truck.id), data.unit);
        tryVerify(() => page.trucksList.view.count === 1, 3000);
        tryVerify(() => page.calculateButton.enabled, 3000);
        mouseClick(page.calculateButton);
        // The fleet table by state, of the one truck listed.
        const fleet = controller.iftaTotalModel;
        tryVerify(() => controller.progress < 0 && page.fleetTableView.rowCount > 0, 15000, "the report");
        const report = milesByState(fleet, -1, "", 0, 1);
        compare(JSON.stringify(report), JSON.stringify(tab));
    }
    function test_warningsOnly() {
        const page = openReport();
        const controller = page.controller;
        chooseCompany(page, "NW Dedicated");
        // Two quarters back, when truck 104 ran, with a purchase of its own
        // in Nuevo Leon, which the agreement does not tax.
        page.periodBox.currentIndex = 1;
        verify(!controller.periodRequiresFile, "a whole quarter");
        const truck = ReportFixture.list("trucks", ["id", "unitNumber"]).find(row => row.unitNumber === "104");
        verify(ReportFixture.addRecord("fuel-card-transactions", {
                    "type": "Fuel",
                    "unit": "104",
                    "truckId": truck.id,
                    "state": "NL",
                    "city": "Monterrey",
                    "quantity": 60,
                    "amount": 240,
                    "total": 240,
                    "invoice": "MX-104",
                    "transactionDate": page.eDateFrom.date.toISOString().slice(0, 10) + "T12:00:00Z"
                }) !== "");
        controller.addAll();
        tryVerify(() => page.trucksList.view.count === 1, 10000);
        compare(String(controller.data(controller.index(0, 0), Qt.UserRole + 1)), "104");
        mouseClick(page.calculateButton);
        tryVerify(() => page.warningDialog.opened, 15000);
        const text = page.warningDialog.detailedText;
        verify(text.startsWith("<b>Warnings:</b><br>"), text);
        verify(text.indexOf("NL is not an IFTA jurisdiction: truck 104") >= 0, text);
        verify(text.indexOf("Errors") < 0, text);
    }

    visible: true
    when: windowShown
}
