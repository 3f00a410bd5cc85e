import QtQuick
import QtTest
import ferrow.testing
import qml

// The orders TAFS matched to no debtor, in the Invoicing window: the
// decision button by the checks, Check/Uncheck All, a dialog that only its
// button closes, the resubmission of the checked orders with the default
// debtor and the skipped count in the result. The orders are billed by
// Northwind Freight Lines (TAFS) to a customer of the test's own without
// an MC number.
InvoicingPageCase {
    id: testCase

    // The check box of the row of an order.
    function box(id) {
        const list = page.tafsDebtorDialog.ordersList;
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain);
            const item = list.itemAtIndex(i);
            if (item && findChild(item, "orderBox").text === String(id))
                return findChild(item, "orderBox");
        }
        fail("no row of " + id);
        return null;
    }
    function decisionText() {
        return page.tafsDebtorDialog.decisionButton.text;
    }
    // Submits the shown factoring orders with a click on Submit and waits
    // for the debtor dialog.
    function submitAndWaitForTheDialog() {
        tryVerify(() => page.submitButton.buttonEnabled, 5000, "Submit offered");
        mouseClick(page.submitButton);
        tryVerify(() => page.tafsDebtorDialog.opened, 20000);
        verify(page.progressDialog.opened, "the run is still on");
    }
    function test_aLineWithoutAnOrderStaysAnError() {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Factoring"
                }], true);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        tryVerify(() => page.controller.submitEnabled, 10000);
        const bad = "Order X-17 Skipped order. Default debtor provided.";
        TestServer.armFault("orders-accounting/factoring", 422, 1, {
                "body": {
                    "message": "Order " + orders.ids[0] + " Skipped order. Default debtor provided.\n" + bad
                }
            });
        submitAndWaitForTheDialog();
        compare(page.tafsDebtorDialog.ordersList.count, 1, "only the order with an id is offered");
        compare(box(orders.ids[0]).text, orders.ids[0]);
        page.tafsDebtorDialog.decisionButton.clicked();
        tryVerify(() => page.messageDialog.opened, 20000);
        compare(page.messageDialog.title, "Finished with errors");
        compare(page.messageDialog.detailedText, bad + "\n1 order has been skipped");
    }
    function test_checkAllAndTheDecisionButton() {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Factoring"
                }, {
                    "billingType": "Factoring"
                }], true);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        tryVerify(() => page.controller.submitEnabled, 10000);
        submitAndWaitForTheDialog();
        const dialog = page.tafsDebtorDialog;
        compare(dialog.ordersList.count, 2);
        compare(decisionText(), "Skip");
        mouseClick(box(orders.ids[0]));
        compare(decisionText(), "Submit as Default Debtor");
        mouseClick(box(orders.ids[0]));
        compare(decisionText(), "Skip");
        // Some checked: all get checked; all checked: none.
        mouseClick(box(orders.ids[1]));
        mouseClick(dialog.checkAllButton);
        verify(box(orders.ids[0]).checked && box(orders.ids[1]).checked);
        mouseClick(dialog.checkAllButton);
        verify(!box(orders.ids[0]).checked && !box(orders.ids[1]).checked);
        compare(decisionText(), "Skip");
        mouseClick(dialog.checkAllButton);
        verify(box(orders.ids[0]).checked && box(orders.ids[1]).checked);
        // Neither Escape nor a click outside closes it.
        keyClick(Qt.Key_Escape);
        verify(dialog.opened);
        mouseClick(window.contentItem, 2, 2);
        verify(dialog.opened);
        mouseClick(dialog.decisionButton);
        tryVerify(() => !dialog.opened);
        tryVerify(() => page.messageDialog.opened, 20000);
    }
    // Submitting some orders with the default debtor skips the others.
    function test_resubmission(data) {
        const orders = addOrders("Northwind Freight Lines", "Delivered", [{
                    "billingType": "Factoring"
                }, {
                    "billingType": "Factoring"
                }, {
                    "billingType": "Factoring"
                }], true);
        openPage();
        showOrders("Northwind Freight Lines", "Delivered", orders);
        tryVerify(() => page.controller.submitEnabled, 10000);
        TestServer.clearRequestLog();
        submitAndWaitForTheDialog();
        compare(page.tafsDebtorDialog.ordersList.count, 3);
        for (const index of data.checked)
            mouseClick(box(orders.ids[index]));
        compare(decisionText(), data.checked.length > 0 ? "Submit as Default Debtor" : "Skip");
        mouseClick(page.tafsDebtorDialog.decisionButton);
        tryVerify(() => page.messageDialog.opened, 20000);
        compare(page.messageDialog.title, "Finished");
        compare(page.messageDialog.detailedText, data.message);
        const posts = TestServer.requestLog("orders-accounting/factoring").filter(entry => entry.method === "POST");
        compare(posts.length, data.checked.length > 0 ? 2 : 1);
        if (data.checked.length > 0) {
            const body = posts[1].body;
            compare(body.useDefaultDebtor, true);
            compare(body.orderIds.map(String).sort(), data.checked.map(index => orders.ids[index]).sort());
        }
    }
    function test_resubmission_data() {
        return [{
                "tag": "two of three",
                "checked": [0, 2],
                "message": "\n1 order has been skipped"
            }, {
                "tag": "Skip",
                "checked": [],
                "message": "\n3 orders have been skipped"
            }];
    }

    name: "DebtorDialog"
}
