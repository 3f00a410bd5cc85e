import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.validators

// Number, SSN, password, e-mail and money fields as a user types into them:
// one key at a time, the validator judging and reshaping every keystroke.
TestCase {
    id: testCase
    function test_moneyTypeAndMandatory() {
        const validator = createTemporaryObject(moneyComponent, testCase);
        const typeSpy = createTemporaryObject(spyComponent, testCase, {
                "target": validator,
                "signalName": "typeChanged"
            });
        validator.type = MoneyValidator.Signed;
        compare(typeSpy.count, 0);
        validator.type = MoneyValidator.Unsigned;
        compare(typeSpy.count, 1);
        verify(validator.validateText("$", 1));
        validator.mandatory = false;
        verify(validator.validateText("", 0));
    }
    function test_typing(data) {
        const validator = createTemporaryObject(data.validator, testCase, data.properties || {});
        verify(validator);
        const field = createTemporaryObject(fieldComponent, testCase, {
                "validator": validator
            });
        verify(field);
        field.forceActiveFocus();
        for (const key of data.keys)
            keyClick(key);
        compare(field.text, data.text);
        compare(field.cursorPosition, data.cursor === undefined ? data.text.length : data.cursor);
        compare(field.acceptableInput, data.acceptable);
    }
    function test_typing_data() {
        return [
            // Whole numbers: blanks, "+" and leading zeros go as they are typed.
            {
                "tag": "int plain",
                "validator": intComponent,
                "keys": "42",
                "text": "42",
                "acceptable": true
            }, {
                "tag": "int blank and plus",
                "validator": intComponent,
                "keys": " +42 ",
                "text": "42",
                "acceptable": true
            }, {
                "tag": "int leading zeros",
                "validator": intComponent,
                "keys": "007",
                "text": "7",
                "acceptable": true
            }, {
                "tag": "int zeros only",
                "validator": intComponent,
                "keys": "000",
                "text": "0",
                "acceptable": true
            }, {
                "tag": "int negative with zeros",
                "validator": intComponent,
                "properties": {
                    "bottom": -100
                },
                "keys": "-0012",
                "text": "-12",
                "acceptable": true
            }, {
                "tag": "int negative zeros only",
                "validator": intComponent,
                "properties": {
                    "bottom": -100
                },
                "keys": "-000",
                "text": "-0",
                "acceptable": true
            }, {
                "tag": "int above top refused",
                "validator": intComponent,
                "keys": "100000",
                "text": "10000",
                "acceptable": true
            }, {
                "tag": "int lone minus below zero",
                "validator": intComponent,
                "properties": {
                    "bottom": -10
                },
                "keys": "-",
                "text": "-",
                "acceptable": false
            }, {
                "tag": "int lone minus from zero",
                "validator": intComponent,
                "keys": "-",
                "text": "",
                "acceptable": true
            },
            // Decimal numbers keep their zeros.
            {
                "tag": "double plus",
                "validator": doubleComponent,
                "keys": "+1.5",
                "text": "1.5",
                "acceptable": true
            }, {
                "tag": "double zero point five",
                "validator": doubleComponent,
                "keys": "0.5",
                "text": "0.5",
                "acceptable": true
            }, {
                "tag": "double third decimal refused",
                "validator": doubleComponent,
                "keys": "1.555",
                "text": "1.55",
                "acceptable": true
            }, {
                "tag": "double above top refused",
                "validator": doubleComponent,
                "keys": "1001",
                "text": "100",
                "acceptable": true
            },
            // SSN: the dashes come and go by themselves, the cursor steps over them.
            {
                "tag": "ssn four digits",
                "validator": ssnComponent,
                "keys": "1234",
                "text": "123-4",
                "acceptable": false
            }, {
                "tag": "ssn nine digits",
                "validator": ssnComponent,
                "keys": "123456789",
                "text": "123-45-6789",
                "acceptable": true
            }, {
                "tag": "ssn tenth digit refused",
                "validator": ssnComponent,
                "keys": "1234567890",
                "text": "123-45-6789",
                "acceptable": true
            }, {
                "tag": "ssn typed dash removed",
                "validator": ssnComponent,
                "keys": "123-",
                "text": "123",
                "acceptable": false
            },
            // Passwords: blanks can never be typed; only a strong one is acceptable.
            {
                "tag": "password weak",
                "validator": passwordComponent,
                "keys": "abc",
                "text": "abc",
                "acceptable": false
            }, {
                "tag": "password strong, blank refused",
                "validator": passwordComponent,
                "keys": "Abc def1!",
                "text": "Abcdef1!",
                "acceptable": true
            }, {
                "tag": "password underscore is special",
                "validator": passwordComponent,
                "keys": "Abcdef1_",
                "text": "Abcdef1_",
                "acceptable": true
            }, {
                "tag": "password letter for special",
                "validator": passwordComponent,
                "keys": "Abcdef1x",
                "text": "Abcdef1x",
                "acceptable": false
            },
            // E-mail: one address loses blanks and commas at its ends.
            {
                "tag": "email trimmed",
                "validator": emailComponent,
                "keys": " ann@example.com, ",
                "text": "ann@example.com",
                "acceptable": true
            }, {
                "tag": "email host without dot",
                "validator": emailComponent,
                "keys": "ann@example",
                "text": "ann@example",
                "acceptable": false
            }, {
                "tag": "email several keep separator",
                "validator": emailComponent,
                "properties": {
                    "count": 5
                },
                "keys": "ann@example.com, bob@exa",
                "text": "ann@example.com, bob@exa",
                "acceptable": true
            },
            // Money: always after the currency symbol, without "+" or blanks.
            {
                "tag": "money amount",
                "validator": moneyComponent,
                "keys": "12.5",
                "text": "$12.5",
                "acceptable": true
            }, {
                "tag": "money symbol alone",
                "validator": moneyComponent,
                "keys": "$",
                "text": "$",
                "acceptable": true
            }, {
                "tag": "money symbol typed again",
                "validator": moneyComponent,
                "keys": "5$",
                "text": "$5",
                "acceptable": true
            }, {
                "tag": "money plus and blank",
                "validator": moneyComponent,
                "keys": "+ 5",
                "text": "$5",
                "acceptable": true
            }, {
                "tag": "money third decimal refused",
                "validator": moneyComponent,
                "keys": "1.234",
                "text": "$1.23",
                "acceptable": true
            }, {
                "tag": "money signed minus",
                "validator": moneyComponent,
                "keys": "-5",
                "text": "$-5",
                "acceptable": true
            }, {
                "tag": "money unsigned minus refused",
                "validator": moneyComponent,
                "properties": {
                    "type": MoneyValidator.Unsigned
                },
                "keys": "-5",
                "text": "$5",
                "acceptable": true
            }, {
                "tag": "money positive zero",
                "validator": moneyComponent,
                "properties": {
                    "type": MoneyValidator.UnsignedPositive
                },
                "keys": "0",
                "text": "$0",
                "acceptable": false
            }, {
                "tag": "money above top refused",
                "validator": moneyComponent,
                "keys": "99999999999999",
                "text": "$9999999999999",
                "acceptable": true
            }];
    }

    height: 200
    name: "InputValidators"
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
        id: intComponent
        IntValidator {
            bottom: 0
            top: 99999
        }
    }
    Component {
        id: doubleComponent
        DoubleValidator {
            bottom: -10
            decimals: 2
            notation: DoubleValidator.StandardNotation
            top: 1000
        }
    }
    Component {
        id: ssnComponent
        SsnValidator {
        }
    }
    Component {
        id: passwordComponent
        PasswordValidator {
        }
    }
    Component {
        id: emailComponent
        EmailValidator {
        }
    }
    Component {
        id: moneyComponent
        MoneyValidator {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
