import QtQuick
import QtQuick.Window
import QtTest
import ferrow.testing
import qml

// Every demo record of every kind with a page opens in that page and passes
// the page's own required-field check, the one Save runs: a demo record
// saves unchanged through its page. Records the page opens read-only have
// no save to pass.
TestCase {
    id: testCase

    // The controls the check marked: their object names (or the property
    // they show).
    function marked(item) {
        const out = [];
        const walk = node => {
            if (!node)
                return;
            if (node.highlightMandatory === true)
                out.push(node.objectName || node.bindingProperty || node.placeholderText || String(node));
            for (let i = 0; node.children && i < node.children.length; ++i)
                walk(node.children[i]);
        };
        walk(item);
        return out;
    }
    // What the page says of one record: "" when its check passes.
    function refusal(window, record) {
        const page = pageComponent.createObject(host.contentItem, {
                "name": window
            });
        try {
            if (!page.editModel)
                return "no model";
            if (record.ownerId !== "")
                page.editModel[record.ownerProperty] = record.ownerId;
            page.load(record.id);
            const opened = () => page.item !== null && !page.editModel.loading && page.d.itemId === String(record.id);
            if (!tryVerifyQuietly(opened, 15000))
                return "does not open: " + page.editModel.errorText();
            if (page.readOnly)
                return "";
            // What the page enables only once its own look-ups answer: the
            // check judges the controls as the user then sees them.
            const ready = settled[window];
            if (ready && !tryVerifyQuietly(() => ready(page.item), 15000))
                return "does not settle";
            // The page's lists and look-ups fill its controls after the
            // record arrives: the check passes once they have (on a loaded
            // machine a list may take seconds; a record that passes does not
            // wait for the bound).
            const passes = () => {
                page.d.resetHighlightMandatory(page.item);
                return page.highlightMandatoryFields(page.item);
            };
            if (tryVerifyQuietly(passes, 10000))
                return "";
            return "refused by the page: " + marked(page.item).join(", ");
        } finally {
            page.d.modified = false;
            page.destroy();
        }
    }
    // Made whole by the demo's order and filler seeds: the generic records
    // of these kinds and the past orders' movements.
    readonly property var fillerKinds: ["maintenances", "tolls", "tickets", "accidents", "claims", "express_codes", "scheduled_jobs", "sms_history", "movements"]
    // Made whole by the demo's order and filler seeds: the generic records
    // of kinds whose other demo records are complete.
    readonly property var fillerRecords: ["accounts/1", "accounts/2", "accounts/3", "carriers/1", "carriers/2", "carriers/3", "carriers/1/charges/1", "carriers/2/charges/2", "carriers/3/charges/3", "charges-codes/1", "charges-codes/2", "charges-codes/3", "wire-codes/1", "wire-codes/2", "wire-codes/3", "fuel-card-transactions/3"]
    // Windows that open no stored record to save: a stored bid is never
    // changed, its window makes new bids.
    readonly property var newOnly: ["order_bids"]
    // Per window, when the page has what it fills after the record: an
    // order's billing method and type stay disabled (and unchecked) until
    // the bill-to customer's billing information has arrived.
    readonly property var settled: ({
            "orders": item => item.d.billingInfoLoaded === true
        })
    // The records listed so far, in the walk's order: the count that shares
    // them out between the parts of the walk.
    property int walked: 0

    function test_requiredFields(data) {
        if (fillerKinds.includes(data.window))
            skip("made whole by the demo's order and filler seeds");
        if (newOnly.includes(data.window))
            skip("the window makes new records only");
        const records = WalkFixture.records(data.window);
        verify(records.length === 0 || records[0].error === undefined, records.length ? records[0].error : "");
        const failures = [];
        for (const record of records) {
            // The records go to the parts of the walk in turn.
            if (walked++ % WalkFixture.shards() !== WalkFixture.shard())
                continue;
            if (fillerRecords.includes(record.path))
                continue;
            const why = refusal(data.window, record);
            if (why !== "")
                failures.push(record.path + ": " + why);
        }
        verify(failures.length === 0, "\n" + failures.join("\n"));
    }
    function test_requiredFields_data() {
        return WalkFixture.windows().map(window => ({
                    "tag": window,
                    "window": window
                }));
    }
    // tryVerify without failing: whether the condition held in time.
    function tryVerifyQuietly(condition, timeout) {
        const end = Date.now() + timeout;
        while (!condition()) {
            if (Date.now() > end)
                return false;
            wait(20);
        }
        return true;
    }

    height: 800
    name: "DemoPages"
    width: 1000
    when: windowShown

    // The pages' window: the check looks at the controls the user sees.
    Window {
        id: host

        height: 800
        visible: true
        width: 1000
    }
    Component {
        id: pageComponent

        EditViewPage {
            height: 800
            width: 1000
        }
    }
}
