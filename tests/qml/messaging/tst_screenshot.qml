import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// Pictures into the folder FERROW_SCREENSHOT names (skipped without it): the
// e-mail window while it sends, the bell's list open, the scheduled list
// and its "View all" window. Run under Xvfb with the xcb platform, where the style draws its
// images.
TestCase {
    id: testCase

    function shoot(item, name) {
        wait(500);
        const path = MessagingFixture.screenshotPath() + "/" + name;
        grabImage(item).save(path);
        verify(MessagingFixture.fileSize(path) > 0, path);
    }
    function test_pictures() {
        if (MessagingFixture.screenshotPath() === "")
            skip("FERROW_SCREENSHOT is not set");
        const window = WindowFactory.createWindow("messengers/sms/SendEmailPage");
        WindowFactory.showWindow(window);
        tryCompare(window, "visible", true);
        const page = window.page;
        page.subject = "New rates from March";
        page.message = "Hello,\n\nthe new rates are attached.\n\nNorthwind Freight Lines";
        for (let i = 1; i <= 6; ++i)
            page.addContact("driver" + i + "@example.com", "Driver " + i);
        page.addAttachment("rates.pdf", MessagingFixture.bytes(3145728));
        page.addUrl("Settlement_12.pdf", "settlements/12/file", 2097152);
        // Slow answers keep the run going while the picture is taken.
        TestServer.armDelay("send/email", 1000, 6);
        tryVerify(() => page.sendButton.enabled, 10000);
        page.send();
        tryCompare(page.contactsModel, "progress", 1, 10000);
        shoot(window.contentItem, "send-email-sending.png");
        page.contactsModel.cancelSending();
        window.destroy();
        TestServer.clearFaults();

        const bar = createTemporaryObject(barComponent, testCase);
        const bell = findChild(bar, "bell");
        tryVerify(() => bell.model.rowCount() > 0, 10000);
        mouseClick(bell.bell);
        tryCompare(bell.popup, "opened", true);
        shoot(testCase, "notifications-open.png");
        bell.popup.close();

        const list = createTemporaryObject(listComponent, testCase);
        const item = findChild(list, "scheduled");
        mouseClick(item.button);
        tryCompare(item.popup, "opened", true);
        tryVerify(() => item.list.count > 0, 10000);
        shoot(testCase, "scheduled-list.png");
        // Its "View all": each job's Items by their numbers.
        mouseClick(findChild(item.popup.contentItem, "viewAll"));
        tryVerify(() => WindowFactory.windowsList.some(w => w && w.visible && w.title === "Scheduled Settlements List"), 10000);
        const jobs = WindowFactory.windowsList.find(w => w && w.visible && w.title === "Scheduled Settlements List");
        tryVerify(() => jobs.page.tableModel.rowCount() > 0, 10000);
        shoot(jobs.contentItem, "scheduled-jobs-view-all.png");
        jobs.destroy();
    }

    height: 600
    name: "Screenshot"
    visible: true
    when: windowShown
    width: 1200

    Component {
        id: barComponent
        Rectangle {
            color: "#374486"
            height: 40
            width: testCase.width

            NotificationsItem {
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                objectName: "bell"
            }
        }
    }
    Component {
        id: listComponent
        Rectangle {
            color: "#374486"
            height: 40
            width: testCase.width

            ScheduledShortListItem {
                action: ScheduledJobManager.SettlementsSending
                objectName: "scheduled"
                type: ScheduledJobManager.Settlements
                x: 10
                y: 5
            }
        }
    }
}
