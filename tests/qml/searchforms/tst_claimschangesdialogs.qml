import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The claims and change-log searches: the conditions they form, their
// summaries, and the change-log entries the local service returns.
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
        compare(dialog.filterLogText, "<b>Actions</b> = 'DELETE'");
        const log = TablesFactory.model("changes_log", null, "", testCase);
        log.filter = dialog.filter;
        const reset = spy(log, "modelReset");
        log.select();
        reset.wait(5000);
        verify(log.rowCount() > 0);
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
        const to = field(dialog, "toField");
        const picker = findChild(to, "calendarButton");
        mouseClick(picker);
        const selector = findChild(to, "dateSelector");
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
        dialog.reset();
        compare(dialog.filter, "");
        verify(isNaN(to.date.getTime()));
    }
    function test_claimsConditionsAndSummary() {
        const dialog = createTemporaryObject(claimsComponent, testCase);
        const amount = field(dialog, "amountField");
        amount.money = 0;
        dialog.setFilter();
        compare(dialog.filter, "");
        const preventable = field(dialog, "preventableField");
        preventable.currentIndex = 2; // "No"
        amount.money = 150;
        field(dialog, "truckField").itemId = "7";
        field(dialog, "descriptionField").text = "dent";
        dialog.setFilter();
        compare(dialog.filter, "{\"$and\":[{\"preventable\":{\"$eq\":\"0\"}},{\"description\":{\"$cont\":\"dent\"}},{\"amount\":{\"$eq\":150}},{\"truckId\":{\"$eq\":\"7\"}}]}");
        verify(dialog.filterLogText.indexOf("Amount") < 0, dialog.filterLogText);
        verify(dialog.filterLogText.indexOf("<b>Preventable</b> = 'No'") >= 0, dialog.filterLogText);
        verify(dialog.filterLogText.indexOf("<b>Description</b> = 'dent'") >= 0, dialog.filterLogText);
        const claims = TablesFactory.model("claims", null, "", testCase);
        claims.filter = dialog.filter;
        const reset = spy(claims, "modelReset");
        claims.select();
        reset.wait(5000);
        compare(TestServer.requestLog("claims/list").pop().status, 200);
        dialog.reset();
        compare(dialog.filter, "");
        compare(preventable.currentIndex, 0);
    }
    function test_claimsRecordsCompareIds(data) {
        const dialog = createTemporaryObject(claimsComponent, testCase);
        field(dialog, data.field).itemId = "12";
        dialog.setFilter();
        compare(dialog.filter, "{\"" + data.key + "\":{\"$eq\":\"12\"}}");
    }
    function test_claimsRecordsCompareIds_data() {
        return [["orderField", "orderId"], ["truckField", "truckId"], ["trailerField", "trailerId"], ["driverField", "driverId"], ["claimantField", "claimantId"], ["locationField", "locationId"], ["companyField", "companyId"]].map(row => ({
                        "tag": row[0],
                        "field": row[0],
                        "key": row[1]
                    }));
    }

    name: "ClaimsAndChangesLogSearchDialogs"
    visible: true
    when: windowShown

    Component {
        id: claimsComponent
        ClaimsSearchDialog {
        }
    }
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
