import QtQuick
import QtQuick.Window
import QtTest
import ferrow.testing
import ferrow.utils
import qml
import "../common/Settle.js" as Settle

// Every demo record of every kind with a page opens in that page unchanged
// (Apply off, closing asks nothing) once the page has everything it fills
// after the record, for Northwind's administrator and for Blue Canyon's
// dispatcher; and Northwind's pass the page's own required-field check, the
// one Save runs: a demo record saves unchanged through its page. A record
// window of the window factory opens in its window; a sub-record (a stop, a
// charge, a comment) in a page as its owner's pop-up makes it. Records the
// page opens read-only have no save to pass.
TestCase {
    id: testCase

    // The companies walked, each as the user named: Northwind's records also
    // go through the required-field check; the dispatcher's rights keep
    // some kinds from her. Northwind is walked again as a custom user, a
    // shop user, a safety user (who may not view orders or customers, but
    // picks them) and a coordinator, in the windows their program opens for
    // them ("byRights": those it can view, WindowFactory.canView).
    readonly property var companies: [{
            "name": "northwind",
            "email": "admin@northwind.example.com",
            "checkRequired": true,
            "limitedRights": false
        }, {
            "name": "bluecanyon",
            "email": "dispatch@bluecanyon.example.com",
            "checkRequired": false,
            "limitedRights": true
        }, {
            "name": "northwind-custom",
            "email": "custom@northwind.example.com",
            "checkRequired": false,
            "limitedRights": true,
            "byRights": true
        }, {
            "name": "northwind-shop",
            "email": "shop@northwind.example.com",
            "checkRequired": false,
            "limitedRights": true,
            "byRights": true
        }, {
            "name": "northwind-safety",
            "email": "safety@northwind.example.com",
            "checkRequired": false,
            "limitedRights": true,
            "byRights": true
        }, {
            "name": "northwind-coordinator",
            "email": "coordinator@northwind.example.com",
            "checkRequired": false,
            "limitedRights": true,
            "byRights": true
        }]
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
    // The account signed in now.
    property string signedIn: ""
    // The records listed so far, in the walk's order: the count that shares
    // them out between the parts of the walk.
    property int walked: 0

    // What keeps the opened record from being unchanged; "" when nothing.
    function changed(page) {
        const apply = findChild(page, "applyButton");
        const parts = [];
        if (page.modified)
            parts.push("the page counts it changed");
        if (apply && apply.visible && apply.enabled)
            parts.push("Apply is on");
        return parts.join(", ");
    }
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
    // The record opened as the user opens it: a record window through the
    // window factory, a sub-record in the page its owner's pop-up makes.
    // {page, close()}; the page is null when the window cannot be made.
    function open(window, record) {
        const owned = record.ownerId !== "";
        if (WindowFactory.hasRecordWindow(window)) {
            const made = owned ? WindowFactory.editViewWindow(window, record.id, null, record.ownerId, record.ownerProperty) : WindowFactory.editViewWindow(window, record.id, null);
            if (made)
                WindowFactory.showWindow(made);
            return {
                "page": made ? made.page : null,
                "close": () => {
                    if (!made)
                        return;
                    made.page.d.modified = false;
                    made.destroy();
                    WindowFactory.windowsList = [];
                }
            };
        }
        const page = pageComponent.createObject(host.contentItem, {
                "name": window
            });
        if (page && page.editModel) {
            if (owned)
                page.editModel[record.ownerProperty] = record.ownerId;
            page.load(record.id);
        }
        return {
            "page": page,
            "close": () => {
                page.d.modified = false;
                page.destroy();
            }
        };
    }
    // What the page says of one record: "" when it opens unchanged and, when
    // asked, passes its check; or when the user's rights keep it from her
    // and `rightsMayRefuse`.
    function refusal(window, record, checkRequired, rightsMayRefuse) {
        const opened = open(window, record);
        const page = opened.page;
        try {
            if (!page || !page.editModel)
                return "no page";
            const loaded = () => page.item !== null && !page.editModel.loading && page.d.itemId === String(record.id);
            // A refusal ends the wait as soon as the service has answered it.
            const refused = () => !page.editModel.loading && page.editModel.errorText() !== "";
            if (!tryVerifyQuietly(() => loaded() || refused(), Settle.limitMs) || !loaded()) {
                const error = page.editModel.errorText();
                // The service's gate refuses a record its user may not read
                // with the sentences of its rules.
                const refusals = ["You have no right to view", "You do not have permission to perform the action",
                    "Only an administrator may change the company's settings."];
                if (rightsMayRefuse && refusals.some(refusal => error.startsWith(refusal)))
                    return "";
                return "does not open: " + (error !== "" ? error : "no answer" + Settle.pending());
            }
            // What the page enables only once its own look-ups answer: it is
            // judged as the user then sees it.
            const ready = settled[window];
            if (ready && !page.readOnly && !tryVerifyQuietly(() => ready(page.item), Settle.limitMs))
                return "does not settle";
            if (!tryVerifyQuietly(() => WalkFixture.fillsInFlight() === 0, Settle.limitMs))
                return "its look-ups do not answer";
            const change = changed(page);
            if (change !== "")
                return "opens changed: " + change;
            if (!checkRequired || page.readOnly)
                return "";
            // The page's lists and look-ups fill its controls after the
            // record arrives: the check passes once they have (on a loaded
            // machine a list may take seconds; a record that passes does not
            // wait for the bound).
            const passes = () => {
                page.d.resetHighlightMandatory(page.item);
                return page.highlightMandatoryFields(page.item);
            };
            if (tryVerifyQuietly(passes, Settle.limitMs))
                return "";
            return "refused by the page: " + marked(page.item).join(", ");
        } finally {
            opened.close();
        }
    }
    function signInAs(email) {
        if (signedIn === email)
            return;
        verify(WalkFixture.signIn(email), email);
        signedIn = email;
    }
    function test_records(data) {
        // A control that changes while locked was filled as if edited.
        failOnWarning(/disabled or readOnly object has been changed/);
        signInAs(data.email);
        // A window the user's program offers him no way to view.
        if (data.byRights && !WindowFactory.canView(data.window))
            skip("not viewed by " + data.email);
        const records = WalkFixture.records(data.window);
        if (records.length > 0 && records[0].error !== undefined) {
            // A kind the dispatcher may not list is no record of hers to open.
            if (data.limitedRights && /: 403 /.test(records[0].error))
                skip("not listed for " + data.email);
            fail(records[0].error);
        }
        const checkKind = data.checkRequired && !fillerKinds.includes(data.window) && !newOnly.includes(data.window);
        const failures = [];
        for (const record of records) {
            // The records go to the parts of the walk in turn.
            if (walked++ % WalkFixture.shards() !== WalkFixture.shard())
                continue;
            const why = refusal(data.window, record, checkKind && !fillerRecords.includes(record.path), data.limitedRights);
            if (why !== "")
                failures.push(record.path + ": " + why);
        }
        verify(failures.length === 0, "\n" + failures.join("\n"));
    }
    function test_records_data() {
        const rows = [];
        for (const company of companies) {
            for (const window of WalkFixture.windows())
                rows.push({
                        "tag": company.name + " " + window,
                        "window": window,
                        "email": company.email,
                        "checkRequired": company.checkRequired,
                        "limitedRights": company.limitedRights,
                        "byRights": company.byRights === true
                    });
        }
        return rows;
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

    // The window of the sub-record pages: the walk looks at the controls
    // the user sees.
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
