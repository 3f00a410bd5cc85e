import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.testing
import ferrow.utils

// The roadside inspection page in its record window: the tabs a new
// inspection offers, the state field, the system users of the DataQ
// review, the violations pop-up and its delete question, the violation
// form's code field and the linked tickets.
SafetyTestCase {
    id: testCase

    // Demo: Maria Lopez's first inspection, with two violations and truck
    // 101's ticket.
    function maria() {
        return idOf("inspections", "reportNumber", "IL-RS-20417");
    }
    // Opens the pop-up for a new violation (code "") or for the listed one
    // of that code.
    function openViolation(page, code) {
        activate(page, "Violations");
        const tab = page.violations;
        tryVerify(() => tab.made && tab.table.count > 0, 10000, "violations");
        if (code === "")
            press(tab.addButton);
        else {
            selectCode(tab, code);
            press(tab.editButton);
        }
        const popup = page.violationsPopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null && !popup.page.editModel.loading, 10000);
        return popup.page;
    }

    // Selects the row of the violations table that shows `code` in a cell.
    function selectCode(tab, code) {
        const model = tab.table.model;
        for (let row = 0; row < model.rowCount(); ++row) {
            for (let column = 0; column < model.columnCount(); ++column) {
                if (String(model.data(model.index(row, column), Qt.DisplayRole)) === code) {
                    tab.table.currentRow = row;
                    tab.table.d.updateSelectedId();
                    return String(tab.table.selectedId);
                }
            }
        }
        fail("no violation " + code);
        return "";
    }
    // Safety, Driver Inspections, IL-INSP-8801, Violations, Add: the pop-up
    // at its size shows every field whole, the row of OOS, Certify and Post
    // Crash above the buttons.
    function test_aNewViolationShowsWhole() {
        const page = open("inspections", idOf("inspections", "reportNumber", "IL-INSP-8801"));
        activate(page, "Violations");
        const tab = page.violations;
        tryVerify(() => tab.made, 10000);
        press(tab.addButton);
        const popup = page.violationsPopup;
        tryVerify(() => popup.opened && popup.page && popup.page.item !== null && !popup.page.editModel.loading, 10000);
        const view = popup.page;
        const buttons = findChild(view, "okButton");
        verify(buttons && buttons.visible);
        tryVerify(() => !isPolishScheduled(view.item.mainLayout));
        // The edit view's flickable area holds the whole page: nothing to
        // scroll to.
        let area = view.item.parent;
        while (area && area.contentHeight === undefined)
            area = area.parent;
        verify(area, "the edit view's area");
        tryVerify(() => area.height >= view.item.implicitHeight, 5000, "the area holds the page: " + area.height + " for " + view.item.implicitHeight);
        if (SafetyFixture.screenshotPath() !== "")
            grabImage(window.contentItem).save(SafetyFixture.screenshotPath() + "/violation-new.png");
        const buttonsTop = buttons.mapToItem(popup.contentItem, 0, 0).y;
        for (const name of ["unitField", "violationCodeField", "discoveredField", "iepField", "oosField", "certifyField", "postCrashField"]) {
            const field = findChild(view.item, name);
            verify(field && field.visible, name);
            const at = field.mapToItem(popup.contentItem, 0, 0);
            verify(at.y >= 0 && at.y + field.height <= buttonsTop, name + " whole: " + at.y + " + " + field.height + " above " + buttonsTop);
            verify(at.x >= 0 && at.x + field.width <= popup.width, name + " inside: " + at.x);
        }
    }
    function test_codeOutsideCatalogue() {
        const page = open("inspections", maria());
        // Demo: the violation whose code the catalogue lacks.
        const view = openViolation(page, "392.2-SLLS2");
        const old = view.editModel.itemId;
        tryCompare(view.item.codeField, "text", "392.2-SLLS2", 5000);
        type(view.item.discoveredField, " again");
        view.saveAndClose();
        tryVerify(() => !page.violationsPopup.opened, 10000, view.messageNotifier.text);
        const sent = TestServer.requestLog("inspections/" + page.editModel.itemId + "/violations/" + old).filter(e => e.method === "PUT");
        compare(sent.length, 1);
        compare(sent[0].body.violationCode, "392.2-SLLS2");
    }

    // The question deletes the row it was asked for, whatever a reload
    // selects meanwhile.
    function test_deleteKeepsItsRow() {
        const inspection = SafetyFixture.addRecord("inspections", {
                "reportNumber": "SF-DEL",
                "date": "2026-11-04",
                "state": "IL",
                "level": "Full"
            });
        const first = SafetyFixture.post("inspections/" + inspection + "/violations", {
                "violationDiscovered": "First"
            });
        const second = SafetyFixture.post("inspections/" + inspection + "/violations", {
                "violationDiscovered": "Second"
            });
        const page = open("inspections", inspection);
        activate(page, "Violations");
        const tab = page.violations;
        selectRow(tab, first);
        press(tab.deleteButton);
        tryVerify(() => tab.deleteDialog.opened, 5000);
        page.editModel.violationsModel.select();
        selectRow(tab, second);
        tab.deleteDialog.accept();
        tryCompare(page.editModel.violationsModel, "totalCount", 1, 10000);
        compare(TestServer.requestCount("inspections/" + inspection + "/violations/" + first, "DELETE"), 1);
        compare(TestServer.requestCount("inspections/" + inspection + "/violations/" + second, "DELETE"), 0);
    }

    // Down opens the code list and moves into it, Return picks; the
    // questions open on No.
    function test_keyboard() {
        const page = open("inspections", maria());
        const view = openViolation(page, "");
        const field = view.item.codeField;
        field.textField.forceActiveFocus();
        tryVerify(() => field.textField.activeFocus, 5000);
        keyClick(Qt.Key_Down);
        tryVerify(() => field.model.rowCount() > 0, 5000);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryVerify(() => view.editModel.violationCode !== "", 5000);
        page.violationsPopup.close();
        const tab = page.violations;
        selectCode(tab, "393.45PC");
        press(tab.deleteButton);
        tryVerify(() => tab.deleteDialog.opened, 5000);
        tryVerify(() => tab.deleteDialog.standardButton(Dialog.No).activeFocus, 5000);
        tab.deleteDialog.reject();
        activate(page, "Tickets");
        tryVerify(() => page.tickets.made && page.tickets.table.count > 0, 10000);
        page.tickets.table.currentRow = 0;
        page.tickets.table.d.updateSelectedId();
        press(page.tickets.removeButton);
        tryVerify(() => page.tickets.removeDialog.opened, 5000);
        tryVerify(() => page.tickets.removeDialog.standardButton(Dialog.No).activeFocus, 5000);
        page.tickets.removeDialog.reject();
        compare(TestServer.requestCount("inspections/*", "DELETE"), 0);
    }
    function test_newInspectionTabs() {
        const page = open("inspections", "0");
        compare(enabledTabs(page), ["General", "Verification"]);
        const model = page.editModel;
        model.reportNumber = "SF-" + (Date.now() % 100000);
        model.date = new Date(2026, 10, 3);
        model.level = 2;
        page.general.stateField.text = "TX";
        window.page.save();
        tryVerify(() => model.itemId !== "", 10000, window.page.messageNotifier.text);
        compare(enabledTabs(page), ["General", "Verification", "Violations", "Comments", "Files", "Tickets"]);
        compare(TestServer.record(SafetyFixture.tenant(), "inspections", model.itemId).state, "TX");
    }
    function test_receivedBySystemUsers() {
        const page = open("inspections", maria());
        activate(page, "Verification");
        const field = page.verification.receivedByField;
        const filter = field.filterModel;
        verify(filter !== null);
        const sent = filter.toHttpFilter();
        verify(sent.indexOf("systemUser") >= 0, sent);
    }
    function test_stateField() {
        const page = open("inspections", "0");
        const field = page.general.stateField;
        type(field, "tx");
        compare(field.text, "TX");
        type(field, "a");
        compare(field.text, "TX");
        field.text = "";
        type(field, "1");
        compare(field.text, "");
        type(field, "t");
        compare(field.text, "T");
        const model = page.editModel;
        model.reportNumber = "SF-ONE";
        model.date = new Date(2026, 10, 3);
        model.level = 1;
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("inspections", "POST"), 0);
    }
    function test_tickets() {
        const inspection = SafetyFixture.addRecord("inspections", {
                "reportNumber": "SF-TK",
                "date": "2026-11-05",
                "state": "IL",
                "level": "Full"
            });
        const ticket = SafetyFixture.addRecord("tickets", {
                "ticketNumber": "SF-T1",
                "status": "Open",
                "courtResult": "Empty"
            });
        const page = open("inspections", inspection);
        activate(page, "Tickets");
        const tab = page.tickets;
        tryVerify(() => tab.made, 10000);
        tab.ticketDialog.idAccepted(ticket, "");
        tryCompare(page.editModel.ticketsModel, "totalCount", 1, 10000);
        selectRow(tab, ticket);
        const before = WindowFactory.windowsList.length;
        press(tab.editButton);
        tryCompare(WindowFactory.windowsList, "length", before + 1, 10000);
        press(tab.editButton);
        compare(WindowFactory.windowsList.length, before + 1);
        const ticketWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => ticketWindow.page.item !== null && !ticketWindow.page.editModel.loading, 10000);
        const resets = TestServer.requestCount("inspections/" + inspection + "/tickets/list", "GET");
        ticketWindow.page.editModel.ticketNumber = "SF-T1B";
        ticketWindow.page.save();
        tryVerify(() => TestServer.requestCount("inspections/" + inspection + "/tickets/list", "GET") > resets, 10000);
        // Remove drops the link only.
        selectRow(tab, ticket);
        press(tab.removeButton);
        tryVerify(() => tab.removeDialog.opened, 5000);
        tab.removeDialog.accept();
        tryCompare(page.editModel.ticketsModel, "totalCount", 0, 10000);
        compare(TestServer.record(SafetyFixture.tenant(), "tickets", ticket).ticketNumber, "SF-T1B");
    }
    function test_violationCode() {
        const page = open("inspections", maria());
        // Demo: the violation coded 393.45PC.
        const view = openViolation(page, "393.45PC");
        const field = view.item.codeField;
        tryCompare(field, "text", "393.45PC Brake Tubing and Hose Adequacy - Connections to Power Unit", 5000);
        compare(view.editModel.violationCode, "393.45PC");
        // One more key drops the code; text without a chosen code blocks the save.
        field.textField.forceActiveFocus();
        field.textField.cursorPosition = field.text.length;
        keySequence("x");
        tryCompare(view.editModel, "violationCode", "", 5000);
        type(field.textField, "zz");
        verify(field.text !== "");
        view.save();
        compare(view.messageNotifier.text, "Please fill all required fields correctly.");
        // The search ignores case; a pick stores the code only.
        field.text = "";
        type(field.textField, "SKILL PERF");
        tryVerify(() => field.model.rowCount() === 1, 5000);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        tryCompare(view.editModel, "violationCode", "391.49JCOMPLY", 5000);
        verify(field.text.indexOf("391.49JCOMPLY ") === 0, field.text);
    }

    // The pop-up's model knows its inspection before it loads; a save
    // closes it and reloads the table and its counter.
    function test_violationPopup() {
        const page = open("inspections", maria());
        const id = page.editModel.itemId;
        const view = openViolation(page, "");
        compare(view.editModel.inspectionId, id);
        compare(view.editModel.unit, "1");
        const before = page.editModel.violationsModel.totalCount;
        type(view.item.discoveredField, "Lamp out");
        view.saveAndClose();
        tryVerify(() => !page.violationsPopup.opened, 10000, view.messageNotifier.text);
        tryCompare(page.editModel.violationsModel, "totalCount", before + 1, 10000);
        compare(TestServer.requestCount("inspections/" + id + "/violations", "POST"), 1);
    }
}
