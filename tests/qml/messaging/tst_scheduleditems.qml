import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The send-later control over a send-time model, and the "Scheduled"
// drop-down of Northwind's jobs with its "View all" window.
TestCase {
    id: testCase

    function cleanup() {
        for (const w of WindowFactory.windowsList.slice()) {
            if (w && w.visible && w.title !== "")
                w.destroy();
        }
    }
    function sendItem(properties) {
        const holder = createTemporaryObject(sendComponent, testCase, properties || {});
        return findChild(holder, "sendItem");
    }
    function choose(item, value) {
        item.comboBox.actualValue = value;
        compare(item.model.sendTime, value);
    }

    function test_tomorrowIsEightOnTheServiceClock() {
        const item = sendItem();
        choose(item, ScheduleSendModel.Tomorrow);
        const now = DateHelper.currentServerDateTime();
        const expected = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 8, 0, 0);
        compare(item.dateField.date.getTime(), expected.getTime());
        verify(!item.dateField.enabled);
        verify(item.dateField.mandatory);
        choose(item, ScheduleSendModel.Immediately);
        verify(isNaN(item.dateField.date.getTime()));
    }
    function test_customStartsTwentyMinutesFromNow() {
        const item = sendItem();
        const before = DateHelper.currentServerDateTime().getTime();
        choose(item, ScheduleSendModel.Custom);
        verify(item.dateField.enabled);
        verify(!item.dateField.mandatory);
        const after = DateHelper.currentServerDateTime().getTime();
        const chosen = item.dateField.date.getTime();
        verify(chosen >= before + 20 * 60 * 1000 - 1000 && chosen <= after + 20 * 60 * 1000 + 1000, String(new Date(chosen)));
        const minimum = item.dateField.minimumDate.getTime();
        verify(minimum >= before - 1000 && minimum <= after + 1000);
        // The custom time goes into the model, to the minute.
        tryVerify(() => item.model.sendCustomDate.getTime() > 0);
        compare(item.model.getSendDate(ScheduleSendModel.Custom).getSeconds(), 0);
    }
    function test_theCheckBoxEnablesTheChoice() {
        const withBox = sendItem();
        verify(withBox.sendCheckBox.visible);
        withBox.model.send = false;
        verify(!withBox.comboBox.enabled);
        withBox.model.send = true;
        tryCompare(withBox.comboBox, "enabled", true);
        const caption = sendItem({
                "showSendCheckBox": false
            });
        verify(!caption.sendCheckBox.visible);
        compare(findChild(caption, "sendCaption").text, "Send:");
        verify(caption.comboBox.enabled);
    }
    // The check box names what is sent, whole, in the colour of the panel
    // it stands on ("Send Settlements" on the settlements page's blue).
    function test_theCheckBoxTextIsWholeInThePanelsColour() {
        const item = sendItem();
        item.sendName = "Send Settlements";
        item.contentItemColor = "#FEFEFE";
        const box = item.sendCheckBox;
        waitForRendering(item);
        verify(box.width >= box.implicitWidth - 0.5, box.width + " of " + box.implicitWidth);
        compare(String(box.palette.windowText), "#fefefe");
    }
    function test_scheduledListAndViewAll(data) {
        const holder = createTemporaryObject(listComponent, testCase, {
                "jobType": data.type,
                "jobAction": data.action
            });
        const item = findChild(holder, "scheduled");
        const requests = TestServer.requestCount("*scheduled-jobs/short-list");
        mouseClick(item.button);
        tryCompare(item.popup, "opened", true);
        waitForRendering(item.list);
        // Demo: Northwind's settlements sending due tomorrow and its refused
        // invoicing factoring.
        tryVerify(() => item.list.count > 0, 10000);
        tryVerify(() => TestServer.requestCount("*scheduled-jobs/short-list") === requests + 1, 10000, "one fetch per opening");
        const model = item.listModel;
        let found = false;
        for (let i = 0; i < model.rowCount(); ++i) {
            if (model.data(model.index(i, 0), 260) === data.status)
                found = true;
        }
        verify(found, data.status);
        compare(findChild(item.popup.contentItem, "viewAll").text, "View all");
        // Each opening asks again.
        item.popup.close();
        tryCompare(item.popup, "opened", false);
        mouseClick(item.button);
        tryVerify(() => TestServer.requestCount("*scheduled-jobs/short-list") === requests + 2, 10000, "a second fetch");
        mouseClick(findChild(item.popup.contentItem, "viewAll"));
        tryVerify(() => WindowFactory.windowsList.some(w => w && w.visible && w.title === data.title), 10000, data.title);
        const window = WindowFactory.windowsList.find(w => w && w.visible && w.title === data.title);
        compare(window.page.tableModel.itemsTable, data.items);
        verify(window.page.showColumnLines);
        compare(window.page.rowsHeight, 50);
    }
    function test_scheduledListAndViewAll_data() {
        return [{
                "tag": "settlements",
                "type": ScheduledJobManager.Settlements,
                "action": ScheduledJobManager.SettlementsSending,
                "status": "Scheduled",
                "title": "Scheduled Settlements List",
                "items": "settlements"
            }, {
                "tag": "invoicing",
                "type": ScheduledJobManager.Invoicing,
                "action": ScheduledJobManager.InvoicingFactoring,
                "status": "Error",
                "title": "Scheduled Orders List",
                "items": "orders"
            }];
    }
    function test_noJobsSaysSo() {
        const holder = createTemporaryObject(listComponent, testCase, {
                "jobType": ScheduledJobManager.Invoicing,
                "jobAction": ScheduledJobManager.SettlementsSending
            });
        const item = findChild(holder, "scheduled");
        mouseClick(item.button);
        tryCompare(item.popup, "opened", true);
        tryVerify(() => TestServer.requestCount("*scheduled-jobs/short-list") > 0);
        compare(findChild(item.popup.contentItem, "viewAll").text, "You don't have any scheduled jobs");
        compare(item.popup.height, 52);
    }

    height: 700
    name: "ScheduledItems"
    visible: true
    when: windowShown
    width: 1200

    Component {
        id: sendComponent
        Item {
            property alias showSendCheckBox: item.showSendCheckBox

            width: 300

            ScheduleSendModel {
                id: sendModel
            }
            ScheduleSendItem {
                id: item
                model: sendModel
                objectName: "sendItem"
                width: 300
            }
        }
    }
    Component {
        id: listComponent
        Rectangle {
            property int jobAction: 0
            property int jobType: 0

            height: 40
            width: testCase.width

            ScheduledShortListItem {
                action: parent.jobAction
                objectName: "scheduled"
                type: parent.jobType
            }
        }
    }
}
