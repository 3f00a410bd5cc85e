import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.validators

// The marks of every provider's read-only page on the Original Transaction
// tab, from one table of each page's fields: which
// fields are mandatory, how long a text each keeps, what its validator
// takes, whether an amount may be negative and how many decimals a number
// shows. A read-only page keeps them: they decide how a value the provider
// sent is presented. Demo records used: "CD-48213C" (Comdata), "FO-30518"
// (Fleet One), "RL-88410" (Relay), "MT-1207" (Motive), "EFS-55120" (EFS),
// "CP-22190" (Compass), "LV-90311" (Love's), "TC-71002" (TCS), "PJ-66093"
// (Pilot Flying J) and "QQ-40771" (QuikQ).
FuelCardTestCase {
    id: testCase

    // Marks of the table: "mandatory"; "length", a text's maximum length;
    // "accepts" and "refuses", texts its validator takes or does not;
    // "unsigned", money that takes no negative amount; "decimals" of a
    // number or an amount (2 when not named); "upper", a text turned to
    // upper case whatever the user's setting; "maxOf", the field whose
    // amount is an amount's maximum. A mark a field does not name is
    // checked absent, and every field of the page is in the table.
    function test_marks(data) {
        const page = original(data.invoice);
        const provider = page.originalPage;
        verify(String(page.originalLoader.source).endsWith("/" + data.page + ".qml"), String(page.originalLoader.source));
        verify(provider.readOnly);
        compare(unlisted(provider, data.fields), [], "fields the table lacks");
        for (const name in data.fields) {
            const marks = data.fields[name];
            const control = findChild(provider, name);
            verify(control !== null, "no field " + name);
            compare(control.mandatory === true, marks.mandatory === true, name + " mandatory");
            if (control instanceof T.ComboBox || control instanceof T.CheckBox)
                continue;
            if (control.money !== undefined) {
                compare(control.type === MoneyValidator.Unsigned, marks.unsigned === true, name + " unsigned");
                compare(control.decimals, marks.decimals || 2, name + " decimals");
                if (marks.maxOf)
                    compare(control.max, findChild(provider, marks.maxOf).money, name + " at most " + marks.maxOf);
                continue;
            }
            if (control.date !== undefined || control.itemId !== undefined)
                continue;
            if (control.value !== undefined && control.decimals !== undefined) {
                compare(control.decimals, marks.decimals || 2, name + " decimals");
                continue;
            }
            if (control instanceof T.TextField || marks.length !== undefined)
                compare(control.maximumLength, marks.length === undefined ? 32767 : marks.length, name + " maximum length");
            if (marks.upper)
                compare(control.noUpper, false, name + " upper case");
            const validator = control.validator;
            if (!marks.accepts && !marks.refuses) {
                if (control instanceof T.TextField)
                    compare(validator, null, name + " has no validator");
                continue;
            }
            verify(validator !== null, name + " has a validator");
            for (const text of marks.accepts || [])
                verify(takes(validator, text), name + " takes \"" + text + "\"");
            for (const text of marks.refuses || [])
                verify(!takes(validator, text), name + " refuses \"" + text + "\"");
        }
    }
    function test_marks_data() {
        const unsigned = {
            "unsigned": true
        };
        const ppg = {
            "mandatory": true,
            "unsigned": true,
            "decimals": 3
        };
        const length = n => ({
                "length": n
            });
        const decimals = n => ({
                "decimals": n
            });
        const city = n => ({
                "length": n,
                "accepts": ["Gary", "St. Louis", "O'Fallon"],
                "refuses": ["Gary 2", "Gary,IN"]
            });
        const state = {
            "accepts": ["IN", "in"],
            "refuses": ["I1", "Indiana"]
        };
        const upperState = Object.assign({
                "upper": true
            }, state);
        const card = n => ({
                "mandatory": true,
                "length": n,
                "accepts": ["70830500", ""],
                "refuses": ["7083A500", "7083-0500"]
            });
        const mandatory = n => n === undefined ? {
            "mandatory": true
        } : {
            "mandatory": true,
            "length": n
        };
        const each = (names, marks) => {
            const fields = {};
            for (const name of names)
                fields[name] = marks;
            return fields;
        };
        return [{
                "tag": "Comdata",
                "invoice": "CD-48213C",
                "page": "ComdataFuelCardPage",
                "fields": Object.assign({
                        "cancelFlag": {},
                        "cardNumber": card(10),
                        "recordIdentifier": {},
                        "transactionDate": mandatory(),
                        "serviceUsed": {},
                        "originalTransactionDate": {},
                        "nonFundedItem": {},
                        "unitNumber": length(6),
                        "quantity": decimals(2),
                        "trailerNumber": length(10),
                        "tractorFuelPricePerGallon": decimals(3),
                        "truckStopCode": length(5),
                        "truckStopName": length(15),
                        "reeferGallons": decimals(2),
                        "truckStopCity": city(12),
                        "truckStopState": state,
                        "reeferPricePerGallon": decimals(3),
                        "truckStopInvoiceNumber": length(8),
                        "transactionNumber": length(5),
                        "quartsOil": decimals(2),
                        "tranNumberIndicator": {
                            "length": 1,
                            "accepts": ["0", "9"],
                            "refuses": ["a", "-"]
                        },
                        "driverName": length(12),
                        "otherFuelGallons": decimals(2),
                        "tripNumber": length(10),
                        "otherFuelPricePerGallon": decimals(3),
                        "hubometerReading": length(6),
                        "employeeNumber": length(16),
                        "accountCode": length(5),
                        "customerId": length(5)
                    }, each(["amount", "reeferFuelAmount", "oilAmount", "otherFuelAmount", "cashAdvanceAmount", "cashAdvanceCharges", "fuelOilFees", "productAmount1", "productAmount2", "productAmount3", "totalAmount"], unsigned))
            }, {
                "tag": "Fleet One",
                "invoice": "FO-30518",
                "page": "FleetOneFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": card(8),
                        "date": mandatory(),
                        "quantity": decimals(2),
                        "unitNumber": length(6),
                        "reeferGallons": decimals(2),
                        "truckStopNumber": length(5),
                        "truckStopName": length(15),
                        "productCode1": {},
                        "productCode2": {},
                        "productCode3": {},
                        "truckStopCity": city(12),
                        "truckStopState": Object.assign({
                                "length": 2
                            }, state),
                        "cashAdvanceFees": {},
                        "netPPU": {},
                        "totalAmount": {}
                    }, each(["amount", "reeferAmount", "productAmount1", "productAmount2", "productAmount3", "discount", "fuelRelatedFees", "cashAdvance"], unsigned))
            }, {
                "tag": "Relay",
                "invoice": "RL-88410",
                "page": "RelayFuelCardPage",
                "fields": Object.assign({
                        "integrationId": mandatory(16),
                        "createdAt": mandatory(),
                        "city": city(20),
                        "state": upperState,
                        "locationName": length(60),
                        "driverName": length(60),
                        "productType": length(60)
                    }, each(["quantity", "fees", "retailUnitPrice", "totalRetailPrice", "discountedUnitPrice", "totalDiscountedPrice"], decimals(3)))
            }, {
                "tag": "Motive",
                "invoice": "MT-1207",
                "page": "MotiveFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": mandatory(20),
                        "transactionDate": mandatory(),
                        "vehicleId": length(20),
                        "driverName": length(100),
                        "merchantName": length(100),
                        "merchantCity": city(50),
                        "merchantState": upperState,
                        "invoiceNumber": mandatory(20)
                    }, each(["amountPaid", "rebates", "netAmount"], unsigned), ...[1, 2, 3].map(n => {
                        const item = {};
                        item["category" + n] = length(100);
                        item["quantity" + n] = decimals(3);
                        item["description" + n] = length(300);
                        for (const name of ["cost", "rebate", "netAmount"])
                            item[name + n] = unsigned;
                        for (const name of ["pricePerUnit", "yourPrice"])
                            item[name + n] = {
                                "unsigned": true,
                                "decimals": 3
                            };
                        return item;
                    }))
            }, {
                "tag": "EFS",
                "invoice": "EFS-55120",
                "page": "EfsFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": card(25),
                        "item": mandatory(),
                        "transactionDate": mandatory(),
                        "useType": {},
                        "invoice": length(20),
                        "unitPrice": ppg,
                        "unit": length(20),
                        "retailUnitPrice": {
                            "unsigned": true,
                            "decimals": 3
                        },
                        "locationName": length(200),
                        "quantity": {
                            "mandatory": true,
                            "decimals": 2
                        },
                        "city": city(50),
                        "state": upperState
                    }, each(["fees", "discount", "amount", "retailAmount", "total"], unsigned))
            }, {
                "tag": "Compass",
                "invoice": "CP-22190",
                "page": "CompassFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": card(20),
                        "quantity": decimals(2),
                        "tranDate": {},
                        "ppg": decimals(3),
                        "invoice": length(20),
                        "discount": {
                            "unsigned": true,
                            "maxOf": "amount"
                        },
                        "unit": length(20),
                        "city": city(50),
                        "state": upperState,
                        "defQuantity": decimals(3),
                        "defppg": decimals(3),
                        "reeferQuantity": decimals(2),
                        "reeferPpg": decimals(3)
                    }, each(["amount", "additive", "reeferDiscount", "reeferAmount", "oil", "other", "costPlusDiscount", "cash", "carrierCashAdvanceFee", "fee", "totalToPay"], unsigned))
            }, {
                "tag": "Love's",
                "invoice": "LV-90311",
                "page": "LovesFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": mandatory(20),
                        "transactionDate": mandatory(),
                        "unit": length(20),
                        "truckStop": length(100),
                        "city": city(50),
                        "state": upperState,
                        "cardholderName": mandatory(100),
                        "driverCode": length(20),
                        "product1Description": length(100)
                    }, each(["quantity", "reeferGallons", "defGallons", "quartsOfOil"], decimals(3)), each(["amount", "reeferCost", "defCost", "oilCost", "cashAdvanceAmount", "cashAdvanceCharges", "product1Amount", "fee", "discount", "totalAmountDue"], unsigned))
            }, {
                "tag": "TCS",
                "invoice": "TC-71002",
                "page": "TcsFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": mandatory(10),
                        "transactionDate": mandatory(),
                        "unitNumber": length(10),
                        "truckStop": length(100),
                        "city": city(50),
                        "state": state,
                        "trailerNumber": mandatory(10),
                        "driverName": length(100),
                        "checkDriverInformation": length(100),
                        "bioQuantity": decimals(2),
                        "defQuantity": decimals(2)
                    }, each(["quantity", "reeferQuantity", "oilQuantity", "gasQuantity"], decimals(3)), each(["fuelPpg", "bioPpg", "reeferPpg", "defPpg", "gasPpg"], ppg), each(["cash", "checkAmount", "discount", "companyDiscount", "driverDiscount", "fee", "amount", "fuelAmount", "fuelDiscount", "bioAmount", "bioDiscount", "reeferAmount", "reeferDiscount", "oilAmount", "defAmount", "gasAmount"], unsigned))
            }, {
                "tag": "Pilot Flying J",
                "invoice": "PJ-66093",
                "page": "PilotFlyJFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": mandatory(10),
                        "cardDescription": mandatory(100),
                        "transactionDate": mandatory(),
                        "transactionNumber": {
                            "accepts": ["88120"],
                            "refuses": ["-5", "88k"]
                        },
                        "storeNumber": {
                            "accepts": ["214"],
                            "refuses": ["-1"]
                        },
                        "storeCity": city(50),
                        "storeState": state,
                        "driver": length(20),
                        "trailer": length(20),
                        "vehicle": length(20),
                        "odometer": {
                            "length": 100,
                            "accepts": ["412877"],
                            "refuses": ["-5", "41k"]
                        },
                        "product": mandatory(100),
                        "quantity": decimals(2)
                    }, each(["amount", "merchandise", "detailTotal", "invoiceAmount"], unsigned))
            }, {
                "tag": "QuikQ",
                "invoice": "QQ-40771",
                "page": "QuikqFuelCardPage",
                "fields": Object.assign({
                        "cardNumber": mandatory(16),
                        "transactionDate": mandatory(),
                        "unitNumber": length(20),
                        "truckStop": length(50),
                        "city": city(20),
                        "state": upperState,
                        "trailerNumber": mandatory(20),
                        "driverName": length(60),
                        "transactionNumber": length(20),
                        "sequenceNumber": length(10),
                        "posTicketNumber": length(12),
                        "productDescription": length(60),
                        "quantity": decimals(3),
                        "ppg": ppg,
                        "adjustedPpg": ppg
                    }, each(["amount", "fee", "discount", "tax", "total"], unsigned))
            }];
    }
    // An empty Pilot Flying J record marks its empty card, card description
    // and product once the user has been through them (the page is
    // read-only), never its empty driver.
    function test_pilotMarksEmptyMandatoryFields() {
        const tenant = FuelCardFixture.tenant();
        const stored = TestServer.addRecords(tenant, "fuel-card-provider-transactions", {
                "transaction": {
                    "id": 99021,
                    "cardNumber": "",
                    "cardDescription": "",
                    "product": "",
                    "driver": "",
                    "storeCity": "Gary 2",
                    "storeState": "Indiana"
                }
            });
        verify(stored.length === 1, "no provider record");
        const transaction = TestServer.addRecords(tenant, "fuel-card-transactions", {
                "provider": "PilotFlyJ",
                "fuelCardTransactionId": stored[0].id,
                "invoice": "PJ-MARKS",
                "cardNumber": "PFJ7712",
                "transactionDate": new Date().toISOString(),
                "type": "Fuel"
            });
        const page = originalOf(String(transaction[0].id));
        verify(String(page.originalLoader.source).endsWith("/PilotFlyJFuelCardPage.qml"));
        const provider = page.originalPage;
        const visited = ["cardNumber", "cardDescription", "product", "driver", "storeCity", "storeState"];
        for (const name of visited)
            verify(!findChild(provider, name).marked, name + " marked before it was visited");
        for (const name of visited) {
            findChild(provider, name).forceActiveFocus();
            findChild(provider, "vehicle").forceActiveFocus();
        }
        for (const name of ["cardNumber", "cardDescription", "product", "storeCity", "storeState"])
            tryVerify(() => findChild(provider, name).marked, 5000, name + " not marked");
        verify(!findChild(provider, "driver").marked, "driver marked");
    }
    // The fields of a provider's page that the table does not name: every
    // named control that shows a value of the record.
    function unlisted(provider, fields) {
        const out = [];
        const walk = item => {
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (!child)
                    continue;
                if (child.objectName !== "" && fields[child.objectName] !== undefined)
                    continue;
                const field = child.bindingProperty !== undefined || child.money !== undefined || child instanceof T.TextArea || child instanceof T.ComboBox || child instanceof T.CheckBox;
                if (child.objectName !== "" && field)
                    out.push(child.objectName);
                else
                    walk(child);
            }
        };
        walk(provider);
        return out;
    }
    // Whether the validator takes the whole text as it stands.
    function takes(validator, text) {
        probe.validator = validator;
        probe.text = text;
        const accepted = probe.acceptableInput;
        probe.validator = null;
        return accepted;
    }

    TextInput {
        id: probe
        visible: false
    }
}
