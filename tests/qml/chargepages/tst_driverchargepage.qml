import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils

// The driver charge page of the demo driver Maria Lopez, opened as each
// host opens it: types and subtype by host, the charges code filter, Split
// and its bounds, the owner charge, a chosen code, the setting that makes a
// code mandatory, a stored account, and the locks of settled and negative
// charges.
ChargeTestCase {
    id: testCase

    property string maria: ""

    function chargePath(id) {
        return "drivers/" + maria + "/charges/" + id;
    }
    function initTestCase() {
        maria = idOf("drivers", "lastName", "Lopez");
    }
    // Opens the stored charge `id` of Maria from her driver page.
    function openStored(id, prepare) {
        return open("driver_charges", id, model => {
                model.page = DriverChargePage.Driver;
                model.driverId = maria;
                if (prepare)
                    prepare(model);
            });
    }
    function postCharge(fields) {
        const id = ChargeFixture.post("drivers/" + maria + "/charges", Object.assign({
                    "type": "Deduction",
                    "date": "2025-05-15",
                    "description": "Split test"
                }, fields));
        verify(id !== "", "the charge is stored");
        return id;
    }
    // A code names the staff users who may use it: Blue Canyon's dispatcher
    // signs in as another id than his staff user record's, which "Canyon
    // fuel" names.
    function test_aCodeOfTheSignedInUserIsOffered() {
        verify(ChargeFixture.signIn("dispatch@bluecanyon.example.com"));
        try {
            const rosa = idOf("drivers", "lastName", "Vega");
            const page = open("driver_charges", "0", model => {
                    model.page = DriverChargePage.Driver;
                    model.driverId = rosa;
                });
            pick(page.codeField, idOf("charges-codes", "name", "Canyon fuel"));
        } finally {
            cleanup();
            verify(ChargeFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_codeChosen(data) {
        const code = idOf("charges-codes", "name", "Safety bonus");
        const extraPay = idOf("accounts", "name", "Driver extra pay");
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        const id = data.stored ? postCharge({
                "rate": 30
            }) : "0";
        const page = openStored(id);
        compare(page.editModel.type, ChargesType.Deduction);
        pick(page.codeField, code);
        tryCompare(page.editModel, "accountId", extraPay, 10000);
        compare(page.editModel.invoicingCompany, freightLines);
        compare(page.editModel.type, data.type);
    }
    function test_codeChosen_data() {
        return [{
                "tag": "new charge takes the code's type",
                "stored": false,
                "type": ChargesType.Earnings
            }, {
                "tag": "stored charge keeps its type",
                "stored": true,
                "type": ChargesType.Deduction
            }];
    }
    function test_codeMandatory() {
        Config.setValue(Config.UseChargesCodes, "1", 0, true);
        const page = openStored("0");
        compare(page.codeField.mandatory, true);
        verify(!page.typeBox.enabled, "the code gives the type");
        verify(page.companyField.isReadOnly);
        verify(page.accountField.readOnly);
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("drivers/*/charges", "POST"), 0);
    }
    // A company picked with the mouse from the search button's list empties
    // the account; choosing none disables it.
    function test_companyChangeEmptiesAccount() {
        const deductions = idOf("accounts", "name", "Driver deductions");
        const id = postCharge({
                "rate": 12,
                "accountId": Number(deductions)
            });
        const page = openStored(id);
        compare(page.editModel.accountId, deductions, "a stored charge keeps its account");
        compare(page.accountField.itemId, deductions);
        pick(page.companyField, idOf("companies", "name", "Northwind Brokerage"));
        compare(page.editModel.accountId, "");
        tryCompare(page.accountField, "text", "");
        pick(page.companyField, "");
        verify(!page.accountField.enabled);
    }
    function test_hosts(data) {
        const page = open("driver_charges", "0", model => {
                model.page = data.page;
                model.driverId = maria;
            }, model => {
                if (data.claim)
                    model.claimId = "7";
                if (data.order)
                    model.orderId = "8";
                if (data.maintenance)
                    model.maintenanceId = "9";
                model.moveStatus = data.status || 0;
            });
        compare(comboTexts(page.typeBox), data.types);
        compare(page.subtypeBox.visible, data.subtype);
        compare(page.typeBox.enabled, !data.claim);
        compare(filterColumns(page.codeFilter), data.filter);
        compare(page.editModel.readOnly, false);
    }
    function test_hosts_data() {
        const all = ["Deduction", "Reimbursement", "Earnings"];
        const base = [["active", "=", "1", "AND", false], ["user", "=", JSON.stringify(Rights.userRecordId), "AND", false]];
        const notForOrder = ["requireOrderNumber", "=", "0", "AND", false];
        return [{
                "tag": "driver",
                "page": DriverChargePage.Driver,
                "types": all,
                "subtype": true,
                "filter": base.concat([notForOrder])
            }, {
                "tag": "claim",
                "page": DriverChargePage.Claim,
                "claim": true,
                "types": ["Deduction"],
                "subtype": false,
                "filter": base.concat([notForOrder, ["type", "=", "1", "AND", false]])
            }, {
                "tag": "order without a move status",
                "page": DriverChargePage.Order,
                "order": true,
                "types": all,
                "subtype": false,
                "filter": base.concat([["emptyOrderStatus", "=", "0", "AND", false]])
            }, {
                "tag": "order in progress",
                "page": DriverChargePage.Order,
                "order": true,
                "status": 2,
                "types": all,
                "subtype": false,
                "filter": base.concat([["definedOrderStatus", "SQLREPLACE", "[2]", "AND", false], ["emptyOrderStatus", "=", "0", "OR", true]])
            }, {
                "tag": "maintenance",
                "page": DriverChargePage.Maintenance,
                "maintenance": true,
                "types": ["Deduction", "Reimbursement"],
                "subtype": false,
                "filter": base.concat([notForOrder, ["type", "<>", "3", "AND", false]])
            }, {
                "tag": "settlement",
                "page": DriverChargePage.Settlement,
                "types": all,
                "subtype": true,
                "filter": base.concat([notForOrder])
            }];
    }
    function test_negativeSettlement() {
        TestServer.armFault(chargePath("9101"), 200, 1, {
                "method": "GET",
                "body": {
                    "id": 9101,
                    "driverId": Number(maria),
                    "type": "Deduction",
                    "rate": 40,
                    "description": "Carried over",
                    "date": "2025-05-01",
                    "negativeSettlementId": 5
                }
            });
        const page = openStored("9101");
        verify(page.negativeNotice.visible);
        compare(page.negativeNotice.text, "Unable to manually edit the charge linked to the negative settlement");
        verify(page.editModel.readOnly);
        verify(page.descriptionField.readOnly);
        verify(!page.typeBox.enabled);
    }
    function test_ownerCharge() {
        const page = openStored("0", model => model.ownerChargeEnabled = true);
        verify(page.ownerBox.enabled);
        page.editModel.ownerCharge = true;
        const escrow = [...Array(page.subtypeBox.count).keys()].find(i => page.subtypeBox.valueAt(i) === DriverRecurringCharge.Escrow);
        verify(escrow !== undefined, "a deduction offers Escrow");
        page.subtypeBox.currentIndex = escrow;
        compare(page.editModel.subtype, DriverRecurringCharge.Escrow);
        compare(page.editModel.ownerCharge, false);
        verify(!page.ownerBox.enabled);
        page.subtypeBox.currentIndex = 0;
        verify(page.ownerBox.enabled);
    }
    // A settled charge not yet in QuickBooks keeps its groups and account open.
    function test_settledUnsynced() {
        TestServer.armFault(chargePath("9102"), 200, 1, {
                "method": "GET",
                "body": {
                    "id": 9102,
                    "driverId": Number(maria),
                    "type": "Deduction",
                    "rate": 40,
                    "description": "Settled",
                    "date": "2025-05-01",
                    "settlementId": 7,
                    "companyId": Number(idOf("companies", "name", "Northwind Freight Lines")),
                    "extraData": {
                        "QBListID": false
                    }
                }
            });
        const page = openStored("9102");
        tryVerify(() => page.descriptionField.readOnly, 5000);
        verify(page.rateField.readOnly);
        verify(!page.typeBox.enabled);
        verify(page.groupsBox.enabled, "Driver Group stays open");
        verify(!page.accountField.readOnly, "Expense Account stays open");
        verify(!page.splitButton.visible, "a settled charge is not split");
    }
    function test_split(data) {
        const id = postCharge({
                "rate": data.rate
            });
        const page = openStored(id);
        compare(page.splitButton.visible, data.shown);
        if (!data.shown)
            return;
        // The lists that arrive after the charge are no edit: Split stays on.
        tryVerify(() => page.groupsBox.count > 0, 5000);
        verify(page.saved, "the opened charge counts as saved");
        verify(page.splitButton.enabled);
        page.splitButton.clicked();
        tryVerify(() => page.splitDialog.opened, 5000);
        const field = findChild(page.splitDialog, "dialogMoney");
        verify(field !== null);
        for (const entry of [["$0.00", false], ["$0.01", true], ["$1.00", true], ["$1.01", false]]) {
            field.text = entry[0];
            compare(field.acceptableInput, entry[1], entry[0]);
        }
        // A refused split changes nothing and shows the service's message.
        TestServer.armFault(chargePath(id) + "/split", 409, 1, {
                "body": {
                    "message": "The charge is being settled."
                }
            });
        field.text = "$0.50";
        page.splitDialog.accept();
        tryCompare(window.page.messageNotifier, "text", "The charge is being settled.", 10000);
        compare(page.editModel.rate, 1.01);
        // Unsaved edits disable Split.
        page.descriptionField.text = "Changed";
        tryVerify(() => !page.splitButton.enabled, 5000);
        verify(page.splitButton.visible);
        // A split leaves the rest on the charge.
        cleanup();
        const again = openStored(id);
        again.splitButton.clicked();
        tryVerify(() => again.splitDialog.opened, 5000);
        findChild(again.splitDialog, "dialogMoney").text = "$0.50";
        again.splitDialog.accept();
        tryCompare(again.editModel, "rate", 0.51, 10000);
        tryVerify(() => !again.splitButton.visible, 5000, "less than 1.01 is not split again");
    }
    function test_split_data() {
        return [{
                "tag": "1.00",
                "rate": 1,
                "shown": false
            }, {
                "tag": "1.01",
                "rate": 1.01,
                "shown": true
            }];
    }

    name: "DriverChargePage"
}
