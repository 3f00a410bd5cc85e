import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The change-log entry in its window: the fields, the side-by-side view
// drawn once whichever load ends last, a state's parts one per line, texts
// that look like script shown as they are, equal states, the "User Email"
// row for the service's own staff only, the copy menu and "Not found!".
TestCase {
    id: testCase

    readonly property string admin: "admin@northwind.example.com"
    property var window: null

    // The rows of the drawn view: [{cls, before, after}], through `done`.
    function viewRows(page) {
        let rows = null;
        page.diffView.runJavaScript("Array.from(document.querySelectorAll('table.diff tbody tr')).map(function (r) {" + "var c = r.querySelectorAll('td'); return { cls: c.length ? c[0].className : '', " + "before: c.length ? c[0].textContent : '', after: c.length > 1 ? c[1].textContent : '' }; })", result => rows = result);
        tryVerify(() => rows !== null, 10000);
        return rows;
    }
    function cleanup() {
        for (const open of WindowFactory.windowsList.slice()) {
            if (open && open.visible !== undefined)
                open.destroy();
        }
        WindowFactory.windowsList = [];
        window = null;
        TestServer.clearFaults();
        AdminFixture.signIn(admin);
    }
    function entry(fields) {
        return AdminFixture.addRecord("changes-logs", Object.assign({
                    "TableName": "drivers",
                    "RecordID": 7,
                    "Action": "U",
                    "UserID": Number(AdminFixture.userId()),
                    "Email": admin,
                    "CreatedAt": "2026-12-20T10:15:00Z"
                }, fields));
    }
    function open(id) {
        window = WindowFactory.editViewWindow("changes_log", id, null);
        verify(window !== null, "the change log has a record window");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null && !window.page.editModel.loading, 15000);
        return window.page.item;
    }
    function drawn(page) {
        tryVerify(() => page.drawsDone > 0, 15000);
        // The draw runs after the page's own scripts.
        tryVerify(() => viewRows(page).length > 0, 10000);
    }
    function test_fieldsAndPartsOnePerLine() {
        const id = entry({
                "stateBefore": "firstName=Ann;lastName=Lee;notes=day runs",
                "stateAfter": "firstName=Ann;lastName=Lee;notes=night runs"
            });
        const page = open(id);
        verify(window.page.editModel.readOnly);
        compare(window.title, "Changes Log - " + id);
        compare(page.idField.text, id);
        compare(page.tableField.text, "drivers");
        compare(page.itemIdField.text, "7");
        compare(page.actionField.text, "U");
        compare(page.userField.text, admin);
        // The administrator is no staff of the service: no e-mail row.
        verify(!page.userEmailField.visible);
        drawn(page);
        compare(page.draws, 1);
        const rows = viewRows(page);
        compare(rows.length, 3);
        compare(rows.map(r => r.before), ["firstName=Ann", "lastName=Lee", "notes=day runs"]);
        compare(rows.map(r => r.cls), ["equal", "equal", "replace"]);
        // A reload draws again, once.
        window.page.editModel.load(id);
        tryCompare(page, "draws", 2, 10000);
    }
    function test_entryAfterThePage() {
        const id = entry({
                "stateBefore": "a=1",
                "stateAfter": "a=2"
            });
        TestServer.armDelay("changes-logs/" + id, 6000);
        window = WindowFactory.editViewWindow("changes_log", id, null);
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.item !== null, 15000);
        const page = window.page.item;
        tryCompare(page.diffView, "loadProgress", 100, 15000);
        // The service logs the read when it answers: no read logged, no
        // entry with the page yet, and nothing drawn. (A machine so loaded
        // that the page took longer than the delay has the entry first.)
        if (TestServer.requestLog("changes-logs/" + id).length === 0)
            compare(page.draws, 0);
        else
            console.warn("the page loaded after the entry: its draw is checked alone");
        drawn(page);
        compare(page.draws, 1);
        compare(viewRows(page).map(r => r.after), ["a=2"]);
    }
    function test_scriptLikeTextsShowLiterally() {
        const notes = "notes=Says \"no \\ nights\"\r\nthen </script><script>window.ran=1</script>\u2028x";
        const id = entry({
                "stateBefore": "a=1",
                "stateAfter": "a=1;" + notes
            });
        const page = open(id);
        drawn(page);
        const rows = viewRows(page);
        compare(rows.map(r => r.after), ["a=1", "notes=Says \"no \\ nights\"", "then </script><script>window.ran=1</script>\u2028x"]);
        let ran = "unset";
        page.diffView.runJavaScript("typeof window.ran", result => ran = result);
        tryVerify(() => ran !== "unset", 10000);
        compare(ran, "undefined");
    }
    function test_theCreditLinkStaysInThePage() {
        const page = open(entry({
                    "stateAfter": "a=1"
                }));
        drawn(page);
        let clicked = null;
        page.diffView.runJavaScript("var a = document.querySelector('table.diff a'); if (a) a.click(); !!a", result => clicked = result);
        tryVerify(() => clicked !== null, 10000);
        verify(clicked, "the view has its credit link");
        // The view keeps its page and its drawing.
        tryVerify(() => viewRows(page).length === 1, 10000);
        compare(page.diffView.url.toString(), "qrc:/3rdparty/jsdifflib/diffview.html");
    }
    function test_equalStatesAreNotFolded() {
        let parts = [];
        for (let i = 0; i < 40; ++i)
            parts.push("field" + i + "=" + i);
        const id = entry({
                "stateBefore": parts.join(";"),
                "stateAfter": parts.join(";")
            });
        const page = open(id);
        drawn(page);
        const rows = viewRows(page);
        compare(rows.length, 40);
        verify(rows.every(r => r.cls === "equal"));
    }
    function test_userEmailForTheServiceStaffOnly() {
        AdminFixture.actAsServiceUser();
        compare(Rights.userId, 0);
        const page = open(entry({
                    "stateAfter": "a=1"
                }));
        verify(page.userEmailField.visible);
        compare(page.userEmailField.text, admin);
    }
    function test_notFound() {
        const page = open("987654");
        compare(window.page.editModel.errorText(), "No change-log entry 987654.");
        TestServer.armFault("changes-logs/987655", 200, 1, {
                "body": {}
            });
        window.page.editModel.load("987655");
        tryVerify(() => window.page.editModel.errorText() === "Not found!", 10000);
        compare(page.tableField.text, "");
    }
    function test_copyMenuOnlyWithASelection() {
        const page = open(entry({
                    "stateAfter": "notes=copy me"
                }));
        drawn(page);
        let requests = [];
        page.diffView.contextMenuRequested.connect(request => requests.push(request.accepted));
        let rect = null;
        page.diffView.runJavaScript("var c = document.querySelector('table.diff tbody td:nth-child(4)') || document.querySelector('table.diff tbody td'); " + "var b = c.getBoundingClientRect(); [b.left + b.width / 2, b.top + b.height / 2]", result => rect = result);
        tryVerify(() => rect !== null, 10000);
        mouseClick(page.diffView, rect[0], rect[1], Qt.RightButton);
        tryVerify(() => requests.length === 1, 10000);
        compare(requests[0], true, "no menu without a selection");
        let selected = null;
        page.diffView.runJavaScript("var r = document.createRange(); r.selectNodeContents(document.querySelector('table.diff tbody td:nth-child(4)') || document.querySelector('table.diff tbody td')); " + "window.getSelection().removeAllRanges(); window.getSelection().addRange(r); window.getSelection().toString()", result => selected = result);
        tryVerify(() => selected !== null, 10000);
        compare(selected, "notes=copy me");
        mouseClick(page.diffView, rect[0], rect[1], Qt.RightButton);
        tryVerify(() => requests.length === 2, 10000);
        compare(requests[1], false, "the standard menu with a selection");
        keyClick(Qt.Key_Escape);
    }

    name: "ChangesLogPage"
    visible: true
    when: windowShown
}
