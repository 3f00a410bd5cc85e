import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import QtMultimedia
import ferrow.components
import ferrow.utils

// Takes one still photo with a camera of the computer: the viewfinder, then
// the photo to look at, turn in quarter turns and retake, until Save hands
// it to the opener as a file name and the image bytes (savePhoto). Nothing
// of it stays here: the capture file lives in a private temporary folder
// until it has been read, and the folder goes with the page. Save waits for
// the file of the current capture, so it never hands on an earlier photo.
// The chosen camera is remembered in the local setting "CameraName".
Page {
    id: root

    readonly property alias bCapture: bCapture
    readonly property alias bOK: bOK
    readonly property alias bRetake: bRetake
    readonly property alias bSettings: bSettings
    readonly property alias camera: camera
    readonly property alias cameraSettingsPopup: cameraSettingsPopup
    readonly property alias camerasBox: camerasBox
    readonly property alias captureFolder: captureFolder
    readonly property alias d: d
    readonly property alias messageNotifier: messageNotifier
    readonly property alias orientation: orientation
    // The user's turn of the photo in degrees, in quarter turns; kept from
    // one photo to the next while the page lives.
    property int photoRotation: 0
    readonly property alias photoStorage: photoStorage
    readonly property alias preview: preview
    readonly property alias rotateLeft: rotateLeft
    readonly property alias rotateRight: rotateRight
    readonly property alias viewfinder: viewfinder

    signal savePhoto(string fileName, var fileData)

    // Takes a photo: into a file of the private folder and into memory.
    function capture() {
        if (!imageCapture.readyForCapture)
            return;
        const fileRequest = imageCapture.captureToFile(captureFolder.path);
        captureStarted(fileRequest, imageCapture.capture());
    }

    // A capture was asked for: `fileRequest` saves the file, `memoryRequest`
    // brings the image to show (either may be the same request).
    function captureStarted(fileRequest, memoryRequest) {
        d.fileRequest = fileRequest;
        d.memoryRequest = memoryRequest;
        d.fileRead = false;
        photoStorage.name = "";
        photoStorage.photo = undefined;
    }
    // The in-memory step: the photo to look at.
    function imageCaptured(requestId, previewSource) {
        if (requestId !== d.memoryRequest && requestId !== d.fileRequest)
            return;
        d.previewSource = previewSource;
        root.state = "PreviewPhoto";
    }
    // The file step: the file's name and bytes are kept, the file removed.
    // A file of an earlier capture is only removed.
    function imageSaved(requestId, path) {
        const current = requestId === d.fileRequest && !d.fileRead;
        if (current) {
            photoStorage.name = FileHelper.fileName(path);
            photoStorage.photo = FileHelper.read(path);
        }
        FileHelper.remove(path);
        if (current)
            d.fileRead = true;
    }
    function retake() {
        d.fileRequest = -1;
        d.memoryRequest = -1;
        d.fileRead = false;
        root.state = "CapturePhoto";
    }
    function save() {
        if (!d.fileRead)
            return;
        const name = photoStorage.name;
        const dot = name.lastIndexOf(".");
        const extension = dot >= 0 ? name.substring(dot + 1) : "jpg";
        const bytes = ImageHelper.rotateImage(photoStorage.photo, extension, root.photoRotation);
        root.savePhoto(name, bytes);
        retake();
    }

    anchors.fill: parent
    state: "CapturePhoto"

    states: [
        State {
            name: "CapturePhoto"
        },
        State {
            name: "PreviewPhoto"
        }
    ]

    onStateChanged: d.updateCamera()
    onVisibleChanged: d.updateCamera()

    QtObject {
        id: d

        // The file of the current capture was read: Save may hand it on.
        property bool fileRead: false
        property int fileRequest: -1
        property int memoryRequest: -1
        readonly property bool hasInput: devices.videoInputs.length > 0
        property string previewSource: ""
        readonly property bool previewing: root.state === "PreviewPhoto"

        // A camera's id as text (the platform gives it as bytes).
        function deviceId(device) {
            if (!device || devices.videoInputs.length === 0)
                return "";
            const id = device.id;
            if (id instanceof ArrayBuffer) {
                const bytes = new Uint8Array(id);
                let text = "";
                for (let i = 0; i < bytes.length; ++i)
                    text += String.fromCharCode(bytes[i]);
                return text;
            }
            return id === undefined || id === null ? "" : String(id);
        }
        // Runs while the page shows the viewfinder, and only then.
        function updateCamera() {
            const wanted = root.visible && !previewing && hasInput;
            if (wanted)
                camera.start();
            else
                camera.stop();
        }
        // The camera remembered in the settings, else the first one.
        function useRememberedCamera() {
            const remembered = String(Config.getLocalValue("CameraName") || "");
            const inputs = devices.videoInputs;
            for (let i = 0; i < inputs.length; ++i) {
                if (remembered !== "" && deviceId(inputs[i]) === remembered) {
                    camerasBox.currentIndex = i;
                    camera.cameraDevice = inputs[i];
                    return;
                }
            }
            if (inputs.length > 0)
                camera.cameraDevice = inputs[0];
        }
    }
    QtObject {
        id: photoStorage

        property string name: ""
        property var photo: undefined
    }
    TemporaryFolder {
        id: captureFolder
    }
    OrientationItem {
        id: orientation
    }
    MediaDevices {
        id: devices
    }
    Camera {
        id: camera
        onErrorOccurred: (error, errorString) => messageNotifier.showError(errorString)
    }
    ImageCapture {
        id: imageCapture
        onErrorOccurred: (requestId, error, message) => messageNotifier.showError(message)
        onImageCaptured: requestId => root.imageCaptured(requestId, imageCapture.preview)
        onImageSaved: (requestId, path) => root.imageSaved(requestId, path)
    }
    // Joined to the camera only while the computer has one: without a video
    // input the platform's capture pipeline runs on a test source, and taking
    // that down with the page can hang the program.
    CaptureSession {
        id: captureSession
        camera: d.hasInput ? camera : null
        imageCapture: d.hasInput ? imageCapture : null
        videoOutput: d.hasInput ? viewfinder : null

        Component.onCompleted: {
            d.useRememberedCamera();
            d.updateCamera();
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Item {
            id: photoArea
            Layout.fillHeight: true
            Layout.fillWidth: true
            clip: true

            VideoOutput {
                id: viewfinder
                anchors.fill: parent
                objectName: "viewfinder"
                orientation: orientation.angle
                visible: !d.previewing

                // A click asks the camera to focus there, where it can.
                MouseArea {
                    anchors.fill: parent

                    onClicked: mouse => {
                        if (!(camera.supportedFeatures & Camera.CustomFocusPoint))
                            return;
                        if (camera.isFocusModeSupported(Camera.FocusModeAuto))
                            camera.focusMode = Camera.FocusModeAuto;
                        camera.customFocusPoint = Qt.point(mouse.x / width, mouse.y / height);
                    }
                }
            }
            Item {
                id: previewArea
                anchors.fill: parent
                objectName: "previewArea"
                visible: d.previewing

                Image {
                    id: preview

                    readonly property bool swapped: Math.abs(turn % 180) === 90
                    readonly property int turn: root.photoRotation - orientation.angle

                    anchors.centerIn: parent
                    asynchronous: false
                    autoTransform: true
                    fillMode: Image.PreserveAspectFit
                    height: swapped ? previewArea.width : previewArea.height
                    objectName: "preview"
                    rotation: turn
                    smooth: true
                    source: d.previewSource
                    width: swapped ? previewArea.height : previewArea.width
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    T.RoundButton {
                        id: rotateRight
                        T.ToolTip.delay: 2000
                        T.ToolTip.text: qsTr("Rotate Right")
                        T.ToolTip.timeout: 5000
                        T.ToolTip.visible: hovered
                        icon.source: "qrc:/images/rotate_right.png"
                        implicitHeight: Math.max(20, implicitContentHeight + topPadding + bottomPadding)
                        implicitWidth: Math.max(20, implicitContentWidth + leftPadding + rightPadding)
                        objectName: "rotateRightButton"

                        onClicked: root.photoRotation = root.photoRotation + 90
                    }
                    T.RoundButton {
                        id: rotateLeft
                        T.ToolTip.delay: 2000
                        T.ToolTip.text: qsTr("Rotate Left")
                        T.ToolTip.timeout: 5000
                        T.ToolTip.visible: hovered
                        icon.source: "qrc:/images/rotate_left.png"
                        implicitHeight: Math.max(20, implicitContentHeight + topPadding + bottomPadding)
                        implicitWidth: Math.max(20, implicitContentWidth + leftPadding + rightPadding)
                        objectName: "rotateLeftButton"

                        onClicked: root.photoRotation = root.photoRotation - 90
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            spacing: 20

            Item {
                Layout.fillHeight: true
            }
            CameraButton {
                id: bSettings
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumHeight: 60
                Layout.minimumWidth: 60
                enabled: !d.previewing
                icon.name: "config"
                objectName: "settingsButton"

                onClicked: cameraSettingsPopup.open()
            }
            CameraButton {
                id: bCapture
                Layout.minimumHeight: 60
                Layout.minimumWidth: 60
                highlighted: true
                icon.name: "photo"
                objectName: "captureButton"
                visible: !d.previewing && imageCapture.readyForCapture

                onClicked: root.capture()
            }
            CameraButton {
                id: bRetake
                Layout.minimumHeight: 60
                Layout.minimumWidth: 60
                icon.name: "refresh"
                objectName: "retakeButton"
                visible: d.previewing

                onClicked: root.retake()
            }
            CameraButton {
                id: bOK
                Layout.minimumHeight: 60
                Layout.minimumWidth: 60
                enabled: d.previewing && d.fileRead
                highlighted: true
                icon.name: "save_photo"
                objectName: "saveButton"

                onClicked: root.save()
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
    Popup {
        id: cameraSettingsPopup
        closeButtonVisible: true
        height: 130
        modal: true
        objectName: "cameraSettingsPopup"
        parent: T.Overlay.overlay
        width: 350
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onClosed: {
            if (devices.videoInputs.length > 0)
                Config.setLocalValue("CameraName", d.deviceId(camera.cameraDevice));
        }

        GridLayout {
            anchors.bottomMargin: 15
            anchors.fill: parent
            anchors.topMargin: 20
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Camera")
            }
            T.ComboBox {
                id: camerasBox
                Layout.fillWidth: true
                model: devices.videoInputs
                objectName: "camerasBox"
                textRole: "description"

                onActivated: index => camera.cameraDevice = devices.videoInputs[index]
            }
        }
    }
    MessageNotifier {
        id: messageNotifier
        objectName: "messageNotifier"
    }
}
