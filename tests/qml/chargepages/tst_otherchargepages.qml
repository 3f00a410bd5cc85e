import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The truck, trailer, staff and carrier charge pages (truck 101, trailer
// 5301, Grace Kim, Red River Carriers), the charges and wire code pages,
// and the truck recurring charge page, opened in their windows.
ChargeTestCase {
    id: testCase
    // Truck and trailer charges open from their record page, the others in
    // windows of their own.
    function openNew(name) {
        const key = owner(name);
        if (name === "truck_charges")
            return openPopup("trucks", key[1], "chargesPopup", "0");
        if (name === "trailer_charges")
            return openPopup("trailers", key[1], "chargesPopup", "0");
        return open(name, "0", model => model[key[0]] = key[1]);
    }
    function owner(name) {
        if (name === "truck_charges")
            return ["truckId", idOf("trucks", "unitNumber", "101")];
        if (name === "trailer_charges")
            return ["trailerId", idOf("trailers", "unitNumber", "5301")];
        if (name === "user_charges")
            return ["userId", idOf("users", "name", "Grace Kim")];
        return ["carrierId", idOf("carriers", "name", "Red River Carriers")];
    }

    // The carrier's blank type is no choice: the save is refused.
    function test_carrierBlankType() {
        const page = openNew("carrier_charges");
        compare(page.typeBox.currentText.trim(), "");
        page.editModel.invoicingCompany = idOf("companies", "name", "Northwind Freight Lines");
        page.editModel.accountId = idOf("accounts", "name", "Driver deductions");
        page.editModel.rate = 10;
        page.editModel.description = "Blank type";
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
        compare(TestServer.requestCount("carriers/*/charges", "POST"), 0);
    }
    function test_codePages(data) {
        const page = open(data.name, "0");
        verify(page.activeBox.checked);
        compare(page.moveStatusBox.enabled, false);
        page.editModel.requireOrderNumber = true;
        verify(page.moveStatusBox.enabled, "Move Status follows Require Order Number");
        page.nameField.text = "n".repeat(100);
        page.nameField.insert(page.nameField.length, "x");
        compare(page.nameField.text.length, 100);
        page.descriptionArea.text = "d".repeat(255);
        page.descriptionArea.insert(page.descriptionArea.length, "x");
        compare(page.descriptionArea.text.length, 255);
        const freightLines = idOf("companies", "name", "Northwind Freight Lines");
        pick(page.companyField, freightLines);
        page.editModel.accountId = idOf("accounts", "name", "Money codes clearing");
        pick(page.companyField, idOf("companies", "name", "Northwind Brokerage"));
        compare(page.editModel.accountId, "", "a company chosen by hand empties the account");
        compare(page.typeBox !== undefined, data.type);
    }
    function test_codePages_data() {
        return [{
                "tag": "charges code",
                "name": "charges_codes",
                "type": true
            }, {
                "tag": "wire code",
                "name": "wire_codes",
                "type": false
            }];
    }
    // A company picked by hand empties the expense account on the truck,
    // trailer and carrier charge pages and on the truck and driver recurring
    // charge pages; the staff pages keep it.
    function test_companyPickedByHand(data) {
        const page = data.name === "truck_recurring_charges"
            ? openPopup("trucks", idOf("trucks", "unitNumber", "101"), "recurringChargesPopup", "0")
            : data.name === "driver_recurring_charges"
            ? open(data.name, "0", model => model.driverId = idOf("drivers", "lastName", "Lopez"))
            : data.name === "user_recurring_charges"
            ? open(data.name, "0", model => model.userId = idOf("users", "name", "Grace Kim"))
            : openNew(data.name);
        pick(page.companyField, idOf("companies", "name", "Northwind Freight Lines"));
        const account = idOf("accounts", "name", "Driver deductions");
        page.editModel.accountId = account;
        compare(page.accountField.itemId, account);
        pick(page.companyField, idOf("companies", "name", "Northwind Brokerage"));
        compare(page.editModel.accountId, data.kept ? account : "");
        if (!data.kept)
            tryCompare(page.accountField, "text", "");
    }
    function test_companyPickedByHand_data() {
        return ["truck_charges", "trailer_charges", "carrier_charges", "truck_recurring_charges", "driver_recurring_charges", "user_charges", "user_recurring_charges"].map(name => ({
                    "tag": name,
                    "name": name,
                    "kept": name.startsWith("user_")
                }));
    }
    function test_members(data) {
        const page = openNew(data.name);
        compare(page.vendorField !== undefined, data.vendor);
        compare(page.accountField.mandatory, data.accountMandatory);
        compare(page.accountField.filterModel.data[1].value.length, data.accountTypes);
        compare(page.accountField.filterModel.data[1].operation, "IN");
        const description = data.area ? page.descriptionArea : page.descriptionField;
        description.text = "a".repeat(data.length);
        description.insert(description.length, "b");
        compare(description.text.length, data.length);
        page.editModel.invoicingCompany !== undefined ? page.editModel.invoicingCompany = "" : page.editModel.invoicingCompanyId = "";
        verify(!page.accountField.enabled, "no company, no account");
    }
    function test_members_data() {
        return [{
                "tag": "truck",
                "name": "truck_charges",
                "vendor": true,
                "accountMandatory": false,
                "accountTypes": 8,
                "area": false,
                "length": 100
            }, {
                "tag": "trailer",
                "name": "trailer_charges",
                "vendor": true,
                "accountMandatory": false,
                "accountTypes": 8,
                "area": false,
                "length": 100
            }, {
                "tag": "staff",
                "name": "user_charges",
                "vendor": false,
                "accountMandatory": true,
                "accountTypes": 8,
                "area": true,
                "length": 650
            }, {
                "tag": "carrier",
                "name": "carrier_charges",
                "vendor": false,
                "accountMandatory": true,
                "accountTypes": 5,
                "area": false,
                "length": 100
            }];
    }
    // A stored charge shows the account it was kept with.
    function test_storedAssetChargeKeepsAccount() {
        const truck = idOf("trucks", "unitNumber", "101");
        const account = idOf("accounts", "name", "Driver deductions");
        const id = ChargeFixture.post("trucks/" + truck + "/charges", {
                "type": "Deduction",
                "date": "2025-05-15",
                "rate": 20,
                "description": "Kept account",
                "companyId": Number(idOf("companies", "name", "Northwind Freight Lines")),
                "accountId": Number(account)
            });
        verify(id !== "");
        const page = openPopup("trucks", truck, "chargesPopup", id);
        compare(page.editModel.accountId, account);
        compare(page.accountField.itemId, account);
    }
    // A stored code shows its account under its company.
    function test_storedCodeKeepsAccount() {
        const page = open("charges_codes", idOf("charges-codes", "name", "Fuel advance"));
        compare(page.editModel.accountId, idOf("accounts", "name", "Driver deductions"));
        compare(page.editModel.invoicingCompany, idOf("companies", "name", "Northwind Freight Lines"));
        compare(page.accountField.itemId, page.editModel.accountId);
    }
    // The windows and record-page pop-ups that waited for these pages.
    function test_switchedOn(data) {
        compare(EditFactory.hasPage(data.name), true);
        compare(WindowFactory.hasRecordWindow(data.name), data.window);
    }
    function test_switchedOn_data() {
        return [["driver_charges", true], ["driver_recurring_charges", true], ["truck_charges", false], ["truck_recurring_charges", false], ["trailer_charges", false], ["trailer_recurring_charges", false], ["user_charges", true], ["user_recurring_charges", true], ["carrier_charges", true], ["charges_codes", true], ["wire_codes", true]].map(row => ({
                        "tag": row[0],
                        "name": row[0],
                        "window": row[1]
                    }));
    }
    function test_truckChargesTabOffersAdd() {
        window = WindowFactory.editViewWindow("trucks", idOf("trucks", "unitNumber", "101"), null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        verify(window.page.item.chargesPopup.available);
        verify(window.page.item.recurringChargesPopup.available);
    }
    // Quarterly and Monthly charges fall on no day of the week.
    function test_truckRecurringDay() {
        const truck = idOf("trucks", "unitNumber", "101");
        const page = openPopup("trucks", truck, "recurringChargesPopup", "0");
        page.recurringBox.currentIndex = 1;
        verify(page.chargeDayBox.visible);
        verify(page.chargeDayBox.mandatory);
        page.editModel.chargeDay = 5;
        page.recurringBox.currentIndex = 4;
        compare(page.editModel.recurring, 4);
        compare(page.editModel.chargeDay, 0);
        verify(!page.chargeDayBox.visible);
    }
    // The staff recurring charge follows its model's rules: the switch picks
    // the kind of limit and empties the other, Monthly has no charge day.
    function test_userRecurringLimitAndDay() {
        const page = open("user_recurring_charges", "0", model => model.userId = idOf("users", "name", "Grace Kim"));
        verify(page.rateLimitField.visible);
        page.editModel.rateLimit = 500;
        page.limitSwitch.toggle();
        page.limitSwitch.toggled();
        verify(page.editModel.isNumericChargeLimit);
        compare(page.editModel.rateLimit, 0);
        verify(page.countLimitField.visible);
        page.countLimitField.text = "1234";
        verify(!page.countLimitField.acceptableInput, "at most three digits");
        page.recurringBox.currentIndex = 1;
        verify(page.chargeDayBox.visible && page.chargeDayBox.mandatory);
        page.editModel.deductionDay = 5;
        page.recurringBox.currentIndex = 3;
        verify(!page.chargeDayBox.visible);
        compare(page.editModel.deductionDay, 0);
    }
    // A new wire code takes the company's money-codes account when it has one.
    function test_wireCodeAccount(data) {
        const company = idOf("companies", "name", data.company);
        const kept = Config.getValue(Config.CompanyID);
        Config.setValue(Config.CompanyID, company, 0, true);
        const page = open("wire_codes", "0");
        Config.setValue(Config.CompanyID, kept === undefined ? "" : kept, 0, true);
        compare(page.editModel.invoicingCompany, company);
        const expected = data.account === "" ? "" : idOf("accounts", "name", data.account);
        tryCompare(page.editModel, "accountId", expected, 10000);
        compare(page.accountField.itemId, expected);
    }
    function test_wireCodeAccount_data() {
        return [{
                "tag": "with a money-codes account",
                "company": "Northwind Freight Lines",
                "account": "Money codes clearing"
            }, {
                "tag": "without",
                "company": "Northwind Brokerage",
                "account": ""
            }];
    }

    name: "OtherChargePages"
}
