import QtQuick
import QtTest
import ferrow.testing

// The typed rules of the partner forms, one row a field: what typing key by
// key leaves in the field, whether the form takes it, and that the save
// check refuses what it does not take.
PartnersTestCase {
    id: testCase
    function test_storedTwoCharacterTaxIdTakesTheHyphen() {
        const id = PartnersFixture.addRecord("carriers", {
                "name": "Hyphen Lines",
                "taxId": "12"
            });
        const page = open("carriers", id);
        compare(page.general.taxField.text, "12-");
        verify(!window.page.modified, "a stored record opens unmodified");
    }
    function test_typed(data) {
        const page = open(data.record, "");
        const control = field(page, data.field);
        type(control, data.typed);
        compare(control.text, data.text);
        compare(control.acceptableInput, data.acceptable);
        if (!data.acceptable) {
            TestServer.clearRequestLog();
            window.page.save();
            compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
            compare(TestServer.requestCount(data.record, "POST"), 0);
        }
    }
    function test_typed_data() {
        return [{
                "tag": "customer state",
                "record": "customers",
                "field": "stateField",
                "typed": "n1y",
                "text": "NY",
                "acceptable": true
            }, {
                "tag": "customer state, one letter",
                "record": "customers",
                "field": "stateField",
                "typed": "n",
                "text": "N",
                "acceptable": false
            }, {
                "tag": "customer MC, ninth digit",
                "record": "customers",
                "field": "mcField",
                "typed": "123456789",
                "text": "12345678",
                "acceptable": true
            }, {
                "tag": "customer MC, two digits",
                "record": "customers",
                "field": "mcField",
                "typed": "12",
                "text": "12",
                "acceptable": false
            }, {
                "tag": "customer DOT",
                "record": "customers",
                "field": "dotField",
                "typed": "1234567890",
                "text": "123456789",
                "acceptable": true
            }, {
                "tag": "customer e-mail, five",
                "record": "customers",
                "field": "emailField",
                "typed": "a@x.com,b@x.com,c@x.com,d@x.com,e@x.com",
                "text": "a@x.com,b@x.com,c@x.com,d@x.com,e@x.com",
                "acceptable": true
            }, {
                "tag": "customer e-mail, bad",
                "record": "customers",
                "field": "emailField",
                "typed": "a@",
                "text": "a@",
                "acceptable": false
            }, {
                "tag": "carrier SCAC",
                "record": "carriers",
                "field": "scacField",
                "typed": "abcd1e",
                "text": "ABCD",
                "acceptable": true
            }, {
                "tag": "carrier SCAC, two letters",
                "record": "carriers",
                "field": "scacField",
                "typed": "ab",
                "text": "AB",
                "acceptable": false
            }, {
                "tag": "carrier days to pay",
                "record": "carriers",
                "field": "daysToPayField",
                "typed": "030",
                "text": "0",
                "acceptable": true
            }, {
                "tag": "carrier days to pay, 30",
                "record": "carriers",
                "field": "daysToPayField",
                "typed": "30",
                "text": "30",
                "acceptable": true
            }, {
                "tag": "carrier USDOT",
                "record": "carriers",
                "field": "usdotField",
                "typed": "12",
                "text": "12",
                "acceptable": false
            }, {
                "tag": "carrier tax id hyphen",
                "record": "carriers",
                "field": "taxField",
                "typed": "12",
                "text": "12-",
                "acceptable": false
            }, {
                "tag": "carrier tax id",
                "record": "carriers",
                "field": "taxField",
                "typed": "1234567890",
                "text": "12-3456789",
                "acceptable": true
            }, {
                "tag": "vendor USDOT",
                "record": "vendors",
                "field": "usdotField",
                "typed": "1234567890",
                "text": "123456789",
                "acceptable": true
            }, {
                "tag": "vendor tax id",
                "record": "vendors",
                "field": "taxField",
                "typed": "123456789",
                "text": "123456789",
                "acceptable": true
            }, {
                "tag": "vendor routing",
                "record": "vendors",
                "field": "routingField",
                "typed": "12345678",
                "text": "12345678",
                "acceptable": false
            }, {
                "tag": "vendor routing, nine",
                "record": "vendors",
                "field": "routingField",
                "typed": "1234567890",
                "text": "123456789",
                "acceptable": true
            }, {
                "tag": "vendor originator",
                "record": "vendors",
                "field": "originatorField",
                "typed": "123456789",
                "text": "123456789",
                "acceptable": false
            }, {
                "tag": "vendor account",
                "record": "vendors",
                "field": "accountField",
                "typed": "AB12 34",
                "text": "AB12 34",
                "acceptable": true
            }, {
                "tag": "vendor state",
                "record": "vendors",
                "field": "stateField",
                "typed": "tx",
                "text": "TX",
                "acceptable": true
            }];
    }
}
