import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components

TestCase {
    id: testCase
    function eyeButton(field) {
        return findChild(field, "bView");
    }
    function input(field) {
        return findChild(field, "textField");
    }
    function make(component, properties) {
        const object = createTemporaryObject(component, testCase, properties || {});
        verify(object);
        return object;
    }
    function test_blanksAreRefused(data) {
        const field = make(data.component);
        typeInto(field, "ab");
        keyClick(Qt.Key_Space);
        keyClick(Qt.Key_Tab);
        compare(field.text, "ab");
    }
    function test_blanksAreRefused_data() {
        return [{
                "tag": "password field",
                "component": passwordComponent
            }, {
                "tag": "user password field",
                "component": userPasswordComponent
            }];
    }
    function test_disabledFieldHasNoEyeButton() {
        const field = make(passwordComponent, {
                "text": "secret",
                "enabled": false
            });
        verify(!eyeButton(field).visible);
    }
    function test_eyeButtonShowsOnlyWithText() {
        const field = make(passwordComponent);
        verify(!eyeButton(field).visible);
        compare(input(field).echoMode, TextInput.Password);
        typeInto(field, "s");
        verify(eyeButton(field).visible);
        compare(field.text, "s", "never upper-cased");
    }
    function test_eyeButtonTogglesAndClearingMasksAgain() {
        const field = make(passwordComponent, {
                "text": "secret"
            });
        mouseClick(eyeButton(field));
        compare(input(field).echoMode, TextInput.Normal);
        mouseClick(eyeButton(field));
        compare(input(field).echoMode, TextInput.Password);
        mouseClick(eyeButton(field));
        field.text = "";
        compare(input(field).echoMode, TextInput.Password);
        typeInto(field, "n");
        compare(input(field).echoMode, TextInput.Password);
    }
    function test_flagsStartFalseAndFollowTyping() {
        const field = make(userPasswordComponent);
        compare([field.acceptableLength, field.acceptableDigits, field.acceptableLetters, field.acceptableSpecialCharacters], [false, false, false, false]);
        compare(field.acceptablePassword, false);
        typeInto(field, "Abcdefg1");
        verify(field.acceptableLength && field.acceptableDigits && field.acceptableLetters);
        verify(!field.acceptablePassword);
        keyClick("_");
        verify(field.acceptablePassword);
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Backspace);
        verify(!field.acceptableDigits);
    }
    function test_focusGoesToTheInput() {
        const field = make(passwordComponent);
        field.forceActiveFocus();
        verify(field.textActiveFocus);
    }
    function test_passwordRules(data) {
        const field = make(userPasswordComponent);
        field.text = data.text;
        compare(field.acceptableLength, data.length);
        compare(field.acceptableDigits, data.digits);
        compare(field.acceptableLetters, data.letters);
        compare(field.acceptableSpecialCharacters, data.special);
        const strong = data.length && data.digits && data.letters && data.special;
        compare(field.acceptablePassword, strong);
        compare(field.acceptableInput, strong);
    }
    function test_passwordRules_data() {
        return [{
                "tag": "letters and a digit",
                "text": "Abcdefg1",
                "length": true,
                "digits": true,
                "letters": true,
                "special": false
            }, {
                "tag": "with an underscore",
                "text": "Abcdefg1_",
                "length": true,
                "digits": true,
                "letters": true,
                "special": true
            }, {
                "tag": "seven characters",
                "text": "Abcde1!",
                "length": false,
                "digits": true,
                "letters": true,
                "special": true
            }, {
                "tag": "one case only",
                "text": "abcdefg1!",
                "length": true,
                "digits": true,
                "letters": false,
                "special": true
            }, {
                "tag": "upper case only",
                "text": "ABCDEFG1!",
                "length": true,
                "digits": true,
                "letters": false,
                "special": true
            }, {
                "tag": "no digit",
                "text": "Abcdefgh!",
                "length": true,
                "digits": false,
                "letters": true,
                "special": true
            }, {
                "tag": "non-ASCII letter counts as special",
                "text": "Abcdefg1é",
                "length": true,
                "digits": true,
                "letters": true,
                "special": true
            }];
    }
    function test_twoWayBinding() {
        const model = make(modelComponent, {
                "secret": "fromModel"
            });
        const field = make(passwordComponent, {
                "bindingTarget": model,
                "bindingProperty": "secret"
            });
        compare(field.text, "fromModel");
        typeInto(field, "X");
        compare(model.secret, "fromModelX");
        model.secret = "other";
        compare(field.text, "other");
    }
    function typeInto(field, keys) {
        field.forceActiveFocus();
        for (const key of keys)
            keyClick(key);
    }

    height: 200
    name: "PasswordField"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: passwordComponent
        PasswordField {
            width: 250
        }
    }
    Component {
        id: userPasswordComponent
        UserPasswordField {
            width: 250
        }
    }
    Component {
        id: modelComponent
        QtObject {
            property string secret: ""
        }
    }
}
