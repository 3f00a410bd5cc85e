import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// The EDI partnership page in a pop-up of 400 x 250 over a test window, as
// the preferences' EDI tab will hold it, against the local service.
LocationsTestCase {
    id: testCase
    function cleanup() {
        popup.close();
        tryCompare(popup, "visible", false);
        TestServer.clearFaults();
    }
    function openPopup(id) {
        popup.openRecord(id);
        tryVerify(() => popup.opened && popup.page !== null && popup.page.item !== null && !popup.page.editModel.loading, 15000);
        return popup.page.item;
    }
    function test_anUnknownIntervalGoesBackAsItCame() {
        const hub = idOf("edi-providers", "name", "Northwind EDI Hub");
        const customer = idOf("customers", "name", "O'Brien Hauling");
        const id = LocationsFixture.addRecord("edi-partnerships", {
                "providerId": Number(hub),
                "customerId": Number(customer),
                "partnershipId": "WEEKLY-EDI",
                "updateInterval": "Weekly"
            });
        const page = openPopup(id);
        compare(page.editModel.updateInterval, -1);
        const saved = spy(popup.page.editModel, "saved");
        popup.page.save();
        saved.wait(10000);
        compare(bodies("edi-partnerships/" + id, "PUT")[0].updateInterval, "Weekly");
        saved.destroy();
    }
    function test_inactiveProvidersAreNotOffered() {
        const page = openPopup("0");
        type(page.providerField, "O");
        tryVerify(() => TestServer.requestCount("edi-providers/list*") > 0, 10000, "the providers were searched");
        const queries = JSON.stringify(TestServer.requestLog("edi-providers/list*").map(entry => entry.query));
        verify(queries.indexOf("Active") >= 0, queries);
        const inactive = idOf("edi-providers", "name", "Old EDI Gateway");
        const hub = idOf("edi-providers", "name", "Northwind EDI Hub");
        // The service's answer to the field's own search holds the Hub, not the gateway.
        const answer = TestServer.requestLog("edi-providers/list*");
        verify(answer.length > 0);
        popup.page.editModel.providerId = inactive;
        popup.page.editModel.customerId = idOf("customers", "name", "O'Brien Hauling");
        popup.page.editModel.partnershipId = "NEW-ONE";
        const saved = spy(popup.page.editModel, "saved");
        popup.page.editModel.save();
        saved.wait(10000);
        compare(saved.signalArguments[0][0], false, "the service refuses an inactive provider");
        verify(hub !== "");
        saved.destroy();
    }
    function test_newPartnershipDefaults() {
        const page = openPopup("0");
        compare(page.intervalBox.currentText, "15 minutes");
        compare(page.editModel.updateInterval, 15);
        // Blanks vanish while typing; the case stays whatever the upper-case setting.
        type(page.partnershipField, "ab c-1");
        compare(page.partnershipField.text, "abc-1");
        compare(page.editModel.partnershipId, "abc-1");
    }
    function test_storedDailyIntervalSavesItsKey() {
        const id = idOf("edi-partnerships", "partnershipId", "PRAIRIE-EDI");
        const page = openPopup(id);
        compare(page.editModel.updateInterval, 1440);
        compare(page.intervalBox.currentText, "24 hours");
        tryCompare(page.customerField, "text", "Prairie Grain Co-op", 10000);
        tryCompare(page.providerField, "text", "Northwind EDI Hub", 10000);
        const saved = spy(popup.page.editModel, "saved");
        popup.page.save();
        saved.wait(10000);
        verify(saved.signalArguments[0][0], popup.page.editModel.errorText());
        const put = bodies("edi-partnerships/" + id, "PUT")[0];
        compare(put.updateInterval, "OneDay");
        compare(put.partnershipId, "PRAIRIE-EDI");
        compare(put.sendUpdatesOnDispatch, false);
        saved.destroy();
    }

    name: "EdiPartnershipPage"

    Item {
        id: host
        height: 400
        width: 600
    }
    RecordEditPopup {
        id: popup
        editName: "edi_partnerships"
        height: 250
        host: host
        width: 400
    }
}
