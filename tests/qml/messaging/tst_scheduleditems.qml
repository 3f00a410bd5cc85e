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
        verify(!item.dateField.mandatory, "a time of the list needs no date typed");
        choose(item, ScheduleSendModel.Immediately);
        verify(isNaN(item.dateField.date.getTime()));
    }
    function test_customStartsTwentyMinutesFromNow() {
        const item = sendItem();
        const before = DateHelper.currentServerDateTime().getTime();
        choose(item, ScheduleSendModel.Custom);
        verify(item.dateField.enabled);
        verify(item.dateField.mandatory, "a custom time needs its date");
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
    // The scheduled-jobs window of "View all", its jobs loaded.
    function openViewAll(data) {
        const holder = createTemporaryObject(listComponent, testCase, {
                "jobType": data.type,
                "jobAction": data.action
            });
        const item = findChild(holder, "scheduled");
        mouseClick(item.button);
        tryCompare(item.popup, "opened", true);
        tryVerify(() => item.list.count > 0, 10000);
        mouseClick(findChild(item.popup.contentItem, "viewAll"));
        tryVerify(() => WindowFactory.windowsList.some(w => w && w.visible && w.title === data.title), 10000, data.title);
        const window = WindowFactory.windowsList.find(w => w && w.visible && w.title === data.title);
        window.requestActivate();
        tryVerify(() => window.page.tableModel.rowCount() > 0, 10000);
        return window;
    }
    // The Items cells' view buttons of a window, by the row they stand in.
    function viewButtons(window) {
        const found = [];
        const walk = parent => {
            const children = parent.children || [];
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (!child)
                    continue;
                if (child.objectName === "viewButton" && child.visible)
                    found.push(child);
                walk(child);
            }
        };
        walk(window.contentItem);
        const cellOf = button => {
            let at = button;
            while (at && at.row === undefined)
                at = at.parent;
            return at;
        };
        return found.map(button => ({
                    "button": button,
                    "cell": cellOf(button)
                })).filter(entry => entry.cell && entry.cell.row >= 0).sort((a, b) => a.cell.row - b.cell.row);
    }
    // Each job of the "View all" list shows its records as links by their
    // numbers ("#145", as the service names them, never the addresses they
    // open), and its eye opens the list of exactly those records.
    function test_viewAllItemsOpenTheJobsRecords(data) {
        const window = openViewAll(data);
        let buttons = [];
        tryVerify(() => (buttons = viewButtons(window)).length === window.page.tableModel.rowCount(), 10000, "a view button per job");
        for (const entry of buttons) {
            const label = findChild(entry.cell, "itemsLabel");
            verify(label.text.indexOf("/" + data.items + "/") !== -1, "row " + entry.cell.row + ": " + label.text);
            verify(entry.button.enabled, "row " + entry.cell.row);
            const job = TestServer.record("northwind", "scheduled-jobs", Number(window.page.tableModel.rowId(entry.cell.row)));
            const shown = label.getTextToCopy();
            compare(shown.indexOf("/"), -1, "row " + entry.cell.row + " shows no address: " + shown);
            compare(shown.split(/\s+/).filter(item => item !== "").sort(), job.jobParams.ids.map(id => "#" + id).sort(), "row " + entry.cell.row);
        }
        const entry = buttons[0];
        const before = WindowFactory.windowsList.length;
        mouseClick(entry.button);
        tryVerify(() => WindowFactory.windowsList.length === before + 1, 10000, "no items window");
        const items = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        const job = TestServer.record("northwind", "scheduled-jobs", Number(window.page.tableView.selectedId));
        const expected = job.jobParams.ids.map(String).sort();
        verify(expected.length > 0);
        const model = items.page.tableModel;
        // The list is narrowed to the job's records: as many rows as it holds.
        const filter = model.filterModel.data[0];
        compare(filter.name, "ID");
        compare(filter.operation, "IN");
        compare(filter.value.map(String).sort(), expected);
        tryVerify(() => model.rowCount() === expected.length, 10000, "rows " + model.rowCount() + " of " + expected.length);
        items.destroy();
    }
    function test_viewAllItemsOpenTheJobsRecords_data() {
        return test_scheduledListAndViewAll_data();
    }
    // A job the service cannot give says so in the jobs' window; with no job
    // read before, no list of every record opens in its place.
    function test_viewAllItemsOfAFailedJob() {
        const window = openViewAll(test_scheduledListAndViewAll_data()[0]);
        let buttons = [];
        tryVerify(() => (buttons = viewButtons(window)).length > 0 && buttons[0].button.enabled, 10000);
        const before = WindowFactory.windowsList.length;
        TestServer.armFault("scheduled-jobs/*", 400, 1, {
                "method": "GET",
                "body": {
                    "message": "The job is not available"
                }
            });
        mouseClick(buttons[0].button);
        tryCompare(window.page.messageNotifier, "text", "The job is not available", 10000);
        // The answer is handled at once: no window opened for it.
        compare(WindowFactory.windowsList.length, before);
        TestServer.clearFaults();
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
