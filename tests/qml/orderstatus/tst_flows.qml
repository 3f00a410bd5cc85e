import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The order's status actions end to end: each one changes the status on the
// service, says so and leaves a row in the order's history; a refused one
// keeps the order as it was.
OrderStatusTestCase {
    id: testCase

    // The dialog of a loader of the bar, once shown.
    function dialogOf(loader) {
        tryVerify(() => loader.item !== null && loader.item.opened, Settle.limitMs);
        return loader.item;
    }
    // Runs `act`, then waits for the status and a new history row.
    function expectStatus(page, act, status) {
        const before = historyCount(page);
        act();
        tryCompare(page.editModel, "statusDisplayText", status, Settle.limitMs);
        tryVerify(() => !page.editModel.loading, Settle.limitMs);
        tryVerify(() => historyCount(page) > before, Settle.limitMs, "a history row for " + status);
    }
    // The rows of the order's history as its tab lists them.
    function historyCount(page) {
        const history = page.editModel.historyModel;
        const loaded = createTemporaryObject(spyComponent, testCase, {
                "target": history,
                "signalName": "rowsLoaded"
            });
        history.select();
        loaded.wait(10000);
        return history.totalCount;
    }
    function setUp() {
        // A truck that delivered before starts where it delivered.
        shared.depot = location("Flow Depot");
        shared.startedTruck = OrderStatusFixture.addRecord("trucks", {
                "unitNumber": "FL-101",
                "eldId": "ELD-FL-101"
            });
        storedOrder({
                "status": "Completed",
                "truckId": Number(shared.startedTruck),
                "deliveryId": shared.depot,
                "deliveredAt": "2026-12-01T15:30:00Z"
            });
        shared.newTruck = OrderStatusFixture.addRecord("trucks", {
                "unitNumber": "FL-103"
            });
    }
    function test_aRefusedOperationKeepsTheOrder() {
        const id = storedOrder({
                "status": "Assigned",
                "truckId": Number(shared.truck)
            });
        const page = open(id);
        TestServer.armFault("orders/" + id + "/hold", 409, 1, {
                "body": {
                    "message": "The order is locked by a settlement."
                }
            });
        press(page, "holdButton");
        const reason = dialogOf(page.dialogs.holdReasonPopup);
        reason.text = "Waiting";
        reason.accept();
        const notifier = window.page.messageNotifier;
        tryVerify(() => notifier.visible && notifier.text.indexOf("The order is locked by a settlement.") >= 0, Settle.limitMs);
        compare(String(notifier.background.color), "#eb5858");
        tryVerify(() => button(page, "holdButton").enabled, Settle.limitMs);
        verify(!page.editModel.hold);
        compare(page.editModel.statusDisplayText, "Assigned");
    }
    function test_clearAndVoid() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        expectStatus(page, () => {
                press(page, "clearButton");
                const dialog = dialogOf(page.actionBar.dialogs.clearDialog);
                compare(dialog.title, "Clear Order");
                verify(dialog.clearAssets && dialog.clearAccessorials && dialog.clearExtraPay);
                dialog.accept();
            }, "Unassigned");
        verify(!page.general.isSet(page.editModel.truckId));
        expectStatus(page, () => {
                press(page, "voidButton");
                const dialog = dialogOf(page.actionBar.dialogs.voidDialog);
                compare(dialog.title, "Void Order");
                verify(dialog.clearAssets && dialog.clearAccessorials && dialog.clearExtraPay);
                dialog.accept();
            }, "Void");
    }
    function test_connectCarrier() {
        const page = open(storedOrder());
        const bar = page.actionBar;
        expectStatus(page, () => {
                findChild(bar, "connectCarrierItem").triggered();
                const dialog = dialogOf(bar.dialogs.connectCarrierDialog);
                compare(dialog.title, "Select Carrier");
                dialog.itemId = shared.carrier;
                const ok = findChild(dialog.footer, "okButton");
                tryVerify(() => ok.enabled, Settle.limitMs);
                ok.clicked();
            }, "Assigned");
        compare(page.editModel.carrierId, shared.carrier);
    }
    function test_connectTruckThenDisconnect() {
        const page = open(storedOrder());
        const bar = page.actionBar;
        expectStatus(page, () => {
                findChild(bar, "connectTruckItem").triggered();
                const dialog = dialogOf(bar.dialogs.connectTruckDialog);
                compare(dialog.title, "Select Truck");
                dialog.itemId = shared.startedTruck;
                tryCompare(findChild(dialog, "startPointField"), "itemId", shared.depot, Settle.limitMs);
                // Not sent to the driver app yet, so it may still be disconnected.
                dialog.dispatched = false;
                const ok = findChild(dialog.footer, "okButton");
                tryVerify(() => ok.enabled, Settle.limitMs);
                ok.clicked();
                tryVerify(() => !dialog.visible, Settle.limitMs, "closes once connected");
            }, "Assigned");
        compare(page.editModel.truckId, shared.startedTruck);
        compare(page.editModel.startPointLocationId, shared.depot);
        const connected = OrderStatusFixture.record("orders", page.editModel.itemId);
        verify(!connected.dispatched);
        // The service gave the order without gross pay its driver's pay:
        // General shows it and the margin left, before any reload.
        verify(connected.payUnit > 0, "the connect set the gross pay");
        const money = amount => MoneyConverter.money2String(amount, "$", 2);
        compare(findChild(page, "grossPayField").text, money(connected.payUnit));
        compare(findChild(page, "marginField").text, money(connected.rate - connected.payUnit));
        verify(!window.page.modified, "the connected order is as stored");
        // A save before any reload keeps the pay the service set.
        const seal = findChild(page, "sealField");
        mouseClick(seal, seal.width / 2, seal.height / 2);
        keySequence("7");
        tryVerify(() => window.page.modified, Settle.limitMs, "the seal is an edit");
        window.page.save();
        tryVerify(() => !window.page.modified, 10000, window.page.messageNotifier.text);
        compare(OrderStatusFixture.record("orders", page.editModel.itemId).payUnit, connected.payUnit);
        expectStatus(page, () => press(page, "disconnectButton"), "Unassigned");
        verify(!page.general.isSet(page.editModel.truckId));
    }
    function test_connectTruckWithoutAStartPoint() {
        const page = open(storedOrder());
        const bar = page.actionBar;
        findChild(bar, "connectTruckItem").triggered();
        const dialog = dialogOf(bar.dialogs.connectTruckDialog);
        dialog.itemId = shared.newTruck;
        tryVerify(() => findChild(dialog, "startPointError").visible, Settle.limitMs);
        const ok = findChild(dialog.footer, "okButton");
        verify(!ok.enabled);
        findChild(dialog, "startPointField").itemId = shared.depot;
        findChild(dialog, "startPointDateField").date = new Date(2026, 11, 20, 8, 0);
        tryVerify(() => ok.enabled, Settle.limitMs);

        // A refused connect keeps the dialog and what was entered.
        TestServer.armFault("orders/*/connect*", 409, 1, {
                "body": {
                    "message": "The truck is out of service."
                }
            });
        ok.clicked();
        const notifier = window.page.messageNotifier;
        tryVerify(() => notifier.visible && notifier.text.indexOf("The truck is out of service.") >= 0, Settle.limitMs);
        verify(dialog.opened);
        compare(String(dialog.itemId), shared.newTruck);
        compare(String(findChild(dialog, "startPointField").itemId), shared.depot);
        compare(page.editModel.statusDisplayText, "Unassigned");
        expectStatus(page, () => {
                tryVerify(() => ok.enabled, Settle.limitMs);
                ok.clicked();
            }, "Assigned");
        verify(!dialog.visible);
    }
    function test_holdThenUnhold() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        const before = historyCount(page);
        press(page, "holdButton");
        const reason = dialogOf(page.dialogs.holdReasonPopup);
        reason.text = "Customer asked to wait";
        reason.accept();
        tryVerify(() => page.editModel.hold, Settle.limitMs);
        compare(button(page, "holdButton").text, "Unhold");
        const label = findChild(page.actionBar, "holdReasonLabel");
        verify(label.visible);
        compare(label.text, "Customer asked to wait");
        compare(OrderStatusFixture.record("orders", page.editModel.itemId).holdReason, "Customer asked to wait");
        press(page, "holdButton");
        tryVerify(() => !page.editModel.hold, Settle.limitMs);
        verify(!label.visible);
        compare(page.editModel.statusDisplayText, "Assigned");
        tryVerify(() => historyCount(page) >= before + 2, Settle.limitMs);
    }
    function test_invoiceThenComplete() {
        const page = open(storedOrder({
                    "status": "Delivered",
                    "truckId": Number(shared.truck)
                }));
        const said = createTemporaryObject(spyComponent, testCase, {
                "target": page.editModel,
                "signalName": "message"
            });
        expectStatus(page, () => {
                press(page, "invoiceButton");
                const dialog = dialogOf(page.dialogs.invoiceDateDialog);
                verify(!isNaN(dialog.selectedDate.getTime()), "a proposed date");
                dialog.accept();
            }, "Invoiced");
        tryVerify(() => said.count > 0, Settle.limitMs);
        compare(said.signalArguments[0][0], "Order is invoiced");
        expectStatus(page, () => {
                press(page, "completeButton");
                const question = dialogOf(page.actionBar.dialogs.completeConfirmation);
                compare(question.title, "Do you want to complete order?");
                question.accept();
            }, "Completed");
    }
    function test_markTonu() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        expectStatus(page, () => {
                press(page, "tonuButton");
                const dialog = dialogOf(page.actionBar.dialogs.markTonuDialog);
                findChild(dialog, "customerRateField").text = "150.00";
                const ok = dialog.footer.contentChildren[0];
                tryVerify(() => ok.enabled, Settle.limitMs);
                dialog.accept();
            }, "TONU");
        verify(page.editModel.tonu);
    }
    function test_quoteToAvailableAndSave() {
        const page = open(storedOrder({
                    "status": "Quote"
                }));
        press(page, "availableButton");
        compare(page.editModel.statusDisplayText, "Unassigned");
        verify(page.d.fromQuoteToAvailableProccess);
        tryVerify(() => window.page.modified, Settle.limitMs, "saving is offered");
        verify(!findChild(page.actionBar, "actionRow").enabled, "the bar waits for the save");
        compare(button(page, "voidButton").tip, "Can't clear or void an order with Quote status");
        window.page.save();
        tryVerify(() => !window.page.modified && !page.d.fromQuoteToAvailableProccess, Settle.limitMs);
        tryVerify(() => OrderStatusFixture.record("orders", page.editModel.itemId).status === "Unassigned", Settle.limitMs);
        compare(button(page, "voidButton").tip, "Void Order");
    }
    function test_rollBackConfirmations(data) {
        const page = open(storedOrder(Object.assign({
                        "truckId": Number(shared.truck)
                    }, data.order)));
        expectStatus(page, () => {
                press(page, data.button);
                const question = dialogOf(page.actionBar.dialogs.rollBackConfirmation);
                compare(question.title, data.title);
                question.accept();
            }, data.status);
    }
    function test_rollBackConfirmations_data() {
        return [{
                "tag": "Completed",
                "order": {
                    "status": "Completed"
                },
                "button": "rollBackButton",
                "title": "Do you want to roll back order to Invoiced status?",
                "status": "Invoiced"
            }, {
                "tag": "Invoiced",
                "order": {
                    "status": "Invoiced"
                },
                "button": "rollBackButton",
                "title": "Do you want to roll back order to Delivered status?",
                "status": "Delivered"
            }, {
                "tag": "Invoiced TONU",
                "order": {
                    "status": "Invoiced",
                    "tonu": true
                },
                "button": "rollBackButton",
                "title": "Do you want to roll back order to TONU status?",
                "status": "TONU"
            }, {
                "tag": "read-only Void",
                "order": {
                    "status": "Void"
                },
                "button": "readOnlyRollBackButton",
                "title": "Do you want to roll back order to Unassigned status?",
                "status": "Unassigned"
            }];
    }

    name: "OrderFlows"

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
