import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing

// The contacts tabs of the customer and carrier windows and their contact
// pages: the parent key set before the load, the save that reloads the
// table, the delete question, the phone-or-e-mail rule, the extension, the
// e-mail's case and the comment's length.
PartnersTestCase {
    id: testCase

    readonly property var owners: [{
            "tag": "customer",
            "name": "customers",
            "key": "customerId"
        }, {
            "tag": "carrier",
            "name": "carriers",
            "key": "carrierId"
        }]

    // The owner's window on its contacts tab; the tab.
    function contactsOf(data, id) {
        const page = open(data.name, id);
        activate(page, "Contacts");
        const tab = page.contacts;
        tryVerify(() => tab.made && !tab.table.model.loading, 10000);
        return tab;
    }
    function openEditor(tab, button) {
        press(button);
        tryVerify(() => tab.popup.opened && tab.editor !== null && tab.editor.item !== null && !tab.editor.editModel.loading, 10000);
        return tab.editor;
    }
    function owner(data) {
        return PartnersFixture.addRecord(data.name, {
                "name": "Contacts Owner " + data.tag,
                "address": "1 Main St",
                "city": "Chicago",
                "state": "IL",
                "zip": "60606",
                "country": "USA"
            });
    }
    function test_addSavesUnderTheOwnerAndReloads(data) {
        const id = owner(data);
        const tab = contactsOf(data, id);
        const before = tab.table.count;
        const editor = openEditor(tab, tab.addButton);
        compare(editor.editModel[data.key], id);
        const form = editor.item.form;
        type(findChild(form, "nameField"), "Pat Doe");
        type(form.emailField, "Pat.Doe@Example.com");
        compare(editor.editModel.email, "Pat.Doe@Example.com");
        TestServer.clearRequestLog();
        editor.saveAndClose();
        tryVerify(() => !tab.popup.visible, 10000);
        compare(TestServer.requestCount(data.name + "/" + id + "/contacts", "POST"), 1);
        tryCompare(tab.table, "count", before + 1, 10000);
    }
    function test_addSavesUnderTheOwnerAndReloads_data() {
        return owners;
    }
    function test_deleteAsksAndNoKeeps(data) {
        const id = owner(data);
        PartnersFixture.post(data.name + "/" + id + "/contacts", {
                [data.key]: Number(id),
                "name": "Keep Me",
                "email": "keep@example.com"
            });
        const tab = contactsOf(data, id);
        tryCompare(tab.table, "count", 1, 10000);
        verify(!tab.editButton.enabled && !tab.deleteButton.enabled, "nothing selected");
        tab.table.selection.select(0, Qt.NoModifier);
        tryVerify(() => tab.deleteButton.enabled);
        const selected = tab.selectedId;
        press(tab.deleteButton);
        tryVerify(() => tab.deleteDialog.opened);
        compare(tab.deleteDialog.itemId, selected);
        verify(tab.deleteDialog.standardButton(T.Dialog.No).activeFocus, "opens on No");
        TestServer.clearRequestLog();
        tab.deleteDialog.reject();
        tryVerify(() => !tab.deleteDialog.visible);
        compare(TestServer.requestCount(data.name + "/" + id + "/contacts/" + selected, "DELETE"), 0);
        compare(tab.table.count, 1);
    }
    function test_deleteAsksAndNoKeeps_data() {
        return owners;
    }
    function test_extensionAndLengths() {
        const owned = owners[1];
        const tab = contactsOf(owned, owner(owned));
        const editor = openEditor(tab, tab.addButton);
        const form = editor.item.form;
        type(form.phoneField, "3125550100x22");
        verify(form.phoneField.text.indexOf("x") >= 0 || form.phoneField.text.indexOf("ext") >= 0, form.phoneField.text);
        verify(form.phoneField.acceptableInput);
        const fax = findChild(form, "faxField");
        type(fax, "3125550100x22");
        verify(fax.text.indexOf("x") < 0, "no extension on Fax: " + fax.text);
        const comments = findChild(form, "commentsField");
        type(comments, "x".repeat(55));
        compare(comments.text.length, 50);
        verify(findChild(form, "tollFreeField").visible);
        verify(findChild(form, "afterHoursField").visible);
        compare(findChild(form, "flagBox").text, "Primary");
        tab.popup.close();
    }
    function test_phoneOrEmail(data) {
        const owned = owners[0];
        const tab = contactsOf(owned, owner(owned));
        const editor = openEditor(tab, tab.addButton);
        const form = editor.item.form;
        type(findChild(form, "nameField"), "Rule Case");
        if (data.phone !== "")
            type(form.phoneField, data.phone);
        if (data.email !== "")
            type(form.emailField, data.email);
        compare(findChild(form, "phoneLabel").text, data.phoneLabel);
        compare(findChild(form, "emailLabel").text, data.emailLabel);
        compare(editor.d.checkMandatoryEdits(editor.item), data.saves);
        tab.popup.close();
    }
    function test_phoneOrEmail_data() {
        return [{
                "tag": "both empty",
                "phone": "",
                "email": "",
                "phoneLabel": "Phone*",
                "emailLabel": "Email*",
                "saves": false
            }, {
                "tag": "e-mail only",
                "phone": "",
                "email": "a@example.com",
                "phoneLabel": "Phone",
                "emailLabel": "Email*",
                "saves": true
            }, {
                "tag": "phone only",
                "phone": "3125550100",
                "email": "",
                "phoneLabel": "Phone*",
                "emailLabel": "Email",
                "saves": true
            }, {
                "tag": "bad phone",
                "phone": "31",
                "email": "",
                "phoneLabel": "Phone*",
                "emailLabel": "Email",
                "saves": false
            }, {
                "tag": "bad e-mail",
                "phone": "",
                "email": "not-an-address",
                "phoneLabel": "Phone",
                "emailLabel": "Email*",
                "saves": false
            }];
    }
}
