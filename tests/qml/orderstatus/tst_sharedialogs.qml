import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils
import "../common/Settle.js" as Settle

// The share dialog's two faces against the local service, and the clear
// dialog's boxes.
OrderStatusTestCase {
    id: testCase
    // A point of the label over its first link, as a user would find it.
    function linkPoint(label) {
        for (let y = 2; y < label.height; y += 4)
            for (let x = 1; x < label.width; x += 2)
                if (label.linkAt(x, y) !== "")
                    return Qt.point(x, y);
        return null;
    }
    function openShare(page) {
        press(page, "shareButton");
        const loader = page.actionBar.dialogs.shareDialog;
        tryVerify(() => loader.item !== null && loader.item.opened, Settle.limitMs);
        return loader.item;
    }
    function restore() {
        TestUrls.clear();
    }
    function test_clearDialogBoxes() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        press(page, "clearButton");
        const loader = page.actionBar.dialogs.clearDialog;
        tryVerify(() => loader.item !== null && loader.item.opened, Settle.limitMs);
        const dialog = loader.item;
        const assets = findChild(dialog, "clearAssetsBox");
        const extraPay = findChild(dialog, "clearExtraPayBox");
        const note = findChild(dialog, "clearAssetsNote");
        verify(dialog.clearAssets && dialog.clearAccessorials && dialog.clearExtraPay, "all three at opening");
        verify(!extraPay.enabled);
        verify(note.visible);

        // Unchecking the assets frees the extra pay, still checked.
        mouseClick(assets);
        verify(!dialog.clearAssets);
        verify(extraPay.enabled);
        verify(dialog.clearExtraPay);
        verify(!note.visible);
        mouseClick(extraPay);
        verify(!dialog.clearExtraPay);
        // Checking them again takes the extra pay along.
        mouseClick(assets);
        verify(dialog.clearAssets && dialog.clearExtraPay);
        verify(!extraPay.enabled);

        // OK waits while a clear is out; the next opening starts afresh.
        mouseClick(findChild(dialog, "clearAccessorialsBox"));
        TestServer.armDelay("orders/*/clear*", 800);
        const ok = dialog.footer.contentChildren[0];
        dialog.accept();
        tryVerify(() => !page.editModel.clearButtonEnabled, Settle.limitMs);
        dialog.open();
        tryVerify(() => dialog.opened, Settle.limitMs);
        verify(dialog.clearAccessorials, "checked again at opening");
        verify(!ok.enabled, "OK waits for the clear");
        tryVerify(() => ok.enabled, Settle.limitMs);
        dialog.close();
    }
    function test_shareFaces() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        const dialog = openShare(page);
        const startFace = findChild(dialog, "startFace");
        const linkFace = findChild(dialog, "linkFace");
        const share = findChild(dialog, "shareButton");
        verify(startFace.visible);
        verify(!linkFace.visible);
        // The truck's ELD is read with the order's tracking details.
        tryVerify(() => !findChild(dialog, "eldNotice").visible, Settle.limitMs, "the truck has an ELD");
        verify(!share.enabled, "both dates needed");

        // A start one minute after the end is refused before anything is sent.
        const start = findChild(dialog, "startTrackingField");
        const end = findChild(dialog, "endTrackingField");
        start.date = new Date(2026, 11, 28, 10, 1);
        end.date = new Date(2026, 11, 28, 10, 0);
        tryVerify(() => share.enabled, Settle.limitMs);
        TestServer.clearRequestLog();
        share.clicked();
        const notifier = findChild(dialog, "shareNotifier");
        tryVerify(() => notifier.visible && notifier.text === "Start Tracking must be earlier than End Tracking.", Settle.limitMs);
        compare(TestServer.requestCount("orders/*/start-tracking"), 0);

        // Equal dates are fine: the link face.
        start.date = new Date(2026, 11, 28, 10, 0);
        share.clicked();
        tryVerify(() => linkFace.visible, Settle.limitMs);
        verify(!startFace.visible);
        verify(!dialog.processing);
        compare(button(page, "shareButton").text, "Sharing");
        const link = page.editModel.trackingLink;
        verify(/^http:\/\/127\.0\.0\.1/.test(link), link);
        compare(findChild(dialog, "trackingLink").richText, link);
        verify(findChild(dialog, "copyLinkButton").visible);

        // Only web links reach the browser.
        dialog.openLink(link);
        compare(TestUrls.opened(), [link]);
        dialog.openLink("file:///etc/passwd");
        dialog.openLink("ftp://127.0.0.1/tracking");
        compare(TestUrls.opened(), [link]);

        // The tracking e-mail opens the composer filled in by the service.
        const sendEmail = findChild(dialog, "sendEmailButton");
        verify(sendEmail.visible);
        sendEmail.clicked();
        const composer = () => WindowFactory.windowsList.find(w => w && w.visible && w.page && w.page.title === "Send Email");
        tryVerify(() => composer() !== undefined, Settle.limitMs, "the e-mail window");
        const emailPage = composer().page;
        compare(emailPage.subject, "Tracking of order " + OrderStatusFixture.record("orders", page.editModel.itemId).orderNumber);
        compare(emailPage.message, "Follow your load: " + link);
        composer().destroy();

        // Stopping returns to the start face.
        findChild(dialog, "stopTrackingButton").clicked();
        tryVerify(() => startFace.visible, Settle.limitMs);
        compare(page.editModel.trackingId, "");
        compare(button(page, "shareButton").text, "Share");
        dialog.close();
    }
    // A tracking link comes from the tracking provider: whatever markup it
    // holds, the dialog shows the address its link opens, and a click opens
    // only that.
    function test_shareLinkShowsWhereItGoes() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(shared.truck)
                }));
        const dialog = openShare(page);
        const forged = "<a href=\"https://evil.example/phish\">https://track.northwind.example/NW-1001</a>";
        TestServer.armFault("orders/*/start-tracking", 200, 1, {
                "body": {
                    "trackingId": "TRK-forged",
                    "trackingLink": forged
                }
            });
        findChild(dialog, "startTrackingField").date = new Date(2026, 11, 28, 10, 0);
        findChild(dialog, "endTrackingField").date = new Date(2026, 11, 28, 12, 0);
        const share = findChild(dialog, "shareButton");
        tryVerify(() => share.enabled, Settle.limitMs);
        mouseClick(share);
        tryVerify(() => findChild(dialog, "linkFace").visible, Settle.limitMs);
        const label = findChild(dialog, "trackingLink");
        compare(label.richText, forged);
        // What the user reads is where the link goes.
        verify(label.text.indexOf(">https://evil.example/phish</a>") !== -1, label.text);
        verify(label.text.indexOf("track.northwind.example") === -1, label.text);
        compare(label.getTextToCopy(), "https://evil.example/phish");
        // Clicking the link opens exactly the address shown.
        const at = linkPoint(label);
        verify(at !== null, "a link on the label");
        compare(label.linkAt(at.x, at.y), "https://evil.example/phish");
        mouseClick(label, at.x, at.y);
        tryVerify(() => TestUrls.opened().length === 1, Settle.limitMs);
        compare(TestUrls.opened(), ["https://evil.example/phish"]);
        dialog.close();
    }
    function test_shareWarnsWithoutEld() {
        const page = open(storedOrder({
                    "status": "Assigned",
                    "truckId": Number(OrderStatusFixture.addRecord("trucks", {
                                "unitNumber": "SH-103"
                            }))
                }));
        const dialog = openShare(page);
        const notice = findChild(dialog, "eldNotice");
        verify(notice.visible);
        compare(notice.text, "Driver/Truck ELD is not connected. Live truck location will be unavailable");
        dialog.close();
    }

    name: "ShareAndClearDialogs"
}
