import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The change-log search: the conditions it forms, its summary, and the
// entries the local service returns for them.
TestCase {
    id: testCase
    function field(dialog, name) {
        const found = findChild(dialog, name);
        verify(found, name);
        return found;
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_changesLogActionsAndUsersFindTheirEntries() {
        const dialog = createTemporaryObject(changesComponent, testCase);
        const actions = field(dialog, "actionsField");
        actions.model.setData(actions.model.index(2, 0), true, MultiComboBoxModel.CheckedRole); // DELETE
        dialog.setFilter();
        compare(dialog.filter, "{\"actionId\":{\"$in\":[\"'D'\"]}}");
        compare(dialog.filterLogText, "Actions = 'DELETE'");
        const log = TablesFactory.model("changes_log", null, "", testCase);
        log.filter = dialog.filter;
        const reset = spy(log, "modelReset");
        log.select();
        reset.wait(5000);
        const deletions = log.rowCount();
        verify(deletions > 0);
        log.filter = "";
        log.select();
        reset.wait(5000);
        verify(log.rowCount() > deletions, "only the deletions were listed");
        const users = field(dialog, "usersField");
        tryVerify(() => users.model.rowCount() > 0, 5000, "the users of the log");
        users.model.setData(users.model.index(0, 0), true, MultiComboBoxModel.CheckedRole);
        dialog.setFilter();
        const both = JSON.parse(dialog.filter)["$and"];
        compare(Object.keys(both[0])[0], "actionId");
        compare(Object.keys(both[1])[0], "userId");
        verify(Object.keys(both[1].userId)[0] === "$in");
        log.filter = dialog.filter;
        log.select();
        reset.wait(5000);
        compare(TestServer.requestLog("changes-logs/list").pop().status, 200);
    }
    function test_changesLogDayPickedIntoEmptyToEndsTheDay() {
        const dialog = createTemporaryObject(changesComponent, testCase);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const to = field(dialog, "toField");
        // The dialog's scroll view shows the left end of the button.
        const button = findChild(to, "calendarButton");
        mouseClick(button, 4, button.height / 2);
        tryVerify(() => findChild(to, "dateSelector") !== null, 5000);
        const shown = findChild(to, "dateSelector");
        shown.selectedDate = new Date(2022, 10, 4);
        shown.dateSelected();
        compare(to.date.getHours(), 23);
        compare(to.date.getMinutes(), 59);
        dialog.setFilter();
        compare(dialog.filter, "{\"timeStamp\":{\"$lte\":\"2022-11-04 23:59:59\"}}");
    }
    function test_changesLogUpperBoundTakesTheWholeMinute() {
        const dialog = createTemporaryObject(changesComponent, testCase);
        const to = field(dialog, "toField");
        to.date = new Date(2022, 10, 4, 8, 1);
        dialog.setFilter();
        compare(dialog.filter, "{\"timeStamp\":{\"$lte\":\"2022-11-04 8:01:59\"}}");
        const from = field(dialog, "fromField");
        from.date = new Date(2022, 10, 1, 6, 5);
        dialog.setFilter();
        compare(dialog.filter, "{\"$and\":[{\"timeStamp\":{\"$gte\":\"2022-11-01 6:05\"}},{\"timeStamp\":{\"$lte\":\"2022-11-04 8:01:59\"}}]}");
        dialog.open();
        tryCompare(dialog, "opened", true);
        dialog.reset();
        compare(dialog.filter, "");
        verify(isNaN(to.date.getTime()));
        verify(dialog.opened);
    }

    // Room for the whole dialog, so that clicks on its fields reach them.
    height: 700
    name: "ChangesLogSearchDialog"
    visible: true
    when: windowShown
    width: 800

    Component {
        id: changesComponent
        ChangesLogSearchDialog {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
