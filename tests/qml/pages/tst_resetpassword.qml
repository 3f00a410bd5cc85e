import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components.dialogs
import ferrow.testing
import ferrow.utils

// "Forgot password?" against the local service: the e-mail, the mailed code
// and the new password, each step checked by the service.
TestCase {
    id: testCase

    // The steps of the wizard, as its views are stacked.
    readonly property int codeStep: 1
    readonly property var demo: TestServer.demo
    readonly property int emailStep: 0
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/LoginPage.qml")
    readonly property int passwordStep: 2

    function button(dialog, name) {
        const found = findChild(dialog.footer, name);
        verify(found, name);
        return found;
    }
    function init() {
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }
    function makeDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase);
        verify(dialog);
        return dialog;
    }
    function openDialog(dialog) {
        dialog.open();
        tryCompare(dialog, "opened", true);
    }
    function part(dialog, name) {
        const found = findChild(dialog.contentItem, name);
        verify(found, name);
        return found;
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function step(dialog) {
        return part(dialog, "steps").currentIndex;
    }
    // Past five wrong codes the login is braked: the dialog says so at once,
    // with the time to wait, and keeps its step.
    function test_aBrakedCodeSaysWhenToTryAgainAtOnce() {
        const dialog = makeDialog();
        openDialog(dialog);
        const notifier = part(dialog, "notifier");
        const email = demo.accounting.email;
        typeInto(part(dialog, "tEmail"), email);
        mouseClick(button(dialog, "nextButton"));
        tryVerify(() => TestServer.requestLog("auth/reset-password").length === 1, 10000, "the code is asked for");
        const wrong = TestServer.resetCode(email) === "123456" ? "654321" : "123456";
        const code = part(dialog, "tVerificationCode");
        const next = button(dialog, "nextButton");
        const braked = /^Too many wrong verification codes; try again in 1[45] seconds\.$/;
        for (let i = 0; i < 5; ++i) {
            notifier.text = "";
            code.text = "";
            typeInto(code, wrong);
            mouseClick(next);
            tryVerify(() => notifier.text !== "", 5000, "wrong code " + (i + 1) + " is answered");
            verify(!braked.test(notifier.text), notifier.text);
        }
        TestServer.clearRequestLog();
        notifier.text = "";
        code.text = "";
        const started = Date.now();
        typeInto(code, TestServer.resetCode(email));
        mouseClick(next);
        tryVerify(() => braked.test(notifier.text), 5000, notifier.text);
        verify(Date.now() - started < 3000, "at once, not after the wait: " + (Date.now() - started) + " ms");
        compare(step(dialog), codeStep);
        compare(TestServer.requestLog("auth/reset-password-code-verify").length, 1, "not sent again");
        TestServer.advanceClock(15 * 60); // the failures count no more
    }
    function test_backFromTheCodeStepEmptiesTheEmail() {
        const dialog = makeDialog();
        openDialog(dialog);
        typeInto(part(dialog, "tEmail"), demo.coordinator.email);
        mouseClick(button(dialog, "nextButton"));
        compare(step(dialog), codeStep, "moves at once");
        tryVerify(() => TestServer.requestLog("auth/reset-password").length === 1, 10000, "the code is asked for");
        mouseClick(button(dialog, "backButton"));
        compare(step(dialog), emailStep);
        compare(part(dialog, "tEmail").text, "");
        verify(!button(dialog, "nextButton").enabled);
        verify(dialog.visible, "Back in a later step does not close the dialog");
        const rejected = spy(dialog, "rejected");
        mouseClick(button(dialog, "backButton"));
        compare(rejected.count, 1, "Back in the first step rejects");
    }
    function test_openingStartsAtTheEmailWithEmptyFields() {
        const dialog = makeDialog();
        for (let round = 0; round < 2; ++round) {
            openDialog(dialog);
            compare(step(dialog), emailStep);
            const email = part(dialog, "tEmail");
            compare(email.text, "");
            compare(part(dialog, "tVerificationCode").text, "");
            compare(part(dialog, "tPassword").text, "");
            verify(email.activeFocus);
            const next = button(dialog, "nextButton");
            verify(!next.enabled);
            typeInto(email, "not-an-address");
            verify(!next.enabled, "Next waits for an address");
            email.text = "";
            typeInto(email, demo.safety.email);
            verify(next.enabled);
            mouseClick(next);
            compare(step(dialog), codeStep);
            tryVerify(() => TestServer.requestLog("auth/reset-password").length === round + 1, 10000, "the code is asked for");
            dialog.close();
            tryCompare(dialog, "visible", false);
        }
    }
    function test_refusalsShowInTheBannerAndKeepTheStep() {
        const dialog = makeDialog();
        openDialog(dialog);
        const notifier = part(dialog, "notifier");
        verify(TestServer.armFault("auth/reset-password", 400, 1, {
                    "body": {
                        "message": "Codes cannot be sent just now."
                    }
                }));
        typeInto(part(dialog, "tEmail"), demo.shop.email);
        mouseClick(button(dialog, "nextButton"));
        tryCompare(notifier, "text", "Codes cannot be sent just now.");
        compare(step(dialog), codeStep);
        const code = part(dialog, "tVerificationCode");
        const next = button(dialog, "nextButton");
        verify(!next.enabled);
        typeInto(code, "12345");
        verify(!next.enabled, "five digits");
        typeInto(code, "6");
        verify(next.enabled);
        notifier.text = "";
        mouseClick(next);
        tryVerify(() => notifier.text !== "", 10000, "a code never mailed is refused");
        compare(step(dialog), codeStep);
    }
    // The reset ends in a sign-in with the new password, for the account the
    // reset was made for, whatever the page's field held.
    function test_resetSignsInWithTheNewPassword() {
        const page = createTemporaryObject(pageComponent, testCase, {
                "width": testCase.width,
                "height": testCase.height
            });
        verify(page);
        tryCompare(findChild(page, "statusLabel"), "text", "Version: " + Qt.application.version);
        const authorized = spy(page, "authorized");
        const eEmail = findChild(page, "eEmail");
        eEmail.text = demo.admin.email;
        mouseClick(findChild(page, "forgotPassword"));
        const dialog = findChild(page, "resetPasswordDialog");
        tryCompare(dialog, "opened", true);
        const email = demo.custom.email;
        typeInto(part(dialog, "tEmail"), email);
        mouseClick(button(dialog, "nextButton"));
        tryVerify(() => TestServer.requestLog("auth/reset-password").length === 1, 10000, "the code is mailed");
        typeInto(part(dialog, "tVerificationCode"), TestServer.resetCode(email));
        mouseClick(button(dialog, "nextButton"));
        tryCompare(part(dialog, "steps"), "currentIndex", passwordStep, 10000);
        const next = button(dialog, "nextButton");
        typeInto(part(dialog, "tPassword"), "Renewed#2027");
        typeInto(part(dialog, "tPasswordConfirmation"), "Renewed#2027");
        verify(next.enabled);
        mouseClick(next);
        authorized.wait(10000);
        compare(authorized.count, 1);
        verify(!dialog.visible);
        compare(eEmail.text, email);
        const confirmed = TestServer.requestLog("auth/confirm-reset-password");
        compare(confirmed.length, 1);
        compare(confirmed[0].body.password, "fingerprint:" + TestServer.fingerprint("Renewed#2027"));
        const logins = TestServer.requestLog("auth/login");
        compare(logins[logins.length - 1].body.login, email);
        compare(logins[logins.length - 1].body.password, "fingerprint:" + TestServer.fingerprint("Renewed#2027"));
    }
    function typeInto(field, text) {
        field.forceActiveFocus();
        for (const key of text)
            keyClick(key);
    }

    height: 700
    name: "ResetPassword"
    visible: true
    when: windowShown
    width: 850

    Component {
        id: dialogComponent
        ResetPasswordDialog {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
