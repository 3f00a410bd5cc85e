import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils

// The express code window: what each provider kind (none, the demo's "EFS
// Money Codes" and "Relay Lumper") opens and clears, the Ref check by kind,
// the wire codes "Comcheck" (move status In Progress) and "EFS Check" (no
// move statuses), what a truck and an order bring along, the notes limit,
// Total, the Update countdown and Void. Codes of Maria Lopez.
ChargeTestCase {
    id: testCase

    // A saved EFS code of Maria's of the test's own; its id.
    function addEfsCode(fields) {
        const all = {
            "driverId": Number(idOf("drivers", "lastName", "Lopez")),
            "providerId": Number(idOf("express-code-providers", "name", "EFS Money Codes")),
            "code": "PC-" + Date.now() % 100000,
            "refNumber": String(Date.now() % 1000000),
            "issuedDate": "2026-12-01",
            "originalAmount": 100,
            "amountUsed": 80,
            "fee": 2.5
        };
        for (const key in fields)
            all[key] = fields[key];
        const id = ChargeFixture.addRecord("express-codes", all);
        verify(id !== "");
        return id;
    }
    function chooseProvider(page, name) {
        const box = page.providerBox;
        for (let row = 0; row < box.count; ++row) {
            if (box.textAt(row) === name) {
                box.currentIndex = row;
                return;
            }
        }
        fail("no provider " + name);
    }
    function labelOf(page, text) {
        return findChild(page, "", text);
    }
    function openNew() {
        return open("express_codes", "0");
    }
    // Maria's codes of her pay run are booked by Northwind Freight Lines on
    // its money codes account, as her run takes them.
    function test_demoCodesNameTheirCompanyAndAccount(data) {
        const page = open("express_codes", idOf("express-codes", "refNumber", data.refNumber));
        tryCompare(page.companyField, "text", "Northwind Freight Lines", 10000);
        tryCompare(page.accountField, "text", "Money codes clearing", 10000);
        verify(!window.page.d.modified, "the loaded code is unchanged");
    }
    function test_demoCodesNameTheirCompanyAndAccount_data() {
        return [{
                "tag": "EC-7110",
                "refNumber": "EC-7110"
            }, {
                "tag": "EC-7111",
                "refNumber": "EC-7111"
            }];
    }
    function test_notesLimit(data) {
        const page = data.saved ? open("express_codes", addEfsCode({})) : openNew();
        page.commentsArea.text = "n".repeat(data.limit);
        page.commentsArea.insert(page.commentsArea.length, "x");
        compare(page.commentsArea.text.length, data.limit);
    }
    function test_notesLimit_data() {
        return [{
                "tag": "new",
                "saved": false,
                "limit": 30
            }, {
                "tag": "saved",
                "saved": true,
                "limit": 255
            }];
    }
    // Choosing a kind on a new code clears what the provider fills in and
    // opens the kind's rows; the blank provider opens the fields again.
    function test_providerKinds(data) {
        const page = openNew();
        const model = page.editModel;
        model.refNumber = "12";
        model.fee = 3;
        model.amountUsed = 4;
        chooseProvider(page, data.provider);
        compare(model.providerType, data.type);
        compare(page.d.isRelay, data.type === ExpressCodeProvider.Relay);
        compare(page.codeField.visible, data.type !== ExpressCodeProvider.None);
        compare(page.statusBox.visible, data.type === ExpressCodeProvider.Relay);
        compare(page.stopBox.visible, data.type === ExpressCodeProvider.Relay);
        compare(page.locationField.visible, data.type === ExpressCodeProvider.Relay);
        compare(page.updatedAtField.visible, data.type === ExpressCodeProvider.Relay);
        compare(page.expirationField.visible, data.type === ExpressCodeProvider.Relay);
        compare(page.orderField.mandatory, data.type === ExpressCodeProvider.Relay);
        compare(page.refField.validator === null, data.type === ExpressCodeProvider.Relay);
        const byProvider = data.type !== ExpressCodeProvider.None;
        compare(page.refField.readOnly, byProvider);
        compare(page.feeField.readOnly, byProvider);
        compare(page.amountUsedField.readOnly, byProvider);
        verify(!page.amountField.readOnly, "the amount is the user's");
        compare(model.refNumber, byProvider ? "" : "12");
        compare(model.fee, byProvider ? 0 : 3);
        compare(model.amountUsed, byProvider ? 0 : 4);
        compare(isNaN(model.issuedDate.getTime()), byProvider, "the issue date is the provider's");
        if (data.type === ExpressCodeProvider.Relay) {
            verify(labelOf(page, "Created At") !== null);
            verify(labelOf(page, "Amount Limit*") !== null);
            verify(!page.stopBox.enabled, "no order, no stops");
        }
        // Back to no provider: cleared, but open again.
        chooseProvider(page, " ");
        compare(model.providerType, ExpressCodeProvider.None);
        verify(!page.refField.readOnly);
        verify(!page.feeField.readOnly);
        compare(page.refField.validator, page.efsRefNumberValidator);
        compare(model.refNumber, byProvider ? "" : "12");
    }
    function test_providerKinds_data() {
        return [{
                "tag": "none",
                "provider": " ",
                "type": ExpressCodeProvider.None
            }, {
                "tag": "EFS",
                "provider": "EFS Money Codes",
                "type": ExpressCodeProvider.EFS
            }, {
                "tag": "Relay",
                "provider": "Relay Lumper",
                "type": ExpressCodeProvider.Relay
            }];
    }
    function test_refValidator(data) {
        const page = openNew();
        chooseProvider(page, data.provider);
        if (data.provider !== " ") {
            // Typed by hand as a provider would fill it in.
            page.refField.readOnly = false;
        }
        page.refField.text = data.text;
        compare(page.refField.acceptableInput, data.acceptable);
    }
    function test_refValidator_data() {
        return [{
                "tag": "by hand, a number",
                "provider": " ",
                "text": "4410",
                "acceptable": true
            }, {
                "tag": "by hand, letters",
                "provider": " ",
                "text": "AB-1",
                "acceptable": false
            }, {
                "tag": "by hand, negative",
                "provider": " ",
                "text": "-5",
                "acceptable": false
            }, {
                "tag": "Relay, letters",
                "provider": "Relay Lumper",
                "text": "NW-1001-L",
                "acceptable": true
            }];
    }
    function test_total(data) {
        const page = data.id === "" ? openNew() : open("express_codes", addEfsCode({}));
        if (data.id === "") {
            page.editModel.amount = 100;
            page.editModel.fee = 1.25;
            page.editModel.amountUsed = 5;
        }
        tryCompare(page.totalField, "money", data.total);
        compare(page.totalField.text, data.text);
    }
    function test_total_data() {
        return [{
                "tag": "typed",
                "id": "",
                "total": 6.25,
                "text": "$6.25"
            }, {
                "tag": "stored: 80 used and 2.50 fee",
                "id": "saved",
                "total": 82.5,
                "text": "$82.50"
            }];
    }
    // A truck picked on a new code without a driver brings its driver, or
    // its co-driver.
    function test_truckBringsItsDriver(data) {
        // A driver of the test's own, on no other truck: a driver brings
        // the truck she drives (Maria Lopez drives 101), which would take
        // the picked truck's place.
        const driver = ChargeFixture.addRecord("drivers", {
                "firstName": "Erin",
                "lastName": "Codes" + Date.now() % 100000
            });
        verify(driver !== "");
        const truck = ChargeFixture.addRecord("trucks", data.driver ? {
                "unitNumber": "EC" + Date.now() % 100000,
                "driverId": Number(driver)
            } : {
                "unitNumber": "EC" + Date.now() % 100000,
                "coDriverId": Number(driver)
            });
        verify(truck !== "");
        const page = openNew();
        pick(page.truckField, truck);
        tryCompare(page.editModel, "driverId", driver, 10000);
    }
    function test_truckBringsItsDriver_data() {
        return [{
                "tag": "its driver",
                "driver": true
            }, {
                "tag": "its co-driver",
                "driver": false
            }];
    }
    // An order picked on a code without a driver brings its truck, and its
    // driver when the driver draws advances.
    function test_orderBringsTruckAndDriver(data) {
        const driver = idOf("drivers", "firstName", data.driver);
        const truck = idOf("trucks", "unitNumber", "101");
        const order = ChargeFixture.addOrder({
                "status": "InProgress",
                "driverId": Number(driver),
                "truckId": Number(truck)
            });
        const page = openNew();
        const model = page.editModel;
        pick(page.orderField, order);
        tryCompare(model, "orderStatus", Order.InProgress, 10000);
        compare(model.truckId, truck);
        compare(model.driverId, data.advance ? driver : "");
    }
    function test_orderBringsTruckAndDriver_data() {
        return [{
                "tag": "Maria Lopez draws advances",
                "driver": "Maria",
                "advance": true
            }, {
                "tag": "Samuel draws none",
                "driver": "Samuel",
                "advance": false
            }];
    }
    // The Update button counts down from 60 once pressed.
    function test_updateCountdown() {
        const page = open("express_codes", addEfsCode({}));
        const button = page.updateButton;
        verify(button.visible);
        compare(button.text, "Update");
        const texts = [];
        button.textChanged.connect(() => texts.push(button.text));
        button.clicked();
        compare(button.text, "Update (60)");
        verify(!button.enabled);
        tryCompare(button, "text", "Update", 20000);
        verify(texts.indexOf("Update (1)") > texts.indexOf("Update (59)"), texts.join());
        verify(texts.indexOf("Update (59)") > texts.indexOf("Update (60)"), texts.join());
        tryVerify(() => button.enabled, 10000);
    }
    // Void goes at once for a user with the right, and marks the code.
    function test_void() {
        const id = addEfsCode({});
        const page = open("express_codes", id);
        verify(page.voidButton.visible);
        verify(!page.voidedBox.visible);
        page.voidButton.clicked();
        tryVerify(() => page.editModel.isVoid, 10000);
        verify(page.voidedBox.visible);
        verify(!page.voidButton.visible);
        compare(TestServer.record(ChargeFixture.tenant(), "express-codes", Number(id)).void, true);
    }
    function test_voidNeedsItsRight() {
        const id = addEfsCode({});
        verify(ChargeFixture.signIn("trial@northwind.example.com"));
        try {
            const page = open("express_codes", id);
            verify(page.updateButton.visible);
            verify(!page.voidButton.visible, "no Void without ExpressCodesVoid");
        } finally {
            verify(ChargeFixture.signIn("admin@northwind.example.com"));
        }
    }
    // A wire code whose move statuses leave out the order's status empties
    // the order, the driver and the truck; one without keeps them.
    function test_wireCodeMoveStatuses(data) {
        const maria = idOf("drivers", "lastName", "Lopez");
        const truck = idOf("trucks", "unitNumber", "101");
        const order = ChargeFixture.addOrder({
                "status": "Delivered",
                "driverId": Number(maria),
                "truckId": Number(truck)
            });
        const page = openNew();
        const model = page.editModel;
        model.driverId = maria;
        model.truckId = truck;
        pick(page.orderField, order);
        tryCompare(model, "orderStatus", Order.Delivered, 10000);
        pick(page.wireCodeField, idOf("wire-codes", "name", data.wireCode));
        tryVerify(() => model.accountId !== "", 10000, "the wire code's account");
        verify(model.invoicingCompany !== "");
        compare(model.orderId, data.kept ? order : "");
        compare(model.driverId, data.kept ? maria : "");
        compare(model.truckId, data.kept ? truck : "");
        // Clearing it empties company and account.
        page.wireCodeField.forceActiveFocus();
        page.wireCodeField.itemId = "";
        tryCompare(model, "accountId", "", 10000);
        compare(model.invoicingCompany, "");
        compare(model.moveStatus, []);
    }
    function test_wireCodeMoveStatuses_data() {
        return [{
                "tag": "move statuses without the order's",
                "wireCode": "Comcheck",
                "kept": false
            }, {
                "tag": "no move statuses",
                "wireCode": "EFS Check",
                "kept": true
            }];
    }

    name: "ExpressCodePage"
}
