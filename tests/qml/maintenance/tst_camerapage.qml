import QtQuick
import QtTest
import ferrow.testing
import ferrow.utils

// The camera page on a machine without a video input: the two capture
// steps are handed the test's own picture (red in its top-left quarter)
// as the camera would hand them, the in-memory image first and the saved
// file after it.
MaintenanceTestCase {
    id: testCase
    function cleanup() {
        loader.active = false;
    }
    function init() {
        loader.active = true;
        tryVerify(() => loader.item !== null, 5000);
        savedSpy.clear();
    }
    // One capture with a picture of 60 x 30 written as `name` into the
    // page's own folder: the preview, then the file; its path.
    function shoot(page, name, withFile) {
        page.captureStarted(11, 12);
        const path = MaintenanceFixture.writePicture(name, 60, 30, page.captureFolder.path);
        verify(path !== "");
        page.imageCaptured(12, MaintenanceFixture.fileUrl(path));
        if (withFile !== false)
            page.imageSaved(11, path);
        return path;
    }
    function test_noInput() {
        const page = loader.item;
        verify(!page.bCapture.visible, "nothing to capture with");
        page.bSettings.clicked();
        tryVerify(() => page.cameraSettingsPopup.opened, 5000);
        compare(page.camerasBox.count, 0);
        page.cameraSettingsPopup.close();
    }
    function test_retakeEmitsNothing() {
        const page = loader.item;
        shoot(page, "IMG_0003.jpg");
        page.bRetake.clicked();
        compare(page.state, "CapturePhoto");
        verify(page.viewfinder.visible);
        verify(!page.bOK.enabled);
        compare(savedSpy.count, 0);
    }

    // The preview shows the picture; Save waits for the file, which is gone
    // once read; a file of an earlier capture is only removed.
    function test_saveWaitsForTheFile() {
        const page = loader.item;
        const path = shoot(page, "IMG_0007.jpg", false);
        compare(page.state, "PreviewPhoto");
        verify(page.preview.visible);
        tryCompare(page.preview, "status", Image.Ready, 5000);
        verify(!page.viewfinder.visible);
        verify(page.bRetake.visible);
        verify(!page.bOK.enabled, "no file yet");
        const stale = MaintenanceFixture.writePicture("old.jpg", 10, 10, page.captureFolder.path);
        page.imageSaved(5, stale);
        verify(!FileHelper.exists(stale), "an earlier capture's file is removed");
        verify(!page.bOK.enabled, "still not this capture's file");
        page.imageSaved(11, path);
        verify(page.bOK.enabled);
        verify(!FileHelper.exists(path), "the capture file is gone once read");
        compare(page.photoStorage.name, "IMG_0007.jpg");
    }

    // The turns, the name's case and the format handed on.
    function test_turns(data) {
        const page = loader.item;
        page.photoRotation = 0;
        shoot(page, data.name);
        for (const turn of data.turns)
            (turn === "R" ? page.rotateRight : page.rotateLeft).clicked();
        compare(page.photoRotation, data.degrees);
        compare(page.preview.rotation, data.degrees - page.orientation.angle);
        page.bOK.clicked();
        compare(savedSpy.count, 1);
        compare(savedSpy.signalArguments[0][0], data.name);
        const picture = MaintenanceFixture.picture(savedSpy.signalArguments[0][1]);
        verify(picture.valid);
        compare(picture.format, "jpeg");
        compare([picture.width, picture.height], data.size);
        compare(picture[data.redCorner], true, data.redCorner);
        compare(page.state, "CapturePhoto");
        verify(!page.bOK.enabled);
    }
    function test_turns_data() {
        return [{
                "tag": "three right and one left: half a turn",
                "name": "IMG_0001.JPG",
                "turns": ["R", "R", "R", "L"],
                "degrees": 180,
                "size": [60, 30],
                "redCorner": "bottomRightRed"
            }, {
                "tag": "one right, no dot: jpg",
                "name": "capture",
                "turns": ["R"],
                "degrees": 90,
                "size": [30, 60],
                "redCorner": "topRightRed"
            }, {
                "tag": "no turn: the bytes as taken",
                "name": "IMG_0002.jpg",
                "turns": [],
                "degrees": 0,
                "size": [60, 30],
                "redCorner": "topLeftRed"
            }];
    }

    name: "CameraPage"
    visible: true

    Item {
        id: host
        height: 650
        width: 800

        Loader {
            id: loader
            active: false
            anchors.fill: parent
            source: "qrc:/qml/pages/shop/CameraPage.qml"
        }
    }
    SignalSpy {
        id: savedSpy
        signalName: "savePhoto"
        target: loader.item
    }
}
