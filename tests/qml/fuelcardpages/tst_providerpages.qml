import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.validators

// The providers' pages on the Original Transaction tab of their transaction
// windows. Demo records used: the transactions "CD-48213C" (a cancelled
// Comdata credit), "FO-30518" (Fleet One, products "7" and "5"),
// "RL-88410" (Relay), "MT-1207" (Motive, two items), "EFS-55120" and
// "EFS-61207" (EFS through SOAP and IMAP), "CP-22190" (Compass),
// "LV-90311" and "LV-90312" (Love's; the second's object has no id),
// "TC-71002" (TCS), "PJ-66093" (Pilot Flying J) and "QQ-40771" (QuikQ).
FuelCardTestCase {
    id: testCase

    // The field of the provider's page that shows `name`.
    function field(page, name) {
        const found = findChild(page.originalPage, name);
        verify(found !== null, "no field " + name);
        return found;
    }
    // What a field shows: the chosen item of a box, else its text.
    function shown(control) {
        if (control instanceof T.ComboBox)
            return control.currentText;
        if (control instanceof T.CheckBox)
            return control.checked;
        return control.text;
    }
    // The record's values, as texts.
    function snapshot(record) {
        const values = {};
        for (const name in record) {
            const value = record[name];
            if (typeof value === "number" || typeof value === "string" || typeof value === "boolean")
                values[name] = String(value);
            else if (value instanceof Date)
                values[name] = String(value.getTime());
        }
        return values;
    }
    // Each provider's page, read-only, shows the values as the provider
    // sent them: whole, signed, in its decimals and formats.
    function test_pages(data) {
        const page = original(data.invoice);
        const provider = page.originalPage;
        verify(String(page.originalLoader.source).endsWith("/" + data.page + ".qml"), String(page.originalLoader.source));
        verify(provider.readOnly);
        for (const name in data.fields)
            compare(shown(field(page, name)), data.fields[name], name);
        const record = page.editModel.originalTransactionModel;
        const date = findChild(provider, "transactionDate") || findChild(provider, "date") || findChild(provider, "tranDate") || findChild(provider, "createdAt");
        verify(date !== null);
        compare(date.readOnly, true);
        const value = record[date.bindingProperty];
        if (!value || isNaN(new Date(value).getTime()))
            compare(date.text, "");
        else if (date.displayFormat === "M/d/yyyy")
            compare(date.text, Qt.formatDate(value, "M/d/yyyy"));
        else
            compare(date.text, Qt.formatDateTime(value, "M/d/yyyy h:mm"));
    }
    function test_pages_data() {
        return [{
                "tag": "Comdata credit",
                "invoice": "CD-48213C",
                "page": "ComdataFuelCardPage",
                "fields": {
                    "recordIdentifier": "Cancelled",
                    "serviceUsed": "Wet Hose",
                    "nonFundedItem": " ",
                    "cancelFlag": true,
                    "amount": "$-412.37",
                    "quantity": "-101.50",
                    "tractorFuelPricePerGallon": "4.063",
                    "quartsOil": "-2.00",
                    "totalAmount": "$-436.87",
                    // Within Comdata's 12 and 15 characters.
                    "driverName": "Maria Lopez",
                    "truckStopName": "Pilot Joliet",
                    "tranNumberIndicator": "1"
                }
            }, {
                "tag": "Fleet One",
                "invoice": "FO-30518",
                "page": "FleetOneFuelCardPage",
                "fields": {
                    "productCode1": "Parts",
                    "productCode2": "5",
                    "productCode3": " ",
                    "quantity": "12.00",
                    "amount": "$48.00",
                    "netPPU": "$3.90",
                    "totalAmount": "$143.88"
                }
            }, {
                "tag": "Relay",
                "invoice": "RL-88410",
                "page": "RelayFuelCardPage",
                "fields": {
                    "integrationId": "RLY4471020388120",
                    "quantity": "12.500",
                    "fees": "2.000",
                    "retailUnitPrice": "3.989"
                }
            }, {
                "tag": "Motive",
                "invoice": "MT-1207",
                "page": "MotiveFuelCardPage",
                "fields": {
                    "category1": "Fuel",
                    "cost1": "$104.00",
                    "pricePerUnit1": "$4.000",
                    "yourPrice1": "$3.900",
                    "quantity2": "5.680",
                    "description2": "Diesel exhaust fluid, bulk",
                    "category3": "",
                    "cost3": "$0.00",
                    "netAmount": "$124.12"
                }
            }, {
                "tag": "EFS",
                "invoice": "EFS-55120",
                "page": "EfsFuelCardPage",
                "fields": {
                    "item": "DSL - Diesel",
                    "useType": "Fuel",
                    "unitPrice": "$3.839",
                    "quantity": "24.00",
                    "total": "$92.14"
                }
            }, {
                "tag": "EFS IMAP",
                "invoice": "EFS-61207",
                "page": "EfsFuelCardPage",
                "fields": {
                    "useType": "Reefer",
                    "retailAmount": "$0.00",
                    "total": "$144.00"
                }
            }, {
                "tag": "Compass",
                "invoice": "CP-22190",
                "page": "CompassFuelCardPage",
                "fields": {
                    "quantity": "24.00",
                    "ppg": "3.700",
                    "discount": "$1.78",
                    "totalToPay": "$107.42"
                }
            }, {
                "tag": "Love's",
                "invoice": "LV-90311",
                "page": "LovesFuelCardPage",
                "fields": {
                    "amount": "$96.00",
                    "quantity": "24.000",
                    "driverCode": "1042",
                    "totalAmountDue": "$122.49"
                }
            }, {
                "tag": "Love's without an id",
                "invoice": "LV-90312",
                "page": "LovesFuelCardPage",
                "fields": {
                    "cardNumber": "",
                    "amount": "$0.00"
                }
            }, {
                "tag": "TCS",
                "invoice": "TC-71002",
                "page": "TcsFuelCardPage",
                "fields": {
                    "quantity": "101.650",
                    "bioQuantity": "5.50",
                    "fuelPpg": "$3.950",
                    "cash": "$50.00",
                    "checkDriverInformation": "EXP-4471"
                }
            }, {
                "tag": "Pilot Flying J",
                "invoice": "PJ-66093",
                "page": "PilotFlyJFuelCardPage",
                "fields": {
                    "odometer": "412877",
                    "quantity": "11.00",
                    "amount": "$42.90"
                }
            }, {
                "tag": "QuikQ",
                "invoice": "QQ-40771",
                "page": "QuikqFuelCardPage",
                "fields": {
                    "state": "il",
                    "driverName": "   Aisha Khan",
                    "sequenceNumber": "845",
                    "ppg": "$4.000",
                    "quantity": "40.000"
                }
            }];
    }
    // Whether a field's value breaks one of the marks of its field: a
    // mandatory field left empty, an amount below zero in unsigned money or
    // over the field's maximum.
    function breaksItsMarks(control) {
        if (control.mandatory && String(control.text).replace(/[\s$]/g, "") === "")
            return true;
        if (control.money === undefined || isNaN(control.money))
            return false;
        return (control.type === MoneyValidator.Unsigned && control.money < 0) || control.money > control.max;
    }
    // Whether a field (or the text field inside a date field) is drawn as
    // missing or invalid.
    function looksMarked(control) {
        if (control.marked !== undefined)
            return control.marked;
        const children = control.children || [];
        for (let i = 0; i < children.length; ++i) {
            if (children[i] && looksMarked(children[i]))
                return true;
        }
        return false;
    }
    // Motive's page keeps each text to its field's length, and marks an
    // empty card, date or invoice and a city or state it cannot take once
    // the user has been through them. A purchase of the test's own: texts
    // longer than their fields, no card, date or invoice, a state spelt out.
    function test_motiveFieldRules() {
        const usualWidth = original("MT-1207").originalPage.implicitWidth;
        const letters = n => "Abcdefghij".repeat(Math.ceil(n / 10)).slice(0, n);
        const tenant = FuelCardFixture.tenant();
        const stored = TestServer.addRecords(tenant, "fuel-card-provider-transactions", {
                "transaction": {
                    "id": 99017,
                    "cardNumber": "",
                    "invoiceNumber": "",
                    "vehicleId": "V" + "1".repeat(24),
                    "driverName": letters(120),
                    "merchantName": letters(130),
                    "merchantCity": letters(60),
                    "merchantState": "Illinois",
                    "category1": letters(110),
                    "description1": letters(320),
                    "amountPaid": 12.5,
                    "quantity1": 3.25
                }
            });
        verify(stored.length === 1, "no provider record");
        const transaction = TestServer.addRecords(tenant, "fuel-card-transactions", {
                "provider": "Motive",
                "fuelCardTransactionId": stored[0].id,
                "invoice": "MT-RULES",
                "cardNumber": "MTV00902214",
                "transactionDate": new Date().toISOString(),
                "type": "Fuel"
            });
        const page = originalOf(String(transaction[0].id));
        verify(String(page.originalLoader.source).endsWith("/MotiveFuelCardPage.qml"));
        const cut = {
            "vehicleId": 20,
            "driverName": 100,
            "merchantName": 100,
            "merchantCity": 50,
            "category1": 100,
            "description1": 300
        };
        const record = page.editModel.originalTransactionModel;
        for (const name in cut) {
            const shownText = field(page, name).text;
            compare(shownText.length, cut[name], name);
            compare(shownText, String(record[name]).slice(0, cut[name]), name);
        }
        // The long texts do not widen the page beyond the demo's purchase.
        compare(page.originalPage.implicitWidth, usualWidth);
        compare(field(page, "transactionDate").text, "");
        compare(field(page, "cost1").text, "$0.00");
        compare(field(page, "pricePerUnit1").text, "$0.000");

        // Nothing is marked before the user has been through the fields.
        const checked = ["cardNumber", "transactionDate", "invoiceNumber", "merchantCity", "merchantState", "vehicleId", "driverName"];
        for (const name of checked)
            verify(!looksMarked(field(page, name)), name + " marked before it was visited");
        for (const name of checked) {
            field(page, name).forceActiveFocus();
            field(page, "merchantName").forceActiveFocus();
        }
        for (const name of ["cardNumber", "transactionDate", "invoiceNumber", "merchantState"])
            tryVerify(() => looksMarked(field(page, name)), 5000, name + " not marked");
        // A long city of letters only is a city; the other texts have no rule.
        for (const name of ["merchantCity", "vehicleId", "driverName"])
            verify(!looksMarked(field(page, name)), name + " marked");
    }
    function test_pilotShowsNoDiscount() {
        const page = original("PJ-66093");
        compare(findChild(page.originalPage, "discount"), null);
    }
    // The company's record of each reported purchase saves through its
    // page as it is stored (a field it lacks as an empty one).
    function test_savesUnchanged(data) {
        const id = idOf("fuel-card-transactions", "invoice", data.invoice);
        const before = TestServer.record(FuelCardFixture.tenant(), "fuel-card-transactions", Number(id));
        open("fuel_card_transactions", id);
        window.page.save();
        tryCompare(window.page.editModel, "saving", false, 10000);
        tryVerify(() => TestServer.requestCount("fuel-card-transactions/" + id, "PUT") === 1, 10000);
        const after = TestServer.record(FuelCardFixture.tenant(), "fuel-card-transactions", Number(id));
        for (const name of ["cardNumber", "transactionDate", "invoice", "unit", "locationName", "city", "state", "item", "type", "provider", "fuelCardTransactionId", "retailUnitPrice", "yourUnitPrice", "quantity", "amount", "fees", "discount", "total"])
            compare(String(after[name] ?? ""), String(before[name] ?? ""), name);
    }
    function test_savesUnchanged_data() {
        return test_pages_data();
    }
    // Focus moving through every field of a loaded page writes nothing to
    // its record, and marks only what the provider's values break of the
    // fields' marks: an empty mandatory field, an amount below zero in a
    // field of unsigned money (a credit's), an amount over its field's
    // maximum. A value as the provider sent it is not marked for being shown.
    function test_tabbingChangesNothing(data) {
        const page = original(data.invoice);
        const record = page.editModel.originalTransactionModel;
        const before = snapshot(record);
        changes.target = record;
        changes.clear();
        const first = findChild(page.originalPage, "cardNumber") || findChild(page.originalPage, "integrationId");
        first.forceActiveFocus();
        for (let i = 0; i < 60; ++i)
            keyClick(Qt.Key_Tab);
        compare(changes.count, 0);
        compare(snapshot(record), before);
        const marked = [];
        const breaking = [];
        const walk = item => {
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (!child)
                    continue;
                if (child.marked === true)
                    marked.push(child.objectName);
                if (child.marked !== undefined && breaksItsMarks(child))
                    breaking.push(child.objectName);
                walk(child);
            }
        };
        walk(page.originalPage);
        compare(marked, breaking);
    }
    function test_tabbingChangesNothing_data() {
        return test_pages_data();
    }

    SignalSpy {
        id: changes
        signalName: "dataChanged"
    }
}
