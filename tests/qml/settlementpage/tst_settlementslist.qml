import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The settlements history window over the local service: it opens in place
// of the plain list, its export menu downloads the PDFs of the page shown
// and hands the page's ids to the NACHA dialog, and the Scheduled item
// follows showScheduledJobs. Demo records used: the demo settlements of
// Northwind Freight Lines (the page shown, whatever it holds), beside one
// settlement seeded with a vendor that has a bank account.
TestCase {
    id: testCase

    property var list: null

    function cleanup() {
        if (list)
            list.destroy();
        list = null;
        WindowFactory.windowsList = [];
        TestServer.clearFaults();
    }
    function init() {
        verify(WindowFactory.hasListWindow("settlements"));
        list = WindowFactory.tableWindow("settlements");
        verify(list !== null);
        WindowFactory.showWindow(list);
        tryVerify(() => list.page.tableModel.rowCount() > 0, 15000);
    }
    // A settlement paid to a vendor with a bank account, newest of all: the
    // first page holds it.
    function initTestCase() {
        const vendor = SettlementFixture.addRecord("vendors", {
                "name": "History Bank Vendor",
                "routing": "071000013",
                "accountNumber": "5550001"
            });
        verify(vendor !== "");
        verify(SettlementFixture.addRecord("settlements", {
                    "date": "2025-05-02",
                    "vendorId": vendor,
                    "total": 250
                }) !== "");
    }
    function test_downloadOfThePage() {
        const page = list.page;
        compare(list.title, "Settlements History");
        verify(page.tablePager.showExportMenu);
        compare(page.tablePager.exportMenuItems.length, 2);
        const folder = SettlementFixture.folder("history");
        page.startDownload(folder);
        verify(page.progressDialog.opened);
        tryVerify(() => !page.progressDialog.opened, 20000);
        const model = page.tableModel;
        for (let row = 0; row < model.rowCount(); ++row)
            verify(SettlementFixture.fileSize(folder + "/Settlement_" + model.rowId(row) + ".pdf") > 0, "row " + row);
        verify(!page.warningDialog.opened);
    }
    function test_editOpensTheSettlement() {
        const page = list.page;
        const model = page.tableModel;
        page.tableView.currentRow = 0;
        page.tableView.selectedId = model.rowId(0);
        const edit = findChild(page, "editButton");
        verify(edit && edit.visible);
        const before = WindowFactory.windowsList.length;
        tryVerify(() => page.scheduledItem !== null, 5000);
        waitForRendering(page);
        mouseClick(edit);
        tryVerify(() => WindowFactory.windowsList.length > before, 5000, "a click on Edit");
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => window.page.item !== null && window.page.editModel.itemId === String(model.rowId(0)), 10000);
        window.destroy();
    }
    function test_failedFilesAreShown() {
        const page = list.page;
        TestServer.armFault("settlements/" + page.tableModel.rowId(0) + "/file", 404);
        page.startDownload(SettlementFixture.folder("failing"));
        tryVerify(() => page.warningDialog.opened, 20000);
        verify(page.warningDialog.detailedText !== "");
        page.warningDialog.close();
    }
    function test_nachaTakesThePageIds() {
        const page = list.page;
        TestServer.clearRequestLog();
        page.generateNachaDialog.open();
        tryVerify(() => page.generateNachaDialog.opened, 5000);
        page.generateNachaDialog.accept();
        tryVerify(() => page.nachaFilesDialog.opened, 5000);
        tryVerify(() => TestServer.requestCount("settlements/generate-nacha", "POST") === 1, 10000);
        const sent = TestServer.requestLog("settlements/generate-nacha")[0].body.ids;
        const model = page.tableModel;
        const ids = [];
        for (let row = 0; row < model.rowCount(); ++row)
            ids.push(String(model.rowId(row)));
        compare(sent, ids);
        tryVerify(() => !page.nachaFilesDialog.d.generating, 15000);
        // The seeded settlement's vendor has a bank account: a file, listed
        // on a tinted first row.
        const files = findChild(page.nachaFilesDialog.contentItem, "filesList");
        tryVerify(() => files.count > 0, 10000);
        compare(page.nachaFilesDialog.title, "Download Files");
        tryVerify(() => files.itemAtIndex(0) !== null, 5000);
        compare(String(files.itemAtIndex(0).color), "#e7f5fb");
        page.nachaFilesDialog.reject();
        if (page.nachaFilesDialog.warningDialog.opened)
            page.nachaFilesDialog.warningDialog.close();
    }
    // The demo's payees paid by direct deposit (Red River Carriers, Maria
    // Lopez's Lopez Hauling Services, Grace Kim's Kim Payroll Services)
    // have bank accounts: the NACHA download of the page lists Northwind
    // Freight Lines' file beside the seeded settlement's, and saves it, a
    // file of 94-character records.
    function test_nachaFileOfTheDemoPayees() {
        const page = list.page;
        page.generateNachaDialog.open();
        tryVerify(() => page.generateNachaDialog.opened, 5000);
        page.generateNachaDialog.accept();
        tryVerify(() => page.nachaFilesDialog.opened, 5000);
        tryVerify(() => !page.nachaFilesDialog.d.generating, 15000);
        const files = findChild(page.nachaFilesDialog.contentItem, "filesList");
        tryVerify(() => files.count > 0, 10000);
        let row = null;
        for (let i = 0; i < files.count; ++i) {
            tryVerify(() => files.itemAtIndex(i) !== null, 5000);
            if (String(files.itemAtIndex(i).name) === "Northwind Freight Lines")
                row = files.itemAtIndex(i);
        }
        verify(row !== null, "the Northwind Freight Lines file");
        if (page.nachaFilesDialog.warningDialog.opened)
            page.nachaFilesDialog.warningDialog.close();
        const button = findChild(row, "downloadButton");
        verify(button !== null);
        mouseClick(button);
        const dialog = page.nachaFilesDialog.saveFileDialog;
        compare(dialog.title, "NACHA File");
        compare(dialog.fileName, "Northwind Freight Lines.txt");
        // What the dialog's choice of a file does (the system dialog is not driven).
        const target = SettlementFixture.folder("nacha") + "/demo-nacha.txt";
        page.nachaFilesDialog.nachaFilesModel.downloadFile(dialog.downloadUrl, "file://" + target);
        tryVerify(() => SettlementFixture.fileSize(target) > 0, 10000);
        compare(SettlementFixture.fileSize(target) % 95, 0);
        page.nachaFilesDialog.reject();
    }
    // Northwind Freight Lines' NACHA file of one more download through the
    // page's dialog, saved and read back.
    function downloadNorthwindNacha(name) {
        const page = list.page;
        page.generateNachaDialog.open();
        tryVerify(() => page.generateNachaDialog.opened, 5000);
        page.generateNachaDialog.accept();
        tryVerify(() => page.nachaFilesDialog.opened, 5000);
        tryVerify(() => !page.nachaFilesDialog.d.generating, 15000);
        const files = findChild(page.nachaFilesDialog.contentItem, "filesList");
        tryVerify(() => files.count > 0, 10000);
        let row = null;
        for (let i = 0; i < files.count; ++i) {
            tryVerify(() => files.itemAtIndex(i) !== null, 5000);
            if (String(files.itemAtIndex(i).name) === "Northwind Freight Lines")
                row = files.itemAtIndex(i);
        }
        verify(row !== null, "the Northwind Freight Lines file");
        if (page.nachaFilesDialog.warningDialog.opened)
            page.nachaFilesDialog.warningDialog.close();
        mouseClick(findChild(row, "downloadButton"));
        const dialog = page.nachaFilesDialog.saveFileDialog;
        const target = SettlementFixture.folder("nacha") + "/" + name + ".txt";
        page.nachaFilesDialog.nachaFilesModel.downloadFile(dialog.downloadUrl, "file://" + target);
        tryVerify(() => SettlementFixture.fileSize(target) > 0, 10000);
        page.nachaFilesDialog.reject();
        return String(FileHelper.read(target));
    }
    // A bank takes a second file of a company with the same date and File
    // ID Modifier for a duplicate: three files made one after another today
    // carry three modifiers, each the next of the one before (A to Z, then 0
    // to 9).
    function test_nachaFilesOfOneDayHaveModifiersOfTheirOwn() {
        const order = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        const modifiers = [];
        for (const name of ["first", "second", "third"]) {
            const text = downloadNorthwindNacha("modifier " + name);
            compare(text.substring(0, 3), "101", text.substring(0, 94));
            // The file header's date is today's, its modifier the 34th character.
            modifiers.push(text.charAt(33));
        }
        verify(order.indexOf(modifiers[0]) >= 0, modifiers.join());
        compare(modifiers, [modifiers[0], order.charAt(order.indexOf(modifiers[0]) + 1), order.charAt(order.indexOf(modifiers[0]) + 2)]);
    }
    function test_scheduledItemFollowsTheFlag() {
        const page = list.page;
        tryVerify(() => page.scheduledItem !== null, 5000);
        verify(page.scheduledItem.visible);
        page.showScheduledJobs = false;
        verify(!page.scheduledItem.visible);
    }

    when: windowShown
}
