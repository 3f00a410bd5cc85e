import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.testing
import ferrow.utils

// Imports from a list window: the upload dialog with its sample file, the
// import window's buttons and outcome dialogs, the question while an
// import runs, one model per import window, and the list's reload.
TestCase {
    id: testCase
    function cleanup() {
        for (const window of WindowFactory.windowsList.slice()) {
            if (window && window.visible !== undefined)
                window.destroy();
        }
        WindowFactory.windowsList = [];
    }
    function customersList() {
        const window = WindowFactory.tableWindow("customers");
        WindowFactory.showWindow(window);
        tryVerify(() => window.page.tableModel.rowCount() > 0, 10000);
        return window;
    }
    function importWindow(list) {
        const upload = list.page.importer.fileDialog;
        upload.open();
        tryVerify(() => upload.opened);
        upload.fileName = "/tmp/customers.xlsx";
        const made = WindowFactory.windowsList.length;
        upload.accept();
        tryVerify(() => WindowFactory.windowsList.length > made);
        const window = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        tryVerify(() => window.page.view !== null);
        return window;
    }
    function init() {
        TestServer.clearRequestLog();
    }
    function test_importButtonWaitsForATickedRow() {
        const window = importWindow(customersList());
        const page = window.page;
        const model = page.importModel;
        compare(model.source, "/tmp/customers.xlsx");
        const button = findChild(page, "importButton");
        verify(!button.enabled);
        model.tableModel.setChecked(1, true);
        verify(button.enabled);
        button.clicked();
        verify(model.processing);
        verify(!button.enabled);
        // Cancel while it works asks before it stops anything.
        findChild(page, "cancelButton").clicked();
        tryVerify(() => page.terminateDialog.opened);
        compare(page.terminateDialog.title, "Terminating Process");
        page.terminateDialog.reject();
        verify(!model.terminated);
        window.close();
        tryVerify(() => page.terminateDialog.opened);
        page.terminateDialog.accept();
        verify(model.terminated);
    }
    function test_outcomeDialogs(data) {
        const list = customersList();
        const window = importWindow(list);
        const page = window.page;
        const model = page.importModel;
        if (data.lines === 0)
            model.finishWithSuccess("customers");
        else
            model.finishWithErrors(data.lines);
        tryVerify(() => page.messageDialog.opened);
        compare(page.messageDialog.title, data.title);
        compare(page.messageDialog.height, data.height);
        const closed = signalSpy.createObject(testCase, {
                "target": page,
                "signalName": "close"
            });
        TestServer.clearRequestLog();
        page.messageDialog.accept();
        tryCompare(closed, "count", 1);
        tryVerify(() => TestServer.requestCount("customers/list", "GET") >= 1, 10000);
    }
    function test_outcomeDialogs_data() {
        return [{
                "tag": "finished",
                "lines": 0,
                "title": "Finished",
                "height": 200
            }, {
                "tag": "three error lines",
                "lines": 3,
                "title": "Finished with errors",
                "height": 240
            }, {
                "tag": "twelve error lines",
                "lines": 12,
                "title": "Finished with errors",
                "height": 400
            }];
    }
    function test_twoImportsKeepTheirOwnModels() {
        const list = customersList();
        const first = importWindow(list);
        const second = importWindow(list);
        verify(first.page.importModel !== second.page.importModel);
        first.page.importModel.tableModel.setChecked(0, true);
        verify(!second.page.importModel.valuesChecked);
        verify(first.page.importModel.valuesChecked);
    }
    function test_uploadOfCustomersWithItsSample() {
        const list = customersList();
        const upload = list.page.importer.fileDialog;
        findChild(list.page, "importButton").clicked();
        tryVerify(() => upload.opened);
        compare(upload.extraText, "Please note! Billing information needs to be input manually after import.");
        compare(upload.standardButtons, T.Dialog.Cancel);
        const samples = signalSpy.createObject(testCase, {
                "target": upload,
                "signalName": "sampleFileLoaded"
            });
        upload.linkActivated("download");
        samples.wait(10000);
        upload.linkActivated("download");
        tryCompare(samples, "count", 2);
        compare(TestServer.requestCount("customers/parse-template", "GET"), 1);
        compare(samples.signalArguments[0][0], "customers import template.xlsx");
        const path = RecordsFixture.tempPath("sample.xlsx");
        upload.saveSampleFile(path);
        verify(RecordsFixture.fileSize(path) > 0);
        upload.reject();
    }

    // A failed download of the sample file is told in the open dialog, and
    // the next try fetches it.
    function test_sampleFileFailuresAreShown() {
        const list = customersList();
        const upload = list.page.importer.fileDialog;
        findChild(list.page, "importButton").clicked();
        tryVerify(() => upload.opened);
        TestServer.armFault("customers/parse-template", 500, 1, {
                "method": "GET",
                "body": {
                    "message": "The template is away"
                }
            });
        upload.linkActivated("download");
        const notifier = findChild(upload.contentItem, "notifier");
        tryCompare(notifier, "visible", true, 10000);
        compare(notifier.text, "The template is away");
        const samples = signalSpy.createObject(testCase, {
                "target": upload,
                "signalName": "sampleFileLoaded"
            });
        upload.linkActivated("download");
        samples.wait(10000);
        upload.reject();
    }

    when: windowShown

    Component {
        id: signalSpy
        SignalSpy {
        }
    }
}
