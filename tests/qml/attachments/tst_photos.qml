import QtQuick
import QtTest
import ferrow.components
import ferrow.testing
import "../common/Settle.js" as Settle

// The pictures tab: thumbnails after the rows, a replaced photo, what a
// drop takes, the proposed download name, deleting the last photo, the
// vehicle inspection grids and the read-only page.
TestCase {
    id: testCase

    property var host: null
    property var model: null

    function button(name) {
        return findChild(host.view, name);
    }
    function cell(index) {
        return host.view.table.itemAtIndex(index);
    }
    function cleanup() {
        if (host)
            host.destroy();
        host = null;
        model = null;
        TestServer.clearFaults();
    }
    // A pictures tab of a new order with `photos` grey PNGs.
    function open(photos, properties, thumbnailDelay) {
        const id = AttachmentsFixture.newRecord("orders", {
                "orderNumber": "P-" + Math.floor(Math.random() * 100000)
            });
        for (let i = 0; i < photos; ++i)
            AttachmentsFixture.uploadPhoto("orders", id, "photo" + i + ".png");
        model = AttachmentsFixture.photos("order_photos", "orders", id);
        return show(id, properties, thumbnailDelay);
    }
    function show(id, properties, thumbnailDelay) {
        host = hostComponent.createObject(testCase, {
                "recordId": id
            });
        for (const name in properties || {})
            host.view[name] = properties[name];
        host.view.tableModel = model;
        loaded.clear();
        TestServer.clearRequestLog();
        if (thumbnailDelay)
            TestServer.armDelay("*/photos/*/photoThumb", thumbnailDelay, 10);
        host.view.load();
        loaded.wait(10000);
        return id;
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {
                "target": target,
                "signalName": signalName
            });
    }
    function test_deletingTheLastPhotoClearsTheSelection() {
        const id = open(1);
        host.view.table.currentIndex = 0;
        verify(button("deleteButton").enabled);
        verify(button("downloadButton").enabled);
        button("deleteButton").clicked();
        host.view.deletePhotoDialog.accept();
        tryCompare(host.view, "count", 0, 10000);
        compare(host.view.table.currentIndex, -1);
        verify(!button("deleteButton").enabled);
        verify(!button("viewButton").enabled);
        verify(!button("downloadButton").enabled);
        compare(TestServer.requestCount("orders/" + id + "/photos/*", "DELETE"), 1);
    }
    // Delete and download take the id of a photo, nothing else: no id sends
    // nothing (no DELETE to the list of photos), and an id holding a path
    // is one segment that names no record, never the order or its list.
    function test_deleteAndDownloadTakeOnlyAPhotosId(data) {
        const id = open(1);
        const errors = spy(model, "error");
        TestServer.clearRequestLog();
        if (data.action === "delete")
            model.deletePhoto(data.id);
        else
            model.savePhoto(data.id, AttachmentsFixture.tempPath("refused-" + data.tag.replace(/ /g, "-") + ".png"));
        tryCompare(errors, "count", 1, 10000);
        if (!data.sent) {
            compare(errors.signalArguments[0][0], "No record is chosen.");
            compare(TestServer.requestLog("orders/" + id + "/photos*").length, 0, "nothing sent");
        }
        for (const path of ["orders/" + id, "orders/" + id + "/", "orders/" + id + "/photos", "orders/" + id + "/photos/"])
            compare(TestServer.requestCount(path, "DELETE"), 0, path);
        loaded.clear();
        host.view.load();
        loaded.wait(10000);
        compare(host.view.count, 1, "the photo stays");
    }
    function test_deleteAndDownloadTakeOnlyAPhotosId_data() {
        const cases = [];
        for (const action of ["delete", "download"]) {
            cases.push({
                    "tag": action + " empty",
                    "action": action,
                    "id": "",
                    "sent": false
                }, {
                    "tag": action + " zero",
                    "action": action,
                    "id": "0",
                    "sent": false
                }, {
                    "tag": action + " dot dot",
                    "action": action,
                    "id": "..",
                    "sent": true
                });
        }
        return cases;
    }
    function test_downloadProposesTheRecordAndPhotoInItsName() {
        const id = open(1);
        host.view.table.currentIndex = 0;
        const photoId = String(model.data(model.index(0, 0)));
        button("downloadButton").clicked();
        compare(host.view.savePhotoDialog.fileName, "Image_" + id + "_" + photoId + ".png");
        compare(host.view.savePhotoDialog.nameFilters, ["Image (*.png)"]);
        const target = AttachmentsFixture.tempPath("saved-" + photoId + ".png");
        host.view.savePhotoDialog.fileName = target;
        host.view.savePhotoDialog.accepted();
        tryVerify(() => AttachmentsFixture.exists(target), 10000);
    }
    function test_dropTakesPhotosByTheirContents(data) {
        const id = open(0);
        const errors = spy(host.view, "error");
        const path = data.png ? AttachmentsFixture.writePng(data.name) : AttachmentsFixture.writeFile(data.name, "%PDF-1.4\n%%EOF\n");
        verify(AttachmentsFixture.dragFiles(host.view.dropArea, [path]));
        if (data.error === "") {
            tryCompare(host.view, "count", 1, 10000);
            compare(errors.count, 0);
        } else {
            tryCompare(errors, "count", 1, 10000);
            compare(errors.signalArguments[0][0], data.error);
            compare(TestServer.requestCount("orders/" + id + "/photos", "POST"), 0);
        }
    }
    function test_dropTakesPhotosByTheirContents_data() {
        return [{
                "tag": "PNG named .dat",
                "name": "scan.dat",
                "png": true,
                "error": ""
            }, {
                "tag": "PDF",
                "name": "report.pdf",
                "png": false,
                "error": "Not supported photo format"
            }];
    }
    function test_inspectionGridsHideWhatTheyMayNotChange() {
        const inspection = AttachmentsFixture.newRecord("vehicle-inspections", {
                "type": "inbound"
            });
        AttachmentsFixture.uploadPhoto("vehicle-inspections", inspection, "dent.png", "Dent on the door");
        AttachmentsFixture.uploadPhoto("vehicle-inspections", inspection, "plain.png");
        model = AttachmentsFixture.inspectionPhotos(inspection);
        // The outbound grid of an inbound inspection.
        show(inspection, {
                "buttonAddVisible": false,
                "buttonCaptureVisible": false,
                "buttonDeleteVisible": false,
                "buttonViewVisible": false,
                "buttonDownloadVisible": false,
                "extraCellHeight": 40
            });
        compare(host.view.count, 2);
        verify(!button("addButton").visible);
        verify(!button("deleteButton").visible);
        verify(!button("captureButton").visible);
        verify(!button("viewButton").visible);
        verify(!AttachmentsFixture.dragFiles(host.view.dropArea, [AttachmentsFixture.writePng("refused.png")], false));
        compare(host.view.table.cellHeight, 145);
        // Comments under the photos; the one without shows the placeholder.
        tryVerify(() => cell(0) !== null && cell(1) !== null);
        const texts = [findChild(cell(0), "commentText"), findChild(cell(1), "commentText")];
        const plain = texts.find(text => text.font.italic);
        const written = texts.find(text => !text.font.italic);
        compare(plain.text, "      comment");
        compare(String(plain.color), "#e8e8e8");
        compare(written.text, "Dent on the door");
        compare(String(written.color), "#434a54");
        // Return still opens the viewer.
        host.view.table.currentIndex = 0;
        host.view.table.forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(host.view.fileViewerPopup.visible);
        compare(host.view.fileViewerPopup.viewerController.isPhoto, true);
        compare(host.lastPopup.opened, true);
        host.view.fileViewerPopup.close();
        compare(host.lastPopup.opened, false);
    }
    function test_readOnlyPageRefusesChanges() {
        open(1, {
                "readOnly": true
            });
        host.view.table.currentIndex = 0;
        verify(!button("addButton").enabled);
        verify(!button("deleteButton").enabled);
        verify(button("downloadButton").enabled);
        verify(!AttachmentsFixture.dragFiles(host.view.dropArea, [AttachmentsFixture.writePng("ro.png")], false));
    }
    function test_thumbnailsFillInAfterTheRowsAndFollowAReplacedPhoto() {
        const id = open(2, {}, 300);
        compare(host.view.count, 2);
        // 25 photos a page, as the pager says.
        compare(TestServer.requestLog("orders/" + id + "/photos/list")[0].params.limit, "25");
        compare(findChild(host.view.pager, "sizeBox").currentText, "25");
        compare(thumbnail(0), undefined);
        tryVerify(() => thumbnail(0) !== undefined && thumbnail(1) !== undefined, 10000);
        compare(TestServer.requestCount("orders/" + id + "/photos/*/photoThumb", "GET"), 2);
        const photoId = String(model.data(model.index(1, 0)));
        TestServer.clearRequestLog();
        TestServer.pushEvent(AttachmentsFixture.tenant(), 1141, {
                "url": "/api/app/orders/" + id + "/photos/" + photoId,
                "id": Number(photoId)
            });
        tryVerify(() => TestServer.requestCount("orders/" + id + "/photos/" + photoId + "/photoThumb", "GET") === 1, 10000);
        // The event's look-ups all asked and answered.
        Settle.idle(testCase, "the changed photo");
        compare(TestServer.requestCount("orders/" + id + "/photos/*/photoThumb", "GET"), 1);
    }
    function thumbnail(index) {
        return model.data(model.index(index, 0), 259);
    }

    height: 500
    name: "Photos"
    visible: true
    when: windowShown
    width: 900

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
            view: photosView

            PhotosTableView {
                id: photosView
                anchors.fill: parent

                onPopupOpened: (opened, newWidth, newHeight) => hostItem.reportPopup(opened, newWidth, newHeight)
            }
        }
    }
}
