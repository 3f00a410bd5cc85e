import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The accessorials, extra pay, express codes, blind shipments and bids tabs
// of a stored order, and the bids page in its pop-up.
OrderTabsTestCase {
    id: testCase
    function driver(name) {
        return OrderTabsFixture.addRecord("drivers", {
                "firstName": name,
                "lastName": "Tabs"
            });
    }
    function openTab(id, text, tabName) {
        const page = open(id);
        activate(page, text);
        const tab = page.tabs[tabName];
        tryVerify(() => tab.made, Settle.limitMs);
        return tab;
    }
    // An order's History tab, exported to Excel: the save dialog proposes
    // a file named for the table in the user's folder, as the lists do.
    function test_historyExportProposesANamedFile() {
        const tab = openTab(storedOrder(), "Order History", "history");
        const pager = tab.table.pager;
        Settle.until(testCase, () => !pager.loading, "the order's history");
        mouseClick(findChild(pager, "exportButton"));
        if (pager.useHttpExport) {
            tryCompare(pager.exportDialog, "opened", true);
            pager.exportDialog.typeToExport = "xlsx";
            pager.exportDialog.exportAccepted();
            pager.exportDialog.close();
        } else {
            const menu = findChild(pager, "exportMenu");
            tryCompare(menu, "opened", true);
            let excel = null;
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === "Export to Excel")
                    excel = menu.itemAt(i);
            }
            verify(excel && excel.visible);
            mouseClick(excel);
        }
        tryVerify(() => pager.saveDialog !== null);
        const dialog = pager.saveDialog;
        tryCompare(dialog, "fileName", "Order History " + Qt.formatDate(new Date(), "yyyy-MM-dd"));
        compare(String(dialog.folder), String(FileHelper.homeFolder()));
        dialog.close();
    }
    function test_accessorialsLabelFollowsRateAndGrossPay() {
        const tab = openTab(storedOrder({
                    "rate": 234.56
                }), "Accessorials", "charges");
        const model = tab.editModel;
        compare(tab.rateLabel.text, "Rate: " + MoneyConverter.money2String(model.rate) + ", Gross Pay: " + MoneyConverter.money2String(model.targetCost));
        model.rate = 500;
        verify(tab.rateLabel.text.indexOf(MoneyConverter.money2String(500)) > 0);
        verify(tab.addButton.enabled);
    }
    function test_bidButtonsHiddenOutsideUnassignedAndAssigned() {
        const tab = openTab(storedOrder({
                    "status": "InProgress"
                }), "Bids", "bids");
        verify(!tab.buttonRow.visible);
    }
    function test_bidsPageRefusesZeroPriceAndUnfoundCarrier() {
        const tab = openTab(storedOrder(), "Bids", "bids");
        verify(tab.buttonRow.visible);
        press(tab.addButton);
        const popup = tab.popups.bidsPopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item, Settle.limitMs);
        const host = popup.page;
        const page = host.item;
        compare(host.editModel.price, 0);
        compare(page.priceField.text, "$");
        page.carrierField.text = "No Such Carrier";
        TestServer.clearRequestLog();
        host.save();
        wait(0);
        tryVerify(() => host.messageNotifier.text !== "", Settle.limitMs);
        console.log("bid refused:", host.messageNotifier.text);
        compare(TestServer.requestLog("bids").filter(entry => entry.method === "POST").length, 0);
        verify(popup.opened);
    }
    function test_blindShipmentFieldsNeedLockAndBillingInformation() {
        const billing = location("Blind Billing", {
                "address": "9 Hidden Rd",
                "city": "Gary",
                "state": "IN",
                "zip": "",
                "country": "USA"
            });
        const page = open(storedOrder());
        activate(page, "Blind Shipments");
        const tab = page.tabs.blindShipments;
        const shipper = tab.shipper;
        verify(!shipper.billingBox.enabled);
        verify(!shipper.grid.enabled);
        page.general.shipperBox.lockBox.checked = true;
        verify(shipper.billingBox.enabled);
        verify(!shipper.grid.enabled);
        shipper.billingBox.checked = true;
        verify(shipper.grid.enabled);
        verify(!tab.consignee.grid.enabled);

        // A location fills the address; its missing zip shows empty.
        page.editModel.pickupBillingId = billing;
        tryCompare(findChild(shipper, "billingAddressField"), "text", "9 Hidden Rd", Settle.limitMs);
        compare(findChild(shipper, "billingCityField").text, "Gary");
        compare(findChild(shipper, "billingStateField").text, "IN");
        compare(findChild(shipper, "billingZipField").text, "");
        page.general.shipperBox.lockBox.checked = false;
        verify(!shipper.grid.enabled);
    }

    // Remove of an express code stays usable on a Void order for a user
    // who may edit orders.
    function test_expressCodeRemoveOnAVoidOrder(data) {
        if (data.user)
            signInAs(data.user);
        const id = storedOrder({
                "status": "Void"
            });
        OrderTabsFixture.addRecord("express-codes", {
                "orderId": id,
                "originalAmount": 100
            });
        const tab = openTab(id, "Express Codes", "expressCodes");
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        verify(window.page.readOnly);
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.rowSelected);
        compare(tab.removeButton.enabled, data.usable);
    }
    function test_expressCodeRemoveOnAVoidOrder_data() {
        return [{
                "tag": "admin",
                "usable": true
            }, {
                "tag": "trial",
                "user": "trial@northwind.example.com",
                "usable": false
            }];
    }

    // The tables of the tabs page with the bar below the shown one: each
    // tab's bar shows its own list's count and page size, and a size picked
    // in one tab leaves the other's as it was, on a read-only order too
    // (paging edits nothing).
    function test_eachTabsBarShowsItsOwnList(data) {
        const id = storedOrder({
                "status": data.status
            });
        for (let i = 0; i < 3; ++i) {
            OrderTabsFixture.addRecord("express-codes", {
                    "orderId": id,
                    "originalAmount": 100 + i
                });
        }
        const codes = openTab(id, "Express Codes", "expressCodes");
        tryCompare(codes.table, "count", 3, Settle.limitMs);
        compare(window.page.readOnly, data.readOnly);
        const codesBox = findChild(codes.table.pager, "sizeBox");
        const codesSize = String(codes.tableModel.limitCount);
        compare(codesBox.currentText, codesSize);
        compare(findChild(codes.table.pager, "countLabel").text, " of 1");
        verify(findChild(codes.table.pager, "nextPageButton").enabled);
        Settle.click(testCase, codesBox, "the page size");
        tryCompare(codesBox.popup, "opened", true, Settle.limitMs);
        const list = codesBox.popup.contentItem;
        tryCompare(list, "count", 6);
        mouseClick(list.itemAtIndex(5));
        tryCompare(codesBox.popup, "visible", false);
        compare(codesBox.currentText, "10");
        tryCompare(codes.tableModel, "limitCount", 10);

        activate(window.page.item, "Extra Pay");
        const extraPay = window.page.item.tabs.extraPay;
        tryVerify(() => extraPay.made && !extraPay.table.pager.loading, Settle.limitMs);
        tryCompare(findChild(extraPay.table.pager, "countLabel"), "text", " of 0");
        verify(extraPay.tableModel.limitCount !== 10);
        compare(findChild(extraPay.table.pager, "sizeBox").currentText, String(extraPay.tableModel.limitCount));
        verify(findChild(extraPay.table.pager, "nextPageButton").enabled);

        activate(window.page.item, "Express Codes");
        tryVerify(() => !codes.table.pager.loading, Settle.limitMs);
        compare(findChild(codes.table.pager, "sizeBox").currentText, "10");
        tryCompare(findChild(codes.table.pager, "countLabel"), "text", " of 1");
        compare(codes.table.count, 3);
    }
    // The page size box clicked as a user clicks it while the tab rail of
    // the narrow window lies widened over it (the pointer was over the
    // tabs, as it is where a window opens): the list opens, once the rail
    // has narrowed, and not the tab under the press.
    function test_pageSizeListOpensFromUnderTheWidenedRail() {
        const codes = openTab(storedOrder(), "Express Codes", "expressCodes");
        tryCompare(codes.table, "count", 0, Settle.limitMs);
        const rail = window.page.tabPanel;
        const shown = rail.currentIndex;
        mouseMove(window.contentItem, window.width / 2, window.height / 2);
        mouseMove(rail, 20, 20);
        tryCompare(rail, "width", rail.expandedWidth, Settle.limitMs);
        const box = findChild(codes.table.pager, "sizeBox");
        verify(box.mapToItem(rail, box.width / 2, box.height / 2).x < rail.width, "the rail lies over the box");
        Settle.click(testCase, box, "the page size");
        tryCompare(box.popup, "opened", true, Settle.limitMs);
        compare(rail.currentIndex, shown);
        box.popup.close();
    }
    function test_eachTabsBarShowsItsOwnList_data() {
        return [{
                "tag": "open order",
                "status": "Unassigned",
                "readOnly": false
            }, {
                "tag": "void order, read-only",
                "status": "Void",
                "readOnly": true
            }];
    }
    // Extra pay added through the tab's form is a row of the tab, and its
    // counter counts it, for the administrator and for a coordinator; a save
    // the service refuses says why in the form and adds no row.
    function test_extraPayAddedShowsInTheTab_data() {
        return [{
                "tag": "administrator",
                "user": ""
            }, {
                "tag": "coordinator",
                "user": "coordinator@northwind.example.com"
            }];
    }
    function test_extraPayAddedShowsInTheTab(data) {
        if (shared.extraPayAccount === undefined)
            shared.extraPayAccount = OrderTabsFixture.addRecord("accounts", {
                    "name": "Tabs extra pay",
                    "accountNumber": "6150",
                    "accountClass": "Expense",
                    "accountType": "Expense",
                    "companyId": Number(shared.company)
                });
        const payee = driver("Added" + data.tag.length);
        const id = storedOrder({
                "status": "Assigned",
                "driverId": payee
            });
        if (data.user)
            signInAs(data.user);
        const page = open(id);
        const extraPayElement = () => {
            const list = page.tabPanelModel.data;
            for (let i = 0; i < list.length; ++i) {
                if (list[i].text === "Extra Pay")
                    return list[i];
            }
            return null;
        };
        activate(page, "Extra Pay");
        const tab = page.tabs.extraPay;
        tryVerify(() => tab.made && !tab.table.pager.loading, Settle.limitMs);
        compare(tab.table.count, 0);
        const fill = (rate, description) => {
            press(tab.addButton);
            const popup = tab.popups.addExtraPayPopup.item;
            tryVerify(() => popup && popup.opened && popup.page && popup.page.item && !popup.page.editModel.loading, Settle.limitMs);
            const host = popup.page;
            const form = host.item;
            // The expense account and its company, as their pickers set them.
            host.editModel.invoicingCompany = shared.company;
            host.editModel.accountId = shared.extraPayAccount;
            mouseClick(form.rateField);
            form.rateField.selectAll();
            for (const character of rate)
                keyClick(character);
            mouseClick(form.descriptionField);
            for (const character of description)
                keyClick(character);
            // (The company may keep its texts in capitals.)
            tryVerify(() => String(host.editModel.description).toUpperCase() === description.toUpperCase(), Settle.limitMs, "the description typed");
            return popup;
        };
        // Refused: the form says why and stays open; no row.
        TestServer.armFault("drivers/" + payee + "/charges", 400, 1, {
                "method": "POST",
                "body": {
                    "message": "The charge was refused."
                }
            });
        let popup = fill("12", "Refused pay");
        popup.page.save();
        tryCompare(popup.page.messageNotifier, "text", "The charge was refused.", Settle.limitMs);
        verify(popup.opened);
        popup.close();
        tryCompare(popup, "opened", false);
        TestServer.clearFaults();
        compare(tab.table.count, 0);
        // Saved: the tab lists it and counts it.
        popup = fill("45", "Extra stop in Joliet");
        const saved = createTemporaryObject(spy, testCase, {
                "target": popup.page.editModel,
                "signalName": "saved"
            });
        popup.page.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], true);
        tryCompare(tab.table, "count", 1, Settle.limitMs);
        const model = tab.tableModel;
        const descriptionColumn = tab.table.columnIndex("description");
        compare(tab.table.columnTextById(descriptionColumn, model.rowId(0)).toUpperCase(), "EXTRA STOP IN JOLIET");
        tryCompare(extraPayElement(), "counter", 1, Settle.limitMs);
        compare(model.driverId(0), Number(payee));
    }
    // Add with no driver is off, with one opens the form, with two asks.
    function test_extraPayAddByDrivers(data) {
        const drivers = [];
        for (let i = 0; i < data.drivers; ++i)
            drivers.push(driver("Pay" + i));
        const id = storedOrder({
                "status": "Assigned",
                "driverId": drivers.length > 0 ? drivers[0] : null,
                "coDriverId": drivers.length > 1 ? drivers[1] : null
            });
        const tab = openTab(id, "Extra Pay", "extraPay");
        // Add and Edit open the driver charge form, offered once it is built.
        compare(tab.addButton.visible, EditFactory.hasPage("driver_charges"));
        compare(tab.editButton.visible, tab.addButton.visible);
        if (!tab.addButton.visible)
            return;
        if (data.drivers === 0) {
            Settle.idle(testCase, "the order's drivers");
            verify(!tab.addButton.enabled);
            return;
        }
        tryVerify(() => tab.addButton.enabled, Settle.limitMs);
        press(tab.addButton);
        if (data.drivers > 1) {
            tryVerify(() => tab.driverPicker.opened);
            compare(tab.driverPicker.title, "Select driver");
            compare(tab.driverPicker.count, 2);
        } else {
            verify(!(tab.driverPicker && tab.driverPicker.opened), "one driver needs no picker");
            tryVerify(() => tab.popups.addExtraPayPopup.item && tab.popups.addExtraPayPopup.item.opened);
        }
    }
    function test_extraPayAddByDrivers_data() {
        return [{
                "tag": "no driver",
                "drivers": 0
            }, {
                "tag": "one driver",
                "drivers": 1
            }, {
                "tag": "driver and co-driver",
                "drivers": 2
            }];
    }
    function test_extraPayEditableByStatusAndRight(data) {
        if (data.user)
            signInAs(data.user);
        const tab = openTab(storedOrder({
                    "status": data.status
                }), "Extra Pay", "extraPay");
        compare(tab.editable, data.editable);
    }
    function test_extraPayEditableByStatusAndRight_data() {
        return [{
                "tag": "Unassigned",
                "status": "Unassigned",
                "editable": true
            }, {
                "tag": "Completed",
                "status": "Completed",
                "editable": false
            }, {
                "tag": "Invoiced with the right",
                "status": "Invoiced",
                "editable": true
            }];
    }

    name: "RecordTabs"

    Component {
        id: spy
        SignalSpy {
        }
    }
}
