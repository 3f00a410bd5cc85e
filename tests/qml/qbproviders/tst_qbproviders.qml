import QtQuick
import QtTest
import ferrow.enums
import ferrow.testing
import ferrow.utils

// The QuickBooks provider page in its record window: NW Dedicated's Desktop
// connection, Northwind Freight Lines' connected Online one with its
// accounts, Northwind Brokerage's Online one that signs in through the
// service's stand-in page, and new records.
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
    // Waits for the stand-in's provider page in the view and follows one of its links.
    function follow(page, link) {
        const popup = page.signInPopup;
        tryVerify(() => popup.opened && popup.view !== null, 10000);
        tryVerify(() => popup.url.indexOf("/provider-sign-in/quickbooks") >= 0 && popup.loadProgress === 100, 15000);
        let ready = false;
        tryVerify(() => {
                popup.view.runJavaScript("document.readyState === 'complete' && document.getElementById('" + link + "') !== null", value => ready = value === true);
                return ready;
            }, 10000);
        popup.view.runJavaScript("document.getElementById('" + link + "').click()");
    }
    function idOf(path, field, value) {
        for (const record of QbFixture.list(path, ["id", field])) {
            if (String(record[field]) === String(value))
                return String(record.id);
        }
        return "";
    }
    function init() {
        TestServer.clearRequestLog();
    }
    function open(id) {
        window = WindowFactory.editViewWindow("qb_providers", id, null);
        verify(window !== null, "the provider has a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        window.requestActivate();
        tryCompare(window, "active", true, 10000);
        return window.page.item;
    }
    function openDisconnected(id) {
        const page = open(id);
        if (page.editModel.loggedIn) {
            page.editModel.logout();
            tryVerify(() => !page.editModel.loggedIn && page.editModel.connectButtonEnabled, 10000);
        }
        return page;
    }
    function providerOf(company) {
        return idOf("quickbooks-providers", "companyId", idOf("companies", "name", company));
    }
    function test_accountsFollowTheCompany() {
        const lines = idOf("companies", "name", "Northwind Freight Lines");
        const dedicated = idOf("companies", "name", "NW Dedicated");
        const page = open(providerOf("Northwind Freight Lines"));
        compare(page.editModel.expressCodesAccountId, idOf("accounts", "name", "Money codes clearing"));
        for (let i = 0; i < page.accountFields.length; ++i) {
            compare(page.accountFields[i].companyId, lines);
            compare(page.accountFields[i].table, "accounts");
        }
        // Its name is looked up once the record has loaded.
        tryVerify(() => page.accountFields[0].text !== "", 10000, "the chosen fuel-card account is named");
        page.companyField.itemId = dedicated;
        tryCompare(page.editModel, "companyId", dedicated);
        for (let i = 0; i < page.accountFields.length; ++i) {
            compare(page.accountFields[i].companyId, dedicated);
            compare(page.accountFields[i].itemId, "");
        }
        compare(page.editModel.paycheckAccountId, "");
        compare(page.editModel.expressCodesAccountId, "");
    }
    function test_closingEarlyEndsTheBusyState() {
        const page = openDisconnected(providerOf("Northwind Brokerage"));
        page.connectButton.buttonClicked();
        const popup = page.signInPopup;
        tryVerify(() => popup.url.indexOf("/provider-sign-in/quickbooks") >= 0 && popup.loadProgress === 100, 15000);
        verify(page.editModel.processing);
        popup.close();
        tryVerify(() => !page.editModel.processing, 5000);
        verify(page.editModel.connectButtonEnabled);
        verify(page.connectButton.buttonEnabled);
        verify(!page.editModel.loggedIn);
    }
    function test_connectNeedsASavedRecord() {
        const page = open("0");
        compare(page.editModel.type, QbProviders.Online);
        verify(page.connectButton.visible);
        verify(!page.connectButton.buttonEnabled);
        compare(page.connectButton.toolTipText, "Please save provider before connect");
        compare(page.connectButton.text, "Connect");
        verify(!page.editModel.loggedIn);
    }
    function test_connectedRecordOffersDisconnect() {
        const page = open(providerOf("Northwind Freight Lines"));
        verify(page.editModel.loggedIn);
        compare(page.connectButton.text, "Disconnect");
        verify(page.connectButton.buttonEnabled);
        compare(page.connectButton.toolTipText, "");
    }
    function test_editionRows() {
        const page = open(providerOf("NW Dedicated"));
        compare(page.typeBox.currentText, "Desktop");
        verify(page.invoiceMemoLabel.visible);
        verify(page.invoiceMemoField.visible);
        tryCompare(page.invoiceMemoField, "maximumLength", 20);
        compare(page.invoiceMemoField.text, "NW Dedicated lanes");
        verify(page.useCheckBox.visible);
        verify(page.useCheckBox.checked);
        verify(!page.sandboxBox.visible);
        verify(!page.connectButton.visible);
        compare(page.bankAccountField.maximumLength, 100);
        page.typeBox.actualValue = QbProviders.Online;
        tryVerify(() => page.connectButton.visible);
        verify(!page.invoiceMemoField.visible);
        verify(!page.useCheckBox.visible);
        // Only the service's own staff see the sandbox.
        verify(!page.sandboxBox.visible);
        // The memo and checks still go out as they stand.
        compare(page.editModel.invoiceMemo, "NW Dedicated lanes");
        verify(page.editModel.useCheck);
    }
    function test_groupsAndLimits() {
        const page = open("0");
        verify(page.driverGroup.expanded);
        verify(!page.ownerGroup.expanded);
        verify(!page.leaseGroup.expanded);
        verify(!page.staffGroup.expanded);
        compare(page.accountFields.length, 14);
        page.typeBox.actualValue = QbProviders.Desktop;
        tryCompare(page.invoiceMemoField, "maximumLength", 20);
        typeInto(page.invoiceMemoField, "memo of twenty four chars");
        compare(page.invoiceMemoField.text, "memo of twenty four ");
        compare(page.editModel.invoiceMemo, "memo of twenty four ");
        const longItem = "freight and accessorial charges for owner operators";
        typeInto(page.invoiceItemField, longItem);
        compare(page.editModel.invoiceItem, longItem);
    }
    function test_savesANewDesktopRecord() {
        const company = QbFixture.addRecord("companies", {
                "name": "QB Page Desktop"
            });
        const account = QbFixture.addRecord("accounts", {
                "name": "QB Page tolls",
                "companyId": Number(company)
            });
        const page = open("0");
        page.companyField.itemId = company;
        page.typeBox.actualValue = QbProviders.Desktop;
        page.editModel.tollsAccountId = account;
        page.editModel.invoiceMemo = "Desktop memo";
        page.editModel.useCheck = true;
        window.page.save();
        tryVerify(() => !page.editModel.isNew, 10000);
        const id = page.editModel.itemId;
        const stored = TestServer.record(QbFixture.tenant(), "quickbooks-providers", Number(id));
        compare(stored.type, "Desktop");
        compare(stored.tollsAccountId, Number(account));
        compare(stored.invoiceMemo, "Desktop memo");
        verify(stored.useChecks);
        verify(!stored.loggedIn);
    }
    function test_signInAllowConnects() {
        const id = providerOf("Northwind Brokerage");
        const page = openDisconnected(id);
        compare(page.connectButton.text, "Connect");
        page.connectButton.buttonClicked();
        verify(page.editModel.processing);
        verify(!page.connectButton.buttonEnabled);
        compare(page.signInPopup.width, 800);
        compare(page.signInPopup.height, 780);
        follow(page, "allow");
        tryVerify(() => page.editModel.loggedIn, 15000);
        tryVerify(() => !page.signInPopup.opened, 5000);
        verify(!page.editModel.processing);
        verify(page.editModel.connectButtonEnabled);
        compare(page.connectButton.text, "Disconnect");
        verify(TestServer.record(QbFixture.tenant(), "quickbooks-providers", Number(id)).loggedIn);
        page.connectButton.buttonClicked();
        tryVerify(() => !page.editModel.loggedIn && page.editModel.connectButtonEnabled, 10000);
        compare(page.connectButton.text, "Connect");
        verify(!TestServer.record(QbFixture.tenant(), "quickbooks-providers", Number(id)).loggedIn);
    }
    function test_signInDenyFails() {
        const page = openDisconnected(providerOf("Northwind Brokerage"));
        page.connectButton.buttonClicked();
        follow(page, "deny");
        tryCompare(window.page.messageNotifier, "text", "Failed to connect. Please try again.", 15000);
        verify(!page.signInPopup.opened);
        verify(!page.editModel.loggedIn);
        verify(!page.editModel.processing);
        verify(page.editModel.connectButtonEnabled);
    }

    // After the others: it signs in as the service's operator.
    function test_zsandboxForTheOperator() {
        verify(QbFixture.signIn("operator@example.com"));
        try {
            const page = open(providerOf("Northwind Freight Lines"));
            verify(page.sandboxBox.visible);
            page.typeBox.actualValue = QbProviders.Desktop;
            tryVerify(() => !page.sandboxBox.visible);
            // The Online memo is cut to Desktop's 20 characters.
            tryCompare(page.editModel, "invoiceMemo", "Thank you for shippi");
        } finally {
            verify(QbFixture.signIn("admin@northwind.example.com"));
        }
    }
    function typeInto(field, keys) {
        field.forceActiveFocus();
        for (const key of keys) {
            if (key === " ")
                keyClick(Qt.Key_Space);
            else
                keySequence(key);
        }
    }

    name: "QbProviders"
    visible: true
    when: windowShown
}
