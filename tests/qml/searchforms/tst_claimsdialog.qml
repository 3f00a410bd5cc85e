import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The claims search: the conditions it forms and its summary.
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
        verify(dialog.filterLogText.indexOf("Preventable = 'No'") >= 0, dialog.filterLogText);
        verify(dialog.filterLogText.indexOf("Description = 'dent'") >= 0, dialog.filterLogText);
        const claims = TablesFactory.model("claims", null, "", testCase);
        claims.filter = dialog.filter;
        const reset = spy(claims, "modelReset");
        claims.select();
        reset.wait(5000);
        compare(TestServer.requestLog("claims/list").pop().status, 200);
        dialog.open();
        tryCompare(dialog, "opened", true);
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

    name: "ClaimsSearchDialog"
    visible: true
    when: windowShown

    Component {
        id: claimsComponent
        ClaimsSearchDialog {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
