import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.enums
import ferrow.testing
import qml
import ferrow.utils
import "../common/Settle.js" as Settle

// The EDI tenders window against the local service, opened as the main
// menu opens it: the state filter, the toolbar and row buttons, the reject
// dialog, a batch with its processing dialog, and the service operator's
// Delete and Reset. Answers go to tenders of the test's own (load numbers
// "TQ-..."); the demo tenders are only looked at.
TestCase {
    id: testCase
    name: "TendersPage"

    property int numbered: 0
    property var page: null
    property var window: null

    function button(name) {
        const found = findChild(page, name);
        verify(found, name);
        return found;
    }
    // A control of a dialog: in its content or its buttons. A list's rows
    // come with the next frame after the dialog opens.
    function part(dialog, name) {
        let found = null;
        tryVerify(() => (found = findChild(dialog.contentItem, name) ?? (dialog.footer ? findChild(dialog.footer, name) : null)) !== null, 5000, name);
        return found;
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
        page = null;
        TestServer.clearFaults();
    }
    function loadNumbers() {
        const model = page.controller.tenderModel;
        const numbers = [];
        for (let row = 0; row < model.rowCount(); ++row)
            numbers.push(String(model.cellData(row, "loadNumber")));
        return numbers;
    }
    // Opens the window as the main menu does; the newest tenders first.
    function openPage() {
        WindowFactory.openPage("tenders/TendersPage");
        window = WindowFactory.singlePages["tenders/TendersPage"] ?? WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        verify(window);
        page = window.page;
        const model = page.controller.tenderModel;
        tryVerify(() => !page.controller.processing && model.rowCount() > 0, 15000, "first list");
        // setSort only names the order; the list reads again on select().
        model.setSort("id", Qt.DescendingOrder);
        model.select();
        tryVerify(() => model.rowCount() > 0 && Number(model.rowId(0)) > Number(model.rowId(model.rowCount() - 1)), 10000, "newest first");
        return page;
    }
    function ownTender(extra) {
        numbered += 1;
        const fields = {
            "status": 0,
            "loadNumber": "TQ-" + numbered + "-" + Date.now() % 100000,
            "rate": 1200,
            "billCustomerId": Number(TendersFixture.list("customers", ["id", "name"]).find(row => row.name === "Heartland Foods").id)
        };
        for (const key in extra ?? {})
            fields[key] = extra[key];
        const id = TendersFixture.addRecord("edi-tenders", fields);
        verify(id !== "", "tender stored");
        return {
            "id": id,
            "loadNumber": fields.loadNumber
        };
    }
    function rowOf(id) {
        const model = page.controller.tenderModel;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (String(model.rowId(row)) === String(id))
                return row;
        }
        fail("tender " + id + " is not listed");
    }
    // A double click on a tender whose window is open raises that window;
    // a save in it reads the list once, however often it was opened.
    function test_aTenderOpenedTwiceReadsTheListOncePerSave() {
        const tender = ownTender();
        openPage();
        const table = page.tendersTable;
        const tenderWindows = () => WindowFactory.windowsList.filter(open => open && open.page && open.page.name === "tenders");
        for (let i = 0; i < 2; ++i) {
            window.requestActivate();
            tryCompare(window, "active", true, 10000);
            table.contentTable.forceLayout();
            mouseDoubleClickSequence(table.contentTable.itemAtCell(Qt.point(1, rowOf(tender.id))));
            tryCompare(tenderWindows(), "length", 1, 10000);
        }
        const model = page.controller.tenderModel;
        // The reads the openings asked for are answered before the save: on
        // a loaded machine one may start only now.
        Settle.idle(testCase, "the tenders list");
        const starts = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"startLoading\" }", testCase);
        starts.target = model;
        const loads = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"rowsLoaded\" }", testCase);
        loads.target = model;
        // A read of the opening may still be out: its answer is not the save's.
        let loadsAtStart = -1;
        const started = () => loadsAtStart = loads.count;
        model.startLoading.connect(started);
        tenderWindows()[0].page.saved();
        tryVerify(() => starts.count >= 1 && loads.count > loadsAtStart, Settle.limitMs, "the save's read of the list");
        model.startLoading.disconnect(started);
        // A read asked for meanwhile would have started by the time every
        // answer has been handled.
        Settle.idle(testCase, "the tenders list");
        compare(starts.count, 1);
    }
    function test_aBatchAcceptShowsEachTendersOutcome() {
        const tenders = [ownTender(), ownTender({
                    "warnings": ["Dock closes at 4"]
                }), ownTender()];
        openPage();
        for (const tender of tenders)
            page.controller.tenderModel.setChecked(rowOf(tender.id), true);
        tryCompare(page.bbAcceptReject, "tendersChecked", true);
        TestServer.armFault("edi-tenders/" + tenders[0].id + "/accept", 500, 1, {
                "body": {
                    "message": "Partner refused"
                }
            });
        const accept = button("bAccept");
        verify(accept.enabled);
        mouseClick(accept);
        const dialog = page.processingTendersDialog;
        tryVerify(() => dialog.opened, 5000);
        tryVerify(() => !page.controller.processing, 15000);
        tryCompare(dialog, "countFinished", 3);
        compare(part(dialog, "headerLabel").text, "Processing Tenders 3 out of 3");
        // Ok replaces Cancel once the batch is over.
        tryVerify(() => part(dialog, "okButton").visible);
        verify(!part(dialog, "cancelButton").visible);
        compare(dialog.toolTipText(["Partner refused"], []), "Errors: \nPartner refused");
        compare(dialog.toolTipText([], ["Dock closes at 4"]), "\nWarnings: \nDock closes at 4");
        const model = page.controller.processingDialogModel;
        // The rows follow the list, newest first.
        const statusOf = tender => {
            for (let row = 0; row < model.rowCount(); ++row) {
                if (String(model.data(model.index(row, 0), 257)) === String(tender.id))
                    return model.data(model.index(row, 0), 259);
            }
            return -1;
        };
        compare(statusOf(tenders[0]), ProcessingTenderStatus.FinishedWithErrors);
        compare(statusOf(tenders[1]), ProcessingTenderStatus.FinishedWithWarnings);
        compare(statusOf(tenders[2]), ProcessingTenderStatus.Finished);
        mouseClick(part(dialog, "okButton"));
        tryVerify(() => !dialog.visible);
        verify(TendersFixture.record("edi-tenders", tenders[2].id).accepted);
    }
    function test_filtersShowTheirTenders(data) {
        openPage();
        const radio = button("filter" + data.filter);
        mouseClick(radio);
        tryCompare(page.controller, "filter", data.filter);
        tryVerify(() => loadNumbers().indexOf(data.found) >= 0, 10000, data.found);
        const query = TestServer.requestLog("edi-tenders/list").pop().query;
        verify(query.indexOf("status=" + data.filter) >= 0, query);
        compare(button("bAccept").enabled, false);
        verify(loadNumbers().indexOf("EDI-88101") < 0 || data.filter === TenderFilters.Available);
    }
    function test_filtersShowTheirTenders_data() {
        return [{
                "tag": "Accepted",
                "filter": TenderFilters.Accepted,
                "found": "LSS-5544"
            }, {
                "tag": "Accepted: the tender NW-1002 was made from",
                "filter": TenderFilters.Accepted,
                "found": "EDI-77002"
            }, {
                "tag": "Rejected",
                "filter": TenderFilters.Rejected,
                "found": "EDI-88104"
            }, {
                "tag": "Canceled",
                "filter": TenderFilters.Canceled,
                "found": "EDI-77013"
            }, {
                "tag": "Expired",
                "filter": TenderFilters.Expired,
                "found": "EDI-88105"
            }];
    }
    function test_opensWithAvailableAndNoSelection() {
        openPage();
        compare(page.title, "EDI Tenders");
        verify(button("filter0").checked);
        verify(loadNumbers().indexOf("EDI-88101") >= 0);
        verify(TestServer.requestCount("edi-tenders/retrieve", "POST") > 0);
        compare(button("bAccept").enabled, false);
        compare(button("bReject").enabled, false);
        // Others than the service operator see neither Delete nor Reset.
        compare(button("bDelete").visible, false);
        compare(button("bReset").visible, false);
    }
    function test_rejectDialogAsksAReasonForEachTender() {
        const tenders = [ownTender(), ownTender(), ownTender()];
        openPage();
        for (const tender of tenders)
            page.controller.tenderModel.setChecked(rowOf(tender.id), true);
        tryCompare(page.bbAcceptReject, "tendersChecked", true);
        mouseClick(button("bReject"));
        const dialog = page.rejectTenderDialog;
        tryVerify(() => dialog.opened, 5000);
        compare(dialog.tenderId, undefined);
        compare(dialog.list.count, 3);
        tryCompare(part(dialog, "headerLabel"), "text", "Please choose rejection reasons");
        // The newest first: the rows follow the list.
        const queued = page.controller.rejectTenderModel;
        compare(queued.data(queued.index(0, 0), 258), tenders[2].loadNumber);
        // Ok without reasons names every tender lacking one.
        mouseClick(part(dialog, "okButton"));
        verify(dialog.opened);
        compare(dialog.notifier.text, [tenders[2].loadNumber, tenders[1].loadNumber, tenders[0].loadNumber].map(n => n + ": Please choose rejection reason").join("\n"));
        // Only the first field is enabled; its reason goes to all.
        verify(part(dialog, "reasonField0").enabled);
        verify(!part(dialog, "reasonField1").enabled);
        part(dialog, "reasonField0").itemId = "D02";
        for (let row = 0; row < 3; ++row)
            compare(queued.data(queued.index(row, 0), 259), "D02");
        // Typing in a field drops its code.
        const first = part(dialog, "reasonField0");
        first.textField.forceActiveFocus();
        keyClick(Qt.Key_X);
        tryCompare(first, "itemId", "");
        compare(dialog.missingReasons().length, 1);
        first.itemId = "T03";
        compare(dialog.missingReasons().length, 0);
        mouseClick(part(dialog, "okButton"));
        tryVerify(() => !dialog.visible);
        tryVerify(() => !page.controller.processing, 15000);
        for (const tender of tenders)
            tryVerify(() => TendersFixture.record("edi-tenders", tender.id).rejected === true, 10000);
    }
    function test_rowButtonsRejectOneTender() {
        const tender = ownTender();
        const other = ownTender();
        openPage();
        page.controller.tenderModel.setChecked(rowOf(other.id), true);
        page.buttonsTable.reject(rowOf(tender.id));
        const dialog = page.rejectTenderDialog;
        tryVerify(() => dialog.opened, 5000);
        compare(String(dialog.tenderId), tender.id);
        compare(dialog.list.count, 1);
        tryCompare(part(dialog, "headerLabel"), "text", "Please choose rejection reason");
        verify(!part(dialog, "applyToAllBox").visible);
        // Cancelling empties the queue and sends nothing.
        mouseClick(part(dialog, "cancelButton"));
        tryVerify(() => !dialog.visible);
        compare(page.controller.rejectTenderModel.rowCount(), 0);
        compare(TestServer.requestCount("edi-tenders/" + tender.id + "/reject", "POST"), 0);
    }
    // A dispatcher who may view tenders but not answer them reads the list;
    // Accept, Reject and the row buttons stay off whatever is checked.
    function test_viewOnlyUserReadsButCannotAnswer() {
        const cora = TendersFixture.list("users", ["id", "name"]).find(row => row.name === "Cora Coordinator");
        verify(cora, "Cora Coordinator");
        const path = "users/" + cora.id;
        const before = String(TendersFixture.record("users", cora.id).rights ?? "");
        // Right 232 (view) is the high bit of hex digit 58; 233 (answer) the next.
        const digits = before.padEnd(64, "0").split("");
        digits[58] = ((parseInt(digits[58], 16) | 8) & ~4).toString(16);
        verify(TendersFixture.put(path, {
                    "rights": digits.join("")
                }));
        const tender = ownTender();
        verify(TendersFixture.signIn("coordinator@northwind.example.com"));
        try {
            openPage();
            page.controller.tenderModel.setChecked(rowOf(tender.id), true);
            tryCompare(page.bbAcceptReject, "tendersChecked", true);
            compare(button("bAccept").enabled, false);
            compare(button("bReject").enabled, false);
            compare(button("buttonsTable").enabled, false);
        } finally {
            verify(TendersFixture.signIn("admin@northwind.example.com"));
            verify(TendersFixture.put(path, {
                        "rights": before
                    }));
        }
    }
    function test_zoperatorDeletesAndResets() {
        verify(TendersFixture.signIn("operator@example.com"));
        try {
            const tender = ownTender();
            openPage();
            verify(button("bDelete").visible);
            verify(button("bReset").visible);
            page.controller.tenderModel.setChecked(rowOf(tender.id), true);
            tryCompare(page.bbAcceptReject, "tendersChecked", true);
            mouseClick(button("bDelete"));
            tryVerify(() => !page.controller.processing, 15000);
            tryVerify(() => Object.keys(TendersFixture.record("edi-tenders", tender.id)).length === 0, 10000);
            // The batch's outcome stays shown until Ok.
            const processing = page.processingTendersDialog;
            tryVerify(() => processing.opened, 5000);
            mouseClick(part(processing, "okButton"));
            tryVerify(() => !processing.visible);

            // Reset: the checked partnerships' ids go out; a failed reset is told.
            mouseClick(button("bReset"));
            const dialog = page.resetMarkRetrievedLoader.item;
            tryVerify(() => dialog && dialog.opened, 5000);
            tryVerify(() => dialog.model.rowCount() >= 2, 10000);
            dialog.model.setData(dialog.model.index(0, 0), true, 258);
            dialog.accept();
            tryVerify(() => TestServer.requestCount("edi-tenders/reset", "POST") === 1, 10000);
            compare(TestServer.requestLog("edi-tenders/reset")[0].body.ids.length, 1);
            tryVerify(() => !page.controller.processing, 10000);
            mouseClick(button("bReset"));
            tryVerify(() => dialog.opened, 5000);
            TestServer.armFault("edi-tenders/reset", 500, 1, {
                    "body": {
                        "message": "Reset refused"
                    }
                });
            dialog.accept();
            tryVerify(() => page.notifier.text.indexOf("Reset refused") >= 0, 10000);
        } finally {
            verify(TendersFixture.signIn("admin@northwind.example.com"));
        }
    }

    height: 800
    visible: true
    when: windowShown
    width: 1200
}
