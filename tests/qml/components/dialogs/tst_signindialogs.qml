import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.components.dialogs

// The dialogs of the sign-in page that need no model: the two-factor code,
// the policies consent and the forced new password.
TestCase {
    id: testCase
    function make(component, properties) {
        const object = createTemporaryObject(component, testCase, properties || {});
        verify(object);
        return object;
    }
    function openDialog(dialog) {
        dialog.open();
        tryCompare(dialog, "opened", true);
    }
    function part(dialog, name) {
        const found = findChild(dialog.contentItem, name) || findChild(dialog.footer, name);
        verify(found, name);
        return found;
    }
    function test_changeDialogChecklistFollowsTheRules() {
        const dialog = make(changeComponent);
        openDialog(dialog);
        const password = part(dialog, "tPassword");
        const checklist = part(dialog, "checklist");
        const rules = ["ruleDigits", "ruleSpecial", "ruleLength", "ruleLetters"].map(name => part(dialog, name));
        const met = () => rules.map(rule => rule.met);
        verify(password.textActiveFocus, "the first field takes the focus");
        verify(checklist.visible, "shown while the field has the focus");
        compare(met(), [false, false, false, false]);
        typeKeys("abc");
        compare(met(), [false, false, false, false]);
        typeKeys("DEF");
        compare(met(), [false, false, false, true]);
        typeKeys("12");
        compare(met(), [true, false, true, true]);
        typeKeys("#");
        compare(met(), [true, true, true, true]);
        verify(Qt.colorEqual(rules[0].colour, "#009306"));
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Backspace);
        compare(met(), [false, false, false, true], "broken again: grey");
        verify(Qt.colorEqual(rules[0].colour, "#8c8c8c"));
        password.text = "";
        part(dialog, "tPasswordConfirmation").forceActiveFocus();
        verify(!checklist.visible, "hidden without focus and text");
        password.text = "x";
        verify(checklist.visible, "shown while the field has text");
    }
    function test_changeDialogHandsOnAMatchingStrongPassword() {
        const dialog = make(changeComponent);
        const created = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "passwordCreated"
            });
        openDialog(dialog);
        const next = part(dialog, "nextButton");
        typeKeys("Strong#2026");
        verify(!next.enabled, "no confirmation yet");
        part(dialog, "tPasswordConfirmation").forceActiveFocus();
        typeKeys("Strong#202");
        verify(!next.enabled, "one character short, although every rule is met");
        typeKeys("6");
        verify(next.enabled);
        mouseClick(next);
        compare(created.count, 1);
        compare(created.signalArguments[0][0], "Strong#2026");
        tryCompare(dialog, "visible", false);
        openDialog(dialog);
        compare(part(dialog, "tPassword").text, "", "opened again with empty fields");
        compare(part(dialog, "tPasswordConfirmation").text, "");
    }
    function test_changeDialogWeakPasswordKeepsNextDisabled() {
        const dialog = make(changeComponent);
        openDialog(dialog);
        part(dialog, "tPassword").text = "weakpassword";
        part(dialog, "tPasswordConfirmation").text = "weakpassword";
        verify(!part(dialog, "nextButton").enabled);
        const rejections = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "rejected"
            });
        keyClick(Qt.Key_Escape);
        verify(dialog.visible, "Escape does not close it");
        mouseClick(part(dialog, "backButton"));
        compare(rejections.count, 1);
        tryCompare(dialog, "visible", false);
    }
    function test_hyperLabel(data) {
        const label = make(hyperComponent, {
                "richText": data.richText
            });
        compare(label.linkifiedText(), data.shown);
        compare(label.getTextToCopy(), data.copied);
        verify(label.text.indexOf("a:link { color: #0065ff; text-decoration: none; }") !== -1);
    }
    function test_hyperLabelUnderlinesOnlyTheHoveredLink() {
        const label = make(hyperComponent, {
                "richText": "<a href='https://one.example'>one</a> <a href='https://two.example'>two</a>"
            });
        compare(label.underlined(label.richText, "https://two.example"), "<a href='https://one.example'>one</a> <a style=\"text-decoration: underline\" href='https://two.example'>two</a>");
        compare(label.underlined(label.richText, "https://none.example"), label.richText);
    }
    function test_hyperLabel_data() {
        return [{
                "tag": "bare address with an ampersand",
                "richText": "https://example.com/a?b=1&c=2",
                "shown": "<a href=\"https://example.com/a?b=1&amp;c=2\">https://example.com/a?b=1&amp;c=2</a>",
                "copied": "https://example.com/a?b=1&c=2"
            }, {
                "tag": "anchor kept",
                "richText": "See <a href='https://example.com'>R&amp;D &quot;notes&quot;</a>",
                "shown": "See <a href='https://example.com'>R&amp;D &quot;notes&quot;</a>",
                "copied": "See R&D \"notes\""
            }, {
                "tag": "two words",
                "richText": "hello world",
                "shown": "hello world",
                "copied": "hello world"
            }, {
                "tag": "address followed by text",
                "richText": "https://example.com and more",
                "shown": "https://example.com and more",
                "copied": "https://example.com and more"
            }];
    }
    function test_policiesDialogNeedsItsTick() {
        const dialog = make(policiesComponent);
        const accepted = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "accepted"
            });
        openDialog(dialog);
        const ok = part(dialog, "okButton");
        const box = part(dialog, "policiesBox");
        verify(!ok.enabled);
        keyClick(Qt.Key_Escape);
        verify(dialog.visible, "no way out without consent");
        mouseClick(box);
        verify(ok.enabled);
        mouseClick(ok);
        compare(accepted.count, 1);
        tryCompare(dialog, "visible", false);
        openDialog(dialog);
        verify(box.checked, "the tick survives a new opening");
        verify(ok.enabled);
    }
    function test_policiesTitleNamesTheDocuments(data) {
        const dialog = make(policiesComponent, {
                "termsLink": data.terms,
                "privacyLink": data.privacy
            });
        compare(dialog.title, data.title);
        const text = part(dialog, "policiesText").richText;
        compare(text.split("<a ").length - 1, data.links);
        if (data.terms !== "")
            verify(text.indexOf("href='" + data.terms + "'>Terms and Conditions</a>") !== -1);
        if (data.privacy !== "")
            verify(text.indexOf("href='" + data.privacy + "'>Privacy Policy</a>") !== -1);
    }
    function test_policiesTitleNamesTheDocuments_data() {
        const terms = "https://www.example.com/terms/";
        const privacy = "https://www.example.com/privacy/";
        return [{
                "tag": "both",
                "terms": terms,
                "privacy": privacy,
                "title": "We've updated our Privacy Policy and Terms of Services",
                "links": 2
            }, {
                "tag": "terms only",
                "terms": terms,
                "privacy": "",
                "title": "We've updated our Terms of Services",
                "links": 1
            }, {
                "tag": "privacy only",
                "terms": "",
                "privacy": privacy,
                "title": "We've updated our Privacy Policy",
                "links": 1
            }, {
                "tag": "none",
                "terms": "",
                "privacy": "",
                "title": "",
                "links": 0
            }];
    }
    function test_twoFactorCodeNeedsSixDigits() {
        const dialog = make(twoFactorComponent, {
                "email": "ann@example.com"
            });
        const accepted = createTemporaryObject(spyComponent, testCase, {
                "target": dialog,
                "signalName": "twoFactorCodeAccepted"
            });
        openDialog(dialog);
        compare(part(dialog, "codeText").text, "Please enter 6-digit verification code sent to ann@example.com");
        const field = part(dialog, "tfConfirmCode");
        const verifyButton = part(dialog, "bVerify");
        verify(field.activeFocus);
        typeKeys("12a34-5");
        compare(field.text, "12345", "only digits can be typed");
        verify(!verifyButton.enabled);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 0, "Enter does nothing before the sixth digit");
        verify(dialog.visible);
        keyClick(Qt.Key_Escape);
        verify(dialog.visible, "Escape does not close it");
        typeKeys("67");
        compare(field.text, "123456", "at most six characters");
        verify(verifyButton.enabled);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
        compare(accepted.signalArguments[0][0], "123456");
        tryCompare(dialog, "visible", false);
        openDialog(dialog);
        compare(field.text, "", "a new opening starts empty");
        verify(!verifyButton.enabled);
        typeKeys("654321");
        mouseClick(verifyButton);
        compare(accepted.count, 2);
        compare(accepted.signalArguments[1][0], "654321");
    }
    function typeKeys(keys) {
        for (const key of keys)
            keyClick(key);
    }

    height: 600
    name: "SignInDialogs"
    visible: true
    when: windowShown
    width: 800

    Component {
        id: twoFactorComponent
        TwoFactorVerificationDialog {
            anchors.centerIn: parent
        }
    }
    Component {
        id: policiesComponent
        AcceptPoliciesDialog {
        }
    }
    Component {
        id: changeComponent
        ChangePasswordDialog {
        }
    }
    Component {
        id: hyperComponent
        HyperLabel {
            width: 300
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
