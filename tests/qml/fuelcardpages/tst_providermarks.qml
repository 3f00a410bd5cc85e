import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.validators

// The marks of the read-only pages of Fleet One, Pilot Flying J and QuikQ
// on the Original Transaction tab: which fields are mandatory, how long a
// text each keeps, what its validator takes and whether an amount may be
// negative. A read-only page keeps them: they decide how a value the
// provider sent is presented. Demo records used: "FO-30518" (Fleet One),
// "PJ-66093" (Pilot Flying J) and "QQ-40771" (QuikQ).
FuelCardTestCase {
    id: testCase

    // `marks` of each field by its name: "mandatory", "length" (the
    // maximum length, -1 for none), "accepts" and "refuses" (texts its
    // validator takes or does not), "unsigned" (a money field that takes
    // no negative amount). A mark a field does not name is checked absent.
    function test_marks(data) {
        const page = original(data.invoice);
        const provider = page.originalPage;
        verify(String(page.originalLoader.source).endsWith("/" + data.page + ".qml"), String(page.originalLoader.source));
        verify(provider.readOnly);
        for (const name in data.fields) {
            const marks = data.fields[name];
            const control = findChild(provider, name);
            verify(control !== null, "no field " + name);
            compare(control.mandatory, marks.mandatory === true, name + " mandatory");
            if (control.type !== undefined && control.money !== undefined) {
                // A money field: its validator is its type.
                compare(control.type === MoneyValidator.Unsigned, marks.unsigned === true, name + " unsigned");
                continue;
            }
            if (control.maximumLength !== undefined)
                compare(control.maximumLength, marks.length === undefined ? (control instanceof T.TextField ? 32767 : -1) : marks.length, name + " maximum length");
            const validator = control.validator;
            if (!marks.accepts && !marks.refuses) {
                if (!(control instanceof T.TextField) || control.type !== undefined)
                    continue;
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
        return [{
                "tag": "Fleet One",
                "invoice": "FO-30518",
                "page": "FleetOneFuelCardPage",
                "fields": {
                    "cardNumber": {
                        "mandatory": true,
                        "length": 8,
                        "accepts": ["70881234", ""],
                        "refuses": ["7088A234"]
                    },
                    "date": {
                        "mandatory": true
                    },
                    "unitNumber": {
                        "length": 6
                    },
                    "truckStopNumber": {
                        "length": 5
                    },
                    "truckStopName": {
                        "length": 15
                    },
                    "truckStopCity": {
                        "length": 12,
                        "accepts": ["Gary", "St. Louis"],
                        "refuses": ["Gary 2", "Gary,IN"]
                    },
                    "truckStopState": {
                        "length": 2,
                        "accepts": ["IN", "in"],
                        "refuses": ["I1"]
                    },
                    "amount": {
                        "unsigned": true
                    },
                    "reeferAmount": {
                        "unsigned": true
                    },
                    "productAmount1": {
                        "unsigned": true
                    },
                    "productAmount2": {
                        "unsigned": true
                    },
                    "productAmount3": {
                        "unsigned": true
                    },
                    "discount": {
                        "unsigned": true
                    },
                    "fuelRelatedFees": {
                        "unsigned": true
                    },
                    "cashAdvance": {
                        "unsigned": true
                    },
                    "cashAdvanceFees": {},
                    "netPPU": {},
                    "totalAmount": {}
                }
            }, {
                "tag": "Pilot Flying J",
                "invoice": "PJ-66093",
                "page": "PilotFlyJFuelCardPage",
                "fields": {
                    "cardNumber": {
                        "mandatory": true,
                        "length": 10
                    },
                    "cardDescription": {
                        "mandatory": true,
                        "length": 100
                    },
                    "transactionDate": {
                        "mandatory": true
                    },
                    "transactionNumber": {
                        "accepts": ["66093", "0"],
                        "refuses": ["-1", "66O93"]
                    },
                    "storeNumber": {
                        "accepts": ["1147"],
                        "refuses": ["-1", "A1"]
                    },
                    "storeCity": {
                        "length": 50,
                        "accepts": ["Gary", "Winston-Salem"],
                        "refuses": ["Gary 2"]
                    },
                    "storeState": {
                        "accepts": ["IN", "in"],
                        "refuses": ["Indiana", "I"]
                    },
                    "driver": {
                        "length": 20
                    },
                    "trailer": {
                        "length": 20
                    },
                    "vehicle": {
                        "length": 20
                    },
                    "odometer": {
                        "length": 100,
                        "accepts": ["412877"],
                        "refuses": ["-5", "41k"]
                    },
                    "product": {
                        "mandatory": true,
                        "length": 100
                    },
                    "amount": {
                        "unsigned": true
                    },
                    "merchandise": {
                        "unsigned": true
                    },
                    "detailTotal": {
                        "unsigned": true
                    },
                    "invoiceAmount": {
                        "unsigned": true
                    }
                }
            }, {
                "tag": "QuikQ",
                "invoice": "QQ-40771",
                "page": "QuikqFuelCardPage",
                "fields": {
                    "cardNumber": {
                        "mandatory": true,
                        "length": 16
                    },
                    "transactionDate": {
                        "mandatory": true
                    },
                    "unitNumber": {
                        "length": 20
                    },
                    "truckStop": {
                        "length": 50
                    },
                    "city": {
                        "length": 20,
                        "accepts": ["Rockford", "O'Fallon"],
                        "refuses": ["Rockford 61101", "Rockford  IL"]
                    },
                    "state": {
                        "accepts": ["il", "IL"],
                        "refuses": ["Illinois", "1L"]
                    },
                    "trailerNumber": {
                        "mandatory": true,
                        "length": 20
                    },
                    "driverName": {
                        "length": 60
                    },
                    "transactionNumber": {
                        "length": 20
                    },
                    "sequenceNumber": {
                        "length": 10
                    },
                    "posTicketNumber": {
                        "length": 12
                    },
                    "productDescription": {
                        "length": 60
                    },
                    "ppg": {
                        "mandatory": true,
                        "unsigned": true
                    },
                    "amount": {
                        "unsigned": true
                    },
                    "adjustedPpg": {
                        "mandatory": true,
                        "unsigned": true
                    },
                    "fee": {
                        "unsigned": true
                    },
                    "discount": {
                        "unsigned": true
                    },
                    "tax": {
                        "unsigned": true
                    },
                    "total": {
                        "unsigned": true
                    }
                }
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
