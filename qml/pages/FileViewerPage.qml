import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.items
import ferrow.utils

// One file in a window of its own: a PDF, a still image that zooms, turns
// and scrolls, or an animation. The image is fitted to the window until the
// user picks a zoom; printing hands over the bytes as received.
Page {
    id: root

    property var fileData
    // 1 PDF, 2 still image, 3 animation, 0 before the first file.
    property int fileType: 0
    property int imageRotation: 0
    property bool imageRotationEnabled: false
    property real imageScale: 1
    property bool imageScaleEnabled: false
    property int initialHeight: -1
    property int initialWidth: -1
    property bool printEnabled: false
    // Set once the user picked a zoom: the window's size no longer fits it.
    property bool userZoom: false

    signal error(string text)
    signal loaded

    // Fits the unzoomed image into the page; a zoom of the user's stays.
    function calculateImageScale(imageWidth, imageHeight) {
        if (root.userZoom || imageWidth <= 0 || imageHeight <= 0)
            return;
        if (root.width < imageWidth || root.height < imageHeight)
            d.setScale(Math.min(root.width / imageWidth, root.height / imageHeight));
        else
            d.setScale(1);
    }
    function viewFile(fileData, fileName) {
        if (fileData === undefined) {
            root.error(qsTr("The file is corrupted!"));
            return;
        }
        root.fileData = fileData;
        const type = FileConverter.fileType(fileName, fileData);
        switch (type) {
        case FileConverter.PDF:
            root.initialWidth = 800;
            root.initialHeight = 600;
            root.fileType = 1;
            d.setTools(false);
            loader.sourceComponent = pdfComponent;
            d.pdfView.loadData(fileData);
            root.loaded();
            break;
        case FileConverter.BMP:
        case FileConverter.JPEG:
        case FileConverter.PNG:
        case FileConverter.TIF:
            d.setTools(true);
            root.fileType = 2;
            loader.sourceComponent = imageComponent;
            d.imageItem.imageSource = fileData;
            root.loaded();
            break;
        case FileConverter.GIF:
            d.setTools(false);
            root.fileType = 3;
            d.animationSource = FileConverter.animationUrl(fileData);
            loader.sourceComponent = animationComponent;
            root.loaded();
            break;
        default:
            d.setTools(false);
            loader.sourceComponent = null;
            root.error(qsTr("Unsupported type of file!"));
            break;
        }
    }

    onHeightChanged: d.refit()
    onImageScaleChanged: {
        const index = zoomBox.find(Math.round(root.imageScale * 100) + "%");
        if (zoomBox.currentIndex !== index)
            zoomBox.currentIndex = index;
    }
    onWidthChanged: d.refit()

    QtObject {
        id: d

        property url animationSource
        property ImageItem imageItem: null
        property PdfViewPage pdfView: null
        // Changes the scale without counting it as the user's zoom.
        property bool settingScale: false

        function refit() {
            if (d.imageItem)
                root.calculateImageScale(d.imageItem.width / root.imageScale, d.imageItem.height / root.imageScale);
        }
        function setScale(scale) {
            d.settingScale = true;
            root.imageScale = scale;
            d.settingScale = false;
        }
        function setTools(on) {
            root.imageRotationEnabled = on;
            root.imageScaleEnabled = on;
            root.printEnabled = on;
        }
        function userScale(scale) {
            root.userZoom = true;
            root.imageScale = scale;
        }
    }
    // Escape closes the window, as it closes the viewer it came from; so does
    // the cross at its top right corner, for where no window manager draws
    // a title bar.
    Shortcut {
        context: Qt.WindowShortcut
        sequence: "Escape"

        onActivated: if (root.Window.window)
            root.Window.window.close()
    }
    Loader {
        id: loader
        anchors.centerIn: root.fileType === 2 ? parent : undefined
        anchors.fill: root.fileType === 1 || root.fileType === 3 ? parent : undefined
    }
    Image {
        id: closeTool
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.top: parent.top
        anchors.topMargin: 9
        height: 15
        objectName: "closeTool"
        parent: T.Overlay.overlay
        source: "qrc:/images/close.png"
        sourceSize.height: 30
        sourceSize.width: 30
        width: 15

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor

            onClicked: if (root.Window.window)
                root.Window.window.close()
        }
    }
    Rectangle {
        id: strip
        anchors.right: parent.right
        anchors.rightMargin: 25
        anchors.top: parent.top
        anchors.topMargin: 5
        color: "white"
        height: 23
        objectName: "toolStrip"
        opacity: stripHover.containsMouse || zoomBox.hovered ? 1.0 : 0.8
        parent: T.Overlay.overlay
        radius: 5
        visible: root.printEnabled || root.imageScaleEnabled || root.imageRotationEnabled
        width: 175

        MouseArea {
            id: stripHover
            acceptedButtons: Qt.NoButton
            anchors.fill: parent
            hoverEnabled: true
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            ComboBox {
                id: zoomBox
                currentIndex: 2
                font.pixelSize: 11
                height: 17
                model: ["50%", "75%", "100%", "150%", "200%", "300%", "400%"]
                objectName: "zoomBox"
                visible: root.imageScaleEnabled
                width: 100

                background: Item {
                }
                contentItem: T.Label {
                    font: zoomBox.font
                    horizontalAlignment: Text.AlignRight
                    rightPadding: 5 + 12
                    text: zoomBox.displayText
                    verticalAlignment: Text.AlignVCenter
                }
                indicator: Image {
                    rotation: zoomBox.pressed ? 180 : 0
                    source: "qrc:/images/arrow.png"
                    x: zoomBox.width - width
                    y: -2
                }

                onActivated: index => d.userScale(Number(zoomBox.textAt(index).slice(0, -1)) / 100)

                MouseArea {
                    acceptedButtons: Qt.NoButton
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                }
            }
            ToolImage {
                height: 17
                objectName: "rotateRightTool"
                source: "qrc:/images/rotate_right.png"
                visible: root.imageRotationEnabled
                width: 17

                onClicked: if (PrintHelper.printEnabled)
                    root.imageRotation += 90
            }
            ToolImage {
                height: 17
                objectName: "rotateLeftTool"
                source: "qrc:/images/rotate_left.png"
                visible: root.imageRotationEnabled
                width: 17

                onClicked: if (PrintHelper.printEnabled)
                    root.imageRotation -= 90
            }
            ToolImage {
                height: 17
                objectName: "printTool"
                opacity: PrintHelper.printEnabled ? 1.0 : 0.5
                source: "qrc:/images/print.png"
                visible: PrintHelper.printerAvailable && root.printEnabled
                width: 17

                onClicked: if (PrintHelper.printEnabled)
                    PrintHelper.printFile(root.fileData)
            }
        }
    }
    // The views reach the page by its ids.
    // qmllint disable unqualified
    Component {
        id: imageComponent
        Flickable {
            id: flick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentHeight: wrapper.height
            contentWidth: wrapper.width
            // The page's size: the wrapper follows the flickable, never
            // the other way round.
            height: root.height
            implicitHeight: Math.max(image.height / root.imageScale, root.height)
            implicitWidth: Math.max(image.width / root.imageScale, root.width)
            width: root.width

            T.ScrollIndicator.horizontal: T.ScrollIndicator {
                height: 5
            }
            T.ScrollIndicator.vertical: T.ScrollIndicator {
                width: 5
            }

            Item {
                id: wrapper
                height: Math.max(flick.height, image.height)
                width: Math.max(flick.width, image.width)

                ImageItem {
                    id: image
                    anchors.centerIn: parent
                    rotation: root.imageRotation
                    scale: root.imageScale
                    usePredefinedSize: false

                    Component.onCompleted: d.imageItem = image
                    onImageChanged: root.calculateImageScale(image.width / root.imageScale, image.height / root.imageScale)
                }
                MouseArea {
                    acceptedButtons: Qt.NoButton
                    anchors.fill: parent

                    onWheel: wheel => {
                        if (!(wheel.modifiers & Qt.ControlModifier)) {
                            wheel.accepted = false;
                            return;
                        }
                        d.userScale(ZoomSteps.wheelStep(root.imageScale, wheel.angleDelta.y));
                    }
                }
            }
        }
    }
    // The animation in the middle of the page, at its own size or, when
    // larger than the page, fitted into it.
    Component {
        id: animationComponent
        Item {
            AnimatedImage {
                id: animated

                readonly property real fit: implicitWidth > 0 && implicitHeight > 0 ? Math.min(1, parent.width / implicitWidth, parent.height / implicitHeight) : 1

                anchors.centerIn: parent
                fillMode: Image.PreserveAspectFit
                height: implicitHeight * fit
                objectName: "animation"
                source: d.animationSource
                width: implicitWidth * fit
            }
        }
    }
    Component {
        id: pdfComponent
        PdfViewPage {
            id: pdfView
            objectName: "pdfView"
            showPrintButton: PrintHelper.printEnabled && PrintHelper.printerAvailable
            toolsRightPadding: 25

            Component.onCompleted: d.pdfView = pdfView
        }
    }
    // qmllint enable unqualified
}
