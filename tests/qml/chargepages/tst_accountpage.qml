import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The account window: a class offers its types and selects the first,
// receivable, payable and equity accounts and one linked to QuickBooks
// keep class and type, the parent follows "Subaccount", and the account
// number takes no blank, no colon and at most 7 characters. Demo accounts
// of Northwind Freight Lines: "Fuel" (Expense), "Payables" (Accounts
// Payable), "Receivables" (linked to QuickBooks) and "Fuel - Reefer"
// (a sub-account of "Fuel").
ChargeTestCase {
    id: testCase

    function choose(box, text) {
        for (let row = 0; row < box.count; ++row) {
            if (box.textAt(row) === text) {
                box.currentIndex = row;
                return;
            }
        }
        fail("no " + text + " in " + box.objectName);
    }
    function test_accountNumber() {
        const page = open("accounts", "0");
        const field = page.accountNumberField;
        field.forceActiveFocus();
        keySequence(StandardKey.SelectAll);
        for (const character of "12 3:45678")
            keyClick(character);
        compare(field.text, "1234567", "no blank, no colon, seven characters");
        compare(page.editModel.accountNumber, "1234567");
    }
    // A class offers its types in order and selects the first.
    function test_classTypes(data) {
        const page = open("accounts", data.id === "" ? "0" : idOf("accounts", "name", data.id));
        choose(page.classBox, data.accountClass);
        compare(comboTexts(page.typeBox), data.types);
        compare(page.typeBox.currentText, data.types[0]);
        compare(comboTexts(page.classBox).indexOf("Equity") >= 0, data.equityOffered);
    }
    function test_classTypes_data() {
        return [{
                "tag": "new: Liability",
                "id": "",
                "accountClass": "Liability",
                "types": ["Long Term Liability", "Other Current Liability", "Accounts Payable", "Credit Card"],
                "equityOffered": true
            }, {
                "tag": "new: Asset",
                "id": "",
                "accountClass": "Asset",
                "types": ["Other Current Asset", "Fixed Asset", "Other Asset", "Bank", "Accounts Receivable"],
                "equityOffered": true
            }, {
                "tag": "saved Expense to Asset: no receivables",
                "id": "Fuel",
                "accountClass": "Asset",
                "types": ["Other Current Asset", "Fixed Asset", "Other Asset", "Bank"],
                "equityOffered": false
            }, {
                "tag": "saved Expense to Liability: no payables",
                "id": "Fuel",
                "accountClass": "Liability",
                "types": ["Long Term Liability", "Other Current Liability", "Credit Card"],
                "equityOffered": false
            }];
    }
    // Protected types and a QuickBooks link keep class and type.
    function test_readOnlyTypes(data) {
        const page = open("accounts", idOf("accounts", "name", data.name));
        compare(page.classBox.currentText, data.accountClass);
        compare(page.typeBox.currentText, data.type);
        verify(!page.classBox.enabled);
        verify(!page.typeBox.enabled);
        compare(page.companyField.readOnly, data.linked);
    }
    function test_readOnlyTypes_data() {
        return [{
                "tag": "Accounts Payable",
                "name": "Payables",
                "accountClass": "Liability",
                "type": "Accounts Payable",
                "linked": false
            }, {
                "tag": "linked to QuickBooks",
                "name": "Receivables",
                "accountClass": "Asset",
                "type": "Accounts Receivable",
                "linked": true
            }];
    }
    // An account kept without a class (as the carrier settlements' once
    // was) opens with none chosen and nothing written into its model, and
    // takes the class a user then picks from the list.
    function test_withoutAClass() {
        failOnWarning(/Cannot assign/);
        const id = ChargeFixture.addRecord("accounts", {
                "name": "CP Classless",
                "companyId": Number(idOf("companies", "name", "Northwind Freight Lines"))
            });
        const page = open("accounts", id);
        compare(page.editModel.name, "CP Classless");
        compare(page.classBox.currentIndex, -1);
        compare(page.editModel.accountClass, 0);
        verify(!window.page.modified, "a record just loaded is unchanged");
        const box = page.classBox;
        mouseClick(box);
        tryCompare(box.popup, "opened", true);
        let entry = null;
        const row = comboTexts(box).indexOf("Expense");
        verify(row >= 0);
        tryVerify(() => (entry = box.popup.contentItem.itemAtIndex(row)) !== null, 5000);
        mouseClick(entry);
        tryCompare(box.popup, "visible", false);
        compare(box.currentText, "Expense");
        compare(page.typeBox.currentText, "Expense");
        verify(window.page.modified);
    }
    function test_subaccount() {
        const page = open("accounts", idOf("accounts", "name", "Fuel - Reefer"));
        verify(page.subaccountBox.checked, "a parent makes a sub-account");
        verify(page.parentField.enabled);
        verify(page.parentField.mandatory);
        compare(page.editModel.parentId, idOf("accounts", "name", "Fuel"));
        mouseClick(page.subaccountBox);
        verify(!page.subaccountBox.checked);
        compare(page.editModel.parentId, "");
        verify(!page.parentField.enabled);
        verify(!page.parentField.mandatory);
    }

    name: "AccountPage"
}
