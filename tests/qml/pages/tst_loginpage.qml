import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.testing
import ferrow.utils

// The sign-in page against the local service: the update check at start,
// missing input, the company choice, the two-factor code, the policies
// consent, the forced new password and the remembered credentials.
TestCase {
    id: testCase

    readonly property var demo: TestServer.demo
    readonly property Component pageComponent: Qt.createComponent("qrc:/qml/pages/LoginPage.qml")
    readonly property string versionText: "Version: " + Qt.application.version

    // The page's message banner, once its first message made it; the
    // dialogs have banners of their own.
    function banner(page) {
        const children = page.contentItem.children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "notifier")
                return children[i];
        }
        return null;
    }

    // A dialog of the page, which makes its dialogs on first use.
    function dialogOf(page, name) {
        verify(page.dialogs(), "the dialogs are made");
        return part(page, name);
    }
    function fill(page, email, password) {
        typeInto(part(page, "eEmail"), email);
        typeInto(part(page, "ePassword"), password);
    }
    function init() {
        Config.setValue(Config.LastLogin, "");
        SignInTest.useSystemKeychain(false);
        TestServer.clearFaults();
        TestServer.clearRequestLog();
    }

    // Every sign-in the service received since the test began, oldest first.
    function logins() {
        return TestServer.requestLog("auth/login").map(entry => entry.body);
    }
    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase, {
                "width": testCase.width,
                "height": testCase.height
            });
        verify(page, pageComponent.errorString());
        return page;
    }
    // A page ready for input, after its update check.
    function openPage() {
        const page = makePage();
        tryCompare(part(page, "statusLabel"), "text", versionText);
        verify(part(page, "form").enabled);
        return page;
    }
    function part(page, name) {
        const found = findChild(page, name);
        verify(found, name);
        return found;
    }
    // The row of the company `tenantId` in the tenants list; null when it is not shown.
    function rowOf(list, tenantId) {
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain);
            const row = list.itemAtIndex(i);
            if (row && row.tenantId === tenantId)
                return row;
        }
        return null;
    }
    // The ids of the companies the list shows, in its order.
    function shownIds(list) {
        const ids = [];
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain);
            ids.push(list.itemAtIndex(i).tenantId);
        }
        return ids;
    }
    function signIn(page, email, password) {
        fill(page, email, password);
        mouseClick(part(page, "loginButton"));
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    // Past five wrong passwords the service brakes the login: the page says
    // so at once, with the time to wait, and takes input again; no greyed
    // wait, nothing sent again. The login typed in capitals is braked alike.
    function test_aBrakedLoginSaysWhenToTryAgainAtOnce() {
        const page = openPage();
        const form = part(page, "form");
        const status = part(page, "statusLabel");
        const email = demo.coordinator.email;
        // The service counts the wait in whole seconds of its clock.
        const braked = /^Too many failed sign-ins; try again in 1[45] seconds\.$/;
        for (let i = 0; i < 5; ++i) {
            signIn(page, email, "Wrong#2026");
            verify(!form.enabled);
            tryVerify(() => form.enabled, 5000, "try " + (i + 1) + " is answered");
            compare(banner(page).text, "The e-mail or the password is not correct.");
        }
        for (const typed of [email, email.toUpperCase()]) {
            TestServer.clearRequestLog();
            const started = Date.now();
            signIn(page, typed, "Wrong#2026");
            tryVerify(() => form.enabled && braked.test(banner(page).text), 5000, typed);
            verify(Date.now() - started < 3000, "at once, not after the wait: " + (Date.now() - started) + " ms");
            verify(banner(page).visible, "the banner is shown");
            compare(status.text, versionText, "no longer Connecting...");
            compare(logins().length, 1, "not sent again");
        }
        // Once the wait is over the right password signs in.
        TestServer.advanceClock(15);
        const authorized = spy(page, "authorized");
        signIn(page, email, demo.coordinator.password);
        waitForSignIn(authorized);
        TestServer.advanceClock(15 * 60); // the address's failures count no more
    }
    function test_busyPageTakesNoInput() {
        const page = openPage();
        TestServer.armDelay("auth/login", 1000);
        signIn(page, demo.admin.email, demo.admin.password);
        compare(part(page, "statusLabel").text, "Connecting...");
        const form = part(page, "form");
        verify(!form.enabled);
        mouseClick(part(page, "forgotPassword"));
        verify(!dialogOf(page, "resetPasswordDialog").visible, "Forgot password? does not react");
        tryVerify(() => form.enabled || part(page, "statusLabel").text !== "Connecting...", 10000);
    }
    // A company without numbers has one line; the gap stands only between
    // two numbers.
    function test_companyRowsShowTheirNumbers() {
        verify(TestServer.armFault("auth/login", 200, 1, {
                    "body": {
                        "tenants": [{
                                "id": "plain",
                                "name": "Plain Haulage",
                                "mcNumber": "",
                                "dotNumber": ""
                            }, {
                                "id": "dotonly",
                                "name": "Dot Only Carriers",
                                "mcNumber": "",
                                "dotNumber": "4000404"
                            }, {
                                "id": "both",
                                "name": "Both Numbers Freight",
                                "mcNumber": "MC500505",
                                "dotNumber": "5000505"
                            }]
                    }
                }));
        const page = openPage();
        const dialog = dialogOf(page, "selectionTenantDialog");
        signIn(page, demo.admin.email, demo.admin.password);
        tryCompare(dialog, "opened", true);
        const list = findChild(dialog.contentItem, "mTenantModel");
        compare(list.count, 3);
        const rows = [0, 1, 2].map(row => list.itemAtIndex(row));
        compare(rows.map(row => row.tenantId), ["plain", "dotonly", "both"], "in the answer's order");
        compare(rows.map(row => findChild(row, "numbers").visible), [false, true, true]);
        compare(rows.map(row => findChild(row, "gap").visible), [false, false, true]);
        dialog.reject();
        tryCompare(part(page, "statusLabel"), "text", versionText);
    }
    function test_emptyPasswordAsksForBoth() {
        const page = openPage();
        typeInto(part(page, "eEmail"), demo.admin.email);
        mouseClick(part(page, "loginButton"));
        // The banner is made with the page's first message.
        const notifier = banner(page);
        verify(notifier, "the banner");
        compare(notifier.text, "Please enter login and password!");
        verify(notifier.visible, "the banner is shown");
        compare(notifier.parent, page.contentItem, "over the form");
        verify(part(page, "ePassword").activeFocus, "the password field takes the focus");
        compare(part(page, "statusLabel").text, versionText);
        verify(part(page, "form").enabled);
        compare(logins().length, 0, "nothing is sent");
    }
    function test_forcedNewPasswordGoesThroughTheChecklist() {
        const page = openPage();
        const dialog = dialogOf(page, "changePasswordDialog");
        const authorized = spy(page, "authorized");
        signIn(page, demo.newPassword.email, demo.newPassword.password);
        tryCompare(dialog, "opened", true);
        verify(!part(page, "form").enabled);

        // Back returns to the sign-in step.
        mouseClick(findChild(dialog.footer, "backButton"));
        tryCompare(dialog, "visible", false);
        compare(part(page, "statusLabel").text, versionText);
        verify(part(page, "form").enabled);
        mouseClick(part(page, "loginButton"));
        tryCompare(dialog, "opened", true);
        const next = findChild(dialog.footer, "nextButton");
        const rules = ["ruleDigits", "ruleSpecial", "ruleLength", "ruleLetters"].map(name => findChild(dialog.contentItem, name));
        const met = () => rules.map(rule => rule.met);
        const password = findChild(dialog.contentItem, "tPassword");
        verify(password.textActiveFocus);
        for (const key of "fresh")
            keyClick(key);
        compare(met(), [false, false, false, false]);
        for (const key of "Start")
            keyClick(key);
        compare(met(), [false, false, true, true]);
        for (const key of "#27")
            keyClick(key);
        compare(met(), [true, true, true, true]);
        verify(!next.enabled, "not confirmed yet");
        findChild(dialog.contentItem, "tPasswordConfirmation").forceActiveFocus();
        for (const key of "freshStart#27")
            keyClick(key);
        verify(next.enabled);
        mouseClick(next);
        waitForSignIn(authorized);
        const created = TestServer.requestLog("auth/create-new-password");
        compare(created.length, 1);
        compare(created[0].body.email, demo.newPassword.email);
        compare(created[0].body.newPassword, "fingerprint:" + TestServer.fingerprint("freshStart#27"));
        compare(created[0].body.oldPassword, "fingerprint:" + TestServer.fingerprint(demo.newPassword.password));
        const sent = logins();
        compare(sent[sent.length - 1].password, "fingerprint:" + TestServer.fingerprint("freshStart#27"), "signed in again with the new password");
    }
    function test_oneCompanySignsInWithoutAsking(data) {
        if (data.offer)
            verify(TestServer.armFault("auth/login", 200, 1, {
                        "body": {
                            "tenants": [{
                                    "id": "northwind",
                                    "name": "Northwind Freight Lines",
                                    "mcNumber": "",
                                    "dotNumber": ""
                                }]
                        }
                    }));
        const page = openPage();
        const opened = spy(dialogOf(page, "selectionTenantDialog"), "opened");
        const authorized = spy(page, "authorized");
        signIn(page, demo.admin.email, demo.admin.password);
        waitForSignIn(authorized);
        compare(opened.count, 0, "no company choice");
        const sent = logins();
        compare(sent.length, data.logins);
        compare(sent[sent.length - 1].tenant, data.tenant);
        compare(SignInTest.userId !== 0, true);
    }
    function test_oneCompanySignsInWithoutAsking_data() {
        return [{
                "tag": "the service takes the only company",
                "offer": false,
                "logins": 1,
                "tenant": undefined
            }, {
                "tag": "one company offered",
                "offer": true,
                "logins": 2,
                "tenant": "northwind"
            }];
    }
    function test_policiesNeedTheirTick() {
        const page = openPage();
        const dialog = dialogOf(page, "acceptPoliciesDialog");
        const authorized = spy(page, "authorized");
        signIn(page, demo.policies.email, demo.policies.password);
        tryCompare(dialog, "opened", true);
        const ok = findChild(dialog.footer, "okButton");
        const box = findChild(dialog.contentItem, "policiesBox");
        verify(!ok.enabled);
        mouseClick(box);
        verify(ok.enabled);

        // A refused confirmation opens the dialog again, still ticked, with the error.
        verify(TestServer.armFault("users/confirm-policies", 400, 1, {
                    "body": {
                        "message": "Consent could not be stored."
                    }
                }));
        mouseClick(ok);
        tryVerify(() => banner(page) !== null && banner(page).text === "Consent could not be stored.", 10000, "the banner tells why");
        tryCompare(dialog, "opened", true);
        verify(box.checked);
        compare(authorized.count, 0);
        mouseClick(ok);
        waitForSignIn(authorized);
        compare(TestServer.requestLog("users/confirm-policies").length, 2);
    }
    function test_rememberOnAndOff() {
        if (!SignInTest.systemKeychain)
            skip("Needs a D-Bus session with an unlocked keyring: run it through scripts/test.sh");
        SignInTest.useSystemKeychain(true);
        SignInTest.useNewProfile();
        const email = demo.manager.email;
        const password = demo.manager.password;
        let page = openPage();
        let authorized = spy(page, "authorized");
        fill(page, email, password);
        mouseClick(part(page, "rememberBox"));
        verify(part(page, "rememberBox").checked);
        mouseClick(part(page, "loginButton"));
        waitForSignIn(authorized);

        // The next start fills in both and ticks the box.
        page = openPage();
        compare(part(page, "eEmail").text, email);
        tryCompare(part(page, "ePassword"), "text", password, 20000);
        verify(part(page, "rememberBox").checked);
        verify(part(page, "ePassword").activeFocus, "the e-mail is there: the password field has the focus");

        // Signing in with the box clear forgets the password.
        authorized = spy(page, "authorized");
        mouseClick(part(page, "rememberBox"));
        verify(!part(page, "rememberBox").checked);
        mouseClick(part(page, "loginButton"));
        waitForSignIn(authorized);
        const answered = spy(SignInTest, "keychainAnswered");
        tryVerify(() => {
                SignInTest.askKeychain(email);
                answered.wait(20000);
                return answered.signalArguments[answered.count - 1][0] === false;
            }, 20000, "the keychain forgets the password");
        page = makePage();
        const checked = spy(SignInTest, "keychainAnswered");
        SignInTest.askKeychain(email);
        checked.wait(20000);
        compare(part(page, "eEmail").text, email);
        compare(part(page, "ePassword").text, "");
        verify(!part(page, "rememberBox").checked);
    }
    function test_startChecksForUpdatesFirst() {
        const page = makePage();
        const status = part(page, "statusLabel");
        const form = part(page, "form");
        const seen = [];
        status.textChanged.connect(() => seen.push(status.text));
        compare(status.text, "", "the check starts on the next turn");
        tryCompare(status, "text", versionText);
        compare(seen, ["Checking for updates...", versionText]);
        verify(form.enabled);
        verify(part(page, "eEmail").activeFocus, "the empty e-mail field has the focus");
    }
    function test_twoCompaniesCancelOrDoubleClick() {
        const page = openPage();
        const dialog = dialogOf(page, "selectionTenantDialog");
        const rejected = spy(dialog, "rejected");
        const authorized = spy(page, "authorized");
        signIn(page, demo.owner.email, demo.owner.password);
        tryCompare(dialog, "opened", true);
        const search = findChild(dialog.contentItem, "eSearch");
        search.text = "";
        dialog.footer.standardButton(Dialog.Cancel).clicked();
        tryCompare(dialog, "visible", false);
        compare(part(page, "statusLabel").text, versionText);
        verify(part(page, "form").enabled);
        mouseClick(part(page, "loginButton"));
        tryCompare(dialog, "opened", true);
        const list = findChild(dialog.contentItem, "mTenantModel");
        const row = rowOf(list, "bluecanyon");
        verify(row, "the owner's company Blue Canyon is offered");
        compare(row.mcNumber, "MC200202");
        compare(row.dotNumber, "3000202");
        mouseDoubleClickSequence(row);
        waitForSignIn(authorized);
        compare(rejected.count, 1, "only the first choice was cancelled");
        compare(logins()[logins().length - 1].tenant, "bluecanyon");
    }
    function test_twoCompaniesOpenTheChoiceWithSearch() {
        const page = openPage();
        const dialog = dialogOf(page, "selectionTenantDialog");
        const authorized = spy(page, "authorized");
        signIn(page, demo.owner.email, demo.owner.password);
        tryCompare(dialog, "opened", true);
        const list = findChild(dialog.contentItem, "mTenantModel");
        const search = findChild(dialog.contentItem, "eSearch");
        const okShown = () => dialog.footer.standardButton(Dialog.Ok) !== null;
        verify(search.activeFocus);
        verify(rowOf(list, "bluecanyon"), "the owner's company Blue Canyon is offered");
        verify(!okShown(), "no company selected: Cancel only");
        mouseClick(rowOf(list, "northwind"));
        compare(list.selectedTenantId, "northwind");
        verify(okShown());
        for (const key of "bluecanyon")
            keyClick(key);
        compare(shownIds(list), ["bluecanyon"], "found by its id alone");
        tryCompare(list, "selectedTenantId", "", 5000, "a changed list loses the selection");
        verify(!okShown());
        verify(dialog.footer.standardButton(Dialog.Cancel) !== null);
        mouseClick(list.itemAtIndex(0));
        compare(list.selectedTenantId, "bluecanyon");
        const ok = dialog.footer.standardButton(Dialog.Ok);
        const cancel = dialog.footer.standardButton(Dialog.Cancel);
        tryVerify(() => ok.x !== cancel.x, 5000, "OK is laid out beside Cancel");
        mouseClick(ok);
        waitForSignIn(authorized);
        const sent = logins();
        compare(sent.length, 2);
        compare(sent[1].tenant, "bluecanyon");
        compare(Config.getValue(Config.TenantName), "bluecanyon");
    }
    function test_twoFactorCodeOfSixDigits() {
        const page = openPage();
        const dialog = dialogOf(page, "twoFactorDialog");
        const authorized = spy(page, "authorized");
        const email = demo.twoFactor.email;
        signIn(page, email, demo.twoFactor.password);
        tryCompare(dialog, "opened", true);
        compare(dialog.email, email);
        const field = findChild(dialog.contentItem, "tfConfirmCode");
        const verifyButton = findChild(dialog.footer, "bVerify");
        const code = TestServer.twoFactorCode(email);
        compare(code.length, 6);

        // A wrong code comes back as a failure; Login asks for a new code.
        const wrong = code === "000000" ? "111111" : "000000";
        for (const key of wrong)
            keyClick(key);
        mouseClick(verifyButton);
        tryVerify(() => part(page, "form").enabled, 10000);
        verify(banner(page) !== null && banner(page).text !== "", "the banner tells of the wrong code");
        compare(logins()[1].verificationCode, "fingerprint:" + TestServer.fingerprint(wrong));
        mouseClick(part(page, "loginButton"));
        tryCompare(dialog, "opened", true);
        compare(logins()[2].verificationCode, undefined, "the old code is not sent again");
        const fresh = TestServer.twoFactorCode(email);
        for (const key of fresh.substring(0, 5))
            keyClick(key);
        verify(!verifyButton.enabled, "five digits");
        keyClick(fresh[5]);
        verify(verifyButton.enabled, "six digits");
        mouseClick(verifyButton);
        waitForSignIn(authorized);
        compare(logins()[3].verificationCode, "fingerprint:" + TestServer.fingerprint(fresh));
    }
    // An installation shows its progress until it ends; an update that needs
    // administrator rights is offered, and No leaves the page as it was.
    function test_updateProgressAndOffer() {
        const page = openPage();
        const model = part(page, "loginModel");
        const progress = dialogOf(page, "progressDialog");
        model.updating = true;
        tryCompare(progress, "opened", true);
        compare(progress.title, "Updating application");
        keyClick(Qt.Key_Escape);
        verify(progress.visible, "it cannot be dismissed");
        model.updating = false;
        tryCompare(progress, "visible", false);
        const offer = dialogOf(page, "updateDialog");
        model.adminUpdateRequired();
        tryCompare(offer, "opened", true);
        compare(offer.title, "Updater");
        offer.footer.standardButton(Dialog.No).clicked();
        tryCompare(offer, "visible", false);
        verify(part(page, "form").enabled);
    }
    // Wrong two-factor codes brake the login too: past five, the next
    // sign-in is answered at once with the time to wait, and no code is asked.
    function test_wrongTwoFactorCodesBrakeTheLoginAtOnce() {
        const page = openPage();
        const form = part(page, "form");
        const dialog = dialogOf(page, "twoFactorDialog");
        const opened = spy(dialog, "opened");
        const email = demo.twoFactor.email;
        fill(page, email, demo.twoFactor.password);
        for (let i = 0; i < 5; ++i) {
            mouseClick(part(page, "loginButton"));
            tryCompare(dialog, "opened", true);
            const code = TestServer.twoFactorCode(email);
            for (const key of (code === "000000" ? "111111" : "000000"))
                keyClick(key);
            mouseClick(findChild(dialog.footer, "bVerify"));
            tryVerify(() => form.enabled, 5000, "code " + (i + 1) + " is answered");
        }
        TestServer.clearRequestLog();
        opened.clear();
        const started = Date.now();
        mouseClick(part(page, "loginButton"));
        tryVerify(() => form.enabled && /^Too many failed sign-ins; try again in 1[45] seconds\.$/.test(banner(page).text), 5000, banner(page).text);
        verify(Date.now() - started < 3000, "at once: " + (Date.now() - started) + " ms");
        compare(opened.count, 0, "no code is asked");
        compare(logins().length, 1, "not sent again");
        // Past the quarter of an hour the failures count no more, for this
        // login nor for the address the other tests sign in from.
        TestServer.advanceClock(15 * 60);
    }
    function typeInto(field, text) {
        field.text = "";
        field.forceActiveFocus();
        for (const key of text)
            keyClick(key);
        compare(field.text, text);
    }
    // Waits until the page reports the user signed in.
    function waitForSignIn(authorized) {
        authorized.wait(10000);
        compare(authorized.count, 1);
    }

    height: 700
    name: "LoginPage"
    visible: true
    when: windowShown
    width: 850

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
