import QtQuick
import QtQuick.Controls.Imagine
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.validators

TestCase {
    id: testCase
    function make(component, properties) {
        const field = createTemporaryObject(component, testCase, properties || {});
        verify(field);
        return field;
    }
    function test_moneyClearingGivesNoAmount() {
        const field = make(moneyComponent, {
                "money": 12
            });
        compare(field.text, "$12.00");
        field.forceActiveFocus();
        tryVerify(() => field.activeFocus);
        field.selectAll();
        keyClick(Qt.Key_Delete);
        compare(field.text, "$");
        keyClick(Qt.Key_Return);
        verify(isNaN(field.money));
        compare(field.text, "$");
        compare(field.getMoney(), 0);
    }
    function test_moneyFormatsOnReturnAndTab(data) {
        const field = make(moneyComponent, {
                "decimals": data.decimals
            });
        compare(field.text, "$");
        verify(isNaN(field.money));
        compare(field.isEmpty, 1);
        typeInto(field, "1234.5");
        keyClick(data.key);
        compare(field.money, 1234.5);
        compare(field.text, data.shown);
        compare(field.isEmpty, 0);
    }
    function test_moneyFormatsOnReturnAndTab_data() {
        return [{
                "tag": "Return, two decimals",
                "key": Qt.Key_Return,
                "decimals": 2,
                "shown": "$1,234.50"
            }, {
                "tag": "Tab, two decimals",
                "key": Qt.Key_Tab,
                "decimals": 2,
                "shown": "$1,234.50"
            }, {
                "tag": "Return, three decimals",
                "key": Qt.Key_Return,
                "decimals": 3,
                "shown": "$1,234.500"
            }];
    }
    function test_moneyMirrorsTheAmount() {
        const record = createTemporaryObject(recordComponent, testCase, {
                "amount": 250
            });
        const field = make(moneyComponent, {
                "bindingTarget": record,
                "bindingProperty": "amount"
            });
        compare(field.text, "$250.00");
        field.forceActiveFocus();
        field.selectAll();
        typeInto(field, "75");
        keyClick(Qt.Key_Return);
        compare(record.amount, 75);
        compare(field.text, "$75.00");
        record.amount = 3.5;
        compare(field.text, "$3.50");
    }
    function test_moneyNegativeAndRefusedInput() {
        const field = make(moneyComponent);
        typeInto(field, "-5");
        compare(field.text, "$-5");
        other.forceActiveFocus();
        compare(field.money, -5);
        // Letters are refused; an amount over the maximum cannot be typed.
        const limited = make(moneyComponent, {
                "max": 100
            });
        typeInto(limited, "a1b");
        compare(limited.text, "$1");
        typeInto(limited, "000");
        verify(limited.text === "$100" || limited.text === "$1000" && !limited.acceptableInput);
        keyClick(Qt.Key_Return);
        verify(limited.money <= 100 || isNaN(limited.money));
    }
    function test_moneyPlaceholder() {
        const field = createTemporaryObject(moneyComponent, stage.contentItem);
        field.setPlaceholderMoney(12.5);
        compare(field.placeholderText, "12.50");
        let label = null;
        for (let i = 0; i < field.children.length; ++i) {
            if (field.children[i].text === "12.50")
                label = field.children[i];
        }
        verify(label);
        compare(label.visible, true);
        compare(label.color, Qt.color("#aaa"));
        field.money = 1;
        compare(label.visible, false);
    }
    function test_moneyTypeChangeDropsAnAmountItRefuses() {
        const field = make(moneyComponent, {
                "money": -5
            });
        compare(field.text, "$-5.00");
        field.type = MoneyValidator.Unsigned;
        tryCompare(field, "text", "$");
        verify(isNaN(field.money));
        // An amount the new type accepts stays, formatted.
        const kept = make(moneyComponent, {
                "money": 5
            });
        kept.type = MoneyValidator.Unsigned;
        tryCompare(kept, "text", "$5.00");
        compare(kept.money, 5);
    }
    function test_moneyUnsignedPositiveZero() {
        const field = make(moneyComponent, {
                "type": MoneyValidator.UnsignedPositive,
                "mandatory": true,
                "money": 0
            });
        compare(field.text, "$");
        field.forceActiveFocus();
        other.forceActiveFocus();
        compare(field.marked, true);
        compare(field.Imagine.path, "qrc:/imagine-assets-mandatory");
        const unsigned = make(moneyComponent, {
                "type": MoneyValidator.Unsigned,
                "money": 0
            });
        compare(unsigned.text, "$0.00");
    }
    function test_phoneExtensionKeptWhenEditingEnds() {
        const field = make(phoneComponent, {
                "extentionEnabled": true
            });
        compare(field.placeholderText, "e.q. 999-999-9999x222");
        typeInto(field, "2025550143x22");
        compare(field.phone, "");
        keyClick(Qt.Key_Return);
        compare(field.phone, "+12025550143x22");
        verify(field.text.startsWith("+1 202 555 0143"));
        verify(field.text.endsWith("22"));
        // Editing ends again: the extension stays.
        field.editingFinished();
        compare(field.phone, "+12025550143x22");
        field.clear();
        compare(field.phone, "");
    }
    function test_phoneRefusesLettersAndTurnsInternational() {
        const record = createTemporaryObject(recordComponent, testCase);
        const field = make(phoneComponent, {
                "bindingTarget": record,
                "bindingProperty": "phone"
            });
        compare(field.placeholderText, "e.q. 999-999-9999");
        typeInto(field, "20a2555014");
        compare(field.text, "202555014");
        verify(!field.text.startsWith("+"));
        keyClick("3");
        compare(field.text, "+1 202 555 0143");
        compare(field.phone, "+12025550143");
        compare(record.phone, "+12025550143");
        field.selectAll();
        keyClick(Qt.Key_Delete);
        compare(field.phone, "");
        compare(record.phone, "");
    }
    function test_phoneStoredInvalidValueUnchanged() {
        const record = createTemporaryObject(recordComponent, testCase, {
                "phone": "555-01"
            });
        const field = make(phoneComponent, {
                "bindingTarget": record,
                "bindingProperty": "phone"
            });
        compare(field.text, "555-01");
        compare(field.phone, "555-01");
        compare(record.phone, "555-01");
        record.phone = "+12025550143";
        compare(field.text, "+1 202 555 0143");
    }
    // A stored valid number in another form is shown in international form
    // and stays as stored until the user edits it.
    function test_phoneStoredValidValueShownNotRewritten() {
        const record = createTemporaryObject(recordComponent, testCase, {
                "phone": "318-555-0140"
            });
        const field = make(phoneComponent, {
                "bindingTarget": record,
                "bindingProperty": "phone"
            });
        compare(field.text, "+1 318 555 0140");
        compare(record.phone, "318-555-0140");
        record.phone = "202-555-0143";
        compare(field.text, "+1 202 555 0143");
        compare(record.phone, "202-555-0143");
        // Typed: the number goes to the record in E.164 form.
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        typeInto(field, "3185550140");
        compare(record.phone, "+13185550140");
    }
    function test_webAddress(data) {
        TestUrls.clear();
        stage.requestActivate();
        tryCompare(stage, "active", true);
        // On a window of its own: the button takes a real click.
        const field = createTemporaryObject(urlComponent, stage.contentItem, {
                "text": data.text
            });
        compare(field.acceptableInput, data.acceptable);
        field.forceActiveFocus();
        tryVerify(() => field.activeFocus);
        field.focus = false;
        verify(!field.activeFocus);
        compare(field.marked, !data.acceptable);
        compare(field.Imagine.path === "qrc:/imagine-assets-mandatory", !data.acceptable);
        let button = null;
        for (let i = 0; i < field.children.length; ++i) {
            if (field.children[i].hasOwnProperty("flat"))
                button = field.children[i];
        }
        verify(button);
        compare(button.visible, true);
        mouseClick(button);
        compare(TestUrls.opened(), data.opened === "" ? [] : [data.opened]);
    }
    function test_webAddressMirrorsTheText() {
        const record = createTemporaryObject(recordComponent, testCase, {
                "site": "ferrow.example"
            });
        const field = make(urlComponent, {
                "bindingTarget": record,
                "bindingProperty": "site"
            });
        compare(field.text, "ferrow.example");
        field.text = "a.b\nc";
        compare(field.text, "a.bc");
        compare(record.site, "a.bc");
    }
    function test_webAddress_data() {
        return [{
                "tag": "bare host",
                "text": "example.com",
                "acceptable": true,
                "opened": "http://example.com"
            }, {
                "tag": "https with path",
                "text": "https://www.example.com/orders",
                "acceptable": true,
                "opened": "https://www.example.com/orders"
            }, {
                "tag": "trailing slash",
                "text": "example.com/",
                "acceptable": false,
                "opened": ""
            }, {
                "tag": "script",
                "text": "javascript:alert(1)",
                "acceptable": false,
                "opened": ""
            }, {
                "tag": "local file",
                "text": "file:///etc/passwd",
                "acceptable": false,
                "opened": ""
            }];
    }
    function typeInto(field, text) {
        field.forceActiveFocus();
        for (const character of text)
            keyClick(character);
    }

    height: 500
    name: "SpecialFields"
    when: windowShown
    width: 800

    Component {
        id: moneyComponent
        MoneyField {
            width: 200
        }
    }
    Component {
        id: phoneComponent
        PhoneNumberField {
            width: 200
        }
    }
    Component {
        id: urlComponent
        WebUrlField {
            width: 200
        }
    }
    Component {
        id: recordComponent
        QtObject {
            property var amount
            property var phone
            property var site
        }
    }
    TextField {
        id: other
        y: 100
    }
    Window {
        id: stage
        height: 200
        visible: true
        width: 300
    }
}
