import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The web sign-in of provider accounts in their record windows, through a
// real web view on the local service's provider page: an Apex Capital
// account the test gives NW Dedicated, Northwind's "Invoicing" Gmail account
// and Northwind Freight Lines' "Uber Freight" board. Allow connects and the
// record says so; Deny, and a sign-in address that answers anything but a
// redirect to a web page, end with the page usable again.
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
    function init() {
        TestServer.clearRequestLog();
    }
    // The id of the record of `path` whose `field` is `value`; "" when none.
    function idOf(path, field, value) {
        for (const record of SignInFixture.list(path, ["id", field])) {
            if (record[field] === value)
                return String(record.id);
        }
        return "";
    }
    function apexAccount() {
        let id = idOf("factoring-providers", "provider", "Apex");
        if (id === "") {
            const company = idOf("companies", "name", "NW Dedicated");
            id = SignInFixture.addRecord("factoring-providers", {
                "companyId": Number(company),
                "provider": "Apex",
                "name": "Apex Capital"
            });
        }
        return id;
    }
    // Opens the account and, when it is connected from an earlier case, disconnects it.
    function openDisconnected(name, id) {
        const page = open(name, id);
        if (page.editModel.loggedIn) {
            page.editModel.logout();
            tryVerify(() => !page.editModel.loggedIn && page.editModel.connectButtonEnabled, 10000);
        }
        return page;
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
    function clickConnect(page) {
        verify(page.connectButton.buttonEnabled, "Connect is on");
        page.connectButton.buttonClicked();
    }
    // Waits for the provider page in the view and follows one of its links.
    function follow(page, link) {
        const popup = page.signInPopup;
        tryVerify(() => popup.opened && popup.view !== null, 10000);
        // The view is on the account model's own profile, kept in memory only.
        verify(page.editModel.profile !== null, "the account has a sign-in profile");
        compare(popup.view.profile, page.editModel.profile);
        verify(popup.view.profile.offTheRecord, "the sign-in profile stays in memory");
        tryVerify(() => popup.url.indexOf("/provider-sign-in/") >= 0 && popup.loadProgress === 100, 15000);
        // Clicked once the document holds the link.
        let ready = false;
        tryVerify(() => {
            popup.view.runJavaScript("document.readyState === 'complete' && document.getElementById('" + link + "') !== null", value => ready = value === true);
            return ready;
        }, 10000);
        popup.view.runJavaScript("document.getElementById('" + link + "').click()");
    }

    function cases() {
        return [{
                "tag": "Apex Capital",
                "window": "factoring_providers",
                "path": "factoring-providers",
                "id": () => apexAccount()
            }, {
                "tag": "Gmail",
                "window": "email_smtp_providers",
                "path": "email-smtp-providers",
                "id": () => idOf("email-smtp-providers", "type", "Invoicing")
            }, {
                "tag": "Uber Freight",
                "window": "loadboard_providers",
                "path": "load-board-providers",
                "id": () => idOf("load-board-providers", "name", "Uber Freight")
            }];
    }
    function test_allowConnects_data() {
        return cases();
    }
    function test_allowConnects(data) {
        const id = data.id();
        const page = openDisconnected(data.window, id);
        compare(page.connectButton.text, "Connect");
        clickConnect(page);
        verify(page.editModel.processing);
        // A record read after the sign-in answers late: the button follows the connection before it.
        TestServer.armDelay(data.path + "/" + id, 3000);
        follow(page, "allow");
        tryVerify(() => page.editModel.loggedIn, 15000);
        tryVerify(() => !page.signInPopup.opened, 5000);
        verify(!page.editModel.processing);
        verify(page.editModel.connectButtonEnabled);
        compare(page.connectButton.text, "Disconnect");
        verify(TestServer.record(SignInFixture.tenant(), data.path, Number(id)).loggedIn);
        // The bearer token went to the service only.
        const shown = TestServer.requestLog("/provider-sign-in/*");
        verify(shown.length > 0);
        for (const entry of shown) {
            for (const name in entry.headers)
                verify(name.toLowerCase() !== "authorization", "no token at the provider page");
        }
    }
    function test_denyFails_data() {
        return cases();
    }
    function test_denyFails(data) {
        const page = openDisconnected(data.window, data.id());
        clickConnect(page);
        follow(page, "deny");
        tryCompare(window.page.messageNotifier, "text", "Failed to connect. Please try again.", 15000);
        verify(!page.signInPopup.opened);
        verify(!page.editModel.loggedIn);
        verify(!page.editModel.processing);
        verify(page.editModel.connectButtonEnabled);
    }
    function test_loginPageRefused_data() {
        return [{
                "tag": "200",
                "status": 200,
                "location": ""
            }, {
                "tag": "404",
                "status": 404,
                "location": ""
            }, {
                "tag": "301",
                "status": 301,
                "location": "http://127.0.0.1:1/provider"
            }, {
                "tag": "307",
                "status": 307,
                "location": "http://127.0.0.1:1/provider"
            }, {
                "tag": "302 to a file",
                "status": 302,
                "location": "file:///etc/hosts"
            }];
    }
    function test_loginPageRefused(data) {
        const id = apexAccount();
        const page = openDisconnected("factoring_providers", id);
        const options = {
            "method": "GET"
        };
        if (data.location !== "")
            options.location = data.location;
        TestServer.armFault("factoring-providers/" + id + "/login", data.status, 1, options);
        clickConnect(page);
        tryCompare(window.page.messageNotifier, "text", "Could not load login page!", 15000);
        tryVerify(() => !page.signInPopup.opened, 5000);
        verify(!page.editModel.processing);
        verify(page.editModel.connectButtonEnabled);
    }
    function test_closingEndsTheBusyState() {
        const page = openDisconnected("loadboard_providers", cases()[2].id());
        clickConnect(page);
        const popup = page.signInPopup;
        tryVerify(() => popup.url.indexOf("/provider-sign-in/") >= 0 && popup.loadProgress === 100, 15000);
        verify(page.editModel.processing);
        popup.close();
        tryVerify(() => !page.editModel.processing, 5000);
        verify(page.editModel.connectButtonEnabled);
        verify(page.connectButton.buttonEnabled);
    }
    function test_failedLogoutStaysConnected() {
        const id = cases()[1].id();
        const connected = TestServer.record(SignInFixture.tenant(), "email-smtp-providers", Number(id));
        connected.loggedIn = true;
        TestServer.armFault("email-smtp-providers/" + id, 200, 1, {
            "method": "GET",
            "body": connected
        });
        const page = open("email_smtp_providers", id);
        verify(page.editModel.loggedIn);
        verify(!page.providerBox.enabled);
        TestServer.armFault("email-smtp-providers/" + id + "/logout", 500, 1, {
            "method": "POST",
            "body": {
                "message": "Gmail did not answer."
            }
        });
        page.connectButton.buttonClicked();
        tryCompare(window.page.messageNotifier, "text", "Gmail did not answer.", 10000);
        verify(page.editModel.loggedIn);
        tryVerify(() => page.editModel.connectButtonEnabled, 5000);
        compare(page.connectButton.text, "Disconnect");
    }
    function test_connectNeedsASavedUnchangedRecord() {
        let page = open("loadboard_providers", "0");
        page.providerBox.actualValue = 3; // Uber Freight, OAuth
        tryVerify(() => page.connectButton.visible);
        verify(!page.connectButton.buttonEnabled);
        compare(page.connectButton.toolTipText, "Please save provider before connect");
        cleanup();
        page = openDisconnected("loadboard_providers", cases()[2].id());
        verify(page.connectButton.buttonEnabled);
        page.nameField.forceActiveFocus();
        keySequence("x");
        tryVerify(() => !page.connectButton.buttonEnabled, 5000);
    }

    name: "ProviderSignIn"
    visible: true
    when: windowShown
}
