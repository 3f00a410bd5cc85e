import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The pages that prepare an e-mail: the order page's Send -> Email.
TestCase {
    id: testCase

    property var window: null

    // The id of the first record of `path` whose `field` is `value`.
    function idOf(path, field, value) {
        for (let id = 1; id < 100; ++id) {
            const record = MessagingFixture.record(path, String(id));
            if (record && record[field] === value)
                return String(id);
        }
        return "";
    }
    function cleanup() {
        if (window) {
            window.destroy();
            window = null;
        }
    }
    function init() {
        TestServer.clearSinks();
        Config.setValue(Config.EmailEnabled, 1, 0, true);
    }

    function test_orderEmailGoesToTheDriverAndMarksTheOrderDispatched() {
        // Demo: truck 101, driven by Maria Lopez.
        const truck = idOf("trucks", "unitNumber", "101");
        const maria = idOf("drivers", "firstName", "Maria");
        verify(truck !== "" && maria !== "");
        const id = MessagingFixture.addOrder({
                "truckId": Number(truck),
                "driverId": Number(maria),
                "status": "Assigned"
            });
        verify(id !== "");
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const page = window.page.item;
        const item = findChild(page, "sendEmailItem");
        verify(item !== null);
        const send = findChild(page, "sendButton");
        tryVerify(() => send.visible && send.enabled, 10000, "Send offered");
        send.clicked();
        tryVerify(() => item.visible, 10000, "Email offered");
        item.triggered();
        const loader = findChild(window.page, "emailLoader");
        verify(loader !== null);
        tryVerify(() => loader.item !== null, 10000);
        const composer = loader.item;
        compare(composer.width, 850);
        compare(composer.height, 550);
        compare(composer.subject, "Order: " + id);
        const addresses = () => {
            const list = [];
            for (let row = 0; row < composer.contactsModel.rowCount(); ++row)
                list.push(composer.contactsModel.data(composer.contactsModel.index(row, 0), 258));
            return list;
        };
        tryVerify(() => addresses().indexOf("maria.lopez@example.com") >= 0, 10000, "the driver's address");
        tryVerify(() => composer.message !== "", 10000, "the order's text");
        composer.send();
        tryVerify(() => TestServer.sinkEntries("email").length === 1, 20000);
        compare(TestServer.sinkEntries("email")[0].to, ["maria.lopez@example.com"]);
        tryVerify(() => MessagingFixture.record("orders", id).dispatched === true, 10000, "the order dispatched");
    }

    name: "EmailHosts"
    visible: true
    when: windowShown
}
