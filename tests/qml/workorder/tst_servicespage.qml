import QtQuick
import QtTest
import ferrow.testing
import qml
import ferrow.utils
import "../common/Settle.js" as Settle

// The service window against the demo shop: the price of an approver and of
// a shop user, the description's limit, the id after Apply and one window
// per service. Demo record named: the service "Tire rotation" (45).
TestCase {
    id: testCase

    property var window: null

    function cleanup() {
        if (window) {
            window.page.d.modified = false;
            window.destroy();
            window = null;
        }
        TestServer.clearRequestLog();
    }
    function open(id) {
        window = WindowFactory.editViewWindow("services", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return window.page.item;
    }
    function serviceId(name) {
        const rows = ShopFixture.list("services", ["id", "name"]);
        for (const row of rows)
            if (row.name === name)
                return String(row.id);
        return "";
    }
    function test_aPriceOfAnApprover(data) {
        const page = open(0);
        verify(page.priceField.visible);
        page.nameField.text = "Wash " + Date.now();
        page.priceField.forceActiveFocus();
        page.priceField.text = data.text;
        page.priceField.editingFinished();
        const before = TestServer.requestCount("services", "POST");
        findChild(window.page, "applyButton").clicked();
        if (data.saved) {
            tryVerify(() => !window.page.editModel.isNew, 10000);
            compare(window.page.editModel.price, 0.01);
            // The new id shows after Apply.
            tryCompare(findChild(page, "idField"), "text", window.page.editModel.itemId);
            verify(window.page.editModel.itemId !== "");
        } else {
            Settle.idle(testCase, "Apply turned down");
            compare(TestServer.requestCount("services", "POST"), before);
            verify(window.page.editModel.isNew);
        }
    }
    function test_aPriceOfAnApprover_data() {
        return [{
                "tag": "0.00 is refused",
                "text": "0.00",
                "saved": false
            }, {
                "tag": "0.01 is taken",
                "text": "0.01",
                "saved": true
            }];
    }
    function test_aSecondOpenRaisesTheWindow() {
        const id = serviceId("Tire rotation");
        open(id);
        const second = WindowFactory.editViewWindow("services", id, null);
        verify(second === window);
    }
    function test_aShopUserSavesThePriceUnchanged() {
        const id = serviceId("Tire rotation");
        verify(id !== "");
        verify(ShopFixture.signIn("shop@northwind.example.com"));
        try {
            const page = open(id);
            verify(!page.priceField.visible);
            page.descriptionArea.text = "Rotated " + Date.now();
            const before = TestServer.requestCount("services/" + id, "PUT");
            findChild(window.page, "applyButton").clicked();
            tryVerify(() => TestServer.requestCount("services/" + id, "PUT") > before, 10000);
            const bodies = TestServer.requestLog("services/" + id).filter(entry => entry.method === "PUT");
            compare(bodies[bodies.length - 1].body.price, 45);
        } finally {
            verify(ShopFixture.signIn("admin@northwind.example.com"));
        }
    }
    function test_fifteenHundredPastedCharactersKeep1024() {
        const page = open(0);
        page.descriptionArea.forceActiveFocus();
        page.descriptionArea.insert(0, "d".repeat(1500));
        compare(page.descriptionArea.text.length, 1024);
        compare(window.page.editModel.description.length, 1024);
    }

    name: "ServicesPage"
    visible: true
    when: windowShown
}
