import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import "../common/Settle.js" as Settle

// The ZIP field against the service's ZIP list.
TestCase {
    id: testCase
    // A test's look-ups answer before its field goes (after cleanup): one
    // still on its way would reach the service after the next test cleared
    // the log, and count as that test's.
    function cleanup() {
        Settle.idle(testCase, "the field's look-ups");
    }
    function init() {
        TestServer.clearRequestLog();
    }
    function initTestCase() {
        const added = SearchFixture.add("zips", [{
                    "zip": "12345",
                    "city": "Schenectady",
                    "state": "NY",
                    "country": "US"
                }]);
        compare(added.length, 1);
    }
    function makeField(properties) {
        const field = createTemporaryObject(zipComponent, testCase, properties || {});
        verify(field);
        return field;
    }
    function spy(target, name) {
        return signalSpy.createObject(target, {
                "target": target,
                "signalName": name
            });
    }
    function test_aCompleteCodeFillsThePlace(data) {
        const target = targetComponent.createObject(testCase);
        const field = makeField({
                "bindingTarget": target,
                "bindingProperty": "zip"
            });
        const values = spy(field, "valuesChanged");
        field.forceActiveFocus();
        type(data.typed.substring(0, data.typed.length - 1));
        compare(zipSearches(), 0);
        keyClick(data.typed.charAt(data.typed.length - 1));
        tryCompare(values, "count", 1, Settle.limitMs);
        compare(field.city, data.city);
        compare(field.state, data.state);
        compare(field.country, data.country);
        compare(field.countryName, data.countryName);
        compare(field.zip, data.zip);
        compare(target.zip, data.zip);
        Settle.idle(testCase, "the zip's look-up");
        compare(values.count, 1);
        target.destroy();
    }
    function test_aCompleteCodeFillsThePlace_data() {
        return [{
                "tag": "a US ZIP code",
                "typed": "12345",
                "zip": "12345",
                "city": "Schenectady",
                "state": "NY",
                "country": "US",
                "countryName": "USA"
            }, {
                "tag": "a Canadian postal code in small letters",
                "typed": "m5v 2t6",
                "zip": "M5V 2T6",
                "city": "Toronto",
                "state": "ON",
                "country": "CA",
                "countryName": "CANADA"
            }];
    }
    // A record page that loads a stored ZIP skips the one valuesChanged
    // that the load brings, so the stored city stays.
    function test_aLoadedRecordKeepsItsCity() {
        const target = targetComponent.createObject(testCase, {
                "city": "Stored City"
            });
        const field = makeField({
                "bindingTarget": target,
                "bindingProperty": "zip"
            });
        const values = spy(field, "valuesChanged");
        field.valuesChanged.connect(() => {
                if (field.loaded)
                    field.loaded = false;
                else
                    target.city = field.city;
            });
        field.loaded = true;
        target.zip = "60611";
        tryCompare(field, "text", "60611", Settle.limitMs);
        tryCompare(values, "count", 1, Settle.limitMs);
        compare(field.city, "Chicago");
        compare(target.city, "Stored City");
        compare(field.loaded, false);
        Settle.idle(testCase, "the zip's look-up");
        compare(values.count, 1);
        target.destroy();
    }
    function test_anUnknownCodeKeepsThePlace() {
        const field = makeField();
        const values = spy(field, "valuesChanged");
        const missing = spy(field, "notFound");
        field.forceActiveFocus();
        type("60606");
        tryCompare(values, "count", 1, Settle.limitMs);
        compare(field.city, "Chicago");
        field.textField.selectAll();
        type("99999");
        tryCompare(missing, "count", 1, Settle.limitMs);
        compare(field.zip, "");
        compare(field.itemId, "");
        compare(field.city, "Chicago");
        compare(field.state, "IL");
        compare(values.count, 1);
    }
    function test_refusedCodesAskNothing(data) {
        const field = makeField();
        field.text = data.text;
        compare(field.acceptableInput, false);
        Settle.idle(testCase, "the field");
        // The searches that ask for this code (in any spacing or case): on
        // a busy machine a search the test before had on its way reaches
        // the service after this test cleared the log.
        const plain = text => String(text).replace(/\s/g, "").toUpperCase();
        const own = TestServer.requestLog("zips/list/search").filter(entry => Object.values(entry.params || {}).some(value => plain(value).indexOf(plain(data.text)) >= 0));
        compare(own.length, 0, JSON.stringify(TestServer.requestLog("zips/list/search")));
        compare(field.zip, "");
    }
    function test_refusedCodesAskNothing_data() {
        return [{
                "tag": "six digits",
                "text": "123456"
            }, {
                "tag": "W is no first letter",
                "text": "W1A 0B6"
            }, {
                "tag": "no space",
                "text": "K1A0B6"
            }];
    }
    function type(text) {
        for (const character of text)
            keyClick(character);
    }
    function zipSearches() {
        return TestServer.requestCount("zips/list/search");
    }

    height: 800
    visible: true
    when: windowShown
    width: 1000

    Component {
        id: zipComponent
        ZipTextField {
            width: 150
        }
    }
    Component {
        id: targetComponent
        QtObject {
            property string city: ""
            property string zip: ""
        }
    }
    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
