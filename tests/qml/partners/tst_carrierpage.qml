import QtQuick
import QtTest
import ferrow.testing
import ferrow.models
import ferrow.utils
import "../common/TableScroll.js" as TableScroll

// The carrier window: a new carrier, the Settlements tab's right, the
// contact and insurance editors, the comments' average score, the
// settlement's file name, View, Download and Send via Email, the insurance
// page's rules, the Macropoint row following the service's setting and the
// tables' headers read whole.
PartnersTestCase {
    id: testCase

    property string redRiver: ""

    // The shown text lines of a header's title area.
    function headerLines(item, lines) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child instanceof Text && child.visible)
                lines.push(child);
            headerLines(child, lines);
        }
    }
    function initTestCase() {
        redRiver = idOf("carriers", "Red River Carriers");
        verify(redRiver !== "");
    }
    // The demo carrier's window on its settlements, the first one selected; the tab.
    function settlements() {
        const page = open("carriers", redRiver);
        activate(page, "Settlements");
        tryVerify(() => page.settlements.made && page.settlements.table.count > 0, 10000);
        const tab = page.settlements;
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.selectedId !== "");
        return tab;
    }
    function test_chargesOfferOnlyWhatHasAPage() {
        const page = open("carriers", redRiver);
        activate(page, "Charges");
        const tab = page.charges;
        tryVerify(() => tab.made, 10000);
        const present = FileHelper.exists(":/qml/pages/edit/CarrierChargePage.qml");
        compare(tab.addButton.visible, present);
        compare(tab.editButton.visible, present);
        verify(tab.deleteButton.visible);
    }
    function test_commentsShowTheAverageScore() {
        const page = open("carriers", redRiver);
        activate(page, "Comments");
        const view = findChild(page, "commentsView");
        tryVerify(() => view !== null && view.table.count >= 2, 10000);
        tryCompare(findChild(view, "averageScoreLabel"), "text", "Average Score: 4 Points", 10000);
    }
    function test_editorsOpenOnTheCarrier(data) {
        const page = open("carriers", redRiver);
        activate(page, data.tab);
        const tab = page[data.item];
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        press(tab.addButton);
        tryVerify(() => tab.popup.opened && tab.editor !== null && tab.editor.item !== null, 10000);
        compare(tab.editor.name, data.name);
        compare(tab.editor.editModel.carrierId, redRiver);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !tab.popup.visible, 5000, "Escape cancels");
        tab.table.selection.select(0, Qt.NoModifier);
        press(tab.editButton);
        tryVerify(() => tab.popup.opened && tab.editor !== null && !tab.editor.editModel.loading, 10000);
        compare(tab.editor.editModel.itemId, tab.selectedId);
        tab.popup.close();
    }
    function test_editorsOpenOnTheCarrier_data() {
        return [{
                "tag": "contacts",
                "tab": "Contacts",
                "item": "contacts",
                "name": "carrier_contacts"
            }, {
                "tag": "insurance",
                "tab": "Insurance",
                "item": "insurance",
                "name": "carrier_insurance"
            }];
    }
    // Every header of the carrier's tables reads whole over Red River's
    // records: its title and its total and average lines fit its column
    // (its insurance: two policies, of a million and a hundred thousand).
    function test_headersReadWhole(data) {
        const page = open("carriers", redRiver);
        activate(page, data.tab);
        const tab = page[data.item];
        tryVerify(() => tab.made && tab.table.count > 0, 10000);
        const header = tab.table.header;
        const body = tab.table.contentTable;
        const shown = [];
        for (let column = 0; column < header.columns; ++column) {
            // Scrolled to the column, as the user scrolls the table.
            TableScroll.toColumn(testCase, body, column, TableView.Contain);
            tryVerify(() => header.itemAtCell(Qt.point(column, 0)) !== null, 5000, data.tab + " column " + column);
            const cell = header.itemAtCell(Qt.point(column, 0));
            const lines = [];
            headerLines(cell.titleArea, lines);
            compare(lines.length, cell.titleLines.length, cell.headerText);
            for (const line of lines) {
                verify(line.implicitWidth <= line.width, data.tab + ": \"" + line.text + "\" needs " + Math.ceil(line.implicitWidth) + " px of " + line.width);
                shown.push(line.text);
            }
        }
        for (const line of data.lines || [])
            verify(shown.indexOf(line) !== -1, line + " in " + JSON.stringify(shown));
    }
    function test_headersReadWhole_data() {
        return [{
                "tag": "contacts",
                "tab": "Contacts",
                "item": "contacts"
            }, {
                "tag": "insurance",
                "tab": "Insurance",
                "item": "insurance",
                "lines": ["Amount", "Total: $1,100,000.00", "Avg.: $550,000.00"]
            }, {
                "tag": "charges",
                "tab": "Charges",
                "item": "charges"
            }, {
                "tag": "settlements",
                "tab": "Settlements",
                "item": "settlements",
                "lines": ["Cutoff Date", "Date Submitted", "Total: $585.00"]
            }];
    }
    function test_insuranceRules() {
        const page = open("carriers", redRiver);
        activate(page, "Insurance");
        const tab = page.insurance;
        tryVerify(() => tab.made, 10000);
        press(tab.addButton);
        tryVerify(() => tab.popup.opened && tab.editor !== null && tab.editor.item !== null && !tab.editor.editModel.loading, 10000);
        const editor = tab.editor;
        const form = editor.item;
        const typeField = findChild(form, "typeField");
        compare(typeField.currentText, "Cargo Insurance");
        compare(editor.editModel.amount, 0);
        const policy = findChild(form, "policyField");
        type(policy, "P".repeat(26));
        compare(policy.text.length, 25);
        const amount = findChild(form, "amountField");
        type(amount, "-5");
        verify(amount.text.indexOf("-") < 0, amount.text);
        type(findChild(form, "companyField"), "Safe Insurers");
        editor.editModel.date = new Date(2026, 0, 15);
        type(amount, "1000");
        verify(editor.d.checkMandatoryEdits(form), "a complete policy passes");
        const email = findChild(form, "agentEmailField");
        type(email, "not-an-address");
        verify(!editor.d.checkMandatoryEdits(form), "bad agent e-mail");
        type(email, "");
        typeField.currentIndex = 0;
        verify(!editor.d.checkMandatoryEdits(form), "blank type");
        tab.popup.close();
    }
    function test_macropointRowFollowsTheSetting() {
        const page = open("carriers", redRiver);
        const row = page.general.macropointField;
        verify(PartnersFixture.deliver(1004, {
                    "type": 9,
                    "entity": {
                        "distinct": {}
                    }
                }));
        tryVerify(() => !row.visible);
        verify(PartnersFixture.deliver(1004, {
                    "type": 9,
                    "entity": {
                        "distinct": {
                            "active": true
                        }
                    }
                }));
        tryVerify(() => row.visible);
    }
    function test_newCarrier() {
        const page = open("carriers", "");
        compare(findChild(page, "idField").text, "");
        verify(findChild(page, "activeBox").checked);
        compare(page.editModel.safetyRating, 0);
        const tabs = page.tabPanelModel.data;
        compare(tabs.length, 7);
        for (let i = 1; i < tabs.length; ++i)
            verify(!tabs[i].enabled, tabs[i].text + " off");
        verify(tabs[5].visible, "Settlements for the administrator");
        verify(!findChild(window, "extraMenuButton").visible);
    }
    function test_noSettlementsWithoutTheRight() {
        signInAs("coordinator@northwind.example.com");
        const page = open("carriers", "");
        const tabs = page.tabPanelModel.data;
        compare(tabs[5].text, "Settlements");
        verify(!tabs[5].visible);
        verify(tabs[6].visible, "Comments stay");
    }
    // The QB button offers the QuickBooks actions of a carrier the service
    // holds: none for a new carrier, none after a save it refused, again
    // after the carrier is loaded once more (Refresh).
    function test_quickBooksActionsFollowTheRecord() {
        let page = open("carriers", "");
        compare(page.editModel.qbEnabled, 0, "a new carrier has none");
        verify(!findChild(window, "qbButton").visible);
        window.page.d.modified = false;
        window.destroy();
        window = null;
        const id = PartnersFixture.addRecord("carriers", {
                "name": "Books Carrier " + Date.now(),
                "address": "1 Main St",
                "city": "Chicago",
                "state": "IL",
                "zip": "60606",
                "country": "USA"
            });
        verify(id !== "");
        page = open("carriers", id);
        const qb = findChild(window, "qbButton");
        tryVerify(() => qb.visible, 5000, "offered once loaded");
        TestServer.armFault("carriers/" + id, 400, 1, {
                "method": "PUT",
                "body": {
                    "message": "The carrier is locked."
                }
            });
        type(findChild(page, "daysToPayField"), "15");
        verify(!saveAndWait());
        tryCompare(window.page.messageNotifier, "text", "The carrier is locked.", 10000);
        tryVerify(() => !qb.visible, 5000, "none after the refused save");
        compare(page.editModel.qbEnabled, 0);
        window.page.d.modified = false;
        clickAsUser(findChild(window, "refreshButton"), "Refresh");
        tryVerify(() => !page.editModel.loading, 10000);
        tryVerify(() => qb.visible, 15000, "offered again once loaded");
        compare(page.editModel.qbEnabled, EditModel.QBAll);
    }
    // "Send via Email" pressed while the composer is still being made (as
    // right after the window opens): the composer opens on the carrier's
    // address, the settlement's company and its PDF.
    function test_sendBeforeTheComposerIsMade() {
        if (!EditFactory.hasWindowPage("messengers/sms/SendEmailPage"))
            skip("no e-mail composer");
        const tab = settlements();
        const id = tab.selectedId;
        const page = window.page.item;
        const model = window.page.editModel;
        page.emailLoader.active = false;
        page.emailLoader.active = true;
        compare(page.emailLoader.item, null, "the composer is still being made");
        press(tab.emailButton);
        tryVerify(() => page.emailPopup.opened, 5000);
        tryVerify(() => page.emailLoader.item !== null, 10000);
        const composer = page.emailLoader.item;
        const files = composer.contactsModel.attachmentsModel();
        tryVerify(() => files.rowCount() >= 1, 10000, "the settlement's PDF");
        compare(files.data(files.index(0, 0), 257), "Settlement_" + id + ".pdf");
        tryVerify(() => composer.contactsModel.rowCount() === 1, 10000, "the carrier's address");
        compare(composer.contactsModel.data(composer.contactsModel.index(0, 0), 258), model.email);
        compare(String(composer.companyId), String(model.settlementsModel.invoicingCompanyId(tab.selectedRow())));
        compare(composer.subject, "Settlement: " + id);
        page.emailPopup.close();
    }
    function test_sendViaEmail() {
        const tab = settlements();
        const id = tab.selectedId;
        const model = window.page.editModel;
        // Offered while the e-mail composer is built; what the button starts
        // is tried either way.
        const composer = EditFactory.hasWindowPage("messengers/sms/SendEmailPage");
        compare(tab.emailButton.visible, composer);
        const contacts = spy(model, "addContact");
        const urls = spy(model, "addUrl");
        if (composer)
            press(tab.emailButton);
        else
            tab.sendRequested(id, tab.selectedRow());
        tryVerify(() => contacts.count === 1 && !model.waitForFile, 10000);
        compare(contacts.signalArguments[0][0], model.email);
        verify(urls.count >= 1);
        compare(urls.signalArguments[0][0], "Settlement_" + id + ".pdf");
        compare(window.page.item.mailedSettlement, id);
        window.page.item.emailPopup.close();
        // What the composer's emailSent does.
        TestServer.clearRequestLog();
        model.updateEmailSentDate(window.page.item.mailedSettlement);
        tryVerify(() => TestServer.requestLog("settlements/" + id + "/update-email-sent-date").length === 1, 10000);
        const active = model.settlementsModel.activeColumns();
        let column = -1;
        for (let c = 0; c < active.rowCount(); ++c) {
            if (active.data(active.index(c, 0), ColumnsModel.TitleRole) === "Date Submitted")
                column = c;
        }
        verify(column >= 0);
        tryVerify(() => tab.table.columnTextById(column, id) !== "", 10000);
    }
    function test_settlementNameIsOneFileName() {
        const tab = settlements();
        window.page.item.general.nameField.text = "Red/River";
        verify(window.page.item.settlementName().indexOf("/") < 0, window.page.item.settlementName());
    }
    function test_settlementNameWithAndWithoutTheDate() {
        const tab = settlements();
        const id = tab.selectedId;
        const columns = tab.editModel.settlementsModel.columns();
        let dateRow = -1;
        for (let row = 0; row < columns.rowCount(); ++row) {
            if (columns.data(columns.index(row, 0), ColumnsModel.TitleRole) === "Date")
                dateRow = row;
        }
        verify(dateRow >= 0);
        const active = tab.editModel.settlementsModel.activeColumns();
        let shown = "";
        for (let c = 0; c < active.rowCount(); ++c) {
            if (active.data(active.index(c, 0), ColumnsModel.TitleRole) === "Date")
                shown = tab.table.columnTextById(c, id);
        }
        verify(shown !== "");
        const name = window.page.editModel.name;
        compare(window.page.item.settlementName(), "Settlement_" + id + "_" + name + "_" + shown.split(" ")[0].replace(/\//g, "-") + ".pdf");
        columns.setData(columns.index(dateRow, 0), true, ColumnsModel.HiddenRole);
        compare(window.page.item.settlementName(), "Settlement_" + id + "_" + name + ".pdf");
        columns.setData(columns.index(dateRow, 0), false, ColumnsModel.HiddenRole);
    }
    function test_unwritableDownload() {
        const tab = settlements();
        press(tab.downloadButton);
        compare(tab.saveDialog.fileName.indexOf("Settlement_" + tab.selectedId + "_"), 0);
        tab.saveDialog.close();
        // A file blocks the folder, so it cannot be made.
        tab.saveDialog.fileName = "/dev/full/settlement.pdf";
        tab.saveDialog.accepted();
        tryCompare(window.page.messageNotifier, "text", "Could not write the file to selected directory!", 10000);
    }
    function test_viewWaitsForTheAnswer() {
        const tab = settlements();
        const id = tab.selectedId;
        TestServer.armDelay("settlements/" + id + "/file", 600);
        verify(tab.viewButton.enabled);
        press(tab.viewButton);
        verify(!tab.viewButton.enabled, "off while the file is fetched");
        tryVerify(() => tab.viewButton.enabled, 10000);
    }
}
