import QtQuick
import QtQuick.Controls as T
import QtTest
import ferrow.components
import ferrow.testing
import "../common/Settle.js" as Settle
import ferrow.utils

// The files tab on trucks of the tests' own: adding through the file
// record pop-up, dropping one or several files, the size limit, the
// read-only page, deleting, downloading, viewing, sending and the
// download of every file into a folder.
TestCase {
    id: testCase

    property var host: null
    property var model: null

    function button(name) {
        return findChild(host.view, name);
    }
    function cleanup() {
        if (host)
            host.destroy();
        host = null;
        model = null;
        TestServer.clearFaults();
        AttachmentsFixture.setEmailEnabled(false);
    }
    // A files tab on a new truck holding the named files (name -> text).
    function open(files, properties) {
        const id = AttachmentsFixture.newRecord("trucks", {
                "unitNumber": "F-" + Math.floor(Math.random() * 100000)
            });
        if (files)
            AttachmentsFixture.uploadFiles("trucks", id, files);
        model = AttachmentsFixture.files("truck_files", "trucks", id);
        host = hostComponent.createObject(testCase, {
                "recordId": id
            });
        for (const name in properties || {})
            host.view[name] = properties[name];
        host.view.tableModel = model;
        loaded.clear();
        host.view.table.load();
        loaded.wait(10000);
        TestServer.clearRequestLog();
        return id;
    }
    function select(row) {
        host.view.table.selection.select(row, Qt.NoModifier);
        verify(host.view.table.selectedId !== undefined);
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_aFileRecordTheProgramCannotOpenHidesAddAndEdit() {
        // A files table whose record the edit factory does not make.
        model = AttachmentsFixture.files("claim_scans", "claims", "7");
        host = hostComponent.createObject(testCase, {
                "recordId": "7"
            });
        host.view.tableModel = model;
        verify(!button("addButton").visible);
        verify(!button("editButton").visible);
        verify(button("deleteButton").visible);
        verify(!AttachmentsFixture.dragFiles(host.view.dropArea, [AttachmentsFixture.writeFile("claim.txt", "c")], false));
        // A truck's files open their file record.
        host.view.tableModel = AttachmentsFixture.files("truck_files", "trucks", "7");
        verify(button("addButton").visible);
        verify(button("editButton").visible);
    }
    function test_addSendsOneUploadWithTheFieldsAndReloads() {
        const id = open();
        const path = AttachmentsFixture.writeFile("Cab card.txt", "registration");
        button("addButton").clicked();
        const page = host.view.filePage;
        verify(page !== null);
        compare(page.name, "truck_files");
        compare(page.editModel.foreignKey, id);
        tryVerify(() => !page.editModel.loading);
        page.editModel.fileName = path;
        page.editModel.comment = "Renewed";
        page.d.saveEnabled = true;
        findChild(page, "okButton").clicked();
        tryVerify(() => !host.view.filesPopup.visible, 10000);
        tryCompare(model, "count", 1, 10000);
        compare(TestServer.requestCount("trucks/" + id + "/files*", "POST"), 1);
        const parts = AttachmentsFixture.lastParts("trucks/" + id + "/files*", "POST");
        compare(parts["comments"].value, "Renewed");
        compare(parts["file"].filename, "Cab card.txt");
        compare(parts["file"].size, 12);
    }
    // The file record's labels stand whole inside the pop-up.
    function test_theFileRecordShowsItsLabelsWhole() {
        open();
        button("addButton").clicked();
        const page = host.view.filePage;
        verify(page !== null);
        tryVerify(() => !page.editModel.loading);
        const popup = host.view.filesPopup.contentItem;
        const labelOf = (item, text) => {
            if (item.text === text && item.implicitWidth !== undefined)
                return item;
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i) {
                const found = labelOf(children[i], text);
                if (found)
                    return found;
            }
            return null;
        };
        for (const text of ["File*", "Comments"]) {
            const label = labelOf(page, text);
            verify(label !== null, text);
            const at = label.mapToItem(popup, 0, 0);
            verify(at.x >= 0, text + " starts at " + at.x);
            verify(at.x + label.width <= popup.width, text + " ends past the pop-up");
            verify(label.width >= label.implicitWidth, text + " is cut");
        }
        host.view.filesPopup.close();
    }
    function test_addWithoutTheRecordPopupUploadsTheChosenFile() {
        const id = open(null, {
                "editButtonVisible": false
            });
        const errors = spy(host.view, "error");
        button("addButton").clicked();
        verify(!host.view.filesPopup.visible);
        host.view.addFileDialog.fileName = AttachmentsFixture.writeFile("plain.txt", "plain");
        host.view.addFileDialog.accepted();
        tryCompare(model, "count", 1, 10000);
        // A failed upload outside a drop reaches the record page.
        TestServer.armFault("trucks/" + id + "/files", 500, 1, {
                "body": {
                    "message": "Storage is full"
                }
            });
        host.view.addFileDialog.fileName = AttachmentsFixture.writeFile("second.txt", "second");
        host.view.addFileDialog.accepted();
        errors.wait(10000);
        verify(errors.signalArguments[0][0].startsWith("second.txt: "));
        verify(!host.view.messageDialog.visible);
    }
    function test_deleteAsksThenDeletesAndReportsOnce() {
        const id = open({
                "gone.txt": "gone"
            });
        const removed = spy(model, "removed");
        select(0);
        const before = AttachmentsFixture.analyticsActions().length;
        const fileId = String(host.view.table.selectedId);
        button("deleteButton").clicked();
        verify(host.view.deleteFileDialog.visible);
        host.view.deleteFileDialog.accept();
        removed.wait(10000);
        compare(TestServer.requestCount("trucks/" + id + "/files/" + fileId, "DELETE"), 1);
        tryCompare(model, "count", 0, 10000);
        compare(AttachmentsFixture.analyticsActions().length, before + 1);
    }
    function test_downloadWritesTheBytes() {
        open({
                "manifest.txt": "three pallets"
            });
        select(0);
        button("downloadButton").clicked();
        compare(host.view.saveFileDialog.fileName, "manifest.txt");
        const target = AttachmentsFixture.tempPath("downloaded-manifest.txt");
        host.view.saveFileDialog.fileName = target;
        host.view.saveFileDialog.accepted();
        tryVerify(() => AttachmentsFixture.readFile(target) === "three pallets", 10000);
    }
    function test_dropOneFileOpensTheRecordPopupReadyToSave() {
        const id = open();
        const path = AttachmentsFixture.writeFile("Dropped bill.txt", "bill of lading");
        verify(AttachmentsFixture.dragFiles(host.view.dropArea, [path]));
        tryVerify(() => host.view.filePage !== null && host.view.filePage.editModel.fileData.byteLength === 14, 10000);
        verify(!host.view.progressDialog.visible);
        const page = host.view.filePage;
        compare(page.editModel.fileName, "Dropped bill.txt");
        tryVerify(() => findChild(page, "okButton").enabled);
        findChild(page, "okButton").clicked();
        tryVerify(() => !host.view.filesPopup.visible, 10000);
        tryCompare(model, "count", 1, 10000);
        const parts = AttachmentsFixture.lastParts("trucks/" + id + "/files*", "POST");
        compare(parts["file"].filename, "Dropped bill.txt");
        compare(parts["file"].size, 14);
    }
    function test_dropThreeUploadsTwoAndListsTheUnreadableOne() {
        const id = open();
        const readable = [AttachmentsFixture.writeFile("one.txt", "1"), AttachmentsFixture.writeFile("two.txt", "2")];
        const missing = AttachmentsFixture.tempPath("vanished.txt");
        verify(AttachmentsFixture.dragFiles(host.view.dropArea, [readable[0], missing, readable[1]]));
        tryVerify(() => host.view.messageDialog.visible, 10000);
        compare(host.view.messageDialog.detailedText, "vanished.txt: Can not open file");
        tryCompare(model, "count", 2, 10000);
        compare(TestServer.requestCount("trucks/" + id + "/files", "POST"), 2);
        verify(!host.view.filesPopup.visible);
    }
    function test_dropTooLargeFileIsRefusedWithTheSizeMessage() {
        open();
        const path = AttachmentsFixture.sparseFile("huge.bin", 26214401);
        verify(AttachmentsFixture.dragFiles(host.view.dropArea, [path]));
        tryVerify(() => host.view.messageDialog.visible, 10000);
        compare(host.view.messageDialog.title, "Finished with errors");
        compare(host.view.messageDialog.detailedText, "huge.bin: File size must be less than 25 Mb!");
        verify(!host.view.filesPopup.visible);
        verify(!host.view.progressDialog.visible);
        compare(TestServer.requestCount("trucks/*/files*", "POST"), 0);
    }
    function test_exportCancelClosesAtOnceAndFetchesNoMore() {
        const id = open({
                "a.txt": "a",
                "b.txt": "b",
                "c.txt": "c"
            });
        // Every file takes half a second: the second is under way once the first is written.
        TestServer.armDelay("trucks/" + id + "/files/*/file", 500, 3);
        const folder = AttachmentsFixture.folder("cancel-" + id);
        host.view.table.exportFiles(folder);
        tryVerify(() => AttachmentsFixture.entries(folder).length === 1, 10000);
        const cancel = findChild(host.view.exportProgressDialog.footer, "cancelExportButton");
        verify(cancel.enabled);
        cancel.clicked();
        verify(!host.view.exportProgressDialog.visible);
        verify(!host.view.canceling);
        // The file under way is still written; no other is asked for.
        tryVerify(() => AttachmentsFixture.entries(folder).length === 2, 10000);
        // Once that file's answer was handled, a next one would be asked for.
        Settle.idle(testCase, "the file under way");
        compare(TestServer.requestCount("trucks/" + id + "/files/*/file", "GET"), 2);
        compare(AttachmentsFixture.entries(folder).length, 2);
    }
    function test_exportKeepsEveryFileInsideTheFolder() {
        const id = open();
        const report = AttachmentsFixture.uploadFiles("trucks", id, {
                "report.txt": "first"
            })[0];
        const other = AttachmentsFixture.uploadFiles("trucks", id, {
                "other.txt": "outside"
            })[0];
        loaded.clear();
        host.view.table.load();
        loaded.wait(10000);
        compare(model.count, 2);
        // The first run meets names as a service may send them, one leading out of the folder.
        TestServer.armFault("trucks/" + id + "/files/list", 200, 1, {
                "body": {
                    "items": [{
                            "id": Number(report),
                            "name": "report.txt"
                        }, {
                            "id": Number(other),
                            "name": "../escape.txt"
                        }],
                    "total": 2
                }
            });
        const folder = AttachmentsFixture.folder("export-" + id);
        AttachmentsFixture.writeFile("export-" + id + "/report.txt", "already here");
        const finished = spy(model, "finished");
        host.view.table.exportFiles(folder);
        verify(host.view.exportProgressDialog.visible);
        finished.wait(10000);
        tryVerify(() => !host.view.exportProgressDialog.visible);
        compare(AttachmentsFixture.entries(folder), ["escape.txt", "report - Copy.txt", "report.txt"]);
        compare(AttachmentsFixture.readFile(folder + "/escape.txt"), "outside");
        verify(!AttachmentsFixture.exists(folder + "/../escape.txt"));
        compare(AttachmentsFixture.readFile(folder + "/report.txt"), "already here");
        compare(AttachmentsFixture.readFile(folder + "/report - Copy.txt"), "first");
        // A second run finds "Copy" taken.
        host.view.table.exportFiles(folder);
        finished.wait(10000);
        compare(AttachmentsFixture.readFile(folder + "/report - Copy (2).txt"), "first");
        compare(host.view.messageDialog.detailedText, "");
    }
    function test_readOnlyRefusesAddingButKeepsDelete() {
        open({
                "kept.txt": "kept"
            }, {
                "readOnly": true
            });
        const errors = spy(host.view, "error");
        verify(!button("addButton").enabled);
        compare(button("editButton").text, "View");
        verify(!AttachmentsFixture.dragFiles(host.view.dropArea, [AttachmentsFixture.writeFile("no.txt", "no")], false));
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "You do not have permission to perform the action");
        select(0);
        verify(button("deleteButton").enabled);
        verify(button("editButton").enabled);
    }
    function test_sendViaEmailNeedsTheRightAndTheSetting(data) {
        AttachmentsFixture.setEmailEnabled(data.email);
        open(null, {
                "sendButtonVisible": data.visible
            });
        verify(!button("sendButton").visible);
    }
    function test_sendViaEmailNeedsTheRightAndTheSetting_data() {
        return [{
                "tag": "e-mail off",
                "visible": true,
                "email": false
            }, {
                "tag": "not offered by the page",
                "visible": false,
                "email": true
            }];
    }
    function test_viewHandsTheViewerTheRowsAndReports() {
        open({
                "first.txt": "1",
                "second.txt": "2"
            });
        select(1);
        const before = AttachmentsFixture.analyticsActions().length;
        button("viewButton").clicked();
        const controller = host.view.fileViewerPopup.viewerController;
        compare(controller.isPhoto, false);
        compare(controller.path, model.path);
        compare(controller.idList, model.idList);
        compare(controller.currentIndex, 1);
        verify(host.view.fileViewerPopup.visible);
        compare(AttachmentsFixture.analyticsActions().slice(before).filter(action => action === "File").length, 1);
        compare(host.lastPopup.opened, true);
        verify(host.lastPopup.width > 0);
        host.view.fileViewerPopup.close();
        compare(host.lastPopup.opened, false);
        compare(host.lastPopup.width, 0);
    }

    height: 600
    name: "Files"
    visible: true
    when: windowShown
    width: 1000

    SignalSpy {
        id: loaded
        signalName: "rowsLoaded"
        target: testCase.model
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: hostComponent
        StandInPage {
            id: hostItem
            view: filesView

            FilesTableView {
                id: filesView
                anchors.fill: parent

                onPopupOpened: (opened, newWidth, newHeight) => hostItem.reportPopup(opened, newWidth, newHeight)
            }
        }
    }
}
