import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The ticket page in its record window: field settings that hide whole
// groups, the Paid and Member rules, a required court result left blank,
// and a new ticket for a user who may not add one.
SafetyTestCase {
    id: testCase
    function newTicket() {
        const page = open("tickets", "0");
        page.editModel.ticketNumber = "SF-" + (Date.now() % 100000);
        return page;
    }
    function saveRefused(page) {
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("tickets", "POST"), 0);
    }

    // Sets a role of the settings row titled `text`; its old value.
    function setRow(settings, text, role, value) {
        for (let row = 0; row < settings.rowCount(); ++row) {
            const index = settings.index(row, 0);
            if (settings.data(index, Qt.UserRole + 1) !== text)
                continue;
            const old = settings.data(index, role);
            settings.setData(index, value, role);
            return old;
        }
        fail("no settings row " + text);
        return undefined;
    }
    function test_hiddenGroups() {
        const page = newTicket();
        const fields = page.editModel.fieldsModel;
        const visibleRole = Qt.UserRole + 2;
        const general = page.general.generalBox;
        verify(general.hasVisibleField);
        const kept = [];
        for (const text of ["Ticket #", "Issued Date", "Violation #", "Status", "State"])
            kept.push(setRow(fields, text, visibleRole, false));
        tryVerify(() => !general.hasVisibleField, 5000);
        compare(general.implicitHeight, 0);
        // Hiding Amount takes Paid with it.
        setRow(fields, "Amount", visibleRole, false);
        verify(!page.general.paidField.visible);
        setRow(fields, "Member", visibleRole, false);
        verify(!page.general.memberCommentField.visible);
        ["Ticket #", "Issued Date", "Violation #", "Status", "State"].forEach((text, i) => setRow(fields, text, visibleRole, kept[i]));
        setRow(fields, "Amount", visibleRole, true);
        setRow(fields, "Member", visibleRole, true);
        tryVerify(() => general.hasVisibleField, 5000);
    }
    function test_memberNeedsComment() {
        const page = newTicket();
        page.editModel.member = true;
        tryVerify(() => page.general.memberCommentField.mandatory, 5000);
        saveRefused(page);
    }
    function test_newTicketWithoutAddRight() {
        // The trial user may not add tickets.
        verify(SafetyFixture.signIn("trial@northwind.example.com"));
        const page = open("tickets", "0");
        verify(window.page.readOnly);
        verify(page.general.stateField.readOnly);
    }
    function test_paidAmount(data) {
        const page = newTicket();
        page.editModel.paid = true;
        tryVerify(() => page.general.amountField.mandatory, 5000);
        page.general.amountField.forceActiveFocus();
        page.general.amountField.text = data.text;
        page.general.amountField.editingFinished();
        window.page.save();
        if (data.accepted)
            tryVerify(() => page.editModel.itemId !== "", 10000, window.page.messageNotifier.text);
        else {
            compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
            compare(TestServer.requestCount("tickets", "POST"), 0);
        }
    }
    function test_paidAmount_data() {
        return [{
                "tag": "0 refused",
                "text": "0",
                "accepted": false
            }, {
                "tag": "0.01 accepted",
                "text": "0.01",
                "accepted": true
            }];
    }
    function test_requiredCourtResult() {
        const page = newTicket();
        const requiredRole = Qt.UserRole + 4;
        const was = setRow(page.editModel.fieldsModel, "Court Results", requiredRole, true);
        tryVerify(() => page.general.courtResultField.mandatory, 5000);
        compare(page.general.courtResultField.currentText, " ");
        saveRefused(page);
        setRow(page.editModel.fieldsModel, "Court Results", requiredRole, was);
    }
}
