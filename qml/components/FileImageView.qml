import QtQuick
import QtQuick.Controls as T
import ferrow.items
import "ZoomSteps.js" as ZoomSteps

// The still-image view of the file viewer: a scrolling area around the
// image, zoom with Ctrl and the wheel, and the editing tools (the crop
// rectangle and the square brush).
Flickable {
    id: view

    property ImageCropArea cropArea: null
    property color eraseColor: "gray"
    property int eraseSize: 18
    property bool eraseTool: false
    property real imageBrightness: 0
    property real imageContrast: 0
    property bool imageGrayscale: false
    property int imageRotation: 0
    property real imageScale: 1
    property bool isEditMode: false
    readonly property alias item: image

    // The image reports its own grey scale (it is off again after a restore).
    signal grayscaleReported(bool on)
    // Ctrl and the wheel ask for another zoom.
    signal scaleRequested(real scale)

    function applyChanges() {
        image.applyChanges();
    }
    function crop() {
        if (!view.cropArea)
            return;
        const area = wrapper.mapToItem(image, view.cropArea.x, view.cropArea.y, view.cropArea.width, view.cropArea.height);
        image.cropByArea(Qt.rect(Math.round(area.x), Math.round(area.y), Math.round(area.width), Math.round(area.height)));
        placeCropArea();
    }
    function disableEditMode() {
        restore();
        if (view.cropArea)
            view.cropArea.visible = false;
    }
    function editedBytes() {
        return image.toByteArray();
    }
    function enableEditMode() {
        image.saveState();
        placeCropArea(true);
    }
    // Puts the crop rectangle over the whole image (only while editing, or
    // as editing starts).
    function placeCropArea(starting) {
        if (!view.isEditMode && !starting)
            return;
        if (!view.cropArea)
            view.cropArea = cropComponent.createObject(wrapper);
        const area = view.cropArea;
        area.imageX = Math.round(image.x);
        area.imageY = Math.round(image.y);
        area.imageWidth = Math.round(image.width);
        area.imageHeight = Math.round(image.height);
        area.x = area.imageX;
        area.y = area.imageY;
        area.width = area.imageWidth;
        area.height = area.imageHeight;
        area.visible = !view.eraseTool;
    }
    function restore() {
        image.restoreImage();
    }
    function show(bytes) {
        image.imageSource = bytes;
    }

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: wrapper.height
    contentWidth: wrapper.width
    flickableDirection: Flickable.AutoFlickIfNeeded
    implicitHeight: Math.max(image.height / view.imageScale, 600)
    implicitWidth: Math.max(image.width / view.imageScale, 800)
    interactive: !brush.pressed

    T.ScrollIndicator.horizontal: T.ScrollIndicator {
        height: 5
    }
    T.ScrollIndicator.vertical: T.ScrollIndicator {
        width: 5
    }

    onEraseToolChanged: {
        if (!view.cropArea)
            return;
        if (view.eraseTool)
            view.cropArea.visible = false;
        else
            placeCropArea();
    }

    Component {
        id: cropComponent
        ImageCropArea {
            z: 1
        }
    }
    Item {
        id: wrapper
        height: Math.max(view.height, image.height)
        width: Math.max(view.width, image.width)

        ImageItem {
            id: image
            anchors.centerIn: parent
            brightness: view.imageBrightness
            contrast: view.imageContrast
            grayscale: view.imageGrayscale
            rotation: view.imageRotation
            scale: view.imageScale
            usePredefinedSize: false
            z: view.eraseTool ? 3 : 0

            onGrayscaleChanged: view.grayscaleReported(image.grayscale)
            onHeightChanged: if (!view.eraseTool)
                view.placeCropArea()
            onWidthChanged: if (!view.eraseTool)
                view.placeCropArea()
            onXChanged: if (!view.eraseTool)
                view.placeCropArea()
            onYChanged: if (!view.eraseTool)
                view.placeCropArea()

            // The brush: a square outline follows the hidden pointer.
            MouseArea {
                id: brush
                anchors.fill: parent
                cursorShape: Qt.BlankCursor
                enabled: view.eraseTool && view.isEditMode
                hoverEnabled: true

                onPositionChanged: mouse => {
                    if (brush.pressed)
                        image.erase(mouse.x, mouse.y, view.eraseSize, view.eraseColor);
                }
                onPressed: mouse => {
                    image.startErase();
                    image.erase(mouse.x, mouse.y, view.eraseSize, view.eraseColor);
                }

                Rectangle {
                    border.color: "lightgray"
                    border.width: 2
                    color: "transparent"
                    height: view.eraseSize
                    visible: brush.enabled && brush.containsMouse
                    width: view.eraseSize
                    x: brush.mouseX - view.eraseSize / 2
                    y: brush.mouseY - view.eraseSize / 2
                }
            }
        }
        // Ctrl and the wheel zoom; the wheel alone scrolls.
        MouseArea {
            acceptedButtons: Qt.NoButton
            anchors.fill: parent
            z: 2

            onWheel: wheel => {
                if (!(wheel.modifiers & Qt.ControlModifier)) {
                    wheel.accepted = false;
                    return;
                }
                const next = ZoomSteps.wheelStep(view.imageScale, wheel.angleDelta.y);
                if (next !== view.imageScale)
                    view.scaleRequested(next);
            }
        }
    }
}
