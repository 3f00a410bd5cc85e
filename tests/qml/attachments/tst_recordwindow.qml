import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import ferrow.utils

// A pop-up of an attachment tab makes its record window grow to the
// pop-up's size and 50 pixels more each way, and shrink back on closing.
TestCase {
    id: testCase
    function test_theWindowGrowsForTheViewer() {
        const customer = AttachmentsFixture.newRecord("customers", {
                "name": "Pictures Window"
            });
        const order = AttachmentsFixture.newRecord("orders", {
                "orderNumber": "W-1"
            });
        AttachmentsFixture.uploadPhoto("orders", order, "window.png");
        const window = WindowFactory.editViewWindow("customers", customer, null);
        verify(window !== null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 10000);
        const before = {
            "width": window.width,
            "height": window.height,
            "minimumWidth": window.minimumWidth,
            "minimumHeight": window.minimumHeight
        };
        const loader = window.page.item.picturesLoader;
        loader.active = true;
        const view = loader.item;
        const photos = AttachmentsFixture.photos("order_photos", "orders", order);
        view.tableModel = photos;
        view.load();
        tryCompare(view, "count", 1, 10000);
        view.table.currentIndex = 0;
        const opened = createTemporaryObject(spyComponent, testCase, {
                "target": view,
                "signalName": "popupOpened"
            });
        view.viewFile();
        const popup = view.fileViewerPopup;
        verify(popup.visible);
        verify(opened.count >= 1);
        const last = opened.signalArguments[opened.count - 1];
        compare(last[0], true);
        compare(last[1], popup.width);
        compare(last[2], popup.height);
        compare(window.minimumWidth, Math.max(before.minimumWidth, popup.width + 50));
        compare(window.minimumHeight, Math.max(before.minimumHeight, popup.height + 50));
        verify(window.width >= popup.width + 50);
        verify(window.height >= popup.height + 50);
        popup.close();
        const closed = opened.signalArguments[opened.count - 1];
        compare([closed[0], closed[1], closed[2]], [false, 0, 0]);
        compare(window.minimumWidth, before.minimumWidth);
        compare(window.minimumHeight, before.minimumHeight);
        compare(window.width, before.width);
        compare(window.height, before.height);
        window.destroy();
    }

    name: "RecordWindow"
    when: windowShown

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
