import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.testing
import ferrow.utils

// The claim page in its record window: the tabs a new claim offers, the
// loss-type and towing rules under the company's field settings, groups
// that take no room, the lock the claim's driver charges put on its order
// and equipment, the charge pop-up the window grows for, the accident
// windows whose saves reload the tab, and the removal question that keeps
// its row.
ClaimsTestCase {
    id: testCase

    readonly property var amountTitles: ["Amount paid", "Amount Claimed", "Amount paid by O/O", "Amount paid by IC", "Amount paid by AP", "Amount Declined", "Amount Salvaged", "Amount Subrogated"]
    readonly property var equipmentTitles: ["Company", "Order ID", "Invoice Number", "Truck", "Trailer", "Driver", "Coordinator"]

    // Demo: Aisha Khan's Cargo claim, with one driver charge.
    function cargoClaim() {
        return idOf("claims", "caseNumber", "CL-5302");
    }
    // A claim of Maria Lopez's (demo) under the demo company, with no charges.
    function freshClaim(caseNumber) {
        return ClaimsFixture.addRecord("claims", {
                "caseNumber": caseNumber,
                "status": "Open",
                "type": "Cargo",
                "driverId": Number(idOf("drivers", "lastName", "Lopez")),
                "companyId": Number(idOf("companies", "name", "Northwind Freight Lines"))
            });
    }
    function newClaim() {
        const page = open("claims", "0");
        page.editModel.caseNumber = "CP-" + (Date.now() % 100000);
        return page;
    }
    function test_accidentSavedInItsWindowReloadsTheTab() {
        const claim = freshClaim("CP-RELOAD");
        const accident = ClaimsFixture.addRecord("accidents", {
                "caseNumber": "CP-AC-RELOAD",
                "status": "Open"
            });
        ClaimsFixture.post("claims/" + claim + "/accidents/" + accident, {});
        const page = open("claims", claim);
        activate(page, "Accidents");
        const tab = page.accidents;
        selectRow(tab, accident);
        const before = WindowFactory.windowsList.length;
        press(tab.editButton);
        tryCompare(WindowFactory.windowsList, "length", before + 1, 10000);
        const accidentWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        compare(accidentWindow.title, "Accident - " + accident);
        tryVerify(() => accidentWindow.page.item !== null && !accidentWindow.page.editModel.loading, 10000);
        compare(accidentWindow.page.parentAnalyticName, "Claim/Accidents");
        const lists = () => TestServer.requestCount("claims/" + claim + "/accidents/list", "GET");
        const loaded = lists();
        accidentWindow.page.editModel.description = "SAVED IN ITS WINDOW";
        accidentWindow.page.save();
        tryVerify(() => lists() > loaded, 10000, accidentWindow.page.messageNotifier.text);
    }
    function test_amountsWaitForAType() {
        const page = newClaim();
        const general = page.general;
        compare(page.editModel.typeOfLoss, 0);
        for (const field of general.amountFields)
            verify(!field.enabled, field.objectName + " waits for a type");
        general.typeField.currentIndex = 1;
        general.typeField.activated(1);
        verify(page.editModel.typeOfLoss !== 0);
        for (const field of general.amountFields)
            verify(field.enabled, field.objectName + " with a type");
    }

    // A charge made for the claim locks its order, truck, trailer and
    // driver, and hovering one of them says why; without charges they are
    // free and hovering says nothing.
    function test_chargeLock(data) {
        const page = open("claims", data.claim());
        const general = page.general;
        tryCompare(general, "locked", data.locked, 10000);
        for (const name of ["orderHover", "truckHover", "trailerHover", "driverHover"]) {
            const area = general[name];
            compare(area.control.enabled, !data.locked, name);
            mouseMove(area, area.width / 2, area.height / 2);
            if (data.locked) {
                tryVerify(() => area.toolTip.visible, 5000, name + " tells why");
                compare(area.toolTip.text, "User can't edit field when charge created.");
            } else {
                verify(!area.toolTip.visible, name);
            }
            mouseMove(general.descriptionField, 5, 5);
            tryVerify(() => !area.toolTip.visible, 5000);
        }
    }
    function test_chargeLock_data() {
        return [{
                "tag": "a claim with a charge (demo CL-5302)",
                "claim": () => cargoClaim(),
                "locked": true
            }, {
                "tag": "a claim without charges",
                "claim": () => freshClaim("CP-FREE"),
                "locked": false
            }];
    }

    // The pop-up of a charge needs more room than the window has: the window
    // grows while it shows and takes its size back after.
    function test_chargePopupGrowsTheWindow() {
        const page = open("claims", cargoClaim());
        window.width = 650;
        window.height = 610;
        activate(page, "Charges");
        const tab = page.charges;
        tryVerify(() => tab.made && tab.table.count > 0, 10000, "the demo charge");
        tab.table.currentRow = 0;
        tab.table.d.updateSelectedId();
        press(tab.editButton);
        const popup = page.chargePopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null && !popup.page.editModel.loading, 10000);
        compare(popup.width, 700);
        compare(popup.height, 445);
        tryVerify(() => window.width >= 700, 5000, "width " + window.width);
        compare(popup.page.editModel.page, 2);
        popup.close();
        tryVerify(() => !popup.visible, 5000);
        tryCompare(window, "width", 650, 5000);
        tryCompare(window, "height", 610, 5000);
    }

    // The contact pop-up fits the window, which keeps its size; Escape
    // closes it.
    function test_contactPopupKeyboard() {
        const page = open("claims", cargoClaim());
        const width = window.width;
        const height = window.height;
        activate(page, "Contacts");
        tryVerify(() => page.contacts.made, 10000);
        press(page.contacts.addButton);
        const popup = page.contactPopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null && !popup.page.editModel.loading, 10000);
        compare(popup.page.editModel.claimId, cargoClaim());
        compare(popup.width, 400);
        compare(popup.height, 280);
        compare(window.width, width);
        compare(window.height, height);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !popup.visible, 5000);
        compare(window.width, width);
    }
    function test_coordinatorsAreDispatchers() {
        const page = newClaim();
        const sent = page.general.coordinatorField.filterModel.toHttpFilter();
        verify(sent.indexOf("\"type\"") >= 0 && sent.indexOf("systemUser") >= 0, sent);
    }
    function test_emptyGroupsTakeNoRoom(data) {
        const page = newClaim();
        const box = page.general[data.box];
        verify(box.hasVisibleField);
        withRows(page.editModel.fieldsModel, data.titles, visibleRole, false, () => {
                tryVerify(() => !box.hasVisibleField, 5000);
                compare(box.implicitHeight, 0);
                compare(box.opacity, 0);
            });
        tryVerify(() => box.hasVisibleField, 5000);
        compare(box.opacity, 1);
    }
    function test_emptyGroupsTakeNoRoom_data() {
        return [{
                "tag": "Driver & Equipment",
                "box": "equipmentBox",
                "titles": equipmentTitles
            }, {
                "tag": "Financials",
                "box": "financialsBox",
                "titles": ["Check Number"].concat(amountTitles)
            }];
    }

    // The claims and accidents lists offer Add and Edit now that their
    // records have windows.
    function test_listsOfferTheirWindows(data) {
        const list = WindowFactory.tableWindow(data.name);
        verify(list !== null, data.name);
        WindowFactory.showWindow(list);
        tryVerify(() => list.page.tableModel.rowCount() > 0, 10000);
        for (const name of ["addButton", "editButton"])
            verify(findChild(list.page, name).visible, data.name + " " + name);
        list.destroy();
    }
    function test_listsOfferTheirWindows_data() {
        return [{
                "tag": "claims",
                "name": "claims"
            }, {
                "tag": "accidents",
                "name": "accidents"
            }];
    }

    // The type of loss shows with any amount, and is required with any.
    function test_lossTypeRule(data) {
        const page = newClaim();
        const type = page.general.typeField;
        withRows(page.editModel.fieldsModel, data.titles, data.role === "visible" ? visibleRole : requiredRole, data.role !== "visible", () => {
                tryCompare(type, "visible", data.shown, 5000);
                compare(type.mandatory, data.mandatory);
                if (data.mandatory) {
                    compare(type.currentText.trim(), "");
                    verify(refusesSave("claims"), "a blank type of loss is no type");
                }
            });
    }
    function test_lossTypeRule_data() {
        return [{
                "tag": "its own key hidden, the amounts shown",
                "role": "visible",
                "titles": ["Type of Loss"],
                "shown": true,
                "mandatory": false
            }, {
                "tag": "its key and every amount hidden",
                "role": "visible",
                "titles": ["Type of Loss"].concat(amountTitles),
                "shown": false,
                "mandatory": false
            }, {
                "tag": "an amount required",
                "role": "required",
                "titles": ["Amount paid"],
                "shown": true,
                "mandatory": true
            }];
    }

    // A new charge raises the claim's count at once, which locks the fields.
    function test_newChargeLocksAtOnce() {
        const claim = freshClaim("CP-CHARGE");
        const page = open("claims", claim);
        verify(!page.general.locked);
        activate(page, "Charges");
        const tab = page.charges;
        tryVerify(() => tab.made, 10000);
        press(tab.addButton);
        const popup = page.chargePopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null && !popup.page.editModel.loading, 10000);
        const charge = popup.page.editModel;
        compare(charge.claimId, claim);
        compare(charge.driverId, page.editModel.driverId);
        compare(charge.invoicingCompany, page.editModel.companyId);
        charge.accountId = idOf("accounts", "name", "Driver deductions");
        charge.rate = 150;
        charge.date = new Date(2026, 11, 1);
        charge.description = "CLAIM SHARE";
        popup.page.saveAndClose();
        tryVerify(() => !popup.visible, 10000, popup.page ? popup.page.messageNotifier.text : "");
        compare(page.editModel.countCharges, 1);
        verify(page.general.locked);
        verify(!page.general.truckField.enabled);
        const posts = TestServer.requestLog("drivers/" + page.editModel.driverId + "/charges").filter(e => e.method === "POST");
        compare(posts.length, 1);
        compare(String(posts[0].body.claimId), claim);
    }
    function test_newClaimTabs() {
        const page = newClaim();
        compare(enabledTabs(page), ["General"]);
        window.page.save();
        tryVerify(() => page.editModel.itemId !== "", 10000, window.page.messageNotifier.text);
        compare(enabledTabs(page), ["General", "Files", "Pictures", "Accidents", "Comments", "Contacts", "Charges"]);
        compare(window.title, "Claim - " + page.editModel.itemId);
    }

    // A chosen order brings its equipment, people, invoice and bill-to
    // customer; the order a stored claim already has brings nothing.
    function test_orderRule() {
        const nw1003 = idOf("orders", "orderNumber", "NW-1003");
        const order = TestServer.record(ClaimsFixture.tenant(), "orders", nw1003);
        let page = newClaim();
        let model = page.editModel;
        page.general.orderField.itemId = nw1003;
        tryCompare(model, "truckId", String(order.truckId), 10000);
        compare(model.trailerId, String(order.trailerId));
        compare(model.driverId, String(order.driverId));
        compare(model.coordinatorId, String(order.planningUserId));
        compare(model.broker, String(order.billCustomerId));
        compare(model.invoiceNumber, order.invoiceNumber === null ? "" : String(order.invoiceNumber));
        cleanup();

        // Demo: CL-5302 is on NW-1003 and has no coordinator of its own.
        page = open("claims", cargoClaim());
        model = page.editModel;
        const field = page.general.orderField;
        tryVerify(() => field.helper.fieldValue("truckId") !== undefined && field.helper.fieldValue("truckId") !== null, 10000, "the order's columns");
        compare(model.coordinatorId, "");
        verify(!window.page.d.modified);
    }

    // Each question opens on No; Escape answers nothing.
    function test_questionsOpenOnNo(data) {
        const page = open("claims", idOf("claims", "caseNumber", data.claim));
        activate(page, data.tabText);
        const tab = page[data.tab];
        tryVerify(() => tab.made && tab.table.count > 0, 10000, "rows");
        tab.table.currentRow = 0;
        tab.table.d.updateSelectedId();
        press(tab[data.button]);
        const dialog = tab[data.dialog];
        tryVerify(() => dialog.opened, 5000);
        compare(dialog.title, data.title);
        tryVerify(() => dialog.standardButton(Dialog.No).activeFocus, 5000);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !dialog.visible, 5000);
        compare(TestServer.requestCount("*", "DELETE"), 0);
    }
    function test_questionsOpenOnNo_data() {
        const remove = "Do you want to remove the selected item(s)?";
        const del = "Do you want to delete the selected item(s)?";
        return [{
                "tag": "an accident of CL-101",
                "claim": "CL-101",
                "tabText": "Accidents",
                "tab": "accidents",
                "button": "removeButton",
                "dialog": "removeDialog",
                "title": remove
            }, {
                "tag": "a contact of CL-5302",
                "claim": "CL-5302",
                "tabText": "Contacts",
                "tab": "contacts",
                "button": "deleteButton",
                "dialog": "deleteDialog",
                "title": del
            }, {
                "tag": "a charge of CL-5302",
                "claim": "CL-5302",
                "tabText": "Charges",
                "tab": "charges",
                "button": "deleteButton",
                "dialog": "deleteDialog",
                "title": del
            }];
    }

    // Read-only: nothing is added, removed or deleted, but the records still
    // open for viewing.
    function test_readOnlyClaim() {
        const page = open("claims", cargoClaim());
        // The edit window's read-only state, as it sets it on its page.
        page.readOnly = true;
        for (const name of ["contacts", "charges"]) {
            activate(page, name === "contacts" ? "Contacts" : "Charges");
            const tab = page[name];
            tryVerify(() => tab.made && tab.table.count > 0, 10000, name);
            tab.table.currentRow = 0;
            tab.table.d.updateSelectedId();
            verify(!tab.addButton.enabled, name + " Add");
            verify(!tab.deleteButton.enabled, name + " Delete");
            compare(tab.editButton.text, "View");
            tryVerify(() => tab.editButton.enabled, 5000, name + " View");
        }
    }

    // The question removes the link it was asked for, whatever a reload
    // selects meanwhile.
    function test_removeKeepsItsRow() {
        const claim = freshClaim("CP-REMOVE");
        const first = ClaimsFixture.addRecord("accidents", {
                "caseNumber": "CP-AC-1",
                "status": "Open"
            });
        const second = ClaimsFixture.addRecord("accidents", {
                "caseNumber": "CP-AC-2",
                "status": "Open"
            });
        ClaimsFixture.post("claims/" + claim + "/accidents/" + first, {});
        ClaimsFixture.post("claims/" + claim + "/accidents/" + second, {});
        const page = open("claims", claim);
        activate(page, "Accidents");
        const tab = page.accidents;
        selectRow(tab, first);
        press(tab.removeButton);
        tryVerify(() => tab.removeDialog.opened, 5000);
        tryVerify(() => tab.removeDialog.standardButton(Dialog.No).activeFocus, 5000, "the question opens on No");
        compare(tab.removeDialog.title, "Do you want to remove the selected item(s)?");
        page.editModel.accidentsModel.select();
        selectRow(tab, second);
        tab.removeDialog.accept();
        tryCompare(page.editModel.accidentsModel, "totalCount", 1, 10000);
        compare(TestServer.requestCount("claims/" + claim + "/accidents/" + first, "DELETE"), 1);
        compare(TestServer.requestCount("claims/" + claim + "/accidents/" + second, "DELETE"), 0);
        compare(TestServer.record(ClaimsFixture.tenant(), "accidents", first).caseNumber, "CP-AC-1", "the accident stays");
    }

    // Showing a stored claim, its charges' lock and its order is no edit.
    function test_storedClaimOpensUnmodified() {
        open("claims", cargoClaim());
        const page = window.page;
        compare(page.editModel.typeOfLoss, 1); // Cargo
        compare(page.editModel.invoiceNumber, "");
        verify(page.editModel.payToOwner, "Aisha Khan is paid through her owner");
        tryVerify(() => page.item.general.orderField.text !== "", 10000);
        verify(!page.d.modified);
        verify(!page.modified);
    }
    function test_towingRule() {
        const page = newClaim();
        const general = page.general;
        const fields = [general.towingCompanyField, general.towingLocationField];
        withRows(page.editModel.fieldsModel, ["Towing"], requiredRole, true, () => {
                tryVerify(() => general.towingBox.checked, 5000);
                verify(!general.towingBox.enabled, "a required towing keeps the box locked");
                verify(page.editModel.towing);
                for (const field of fields)
                    verify(field.enabled && field.mandatory, field.objectName);
            });
        general.towingBox.checked = false;
        general.towingBox.toggled();
        tryVerify(() => !page.editModel.towing, 5000);
        page.editModel.towing = true;
        page.editModel.towingCompanyId = idOf("vendors", "name", "Reyes Yard Services");
        tryVerify(() => general.towingCompanyField.mandatory, 5000);
        general.towingBox.checked = false;
        general.towingBox.toggled();
        tryVerify(() => !general.towingCompanyField.enabled, 5000);
        compare(page.editModel.towingCompanyId, "");
        for (const field of fields)
            verify(!field.mandatory, field.objectName);
    }

    // Truck 101's Claims and Accidents tabs open their records in these
    // windows: Add a new one under the truck, Edit the listed one.
    function test_truckTabsOpenTheWindows(data) {
        const truck = idOf("trucks", "unitNumber", "101");
        const page = open("trucks", truck);
        if (page.alertDialog && page.alertDialog.opened)
            page.alertDialog.close();
        activate(page, data.tabText);
        const tab = page.tabs[data.tab];
        selectRow(tab, idOf(data.window, "caseNumber", data.caseNumber));
        verify(tab.addButton.visible, "Add");
        const before = WindowFactory.windowsList.length;
        press(tab.editButton);
        tryCompare(WindowFactory.windowsList, "length", before + 1, 10000);
        const opened = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => opened.page.item !== null && !opened.page.editModel.loading, 10000);
        compare(opened.page.editModel.caseNumber, data.caseNumber);
        compare(TestServer.requestLog("trucks/" + truck + "/" + data.window + "/list").pop().status, 200);
        press(tab.addButton);
        tryCompare(WindowFactory.windowsList, "length", before + 2, 10000);
        const added = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => added.page.item !== null && !added.page.editModel.loading, 10000);
        compare(added.title, data.title);
        compare(added.page.editModel.truckId, truck);
    }
    function test_truckTabsOpenTheWindows_data() {
        return [{
                "tag": "Claims",
                "tabText": "Claims",
                "tab": "claims",
                "window": "claims",
                "caseNumber": "CL-101",
                "title": "Claim"
            }, {
                "tag": "Accidents",
                "tabText": "Accidents",
                "tab": "accidents",
                "window": "accidents",
                "caseNumber": "AC-101",
                "title": "Accident"
            }];
    }
}
