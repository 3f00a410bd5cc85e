import QtQuick
import QtQuick.Window
import QtTest
import ferrow.testing
import ferrow.utils
import qml
import "../common/Settle.js" as Settle

// A sample of the demo's records of each window with a page (the first, one
// from the middle and the last the service lists) opened as the user opens
// them, signed in as Northwind's administrator, and saved without change: each save passes, and
// the record the service's GET answers after it is the one it answered
// before (but the time of the change; a blank text or list the page sends
// back for a member the record holds as null reads the same to the user).
TestCase {
    id: testCase

    // The families whose unchanged save changes a demo record by design,
    // each with why: marked expected to fail, so that the day one changes
    // the test says so.
    readonly property var knownFaults: ({
            "eld_providers": "the page saves an ELD provider's empty host as the default portal address its hint shows",
            "order_stop": "the page saves a stop not yet sent as InProgress, whether it shows Available or In Progress (the service reads both as not sent)"
        })
    // What a save may move: when and by whom the record last changed.
    readonly property var moved: ["updatedAt", "updatedBy", "modifiedAt", "modifiedBy", "lastModified", "updated", "modified", "modifiedDate", "modifiedById", "modifiedByName"]
    // Windows with a page whose kind the demo keeps no record of.
    readonly property var noDemoRecords: ["accident_files", "claim_comments", "inspection_comments", "inspection_files", "part_comments", "stock_order_files", "trailer_files", "vendor_files", "work_order_files"]
    // Windows that open no stored record to save: a stored bid is never
    // changed, its window makes new bids.
    readonly property var newOnly: ["order_bids"]

    // The record with its members in one order, without what a save moves.
    function canonical(value) {
        if (Array.isArray(value))
            return value.map(canonical);
        if (value === null || typeof value !== "object")
            return value;
        const out = {};
        for (const key of Object.keys(value).sort()) {
            if (!moved.includes(key))
                out[key] = canonical(value[key]);
        }
        return out;
    }
    // The members whose values differ: "name: before -> after".
    function differences(before, after) {
        const out = [];
        const keys = new Set(Object.keys(before).concat(Object.keys(after)));
        // No value: null, a blank text and an empty list.
        const blank = value => value === null || value === undefined || value === "" || (Array.isArray(value) && value.length === 0);
        for (const key of keys) {
            const a = JSON.stringify(before[key]), b = JSON.stringify(after[key]);
            if (a !== b && !(blank(before[key]) && blank(after[key])))
                out.push(key + ": " + a + " -> " + b);
        }
        return out;
    }
    function initTestCase() {
        verify(SavesFixture.signIn("admin@northwind.example.com"));
    }
    // What saving one record unchanged through its window did wrong; "" when
    // nothing.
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
    function saveUnchanged(window, record) {
        const opened = open(window, record);
        const page = opened.page;
        if (!page || !page.editModel) {
            opened.close();
            return "no page";
        }
        try {
            const loaded = () => page.item !== null && page.editModel && !page.editModel.loading && page.d.itemId === String(record.id);
            if (!settles(loaded))
                return "does not open: " + page.editModel.errorText();
            if (!settles(() => SavesFixture.fillsInFlight() === 0))
                return "its look-ups do not answer";
            if (window === "orders" && !settles(() => page.item.d.billingInfoLoaded === true))
                return "does not settle";
            if (page.readOnly)
                return "";
            const before = SavesFixture.read(record.path);
            if (before.error !== undefined)
                return "GET before: " + before.error;
            let result = null;
            const saved = success => result = success;
            page.editModel.saved.connect(saved);
            // An inactive driver with recurring charges still running
            // (Lena Novak) is saved only once the user says what becomes
            // of them: a change, which this test does not make.
            let asks = false;
            const ask = page.editModel.handleActiveRecurringCharges;
            const asked = () => asks = true;
            if (ask)
                ask.connect(asked);
            page.save();
            if (page.messageNotifier.text === "Please fill all required fields correctly.")
                return "refused by the page";
            if (!settles(() => result !== null || asks))
                return "no answer to the save";
            if (asks)
                return "";
            // A settlement paired with another asks whether to save both:
            // the user answers yes, and the save goes on.
            const paired = page.item.pairedDialog;
            if (result === false && paired && paired.opened) {
                result = null;
                paired.accept();
                if (!settles(() => result !== null))
                    return "no answer to the paired save";
            }
            page.editModel.saved.disconnect(saved);
            if (!result)
                return "the save failed: " + page.editModel.errorText();
            const after = SavesFixture.read(record.path);
            if (after.error !== undefined)
                return "GET after: " + after.error;
            const changes = differences(canonical(before), canonical(after));
            return changes.length === 0 ? "" : "changed " + changes.join("; ");
        } finally {
            opened.close();
        }
    }
    function settles(condition) {
        const end = Date.now() + Settle.limitMs;
        while (!condition()) {
            if (Date.now() > end)
                return false;
            wait(20);
        }
        return true;
    }
    function test_savedUnchanged(data) {
        if (newOnly.includes(data.window))
            skip("makes new records only");
        const records = SavesFixture.records(data.window);
        if (records.length === 0 && noDemoRecords.includes(data.window))
            skip("no demo record");
        verify(records.length > 0, "no " + data.window);
        verify(records[0].error === undefined, records[0].error);
        const sample = [records[0], records[Math.floor(records.length / 2)], records[records.length - 1]].filter((r, i, all) => all.indexOf(r) === i);
        const failures = [];
        for (const record of sample) {
            const why = saveUnchanged(data.window, record);
            if (why !== "")
                failures.push(record.path + ": " + why);
        }
        if (knownFaults[data.window] !== undefined)
            expectFail(data.tag, knownFaults[data.window]);
        verify(failures.length === 0, "\n" + failures.join("\n"));
    }
    function test_savedUnchanged_data() {
        return SavesFixture.windows().map(window => ({
                    "tag": window,
                    "window": window
                }));
    }

    height: 800
    name: "DemoSaves"
    width: 1000
    when: windowShown

    // The window of the sub-record pages.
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
