import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// Settlements History's NACHA files over a service restarted during the
// day: a bank takes a second file of a company with the same date and File
// ID Modifier for a duplicate, so the file made after the restart carries
// the modifier after the one made before it, as the files the service
// stored say. Demo records used: the demo settlements of Northwind Freight
// Lines (the page shown), whose payees paid by direct deposit have bank
// accounts.
TestCase {
    id: testCase

    property var list: null

    function cleanup() {
        if (list)
            list.destroy();
        list = null;
        WindowFactory.windowsList = [];
    }
    // The NACHA files dialog of the settlements list, its files listed;
    // Northwind Freight Lines' row.
    function openNorthwindNachaRow() {
        list = WindowFactory.tableWindow("settlements");
        verify(list !== null);
        WindowFactory.showWindow(list);
        tryVerify(() => list.page.tableModel.rowCount() > 0, 15000);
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
        return row;
    }
    // Northwind Freight Lines' NACHA file of one more download through the
    // window's dialog, saved and read back.
    function downloadNorthwindNacha(name) {
        const row = openNorthwindNachaRow();
        const page = list.page;
        mouseClick(findChild(row, "downloadButton"));
        const dialog = page.nachaFilesDialog.saveFileDialog;
        const target = NachaFixture.folder("nacha") + "/" + name + ".txt";
        page.nachaFilesDialog.nachaFilesModel.downloadFile(dialog.downloadUrl, "file://" + target);
        tryVerify(() => NachaFixture.fileSize(target) > 0, 10000);
        page.nachaFilesDialog.reject();
        list.destroy();
        list = null;
        return String(FileHelper.read(target));
    }
    // A file chosen in the save dialog is the file written: an existing one
    // (the dialog asked before replacing it) takes the download, and
    // nothing goes beside it.
    function test_theChosenFileIsTheFileWritten() {
        const folder = NachaFixture.folder("chosen");
        const target = folder + "/chosen.txt";
        verify(FileHelper.write(target, "yesterday's file"));
        const row = openNorthwindNachaRow();
        const page = list.page;
        page.nachaFilesDialog.nachaFilesModel.downloadFile(row.url, "file://" + target);
        tryVerify(() => String(FileHelper.read(target)).substring(0, 3) === "101", 10000, "the NACHA file replaces the old one");
        verify(String(FileHelper.read(target)).indexOf("yesterday's file") < 0);
        compare(NachaFixture.fileSize(folder + "/chosen (2).txt"), 0, "nothing went beside it");
        page.nachaFilesDialog.reject();
    }
    function test_aRestartKeepsTheDaysModifiers() {
        const order = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        const before = downloadNorthwindNacha("before the restart");
        compare(before.substring(0, 3), "101", before.substring(0, 94));
        // The file header's modifier is its 34th character.
        const first = before.charAt(33);
        verify(order.indexOf(first) >= 0, first);
        verify(TestServer.restart(), "the service listens again");
        const after = downloadNorthwindNacha("after the restart");
        compare(after.substring(23, 29), before.substring(23, 29), "the same day");
        compare(after.charAt(33), order.charAt(order.indexOf(first) + 1));
    }

    when: windowShown
}
