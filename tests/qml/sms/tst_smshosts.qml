import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The pages that text a driver: the order page's Send -> Text Message (an
// order of truck 101, driven by Maria Lopez at +17735550142), and the text
// entries of a company whose texts are switched off (Blue Canyon).
TestCase {
    id: testCase

    readonly property Component mainPageComponent: Qt.createComponent("qrc:/qml/pages/MainPage.qml")
    property bool signedInElsewhere: false
    property var window: null

    function entry(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            if (item && item.text === name)
                return item;
        }
        return null;
    }
    function menu(page, title) {
        const bar = page.menuBar;
        for (let i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i).title === title)
                return bar.menuAt(i);
        }
        return null;
    }

    function idOf(path, field, value) {
        for (let id = 1; id < 100; ++id) {
            const record = SmsFixture.record(path, String(id));
            if (record && record[field] === value)
                return String(id);
        }
        return "";
    }
    function init() {
        Config.setValue(Config.SmsEnabled, 1, 0, true);
    }
    function cleanup() {
        TestServer.clearFaults();
        if (window) {
            window.destroy();
            window = null;
        }
        if (signedInElsewhere) {
            verify(SmsFixture.signIn("admin@northwind.example.com"));
            signedInElsewhere = false;
        }
    }
    // A new order of the truck and driver, opened; its page.
    function openOrder(truck, driver) {
        verify(truck !== "" && driver !== "");
        const id = SmsFixture.addOrder({
                "truckId": Number(truck),
                "driverId": Number(driver),
                "status": "Assigned"
            });
        verify(id !== "");
        window = WindowFactory.editViewWindow("orders", id, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        return {
            "id": id,
            "page": window.page.item
        };
    }
    // Maria's new order opened, Send -> Text Message chosen; the composer.
    function openTextMessage() {
        const order = openOrder(idOf("trucks", "unitNumber", "101"), idOf("drivers", "firstName", "Maria"));
        const id = order.id;
        const page = order.page;
        const item = findChild(page, "sendSmsItem");
        verify(item !== null);
        const send = findChild(page, "sendButton");
        tryVerify(() => send.visible && send.enabled, 10000, "Send offered");
        send.clicked();
        tryVerify(() => item.visible, 10000, "Text Message offered");
        item.triggered();
        const popup = findChild(window.page, "sendSMSPopup");
        tryCompare(popup, "opened", true);
        compare(popup.width, 720);
        compare(popup.height, 570);
        const loader = findChild(window.page, "smsLoader");
        tryVerify(() => loader.item !== null, 10000);
        const composer = loader.item;
        compare(composer.width, 700);
        compare(composer.height, 550);
        tryVerify(() => composer.contactsModel.rowCount() === 1, 10000, "the driver's number");
        compare(composer.contactsModel.data(composer.contactsModel.index(0, 0), 257), "Maria Lopez");
        tryVerify(() => composer.message !== "", 10000, "the order's text");
        return {
            "id": id,
            "composer": composer,
            "popup": popup
        };
    }

    function test_aSentTextMarksTheOrderDispatched() {
        const opened = openTextMessage();
        opened.composer.send();
        tryVerify(() => SmsFixture.record("orders", opened.id).dispatched === true, 10000, "the order dispatched");
        const posted = TestServer.requestLog("send/sms").slice(-1)[0];
        compare(posted.body.to, ["+17735550142"]);
        // Opened again, the composer starts empty before the order fills it.
        opened.popup.close();
        findChild(window.page.item, "sendSmsItem").triggered();
        tryCompare(opened.popup, "opened", true);
        tryVerify(() => opened.composer.contactsModel.rowCount() === 1, 10000);
    }
    function test_aFailedTextLeavesTheOrderAsItWas() {
        const opened = openTextMessage();
        TestServer.armFault("send/sms", 400, 1, {
                "body": {
                    "message": "Unreachable destination handset"
                }
            });
        opened.composer.send();
        tryCompare(opened.composer.notifier, "text", "Unreachable destination handset", 10000);
        verify(SmsFixture.record("orders", opened.id).dispatched !== true);
    }

    // The main page's Messaging -> Text with its three windows, and the
    // order's Text Message, stand by the company's switch: a Blue Canyon
    // dispatcher may send texts, but the company's are off.
    function test_textEntriesFollowTheCompanysSwitch(data) {
        if (data.email !== "admin@northwind.example.com") {
            verify(SmsFixture.signIn(data.email));
            signedInElsewhere = true;
        }
        verify(Rights.hasRight(Rights.SendSMS), "the user's right");
        verify(Rights.hasRight(Rights.OrderSendSMS), "the user's right on orders");
        const previousMain = WindowFactory.mainWindow;
        const main = createTemporaryObject(mainPageComponent, testCase, {
                "width": 1200,
                "height": 700
            });
        verify(main, mainPageComponent.errorString());
        tryVerify(() => menu(main, "Messaging") !== null && entry(menu(main, "Messaging"), "Chat") !== null, 10000);
        // The menus are trimmed a moment after the page.
        const messaging = menu(main, "Messaging");
        tryVerify(() => (entry(messaging, "Text") !== null) === data.texts, 5000, "the Text submenu");
        if (data.texts) {
            const text = entry(messaging, "Text").subMenu;
            const names = [];
            for (let i = 0; i < text.count; ++i) {
                if (text.itemAt(i).height > 0)
                    names.push(text.itemAt(i).text);
            }
            compare(names, ["Messages", "Send Message", "Message History"]);
        }
        main.destroy();
        WindowFactory.mainWindow = previousMain;

        const truck = SmsFixture.list("trucks", ["id"])[0];
        const driver = SmsFixture.list("drivers", ["id"])[0];
        verify(truck !== undefined && driver !== undefined);
        const order = openOrder(String(truck.id), String(driver.id));
        const item = findChild(order.page, "sendSmsItem");
        verify(item !== null);
        tryCompare(item, "shown", data.texts, 10000);
    }
    function test_textEntriesFollowTheCompanysSwitch_data() {
        return [{
                "tag": "Northwind",
                "email": "admin@northwind.example.com",
                "texts": true
            }, {
                "tag": "Blue Canyon",
                "email": "dispatch@bluecanyon.example.com",
                "texts": false
            }];
    }

    name: "SmsHosts"
    visible: true
    when: windowShown
}
