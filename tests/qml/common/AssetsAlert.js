.import "Settle.js" as Settle

// The Assets Alert of an order window, answered as a user does: the window
// asks for the alert comments of the order's driver, co-driver, truck and
// trailer once the order has loaded, and shows them in a modal dialog over
// the whole window when one of them holds a comment marked as an alert. A
// loaded machine shows it well after the order: it is waited for when the
// service holds such a comment, and closed with its Ok.
//   test: the TestCase; fixture: a RecordFixture of the signed-in session;
//   page: the order page (window.page.item); id: the order's id.
function answer(test, fixture, page, id) {
    const order = fixture.record("orders", String(id));
    const assets = [["drivers", order.driverId], ["drivers", order.coDriverId], ["trucks", order.truckId], ["trailers", order.trailerId]];
    const alerted = ([path, asset]) => asset && fixture.list(path + "/" + asset + "/comments", ["alert"]).some(row => row.alert === true);
    if (!assets.some(alerted))
        return;
    const alert = page.dialogs.messageDialog;
    Settle.until(test, () => alert.item !== null && alert.item.opened, "the Assets Alert");
    alert.item.accept();
    test.tryVerify(() => !alert.item.visible, Settle.limitMs, "the Assets Alert closed");
}
