import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The order page's action bar: which actions an order offers by its
// status, type, hold, tender, assets, the user's rights and unsaved edits.
OrderStatusTestCase {
    id: testCase

    readonly property var allButtons: ["shareButton", "sendButton", "resendTenderButton", "connectButton", "disconnectButton", "dispatchButton", "invoiceButton", "completeButton", "availableButton", "holdButton", "rollBackButton", "tonuButton", "clearButton", "voidButton", "readOnlyRollBackButton", "readOnlyClearButton"]

    // Checks every button of the bar against the row: `shown` names the
    // buttons seen, `disabled` those of them that cannot be pressed, `tips`
    // and `texts` what some of them say.
    function checkBar(page, data) {
        // As the user sees it once the page's answers have come.
        Settle.idle(testCase, "the order page");
        for (const name of allButtons) {
            const state = button(page, name);
            const shown = data.shown.indexOf(name) >= 0;
            compare(state.shown, shown, name + (shown ? " shown" : " hidden"));
            if (!shown)
                continue;
            // An unsaved edit holds every action back.
            const disabled = data.modified === true || (data.disabled || []).indexOf(name) >= 0;
            tryVerify(() => button(page, name).enabled === !disabled, Settle.limitMs, name + (disabled ? " disabled" : " enabled"));
        }
        for (const name in data.tips || {})
            compare(button(page, name).tip, data.tips[name], name + " tip");
        for (const name in data.texts || {})
            compare(button(page, name).text, data.texts[name], name + " text");
    }
    // Whether this build has a messaging page for the Send menu.
    function sendOffered() {
        return FileHelper.exists(":/qml/pages/messengers/sms/SendSmsPage.qml") || FileHelper.exists(":/qml/pages/messengers/sms/SendEmailPage.qml") || FileHelper.exists(":/qml/pages/messengers/chat/ChatPage.qml");
    }
    function test_bar(data) {
        if (data.account)
            signInAs(data.account);
        const fields = Object.assign({}, data.order);
        if (fields.truckId === true)
            fields.truckId = Number(shared.truck);
        if (fields.carrierId === true)
            fields.carrierId = Number(shared.carrier);
        if (data.tender)
            fields.tenderId = Number(OrderStatusFixture.addRecord("edi-tenders", {
                        "status": data.tender
                    }));
        const id = storedOrder(fields);
        if (data.movements) {
            OrderStatusFixture.storeAsService("orders/" + id + "/movements", [{
                        "status": "Loaded",
                        "priority": 1,
                        "truckId": Number(shared.truck),
                        "locationId": Number(shared.shipper),
                        "locationEndId": Number(shared.consignee)
                    }]);
        }
        const page = open(id);
        compare(window.page.readOnly, data.readOnly === true, "read-only");
        if (data.movements) {
            activate(page, "Movements");
            Settle.until(testCase, () => page.d.movementsLoaded, "the movements");
            activate(page, "General");
        }
        if (data.modified)
            window.page.d.modified = true;
        checkBar(page, data);
        if (data.after)
            data.after(page);
    }
    function test_bar_data() {
        return [{
                "tag": "Unassigned without assets",
                "order": {},
                "shown": ["shareButton", "connectButton", "dispatchButton", "holdButton", "tonuButton", "clearButton", "voidButton"],
                "texts": {
                    "dispatchButton": "Route Planning",
                    "holdButton": "Hold",
                    "shareButton": "Share"
                },
                "tips": {
                    "dispatchButton": "Plan the Truck's route for this Order before dispatching",
                    "voidButton": "Void Order",
                    "clearButton": "Clear Order's dispatch data and choose whether to clear assets, accessorials and extra pay.",
                    "tonuButton": "Truck Order not used"
                }
            }, {
                "tag": "Assigned with a truck, movements loaded",
                "order": {
                    "status": "Assigned",
                    "truckId": true
                },
                "movements": true,
                "shown": ["shareButton", "sendButton", "disconnectButton", "dispatchButton", "holdButton", "rollBackButton", "tonuButton", "clearButton", "voidButton"].filter(name => name !== "sendButton" || testCase.sendOffered()),
                "texts": {
                    "dispatchButton": "Dispatch"
                },
                "tips": {
                    "dispatchButton": "Dispatch Order via dispatch window",
                    "rollBackButton": "Roll the Order back to the previous status"
                }
            }, {
                "tag": "Assigned without loaded movements",
                "order": {
                    "status": "Assigned",
                    "truckId": true
                },
                "shown": ["shareButton", "disconnectButton", "dispatchButton", "holdButton", "tonuButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : [])
            }, {
                "tag": "Delivered on hold",
                "order": {
                    "status": "Delivered",
                    "truckId": true,
                    "hold": true,
                    "holdReason": "Waiting for the POD"
                },
                "shown": ["shareButton", "holdButton", "rollBackButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : []),
                "disabled": ["rollBackButton"],
                "texts": {
                    "holdButton": "Unhold"
                },
                "tips": {
                    "holdButton": "Get Order back to the previous status",
                    "rollBackButton": "Order is on the Hold"
                },
                "after": page => {
                    const reason = findChild(page.actionBar, "holdReasonLabel");
                    verify(reason.visible);
                    compare(reason.text, "Waiting for the POD");
                }
            }, {
                "tag": "Invoiced not on hold",
                "order": {
                    "status": "Invoiced",
                    "truckId": true
                },
                "shown": ["shareButton", "completeButton", "holdButton", "rollBackButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : []),
                "disabled": ["holdButton"],
                "tips": {
                    "holdButton": "Invoiced or Completed Orders cannot be put on Hold"
                }
            }, {
                "tag": "Invoiced on hold can be released",
                "order": {
                    "status": "Invoiced",
                    "truckId": true,
                    "hold": true
                },
                "shown": ["shareButton", "holdButton", "rollBackButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : []),
                "disabled": ["rollBackButton"],
                "texts": {
                    "holdButton": "Unhold"
                }
            }, {
                "tag": "Completed on hold shows no hold",
                "order": {
                    "status": "Completed",
                    "truckId": true,
                    "hold": true
                },
                "shown": ["shareButton", "rollBackButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : []),
                "disabled": ["rollBackButton"]
            }, {
                "tag": "Quote",
                "order": {
                    "status": "Quote"
                },
                "shown": ["shareButton", "availableButton", "holdButton", "clearButton", "voidButton"],
                "disabled": ["clearButton", "voidButton"],
                "tips": {
                    "clearButton": "Can't clear or void an order with Quote status",
                    "voidButton": "Can't clear or void an order with Quote status"
                }
            }, {
                "tag": "read-only Void",
                "order": {
                    "status": "Void"
                },
                "readOnly": true,
                "shown": ["readOnlyRollBackButton"],
                "tips": {
                    "readOnlyRollBackButton": "Roll the Void order back to Unassigned"
                }
            }, {
                "tag": "Suborder with a truck",
                "order": {
                    "status": "Assigned",
                    "type": "Suborder",
                    "truckId": true
                },
                "shown": ["shareButton", "holdButton", "tonuButton", "clearButton", "voidButton"]
            }, {
                "tag": "Updated tender",
                "order": {},
                "tender": 4,
                "shown": ["shareButton", "resendTenderButton", "connectButton", "dispatchButton", "holdButton", "tonuButton", "clearButton", "voidButton"],
                "after": page => {
                    const label = findChild(page.actionBar, "tenderLabel");
                    verify(label.visible);
                    compare(label.text, "Tender Updated");
                    compare(String(label.color), "#f6b26b");
                    // The text follows the tender's answer.
                    page.editModel.tenderRejected = true;
                    compare(label.text, "Tender Rejected");
                }
            }, {
                "tag": "an unsaved edit disables all",
                "order": {},
                "modified": true,
                "shown": ["shareButton", "connectButton", "dispatchButton", "holdButton", "tonuButton", "clearButton", "voidButton"]
            }, {
                "tag": "coordinator: invoiced roll back and complete need their rights",
                "account": "coordinator@northwind.example.com",
                "order": {
                    "status": "Invoiced",
                    "truckId": true
                },
                "shown": ["shareButton", "holdButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : []),
                "disabled": ["holdButton"]
            }, {
                "tag": "accounting: clearing an invoiced order needs its own right",
                "account": "accounting@northwind.example.com",
                "order": {
                    "status": "Invoiced",
                    "truckId": true
                },
                "shown": ["shareButton", "holdButton", "rollBackButton", "clearButton", "voidButton"].concat(testCase.sendOffered() ? ["sendButton"] : []),
                "disabled": ["holdButton", "clearButton"],
                "tips": {
                    "clearButton": "You do not have permission to perform the action"
                }
            }];
    }
    // The chat entry looks for the chat window where the window factory
    // opens it, and is offered exactly when this build has that page.
    // The pointer rests on Connect until its tool tip shows, clicks it,
    // then clicks the menu's "Truck" below: that first click opens the
    // truck's dialog (the tool tip that lay over the entry has gone with
    // the press, and stays away while the pointer is on the button).
    function test_aMenuEntryTakesTheFirstClick() {
        const page = open(storedOrder());
        const bar = page.actionBar;
        const connect = button(page, "connectButton").item;
        tryVerify(() => connect.visible && connect.enabled, Settle.limitMs, "Connect offered");
        const host = findChild(connect, "toolTipHost");
        verify(host !== null);
        // A desktop with a mouse hovers (the offscreen platform does not by itself).
        connect.hoverEnabled = true;
        mouseMove(connect);
        tryVerify(() => host.item !== null && host.item.visible, Settle.limitMs, "the tool tip shows");
        compare(host.item.text, "Connect the Truck to an Order");
        mouseClick(connect);
        const truck = findChild(bar, "connectTruckItem");
        tryVerify(() => truck.visible && truck.width > 0, Settle.limitMs, "the menu opens");
        verify(!host.item.visible, "the press put the tool tip away");
        // Past the tool tip's delay, after which it would show again: time
        // that passes on purpose, not something to wait for.
        wait(Timing.ms(1000));
        verify(!host.item.visible, "the tool tip stays away while the pointer is on the button");
        mouseMove(truck);
        mouseClick(truck);
        tryVerify(() => bar.dialogs.connectTruckDialog.item !== null && bar.dialogs.connectTruckDialog.item.opened, Settle.limitMs, "the first click opens the truck's dialog");
        bar.dialogs.connectTruckDialog.item.close();
    }
    function test_chatEntryLooksForTheChatWindow() {
        const page = open(storedOrder({}));
        const chat = findChild(page.actionBar, "sendChatItem");
        verify(chat !== null);
        verify(WindowFactory.singlePages.hasOwnProperty(chat.pagePath), chat.pagePath);
        compare(chat.shown, Rights.hasRight(Rights.OrderSendSMS) && FileHelper.exists(":/qml/pages/" + chat.pagePath + ".qml"));
    }
    // Chat Message opens the chat on the direct message of the order's
    // driver, Maria Lopez (demo driver 1), with the order's text ready; a
    // message sent there marks the order dispatched.
    function test_chatMessageGoesToTheDriversDirectMessage() {
        const page = open(storedOrder({
                "status": "Assigned",
                "truckId": Number(shared.truck),
                "driverId": 1
            }));
        verify(!page.editModel.dispatched);
        const entry = findChild(page.actionBar, "sendChatItem");
        verify(entry.shown);
        entry.triggered();
        const popup = page.popups.chatPopup;
        tryVerify(() => popup.opened, Settle.limitMs);
        compare(popup.width, 720);
        compare(popup.height, 570);
        const chat = popup.contentItem.children[0].item;
        verify(chat !== null);
        tryCompare(chat.conversationPage, "recipientName", "Maria Lopez", Settle.limitMs);
        verify(chat.conversationPage.newMessageText.length > 0);
        chat.conversationPage.send();
        tryVerify(() => page.editModel.dispatched, Settle.limitMs);
        popup.close();
    }
    function test_tonuGoneAfterALaterCheckIn() {
        const id = storedOrder({
                "status": "InProgress",
                "truckId": Number(shared.truck)
            });
        OrderStatusFixture.seed("orders/" + id + "/stops", [{
                    "type": "Pickup",
                    "locationId": Number(shared.shipper),
                    "actualDateFrom": "2026-03-02T14:00:00Z"
                }, {
                    "type": "Delivery",
                    "locationId": Number(shared.consignee)
                }]);
        const page = open(id);
        tryVerify(() => page.editModel.stopsLoaded, Settle.limitMs);
        verify(page.editModel.firstPickupCheckedIn);
        verify(button(page, "tonuButton").shown, "a checked-in first pickup keeps TONU");
        verify(button(page, "tonuButton").enabled);
        window.destroy();

        // A check-in at the delivery takes it away.
        const later = storedOrder({
                "status": "InProgress",
                "truckId": Number(shared.truck)
            });
        OrderStatusFixture.seed("orders/" + later + "/stops", [{
                    "type": "Pickup",
                    "locationId": Number(shared.shipper),
                    "actualDateFrom": "2026-03-02T14:00:00Z"
                }, {
                    "type": "Delivery",
                    "locationId": Number(shared.consignee),
                    "actualDateFrom": "2026-03-03T09:00:00Z"
                }]);
        const checked = open(later);
        tryVerify(() => checked.editModel.checkedInAfterFirstPickup, Settle.limitMs);
        verify(!button(checked, "tonuButton").shown);
    }

    name: "OrderActionBar"
}
