import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.utils
import ferrow.validators

// Phone fields as a user types into them: a US number turns international
// on the digit that makes it valid; letters only with an extension.
TestCase {
    id: testCase
    function test_libraryAsSingleton() {
        compare(LibPhoneNumber.formatInternational("2025550143"), "+1 202 555 0143");
        compare(LibPhoneNumber.formatE164("(202) 555-0143 ext. 7", true), "+12025550143x7");
        compare(LibPhoneNumber.formatE164("(202) 555-0143 ext. 7", false), "+12025550143");
        compare(LibPhoneNumber.formatInternational(""), "");
    }
    function test_typing(data) {
        const validator = createTemporaryObject(validatorComponent, testCase, {
                "extentionEnabled": data.extension
            });
        const field = createTemporaryObject(fieldComponent, testCase, {
                "validator": validator
            });
        const spy = createTemporaryObject(spyComponent, testCase, {
                "target": validator,
                "signalName": "sigValid"
            });
        field.forceActiveFocus();
        const seen = [];
        for (const key of data.keys) {
            keyClick(key);
            seen.push(field.text);
        }
        compare(field.text, data.text);
        compare(field.cursorPosition, data.text.length);
        compare(field.acceptableInput, data.acceptable);
        if (data.before !== undefined)
            compare(seen[seen.length - 2], data.before);
        if (data.acceptable)
            compare(spy.signalArguments[spy.count - 1][0], true);
    }
    function test_typing_data() {
        return [{
                "tag": "us number turns international on its last digit",
                "extension": false,
                "keys": "2025550143",
                "before": "202555014",
                "text": "+1 202 555 0143",
                "acceptable": true
            }, {
                "tag": "incomplete number stays as typed",
                "extension": false,
                "keys": "202555",
                "text": "202555",
                "acceptable": false
            }, {
                "tag": "letters refused",
                "extension": false,
                "keys": "20a2",
                "text": "202",
                "acceptable": false
            }, {
                "tag": "extension letters judged by the library alone",
                "extension": true,
                "keys": "2025550143 ext 7",
                "text": "2025550143 ext 7",
                "acceptable": true
            }];
    }

    height: 200
    name: "PhoneNumberValidator"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: fieldComponent
        TextField {
            width: 300
        }
    }
    Component {
        id: validatorComponent
        PhoneNumberValidator {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
