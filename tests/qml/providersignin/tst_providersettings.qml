import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The provider pages' own rules in their record windows: the factoring rows
// per provider with Northwind Freight Lines' "TAFS" account, the default
// host only after the load, Love's address, the Triumph key's name; the
// e-mail page's sender rule, host and port checks and test e-mail countdown
// with Northwind's "Settlements" account; the load-board rows per board and
// DAT's e-mail user name with a new account.
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined) {
                if (open.page && open.page.d)
                    open.page.d.modified = false;
                open.destroy();
            }
        }
        WindowFactory.windowsList = [];
        window = null;
        TestServer.clearFaults();
    }
    function idOf(path, field, value) {
        for (const record of SignInFixture.list(path, ["id", field])) {
            if (record[field] === value)
                return String(record.id);
        }
        return "";
    }
    function init() {
        TestServer.clearRequestLog();
    }
    function open(name, id) {
        window = WindowFactory.editViewWindow(name, id, null);
        verify(window !== null, name + " has a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    function test_connectedBoardIsLocked() {
        const id = idOf("load-board-providers", "name", "Uber Freight");
        const connected = TestServer.record(SignInFixture.tenant(), "load-board-providers", Number(id));
        connected.loggedIn = true;
        TestServer.armFault("load-board-providers/" + id, 200, 1, {
                "method": "GET",
                "body": connected
            });
        const page = open("loadboard_providers", id);
        verify(page.editModel.loggedIn);
        verify(!page.providerBox.enabled);
        verify(!page.loginTypeBox.enabled);
        compare(page.providerLabel.toolTipText, "Please disconnect the account first");
        compare(page.connectButton.text, "Disconnect");
    }
    function test_datUserNameIsAnAddress() {
        const page = open("loadboard_providers", "0");
        page.providerBox.actualValue = 4;
        tryCompare(page.clientIdLabel, "text", "Service Account Username*");
        page.clientIdField.text = "service-account";
        verify(!page.clientIdField.acceptableInput);
        page.clientIdField.text = "service@dat.example.com";
        verify(page.clientIdField.acceptableInput);
    }
    function test_defaultHostAfterTheLoadOnly() {
        Config.setValue(Config.BillingProviderOTRDefaultHost, "otr.example.com", 0);
        Config.setValue(Config.BillingProviderLovesDefaultEmailTo, "orders@loves.example.com", 0);
        const page = open("factoring_providers", idOf("factoring-providers", "name", "TAFS"));
        // The TAFS account loaded without a host.
        compare(page.editModel.host, "");
        verify(page.isDataLoaded);
        page.providerBox.actualValue = 6; // OTR Capital
        tryCompare(page, "provider", 6);
        compare(page.editModel.defaultHost(), "otr.example.com");
        tryCompare(page.editModel, "host", "otr.example.com");
        page.providerBox.actualValue = 5; // Engage Financial
        tryCompare(page.editModel, "host", "");
        page.providerBox.actualValue = 15; // Love's
        tryCompare(page.editModel, "email", "orders@loves.example.com");
        compare(page.emailLabel.text, "Send Orders To*");
        compare(page.clientField.maximumLength, 10);
    }
    function test_factoringRows(data) {
        const page = open("factoring_providers", idOf("factoring-providers", "name", "TAFS"));
        verify(page.companyField.readOnly);
        page.providerBox.actualValue = data.provider;
        tryCompare(page, "provider", data.provider);
        for (const name of data.shown)
            verify(page[name].visible, name + " shows");
        for (const name of data.hidden)
            verify(!page[name].visible, name + " hides");
        if (data.provider === 11) {
            verify(!page.passwordField.mandatory);
            verify(page.downloadButton.enabled);
        }
        if (data.provider === 7)
            compare(page.clientLabel.text, "Client #*");
    }
    function test_factoringRows_data() {
        return [{
                "tag": "TAFS",
                "provider": 10,
                "shown": ["accessKeyField", "userField", "passwordField", "matchByDriverBox", "sendApprovedBox"],
                "hidden": ["hostField", "emailField", "clientField", "downloadButton", "connectButton", "mergeFilesBox", "testEnvBox"]
            }, {
                "tag": "Customer Email",
                "provider": 1,
                "shown": [],
                "hidden": ["sendApprovedBox", "hostField", "emailField", "clientField", "accessKeyField"]
            }, {
                "tag": "Factoring Email",
                "provider": 2,
                "shown": ["emailField", "subjectField", "mergeFilesBox", "submittalFormBox", "sendApprovedBox"],
                "hidden": ["hostField", "userField", "clientField"]
            }, {
                "tag": "Triumph",
                "provider": 11,
                "shown": ["hostField", "userField", "passwordField", "downloadButton"],
                "hidden": ["clientField", "emailField"]
            }, {
                "tag": "TBS Factoring",
                "provider": 7,
                "shown": ["emailField", "clientField"],
                "hidden": ["hostField", "subjectField"]
            }, {
                "tag": "Apex",
                "provider": 13,
                "shown": ["connectButton", "sendApprovedBox"],
                "hidden": ["hostField", "testEnvBox", "clientField"]
            }, {
                "tag": "Porter Freight",
                "provider": 16,
                "shown": ["accessKeyField"],
                "hidden": ["userField", "hostField"]
            }];
    }
    function test_hostField(data) {
        const page = open("email_smtp_providers", idOf("email-smtp-providers", "type", "Settlements"));
        page.hostField.text = data.text;
        compare(page.hostField.acceptableInput, data.ok);
    }
    function test_hostField_data() {
        return [{
                "tag": "two labels",
                "text": "mail.example",
                "ok": true
            }, {
                "tag": "10.0.0.1",
                "text": "10.0.0.1",
                "ok": true
            }, {
                "tag": "::1",
                "text": "::1",
                "ok": true
            }, {
                "tag": "one word",
                "text": "mailserver",
                "ok": false
            }, {
                "tag": "256.1.1.1",
                "text": "256.1.1.1",
                "ok": false
            }];
    }
    function test_loadBoardRows(data) {
        const page = open("loadboard_providers", "0");
        page.providerBox.actualValue = data.provider;
        tryCompare(page.editModel, "provider", data.provider);
        compare(page.clientIdField.visible, data.labels.length > 0);
        if (data.labels.length > 0) {
            compare(page.clientIdLabel.text, data.labels[0]);
            compare(page.clientSecretLabel.text, data.labels[1]);
        }
        compare(page.billToField.visible, data.billTo);
        for (const name of data.others)
            verify(page[name].visible, name + " shows");
        verify(!page.connectButton.visible);
    }
    function test_loadBoardRows_data() {
        return [{
                "tag": "blank",
                "provider": 0,
                "labels": ["Client ID*", "Client Secret*"],
                "billTo": true,
                "others": []
            }, {
                "tag": "DAT",
                "provider": 4,
                "labels": ["Service Account Username*", "Service Account Password*"],
                "billTo": false,
                "others": []
            }, {
                "tag": "Truckstop",
                "provider": 5,
                "labels": [],
                "billTo": false,
                "others": ["integrationIdField"]
            }, {
                "tag": "C.H. Robinson",
                "provider": 2,
                "labels": [],
                "billTo": true,
                "others": ["carrierCodeField"]
            }];
    }
    function test_newFactoringRecord() {
        const page = open("factoring_providers", "0");
        verify(!page.companyField.readOnly);
        compare(page.providerBox.currentText, " ");
        verify(page.sendApprovedBox.visible);
        window.page.save();
        compare(window.page.messageNotifier.text, "Please fill all required fields correctly.");
    }
    function test_portField(data) {
        const page = open("email_smtp_providers", idOf("email-smtp-providers", "type", "Settlements"));
        page.portField.text = "";
        typeInto(page.portField, data.text);
        compare(page.portField.acceptableInput && page.portField.text === data.text, data.ok);
    }
    function test_portField_data() {
        return [{
                "tag": "587",
                "text": "587",
                "ok": true
            }, {
                "tag": "65535",
                "text": "65535",
                "ok": true
            }, {
                "tag": "65536",
                "text": "65536",
                "ok": false
            }, {
                "tag": "99999",
                "text": "99999",
                "ok": false
            }, {
                "tag": "0",
                "text": "0",
                "ok": false
            }];
    }
    function test_senderRule() {
        const page = open("email_smtp_providers", idOf("email-smtp-providers", "type", "Settlements"));
        // A Custom account keeps its own sender on load.
        compare(page.emailFromField.text, "settlements@northwind.example.com");
        verify(page.emailFromField.enabled);
        page.providerBox.actualValue = 0; // Default
        tryCompare(page.editModel, "emailFrom", "dispatch@northwind.example.com");
        verify(!page.emailFromField.enabled);
        page.providerBox.actualValue = 2; // Gmail
        tryCompare(page.editModel, "emailFrom", "");
        verify(!page.hostField.visible);
    }
    function test_testEmailCountdownAndTypedValuesKept() {
        const page = open("email_smtp_providers", idOf("email-smtp-providers", "type", "Settlements"));
        page.hostField.text = "smtp.northwnd.invalid";
        page.testButton.clicked();
        tryVerify(() => page.testDialog.opened);
        typeInto(page.testEmailField, "ops@northwind.example.com");
        page.testDialog.accept();
        verify(page.counter > 0);
        verify(!page.testButton.enabled);
        verify(page.testButton.text.indexOf("Send test email(") === 0);
        tryCompare(window.page.messageNotifier, "text", "Could not connect to smtp.northwnd.invalid:587", 10000);
        compare(page.hostField.text, "smtp.northwnd.invalid");
        tryVerify(() => page.testButton.enabled, 10000);
        compare(page.testButton.text, "Send test email");
    }
    function test_testEnvironmentNotForCompanyUsers() {
        const page = open("factoring_providers", idOf("factoring-providers", "name", "TAFS"));
        for (const provider of [10, 12, 13]) {
            page.providerBox.actualValue = provider;
            tryCompare(page, "provider", provider);
            verify(!page.testEnvBox.visible);
        }
    }
    function test_triumphKeyName() {
        const id = idOf("factoring-providers", "name", "TAFS");
        const page = open("factoring_providers", id);
        page.providerBox.actualValue = 11;
        tryVerify(() => page.downloadButton.visible);
        page.keyDialog.close();
        compare(page.editModel.isNew, false);
        // The name the dialog proposes.
        page.downloadButton.clicked();
        compare(page.keyDialog.fileName, "triumph-" + id + ".pub");
        page.keyDialog.close();
    }
    function test_uberFreightLoginTypes() {
        const page = open("loadboard_providers", idOf("load-board-providers", "name", "Uber Freight Brokerage"));
        compare(page.editModel.uberFreightLoginType, 0); // client credentials, read from the record
        verify(page.clientIdField.visible);
        verify(!page.connectButton.visible);
        page.loginTypeBox.actualValue = 1;
        tryVerify(() => page.connectButton.visible);
        verify(!page.clientIdField.visible);
        compare(page.editModel.clientId, "");
    }
    function test_userAndCompanyByType() {
        const page = open("email_smtp_providers", idOf("email-smtp-providers", "type", "Settlements"));
        verify(page.companyField.visible);
        verify(!page.userField.visible);
        page.typeBox.actualValue = 1; // User
        tryVerify(() => page.userField.visible);
        verify(!page.companyField.visible);
        verify(page.userField.mandatory);
        page.typeBox.actualValue = 0; // General
        tryVerify(() => !page.userField.visible && !page.companyField.visible);
        // The server fields stay.
        compare(page.hostField.text, "smtp.northwind.example.com");
    }
    function typeInto(field, text) {
        field.forceActiveFocus();
        for (const key of text)
            keySequence(key);
    }

    name: "ProviderSettings"
    visible: true
    when: windowShown
}
