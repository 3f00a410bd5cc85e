import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils

// The driver recurring charge page of the demo driver Maria Lopez, opened
// from the "Recurring Driver Charges" list (the driver chosen on the page):
// what each subtype shows, the collect date the start date proposes, a
// stored collect date, the limit switch, Balance in Settlement and the
// values of hidden fields.
ChargeTestCase {
    id: testCase

    property string maria: ""

    function indexOf(box, value) {
        for (let i = 0; i < box.count; ++i) {
            if (box.valueAt(i) === value)
                return i;
        }
        fail("no row " + value);
        return -1;
    }
    function initTestCase() {
        maria = idOf("drivers", "lastName", "Lopez");
    }
    function openNew() {
        return open("driver_recurring_charges", "0", model => model.driverId = maria);
    }
    function test_balanceInSettlement() {
        const page = openNew();
        verify(!page.balanceBox.enabled);
        page.editModel.rateLimit = 300;
        verify(page.balanceBox.enabled);
        page.balanceBox.checked = true;
        page.balanceBox.toggled();
        compare(page.editModel.showBalanceInSettlement, true);
        page.limitSwitch.toggle();
        page.limitSwitch.toggled();
        compare(page.editModel.rateLimit, 0);
        compare(page.editModel.countLimit, 0);
        verify(!page.balanceBox.enabled);
        compare(page.editModel.showBalanceInSettlement, false);
        verify(page.countLimitField.visible);
    }
    function test_collectProposal(data) {
        const page = openNew();
        page.subtypeBox.currentIndex = indexOf(page.subtypeBox, DriverRecurringCharge.EquipmentLeasingMiles);
        verify(page.collectField.visible);
        page.editModel.startDate = new Date(2023, 2, 31);
        page.recurringBox.currentIndex = indexOf(page.recurringBox, data.recurring);
        if (data.expected === null) {
            compare(page.collectField.text, "");
            verify(!page.collectField.enabled);
            return;
        }
        const collect = page.editModel.collectDataFrom;
        compare([collect.getFullYear(), collect.getMonth() + 1, collect.getDate()], data.expected);
        verify(page.collectField.enabled);
    }
    function test_collectProposal_data() {
        return [{
                "tag": "monthly: the last day of February",
                "recurring": Recurring.Monthly,
                "expected": [2023, 2, 28]
            }, {
                "tag": "weekly",
                "recurring": Recurring.Weekly,
                "expected": [2023, 3, 24]
            }, {
                "tag": "biweekly",
                "recurring": Recurring.Biweekly,
                "expected": [2023, 3, 17]
            }, {
                "tag": "blank",
                "recurring": Recurring.None,
                "expected": null
            }];
    }
    function test_hiddenFieldsBecomeZero() {
        const page = openNew();
        page.editModel.rate = 50;
        page.subtypeBox.currentIndex = indexOf(page.subtypeBox, DriverRecurringCharge.EquipmentLeasingOdometer);
        compare(page.editModel.rate, 0, "the hidden rate");
        page.editModel.fixedCharge = 25;
        page.editModel.ratePerMile = 1.5;
        page.subtypeBox.currentIndex = indexOf(page.subtypeBox, DriverRecurringCharge.None);
        compare(page.editModel.fixedCharge, 0);
        compare(page.editModel.ratePerMile, 0);
        verify(page.rateField.visible);
    }
    // Company and account arrive apart; the account stays.
    function test_storedAccountKept() {
        const account = idOf("accounts", "name", "Driver deductions");
        const company = idOf("companies", "name", "Northwind Freight Lines");
        TestServer.armFault("driver-recurring-charges/9203", 200, 1, {
                "method": "GET",
                "body": {
                    "id": 9203,
                    "driverId": Number(maria),
                    "type": "Deduction",
                    "recurring": "Weekly",
                    "deductionDay": "Monday",
                    "dateFrom": "2025-01-06",
                    "rate": 30,
                    "accountId": Number(account),
                    "account": {
                        "id": Number(account),
                        "companyId": Number(company)
                    },
                    "description": "Kept account"
                }
            });
        const page = open("driver_recurring_charges", "9203");
        compare(page.editModel.invoicingCompany, company);
        compare(page.editModel.accountId, account);
        tryCompare(page.accountField, "itemId", account, 5000);
        compare(page.editModel.accountId, account);
    }
    // A stored leasing charge shows its own collect date, not a proposal.
    function test_storedCollectDate() {
        TestServer.armFault("driver-recurring-charges/9201", 200, 1, {
                "method": "GET",
                "body": {
                    "id": 9201,
                    "driverId": Number(maria),
                    "type": "Deduction",
                    "subtype": "EquipmentLeasingMiles",
                    "recurring": "Monthly",
                    "dateFrom": "2023-03-31",
                    "collectDataFrom": "2023-01-10",
                    "ratePerMile": 0.5,
                    "countLimit": 5,
                    "description": "Stored lease"
                }
            });
        const page = open("driver_recurring_charges", "9201");
        const collect = page.editModel.collectDataFrom;
        compare([collect.getFullYear(), collect.getMonth() + 1, collect.getDate()], [2023, 1, 10]);
        compare(page.collectField.date.getDate(), 10);
    }
    function test_storedCountLimit() {
        TestServer.armFault("driver-recurring-charges/9202", 200, 1, {
                "method": "GET",
                "body": {
                    "id": 9202,
                    "driverId": Number(maria),
                    "type": "Deduction",
                    "recurring": "Weekly",
                    "deductionDay": "Friday",
                    "dateFrom": "2025-01-03",
                    "rate": 40,
                    "countLimit": 5,
                    "showBalanceInSettlement": true,
                    "description": "Five times"
                }
            });
        const page = open("driver_recurring_charges", "9202");
        verify(page.numericLimit, "a count limit shows the Numeric position");
        compare(page.countLimitField.text, "5");
        verify(page.balanceBox.checked);
    }
    function test_subtypeFields(data) {
        const page = openNew();
        page.subtypeBox.currentIndex = indexOf(page.subtypeBox, data.subtype);
        compare(page.truckField.visible, data.truck);
        compare(page.trailerField.visible, data.trailer);
        compare(page.rateField.visible, data.rate);
        compare(page.fixedChargeField.visible, !data.rate);
        compare(page.collectLabel.visible, !data.rate);
        if (!data.rate) {
            compare(page.ratePerLabel.text, data.ratePer);
            verify(page.collectField.toolTipText.endsWith(data.collect), page.collectField.toolTipText);
        }
    }
    function test_subtypeFields_data() {
        return [{
                "tag": "none",
                "subtype": DriverRecurringCharge.None,
                "truck": false,
                "trailer": false,
                "rate": true
            }, {
                "tag": "leasing by odometer",
                "subtype": DriverRecurringCharge.EquipmentLeasingOdometer,
                "truck": true,
                "trailer": false,
                "rate": false,
                "ratePer": "Rate Per Mile*",
                "collect": "odometers"
            }, {
                "tag": "reefer",
                "subtype": DriverRecurringCharge.Reefer,
                "truck": false,
                "trailer": true,
                "rate": false,
                "ratePer": "Rate Per Hour*",
                "collect": "engine hours"
            }];
    }

    name: "RecurringChargePage"
}
