import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils
import "../common/AssetsAlert.js" as AssetsAlert

// The TONU and roll back dialogs of the order page, on orders of the demo
// customer of NW-1001 driven by Maria Lopez: heights by the rows shown, the
// rows a driver rate makes mandatory, the fee's percentage, what is posted,
// and the statuses a TONU order may go back to.
ChargeTestCase {
    id: testCase

    property var shared: ({})

    function dialogOf(page, name) {
        const dialogs = page.actionBar.dialogs;
        dialogs.open(dialogs[name]);
        const dialog = dialogs[name].item;
        tryVerify(() => dialog.opened, 10000);
        return dialog;
    }
    // A text typed over the field's, as a user does: a click into the
    // field, everything selected, the keys.
    function typeInto(field, text) {
        mouseClick(field);
        tryVerify(() => field.activeFocus, 5000);
        keySequence(StandardKey.SelectAll);
        for (const character of text)
            keyClick(character);
    }
    function initTestCase() {
        const demo = TestServer.record(ChargeFixture.tenant(), "orders", Number(idOf("orders", "orderNumber", "NW-1001")));
        shared.customer = demo.customerId;
        shared.company = demo.invoicingCompanyId;
        shared.shipper = demo.pickupId !== undefined ? demo.pickupId : null;
        shared.maria = Number(idOf("drivers", "lastName", "Lopez"));
    }
    function order(fields) {
        const id = ChargeFixture.addOrder(Object.assign({
                    "customerId": shared.customer,
                    "invoicingCompanyId": shared.company,
                    "status": "Unassigned",
                    "type": "General",
                    "rate": 900
                }, fields));
        verify(id !== "", "the order is stored");
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        // The keys go to the active window, and a modal Assets Alert (Maria
        // Lopez holds an alert comment) would take them from the dialog.
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        AssetsAlert.answer(testCase, ChargeFixture, window.page.item, id);
        return window.page.item;
    }
    function test_markTonuAssigned() {
        const page = order({
                "status": "Assigned",
                "driverId": shared.maria
            });
        const dialog = dialogOf(page, "markTonuDialog");
        compare(dialog.height, 250);
        const fee = findChild(dialog, "customerRateField");
        const driverRate = findChild(dialog, "driverRateField");
        const percent = findChild(dialog, "driverPercentButton");
        verify(!percent.enabled, "no fee, no percentage");
        typeInto(fee, "$1000.00");
        verify(percent.enabled, fee.text);
        mouseClick(percent);
        tryVerify(() => dialog.driverPercentDialog.opened, 5000);
        dialog.driverPercentDialog.field.text = "12.5";
        dialog.driverPercentDialog.accept();
        compare(dialog.tonu.driverRate, 125);
        compare(dialog.height, 370, "three driver charge rows");
        const company = findChild(dialog, "driverCompanyField");
        const account = findChild(dialog, "driverAccountField");
        const date = findChild(dialog, "driverDateField");
        verify(company.mandatory && account.mandatory && date.mandatory);
        compare(company.itemId, String(shared.company), "the order's invoicing company");
        mouseClick(dialog.okButton);
        verify(dialog.opened, "unfilled rows keep the dialog open");
        verify(account.highlightMandatory && date.highlightMandatory);
        compare(TestServer.requestCount("orders/*/mark-tonu", "POST"), 0);
        // The amount counts once the user leaves the field.
        typeInto(driverRate, "$0.00");
        mouseClick(fee);
        tryVerify(() => !account.visible, 5000);
        verify(!account.highlightMandatory, "hidden rows lose their marks");
        compare(dialog.height, 250);
        typeInto(fee, "$100.01");
        mouseClick(percent);
        tryVerify(() => dialog.driverPercentDialog.opened, 5000);
        dialog.driverPercentDialog.field.text = "33.33";
        dialog.driverPercentDialog.accept();
        compare(dialog.tonu.driverRate, 33.33);
        pick(account, idOf("accounts", "name", "Driver deductions"));
        dialog.tonu.driverChargeDate = new Date(2025, 4, 20);
        mouseClick(dialog.okButton);
        tryVerify(() => TestServer.requestCount("orders/*/mark-tonu", "POST") === 1, 10000);
        const body = TestServer.requestLog("orders/*/mark-tonu")[0].body;
        compare(body.customerRate, 100.01);
        compare(body.driverRate, 33.33);
        compare(String(body.driverAccountId), idOf("accounts", "name", "Driver deductions"));
        verify(body.driverChargeDate !== undefined);
        verify(body.driverChargeInvoicingCompanyId === undefined, "the company only narrows the accounts");
    }
    function test_markTonuUnassigned() {
        const page = order({});
        const dialog = dialogOf(page, "markTonuDialog");
        compare(dialog.height, 130);
        verify(!findChild(dialog, "driverRateField").visible);
        mouseClick(dialog.okButton);
        tryVerify(() => TestServer.requestCount("orders/*/mark-tonu", "POST") === 1, 10000);
        compare(Object.keys(TestServer.requestLog("orders/*/mark-tonu")[0].body || {}).length, 0);
    }
    function test_rollBack(data) {
        const page = order(Object.assign({
                    "status": "TONU"
                }, data.fields));
        tryVerify(() => page.d.movementsLoaded, 10000);
        page.d.movementsLoaded = false;
        const dialog = dialogOf(page, "rollBackTonuDialog");
        const text = findChild(dialog, "rollBackText");
        const ok = dialog.standardButton(T.Dialog.Ok);
        compare(text.text, "Loading order movements...");
        verify(!ok.enabled, "OK waits for the movements");
        page.d.movementsLoaded = true;
        compare(text.text, data.text);
        compare(findChild(dialog, "unassignedButton").visible, data.unassigned);
        compare(findChild(dialog, "assignedButton").visible, data.assigned);
        compare(findChild(dialog, "inProgressButton").visible, false);
        tryCompare(ok, "enabled", data.onlyUnassigned, 5000);
        if (!data.onlyUnassigned) {
            findChild(dialog, "assignedButton").checked = true;
            tryVerify(() => ok.enabled, 5000);
        }
    }
    function test_rollBack_data() {
        return [{
                "tag": "neither driver nor carrier",
                "fields": {},
                "text": "The order will be updated to Unassigned status.",
                "unassigned": false,
                "assigned": false,
                "onlyUnassigned": true
            }, {
                "tag": "a driver, pickup not checked in",
                "fields": {
                    "driverId": testCase.shared.maria
                },
                "text": "Select the status to roll back this TONU order to:",
                "unassigned": true,
                "assigned": true,
                "onlyUnassigned": false
            }];
    }

    height: 900
    name: "TonuDialogs"
    width: 1400
}
