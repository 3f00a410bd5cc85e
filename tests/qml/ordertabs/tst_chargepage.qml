import QtQuick
import QtTest
import ferrow.enums
import ferrow.models
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The charge page of an order's accessorial in its pop-up: the total, the
// rate methods, the driver rows and what they require.
OrderTabsTestCase {
    id: testCase

    property var codeSetting: undefined

    function init() {
        codeSetting = Config.getValue(Config.UseChargesCodes);
    }
    function openCharge(fields) {
        const driver = OrderTabsFixture.addRecord("drivers", {
                "firstName": "Charge",
                "lastName": "Driver"
            });
        const page = open(storedOrder(Object.assign({
                        "status": "Assigned",
                        "driverId": driver
                    }, fields || {})));
        activate(page, "Accessorials");
        const tab = page.tabs.charges;
        tryVerify(() => tab.made, Settle.limitMs);
        press(tab.addButton);
        const popup = tab.popups.chargesPopup.item;
        tryVerify(() => popup && popup.opened && popup.page && popup.page.item && !popup.page.editModel.loading, Settle.limitMs);
        return popup.page.item;
    }
    function restore() {
        Config.setValue(Config.UseChargesCodes, codeSetting === undefined ? "" : codeSetting, 0, true);
    }
    function test_chargesCodeSettingFixesTheCompany(data) {
        Config.setValue(Config.UseChargesCodes, data.setting, 0, true);
        const page = openCharge();
        page.editModel.driverChargeAmount = 10;
        const rows = page.driverRows;
        compare(rows.codeField.mandatory, data.required);
        compare(rows.companyField.isReadOnly, data.required);
    }
    function test_chargesCodeSettingFixesTheCompany_data() {
        return [{
                "tag": "codes in use",
                "setting": "1",
                "required": true
            }, {
                "tag": "codes optional",
                "setting": "0",
                "required": false
            }];
    }

    // A driver amount asks for company and account; Deduct empties the code.
    function test_driverAmountRequiresCompanyAndAccount() {
        const page = openCharge();
        const rows = page.driverRows;
        verify(rows.visible);
        verify(!rows.companyField.visible);
        page.editModel.driverChargeAmount = 25;
        verify(rows.companyField.visible);
        verify(rows.companyField.mandatory);
        verify(rows.accountField.visible);
        verify(rows.accountField.mandatory);
        verify(!page.coDriverRows.visible);
        rows.codeField.itemId = "5";
        page.editModel.driverChargesCodeId = "5";
        rows.switchControl.toggle();
        rows.switchControl.toggled();
        verify(page.editModel.driverDeductionSelected);
        compare(rows.codeField.itemId, "");
        const types = rows.codeField.filterModel.data[2].value;
        compare(types.length, 1);
        compare(types[0], ChargesType.Deduction);
    }

    // The rate by method: a share of the order's rate, hours at a rate, or flat.
    function test_rateMethods(data) {
        const page = openCharge();
        const charge = page.editModel;
        charge.targetCost = 234.56;
        charge.rate = 12;
        page.chooseMethod(data.method);
        compare(charge.rate, 0);
        if (data.method === 1) {
            tryVerify(() => page.ratePercentDialog.opened);
            page.ratePercentDialog.percentAccepted(10);
        } else if (data.method === 3) {
            tryVerify(() => page.detentionDialog.opened);
            page.detentionDialog.hoursField.text = "2.5";
            page.detentionDialog.rateField.text = "$40.00";
            page.detentionDialog.accept();
        }
        compare(charge.rate, data.rate);
        compare(charge.type, data.type === undefined ? charge.type : data.type);
    }
    function test_rateMethods_data() {
        return [{
                "tag": "Percentage",
                "method": 1,
                "rate": 23.46
            }, {
                "tag": "Per hour",
                "method": 3,
                "rate": 100,
                "type": OrderChargeModel.Detention
            }, {
                "tag": "Flat Rate",
                "method": 0,
                "rate": 0
            }];
    }
    function test_totalIsRateTimesQuantity() {
        const page = openCharge();
        page.editModel.rate = 19.99;
        page.editModel.quantity = 3;
        compare(page.chargeTotal, 59.97);
        compare(page.totalField.money, 59.97);
    }

    name: "ChargePage"
}
