import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The order accounting panel: when it forms its filter, the conditions of
// its controls in their order, and the invoice-number and invoice-age forms.
TestCase {
    id: testCase

    // A panel whose invoicing companies failed to load: it forms its filter
    // without a company.
    function failedPanel() {
        TestServer.armFault("companies/invoicing-list", 500, 1);
        const panel = createTemporaryObject(panelComponent, testCase);
        tryVerify(() => panel.filter !== "", 5000, "formed once the list failed");
        return panel;
    }
    function field(panel, name) {
        const found = findChild(panel, name);
        verify(found, name);
        return found;
    }
    function init() {
        TestServer.clearFaults();
    }
    function test_billingBlankAddsNothing() {
        const panel = failedPanel();
        const before = panel.filter;
        const billing = field(panel, "billingField");
        billing.currentIndex = 0;
        compare(panel.filter, before);
        billing.currentIndex = 1;
        const list = JSON.parse(panel.filter)["$and"];
        compare(JSON.stringify(list[list.length - 1]), "{\"billingType\":{\"$eq\":1}}");
    }
    function test_companyListFirstRowIsChosen() {
        const panel = createTemporaryObject(panelComponent, testCase);
        tryVerify(() => panel.filter !== "", 5000);
        const first = JSON.parse(panel.filter)["$and"];
        compare(JSON.stringify(first[0]), "{\"status\":{\"$eq\":\"4\"}}");
        verify(Object.keys(first[1])[0] === "invoicingCompanyId", panel.filter);
        verify(panel.companyId > 0);
        compare(panel.status, 4);
        field(panel, "statusField").currentIndex = 0; // "Delivered"
        compare(panel.status, 3);
        const changed = JSON.parse(panel.filter)["$and"];
        compare(JSON.stringify(changed[0]), "{\"status\":{\"$eq\":\"3\"}}");
        // The accounting list takes the filter.
        const table = TablesFactory.model("orders_accounting", null, "", testCase);
        table.filter = panel.filter;
        const reset = createTemporaryObject(spyComponent, testCase, {
                "target": table,
                "signalName": "modelReset"
            });
        TestServer.clearRequestLog();
        table.select();
        reset.wait(5000);
        compare(TestServer.requestLog("orders-accounting/list")[0].status, 200);
    }
    function test_emptyCompanyListStillFormsTheStatus() {
        const panel = failedPanel();
        compare(panel.filter, "{\"$and\":[{\"status\":{\"$eq\":\"4\"}},{\"hold\":{\"$ne\":true}},{\"scheduledJobID\":{\"$isnull\":true}}]}");
        compare(panel.companyId, 0);
        // One condition is not wrapped.
        field(panel, "hideHoldBox").checked = false;
        field(panel, "hideScheduledBox").checked = false;
        compare(panel.filter, "{\"status\":{\"$eq\":\"4\"}}");
        verify(!panel.hideHold);
        verify(!panel.hideScheduled);
    }
    function test_invoiceAgeCountsWholeUtcDays() {
        const panel = failedPanel();
        field(panel, "hideHoldBox").checked = false;
        field(panel, "hideScheduledBox").checked = false;
        const now = new Date(Date.UTC(2026, 11, 26, 3, 30));
        panel.now = () => now;
        field(panel, "ageField").currentIndex = 4; // "90+ days"
        const day = 24 * 3600 * 1000;
        const lower = new Date(now.getTime() - 99999 * day);
        lower.setUTCHours(0, 0, 0, 0);
        const upper = new Date(now.getTime() - 91 * day);
        upper.setUTCHours(23, 59, 59, 999);
        compare(upper.toISOString(), "2026-09-26T23:59:59.999Z");
        const expected = HttpFilterFormatter.formatColumnFilter("emailSentDate", HttpFilterFormatter.Between, lower.toISOString(), upper.toISOString());
        compare(JSON.stringify(JSON.parse(panel.filter)["$and"][1]), JSON.stringify(JSON.parse(expected)));
        verify(panel.filter.indexOf("\"2026-09-26T23:59:59.999Z\"") > 0, panel.filter);
        field(panel, "ageField").currentIndex = 0;
        compare(panel.filter, "{\"status\":{\"$eq\":\"4\"}}");
    }
    function test_invoiceNumbers(data) {
        const panel = failedPanel();
        field(panel, "hideHoldBox").checked = false;
        field(panel, "hideScheduledBox").checked = false;
        const numbers = field(panel, "invoiceNumberField");
        numbers.text = data.text;
        numbers.editingFinished();
        const status = "{\"status\":{\"$eq\":\"4\"}}";
        compare(panel.filter, data.condition === "" ? status : "{\"$and\":[" + status + "," + data.condition + "]}");
    }
    function test_invoiceNumbers_data() {
        return [{
                "tag": "list",
                "text": "1001, 1002 ,,O'Neil",
                "condition": "{\"qBInvoiceRefNumber\":{\"$in\":[\"'1001','1002','O''Neil'\"]}}"
            }, {
                "tag": "commas and blanks",
                "text": " , ,, ",
                "condition": ""
            }, {
                "tag": "blanks",
                "text": "   ",
                "condition": ""
            }];
    }
    function test_nothingBeforeTheCompanyList() {
        TestServer.armDelay("companies/invoicing-list", 1500, 1);
        const panel = createTemporaryObject(panelComponent, testCase);
        const changes = createTemporaryObject(spyComponent, testCase, {
                "target": panel,
                "signalName": "changed"
            });
        field(panel, "hideSubmittedBox").checked = true;
        verify(panel.hideSubmitted);
        compare(panel.filter, "");
        compare(changes.count, 0);
        changes.wait(5000);
        verify(panel.filter.indexOf("{\"emailSentDate\":{\"$isnull\":true}}") > 0, panel.filter);
    }

    name: "OrderAccountingSearch"

    Component {
        id: panelComponent
        OrderAccountingSearch {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
