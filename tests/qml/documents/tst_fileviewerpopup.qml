import QtQuick
import QtQuick.Window
import QtTest
import ferrow.components
import ferrow.items
import ferrow.testing
import ferrow.utils

// A truck's files in the file viewer pop-up: the view and the tools each
// kind of file gets, stepping with the keys, a failed download, and editing
// an image and saving it back.
TestCase {
    id: testCase

    property var truck: null

    function cleanup() {
        popup.viewer.isEditMode = false;
        popup.close();
        tryCompare(popup, "visible", false);
        errors.clear();
        sizes.clear();
    }
    // Clicks a tool once the tool row has laid out its shown tools.
    function clickTool(name) {
        const tool = find(name);
        verify(tool.visible, name);
        tryVerify(() => !isPolishScheduled(tool.parent));
        mouseClick(tool);
    }
    function find(name) {
        return findChild(popup.contentItem, name);
    }
    function initTestCase() {
        testCase.truck = DocumentsFixture.truckWithFiles();
        compare(testCase.truck.ids.length, 7);
    }
    function nameOf(index) {
        return testCase.truck.names[index];
    }
    function openAt(index) {
        popup.viewerController.isPhoto = false;
        popup.viewerController.path = testCase.truck.path;
        popup.viewerController.idList = testCase.truck.ids;
        popup.viewerController.currentIndex = index;
        popup.viewFile(nameOf(index));
        tryCompare(popup.viewer, "loading", false, 10000);
        compare(popup.viewer.fileName, nameOf(index));
    }
    function shownTools() {
        const names = ["zoomList", "rotateRightTool", "rotateLeftTool", "expandTool", "editTool", "approveTool", "contrastTool"];
        return names.filter(name => find(name).visible);
    }
    function test_cropAndApproveUploadsTheImage(data) {
        const own = DocumentsFixture.truckWithFiles();
        popup.enableEditing = true;
        popup.viewerController.path = own.path;
        popup.viewerController.idList = own.ids;
        popup.viewerController.currentIndex = data.index;
        popup.viewFile(own.names[data.index]);
        tryCompare(popup.viewer, "loading", false, 10000);
        clickTool("editTool");
        const area = popup.viewer.imageView.cropArea;
        verify(area !== null);
        verify(area.visible);
        area.width = Math.round(area.width / 2);
        area.height = Math.round(area.height / 2);
        const before = DocumentsFixture.imageSize(popup.viewer.imageView.item.toByteArray());
        clickTool("cropTool");
        updated.clear();
        TestServer.clearRequestLog();
        clickTool("approveTool");
        updated.wait(10000);
        compare(popup.viewer.isEditMode, false);
        const log = TestServer.requestLog(own.path + "/" + own.ids[data.index]);
        const puts = log.filter(entry => entry.method === "PUT");
        compare(puts.length, 1);
        const stored = DocumentsFixture.fileBytes(own.path + "/" + own.ids[data.index] + "/file");
        compare(DocumentsFixture.imageFormat(stored), data.format);
        const size = DocumentsFixture.imageSize(stored);
        verify(size.width < before.width && size.height < before.height, size + " " + before);
    }
    function test_cropAndApproveUploadsTheImage_data() {
        return [{
                "tag": "png",
                "index": 1,
                "format": "png"
            }, {
                "tag": "tiff stays tiff",
                "index": 6,
                "format": "tiff"
            }];
    }
    // A refused upload: the message names the failure and the viewer shows
    // the picture the service still holds, not the edited one.
    function test_aRefusedUploadShowsTheStoredPicture() {
        const own = DocumentsFixture.truckWithFiles();
        popup.enableEditing = true;
        popup.viewerController.path = own.path;
        popup.viewerController.idList = own.ids;
        popup.viewerController.currentIndex = 1;
        popup.viewFile(own.names[1]);
        tryCompare(popup.viewer, "loading", false, 10000);
        clickTool("editTool");
        const area = popup.viewer.imageView.cropArea;
        area.width = Math.round(area.width / 2);
        area.height = Math.round(area.height / 2);
        clickTool("cropTool");
        TestServer.armFault(own.path + "/" + own.ids[1], 500, 1, {
                "method": "PUT",
                "body": {
                    "message": "The file store is full"
                }
            });
        clickTool("approveTool");
        errors.wait(10000);
        compare(errors.signalArguments[0][0], "The file store is full");
        // The viewer shows the file as the service still holds it.
        tryCompare(popup.viewer, "loading", false, 10000);
        compare(popup.viewer.fileName, own.names[1]);
        const stored = DocumentsFixture.fileBytes(own.path + "/" + own.ids[1] + "/file");
        compare(popup.viewer.fileData.byteLength, stored.byteLength);
        compare(popup.viewer.isEditMode, false);
    }
    function test_editingNotOfferedWhenTheOpenerForbidsIt() {
        popup.enableEditing = false;
        openAt(1);
        compare(find("editTool").visible, false);
    }
    function test_eraseRefusedAfterAnAdjustment() {
        popup.enableEditing = true;
        openAt(1);
        clickTool("editTool");
        verify(popup.viewer.isEditMode);
        const erase = find("eraseTool");
        compare(erase.toolTipText, "");
        popup.viewer.imageBrightness = 30;
        compare(erase.toolTipText, "Please save current changes first");
        clickTool("eraseTool");
        compare(popup.viewer.eraseTool, false);
        clickTool("denyTool");
        compare(popup.viewer.imageBrightness, 0);
        clickTool("editTool");
        clickTool("eraseTool");
        compare(popup.viewer.eraseTool, true);
        compare(popup.viewer.headerMargin, 50);
    }
    function test_errorPageSaysUnsupported() {
        openAt(3);
        const label = findChild(popup.viewer.errorView, "errorText");
        compare(label.text, nameOf(3) + "\nUnsupported type of file!");
    }
    // The error page takes the place of the file shown before: an image
    // that could be expanded, printed and edited leaves none of that behind.
    function test_failedDownloadShowsTheErrorPage() {
        popup.enableEditing = true;
        openAt(1);
        verify(popup.viewer.expandEnabled && popup.viewer.printEnabled && popup.viewer.editModeEnabled);
        const other = DocumentsFixture.truckWithFiles();
        TestServer.armFault(other.path + "/*", 500, 1);
        popup.viewerController.path = other.path;
        popup.viewerController.idList = other.ids;
        popup.viewerController.currentIndex = 1;
        popup.viewFile(other.names[1]);
        errors.wait(10000);
        verify(errors.signalArguments[0][0] !== "");
        compare(popup.viewer.loading, false);
        verify(popup.viewer.errorView !== null);
        compare(popup.viewer.fileName, other.names[1]);
        compare(popup.visible, true);
        compare(shownTools(), []);
        compare(find("printTool").visible, false);
        compare(popup.viewer.expandEnabled, false);
        compare(popup.viewer.printEnabled, false);
        compare(popup.viewer.editModeEnabled, false);
        compare(popup.viewer.fileData, undefined);
        TestServer.clearFaults();
    }
    function test_keysStepAndStopAtTheEnds() {
        openAt(5);
        keyClick(Qt.Key_Right);
        tryCompare(popup.viewer, "fileName", nameOf(6), 10000);
        compare(popup.viewerController.currentIndex, 6);
        keyClick(Qt.Key_Right);
        compare(popup.viewerController.currentIndex, 6);
        openAt(0);
        keyClick(Qt.Key_Left);
        compare(popup.viewerController.currentIndex, 0);
        keyClick(Qt.Key_Right);
        tryCompare(popup.viewer, "fileName", nameOf(1), 10000);
    }
    // A user steps on through long PDFs while the pages of each still draw:
    // every file is shown from a document of its own, and each document
    // left behind is kept until the page drawing from it is done.
    function test_steppingWhilePagesDraw() {
        const own = DocumentsFixture.truckWithSlowPdfs(3, 3000);
        popup.viewerController.isPhoto = false;
        popup.viewerController.path = own.path;
        popup.viewerController.idList = own.ids;
        popup.viewerController.currentIndex = 0;
        popup.viewFile(own.names[0]);
        tryCompare(popup.viewer, "loading", false, 10000);
        const view = popup.viewer.pdfView;
        tryCompare(view.document, "pageCount", 12, 10000);
        const sources = [String(view.document.source)];
        const documents = [view.document];
        for (const index of [1, 2]) {
            tryCompare(view.view, "currentPageRenderingStatus", Image.Loading, 5000, "a page still draws");
            keyClick(Qt.Key_Right);
            tryCompare(popup.viewer, "fileName", own.names[index], 10000);
            tryCompare(popup.viewer, "loading", false, 10000);
            compare(popup.viewer.pdfView, view, "the view stays");
            verify(documents.indexOf(view.document) === -1, "a document of its own");
            tryCompare(view.document, "pageCount", 12 - 3 * index, 10000);
            verify(sources.indexOf(String(view.document.source)) === -1);
            sources.push(String(view.document.source));
            documents.push(view.document);
        }
        tryCompare(view.view, "currentPageRenderingStatus", Image.Ready, 30000);
        tryCompare(PdfDocumentKeeper, "waiting", 0, 30000);
        compare(view.document.pageCount, 6);
    }
    function test_kinds(data) {
        popup.enableEditing = true;
        openAt(data.index);
        compare(shownTools(), data.tools);
        const viewer = popup.viewer;
        compare(viewer.imageView !== null, data.kind === "image");
        compare(viewer.pdfView !== null, data.kind === "pdf");
        compare(viewer.errorView !== null, data.kind === "error");
        if (data.kind === "pdf") {
            tryVerify(() => viewer.pdfView.document.pageCount > 0, 10000);
            if (data.index === 0)
                compare(viewer.pdfView.document.pageCount, 3);
            else
                compare(new Uint8Array(viewer.pdfView.rawData.slice(0, 5)).join(), "37,80,68,70,45"); // %PDF-
        }
        compare(errors.count, 0);
        verify(sizes.count > 0);
        compare(sizes.signalArguments[0][0], true);
    }
    function test_kinds_data() {
        return [{
                "tag": "pdf with pages",
                "index": 0,
                "kind": "pdf",
                "tools": ["expandTool"]
            }, {
                "tag": "png with tools",
                "index": 1,
                "kind": "image",
                "tools": ["zoomList", "rotateRightTool", "rotateLeftTool", "expandTool", "editTool"]
            }, {
                "tag": "gif expands only",
                "index": 2,
                "kind": "gif",
                "tools": ["expandTool"]
            }, {
                "tag": "docx unsupported",
                "index": 3,
                "kind": "error",
                "tools": []
            }, {
                "tag": "pdf name holding png converted",
                "index": 4,
                "kind": "pdf",
                "tools": ["expandTool"]
            }, {
                "tag": "png without suffix",
                "index": 5,
                "kind": "image",
                "tools": ["zoomList", "rotateRightTool", "rotateLeftTool", "expandTool", "editTool"]
            }];
    }
    function test_noUploadWithoutBytes() {
        popup.enableEditing = true;
        popup.viewerController.path = testCase.truck.path;
        popup.viewerController.idList = testCase.truck.ids;
        popup.viewerController.currentIndex = 1;
        popup.showFile(DocumentsFixture.pngBytes(40, 40), "");
        tryCompare(popup.viewer, "loading", false);
        clickTool("editTool");
        // Bytes of no format Qt writes: nothing to upload.
        popup.viewer.imageView.item.imageSource = DocumentsFixture.pdfBytes(1, "x");
        TestServer.clearRequestLog();
        clickTool("approveTool");
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], "The image could not be saved.");
        compare(popup.viewer.isEditMode, true);
        compare(TestServer.requestCount(testCase.truck.path + "/*", "PUT"), 0);
    }
    // A file's window of its own, opened from the viewer of a window, goes
    // when that window closes; one closed first leaves nothing behind.
    function test_theFilesWindowGoesWithItsWindow(data) {
        const owner = createTemporaryObject(ownerComponent, testCase);
        tryCompare(owner, "visible", true);
        const own = owner.popup;
        own.viewerController.isPhoto = false;
        own.viewerController.path = testCase.truck.path;
        own.viewerController.idList = testCase.truck.ids;
        own.viewerController.currentIndex = 1;
        own.viewFile(nameOf(1));
        tryCompare(own.viewer, "loading", false, 10000);
        const expand = findChild(own.contentItem, "expandTool");
        verify(expand.visible);
        tryVerify(() => !isPolishScheduled(expand.parent));
        mouseClick(expand);
        const fileWindow = WindowFactory.windowsList[WindowFactory.windowsList.length - 1];
        verify(fileWindow && fileWindow !== owner);
        compare(fileWindow.title, nameOf(1));
        tryCompare(fileWindow, "visible", true);
        const closed = createTemporaryObject(spyComponent, testCase, {
                "target": fileWindow,
                "signalName": "closing"
            });
        if (data.fileWindowFirst) {
            fileWindow.close();
            compare(closed.count, 1);
        }
        owner.close();
        tryCompare(owner, "visible", false);
        tryCompare(closed, "count", 1);
    }
    function test_theFilesWindowGoesWithItsWindow_data() {
        return [{
                "tag": "the record window closes",
                "fileWindowFirst": false
            }, {
                "tag": "the file window closed first",
                "fileWindowFirst": true
            }];
    }
    // A viewer opened for the first time on bytes its record holds (a
    // settlement's document) shows the file's whole name over the file.
    function test_theNameShowsOnTheFirstOpening(data) {
        const fresh = createTemporaryObject(freshComponent, testCase);
        fresh.showFile(data.bytes, data.name);
        tryCompare(fresh.viewer, "loading", false);
        const label = findChild(fresh.contentItem, "fileName");
        tryVerify(() => label.width >= label.implicitWidth - label.rightPadding && label.width > 0, 5000, "room for " + data.name + ": " + label.width);
        compare(label.text, data.name);
        verify(!label.truncated, data.name);
    }
    function test_theNameShowsOnTheFirstOpening_data() {
        return [{
                "tag": "pdf",
                "name": "Settlement_12_Maria Lopez_12-24-2026.pdf",
                "bytes": DocumentsFixture.pdfBytes(1, "settlement")
            }, {
                "tag": "picture",
                "name": "Registration.png",
                "bytes": DocumentsFixture.pngBytes(300, 200)
            }];
    }
    // An animation as ImageMagick writes it shows in the pop-up, read from
    // a source Qt's AnimatedImage reads.
    function test_anAnimationShows() {
        popup.showFile(DocumentsFixture.magickGifBytes(), "Snow.gif");
        tryCompare(popup.viewer, "loading", false);
        const animation = find("animation");
        verify(animation);
        tryCompare(animation, "status", Image.Ready, 5000);
        verify(String(animation.source).indexOf("data:") !== 0, animation.source);
        compare(animation.implicitWidth, 200);
        tryVerify(() => animation.width === 200 && animation.visible);
        const picture = grabImage(testCase);
        const at = animation.mapToItem(testCase, 100, 30);
        verify(Qt.colorEqual(picture.pixel(Math.round(at.x), Math.round(at.y)), "red"), "drawn");
    }
    // Over a truck's files, the arrow of the next file shows while the
    // mouse is over the right edge: a white arrow on its blue dot.
    function test_theNextArrowIsDrawn() {
        openAt(1);
        const button = find("nextButton");
        const strip = button.parent;
        mouseMove(strip, strip.width / 2, strip.height / 2);
        tryVerify(() => button.visible);
        const icon = findChild(button, "arrowIcon");
        verify(icon && icon.visible);
        const picture = grabImage(testCase);
        const dot = button.mapToItem(testCase, 0, 0);
        let white = 0;
        let blue = 0;
        for (let y = 10; y < button.height - 10; ++y) {
            for (let x = 10; x < button.width - 10; ++x) {
                const colour = picture.pixel(Math.round(dot.x + x), Math.round(dot.y + y));
                // The dot is deep sky blue (no red); the arrow is white.
                if (colour.r > 0.6 && colour.g > 0.8 && colour.b > 0.8)
                    ++white;
                else if (Qt.colorEqual(colour, "deepskyblue"))
                    ++blue;
            }
        }
        verify(blue > 0, "the dot");
        verify(white > 0, "the arrow on it");
        mouseMove(testCase, 1, 1);
    }
    function test_rotationGoesBackToZeroOnClose() {
        openAt(1);
        const right = find("rotateRightTool");
        for (let i = 0; i < 4; ++i)
            clickTool("rotateRightTool");
        compare(popup.viewer.imageRotation, 360);
        popup.close();
        tryCompare(popup, "visible", false);
        compare(popup.viewer.imageRotation, 0);
    }
    function test_wheelAndZoomListAgree() {
        openAt(1);
        const zoomList = find("zoomList");
        compare(zoomList.currentText, "100%");
        const image = popup.viewer.imageView.item;
        const expectedUp = ["150%", "200%", "300%", "400%", "400%"];
        for (const text of expectedUp) {
            mouseWheel(image, image.width / 2, image.height / 2, 0, 120, Qt.NoButton, Qt.ControlModifier);
            compare(zoomList.currentText, text);
        }
        zoomList.currentIndex = 2;
        compare(popup.viewer.imageScale, 1);
        for (const text of ["75%", "50%", "50%"]) {
            mouseWheel(image, image.width / 2, image.height / 2, 0, -120, Qt.NoButton, Qt.ControlModifier);
            compare(zoomList.currentText, text);
        }
        zoomList.currentIndex = 2;
    }

    height: 900
    name: "FileViewerPopup"
    visible: true
    when: windowShown
    width: 1200

    FileViewerPopup {
        id: popup
        parent: testCase
    }
    Component {
        id: ownerComponent

        Window {
            property alias popup: ownerPopup

            height: 700
            title: "Truck 101"
            visible: true
            width: 1000

            FileViewerPopup {
                id: ownerPopup
            }
        }
    }
    Component {
        id: freshComponent

        FileViewerPopup {
            parent: testCase
        }
    }
    Component {
        id: spyComponent

        SignalSpy {
        }
    }
    SignalSpy {
        id: errors
        signalName: "error"
        target: popup
    }
    SignalSpy {
        id: sizes
        signalName: "popupOpened"
        target: popup
    }
    SignalSpy {
        id: updated
        signalName: "updated"
        target: popup.viewerController
    }
}
