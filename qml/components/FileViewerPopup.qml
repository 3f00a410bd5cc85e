import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.utils

// Shows one attached file or photo over the window that asked for it, with
// a row of tools: zoom, rotation, printing, a window of its own, and, for
// images where the opener allows it, editing (contrast, brightness, grey
// scale, crop, erase, approve and deny). Openers fill viewerController
// (isPhoto, path, idList, currentIndex) and call viewFile(); failures come
// back through error(text).
Popup {
    id: root

    property alias enableEditing: viewer.enableEditing
    readonly property alias viewer: viewer
    property alias viewerController: viewer.viewerController

    signal error(var text)
    // The room the popup needs: the window grows to it while it is open.
    signal popupOpened(bool opened, int newWidth, int newHeight)

    function preloadFileViewer(fileName) {
        viewer.preloadFileViewer(fileName);
        open();
        viewer.forceActiveFocus();
    }

    // Opens the popup on content the opener holds already.
    function showFile(fileData, fileName) {
        viewer.viewerController.viewFile(fileData, fileName);
        open();
        viewer.forceActiveFocus();
    }
    // Opens the popup on the stored file at the controller's currentIndex;
    // the name, when known, readies the right view before the bytes arrive.
    function viewFile(fileName) {
        preloadFileViewer(fileName);
        viewer.viewerController.viewFile();
    }

    clip: true
    closeButtonVisible: !viewer.isEditMode
    height: viewer.implicitHeight
    modal: true
    parent: T.Overlay.overlay
    width: viewer.implicitWidth
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToHide: {
        viewer.imageRotation = 0;
        root.popupOpened(false, 0, 0);
    }
    onAboutToShow: root.popupOpened(true, width, height)
    onHeightChanged: if (visible)
        root.popupOpened(true, width, height)
    onWidthChanged: if (visible)
        root.popupOpened(true, width, height)

    QtObject {
        id: d

        readonly property bool canErase: viewer.imageBrightness === 0 && viewer.imageContrast === 0 && !viewer.imageGrayscale
        // What the controller showed last, for the window of its own.
        property var fileData
        property string fileName: ""
        readonly property bool tools: !viewer.loading

        function resetPanel() {
            brightnessSlider.value = 0;
            brightnessSlider.visible = false;
            viewer.imageBrightness = 0;
            contrastSlider.value = 0;
            contrastSlider.visible = false;
            viewer.imageContrast = 0;
            viewer.imageGrayscale = false;
            viewer.eraseTool = false;
            viewer.headerMargin = 0;
            colorSlider.value = 0;
            sizeSlider.value = 18;
        }
    }
    Connections {
        function onShowFile(fileName, fileData) {
            d.fileName = fileName;
            d.fileData = fileData;
        }

        target: viewer.viewerController
    }
    FileViewer {
        id: viewer
        anchors.fill: parent

        onError: text => {
            root.close();
            root.error(text);
        }
        onFetchError: text => root.error(text)
        onFileDropped: {
            d.fileData = undefined;
            d.fileName = "";
        }
        onImageScaleChanged: {
            const index = zoomList.find(Math.round(viewer.imageScale * 100) + "%");
            if (index !== zoomList.currentIndex)
                zoomList.currentIndex = index;
        }
        onLoadingChanged: if (viewer.loading)
            d.resetPanel()
    }
    RowLayout {
        id: toolRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: parent.top
        anchors.topMargin: -3
        spacing: 3
        z: 1

        Item {
            Layout.fillWidth: true
        }
        ComboBox {
            id: zoomList
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: 17
            Layout.preferredWidth: 100
            currentIndex: 2
            font.pixelSize: 11
            model: ["50%", "75%", "100%", "150%", "200%", "300%", "400%"]
            objectName: "zoomList"
            visible: d.tools && viewer.imageScaleEnabled

            background: Rectangle {
                color: "white"
            }
            contentItem: T.Label {
                font: zoomList.font
                horizontalAlignment: Text.AlignRight
                rightPadding: 5 + 12
                text: zoomList.displayText
                verticalAlignment: Text.AlignVCenter
            }
            indicator: Image {
                rotation: zoomList.pressed ? 180 : 0
                source: "qrc:/images/arrow.png"
                x: zoomList.width - width
                y: -2
            }

            onCurrentTextChanged: {
                if (currentText !== "")
                    viewer.imageScale = Number(currentText.slice(0, -1)) / 100;
            }

            MouseArea {
                acceptedButtons: Qt.NoButton
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
            }
        }
        ToolImage {
            objectName: "rotateRightTool"
            source: "qrc:/images/rotate_right.png"
            visible: d.tools && viewer.imageRotationEnabled

            onClicked: viewer.imageRotation += 90
        }
        ToolImage {
            objectName: "rotateLeftTool"
            source: "qrc:/images/rotate_left.png"
            visible: d.tools && viewer.imageRotationEnabled

            onClicked: viewer.imageRotation -= 90
        }
        ToolImage {
            objectName: "printTool"
            opacity: PrintHelper.printEnabled ? 1.0 : 0.5
            source: "qrc:/images/print.png"
            visible: PrintHelper.printerAvailable && d.tools && viewer.printEnabled && !viewer.isEditMode

            onClicked: {
                if (PrintHelper.printEnabled)
                    PrintHelper.printFile(viewer.fileData);
            }
        }
        ToolImage {
            id: expandTool
            objectName: "expandTool"
            source: "qrc:/images/expand_window.png"
            visible: d.tools && viewer.expandEnabled && !viewer.isEditMode

            onClicked: {
                // The window of the viewer takes the file's window with it.
                // qmllint disable unqualified
                WindowFactory.fileWindow(d.fileData, d.fileName, viewer.imageRotation, expandTool.Window.window);
                // qmllint enable unqualified
                root.close();
            }
        }
        ToolImage {
            id: contrastTool
            objectName: "contrastTool"
            source: "qrc:/images/contrast.png"
            visible: d.tools && viewer.isEditMode && viewer.imageContrastEnabled

            onClicked: {
                contrastSlider.visible = !contrastSlider.visible;
                brightnessSlider.visible = false;
                viewer.eraseTool = false;
                viewer.headerMargin = contrastSlider.visible ? 25 : 0;
            }

            T.Slider {
                id: contrastSlider
                from: -255
                objectName: "contrastSlider"
                stepSize: 1
                to: 255
                value: 0
                visible: false
                width: 240
                x: (contrastTool.width - width) / 2
                y: contrastTool.height + 5

                onValueChanged: viewer.imageContrast = value
            }
        }
        ToolImage {
            id: brightnessTool
            objectName: "brightnessTool"
            source: "qrc:/images/brightness.png"
            visible: d.tools && viewer.isEditMode && viewer.imageBrightnessEnabled

            onClicked: {
                brightnessSlider.visible = !brightnessSlider.visible;
                contrastSlider.visible = false;
                viewer.eraseTool = false;
                viewer.headerMargin = brightnessSlider.visible ? 25 : 0;
            }

            T.Slider {
                id: brightnessSlider
                from: -255
                objectName: "brightnessSlider"
                stepSize: 1
                to: 255
                value: 0
                visible: false
                width: 240
                x: (brightnessTool.width - width) / 2
                y: brightnessTool.height + 5

                onValueChanged: viewer.imageBrightness = value
            }
        }
        ToolImage {
            objectName: "grayscaleTool"
            source: "qrc:/images/grayscale.png"
            visible: d.tools && viewer.isEditMode && viewer.imageGrayscaleEnabled

            onClicked: {
                viewer.imageGrayscale = !viewer.imageGrayscale;
                viewer.eraseTool = false;
            }
        }
        ToolImage {
            objectName: "cropTool"
            source: "qrc:/images/crop.png"
            visible: d.tools && viewer.isEditMode && viewer.imageCropEnabled

            onClicked: {
                if (!viewer.eraseTool)
                    viewer.crop();
                viewer.eraseTool = false;
            }
        }
        Button {
            id: eraseTool
            Layout.alignment: Qt.AlignTop
            flat: !viewer.eraseTool
            implicitHeight: 20
            implicitWidth: 20
            objectName: "eraseTool"
            padding: 2
            toolTipText: d.canErase ? "" : qsTr("Please save current changes first")
            visible: d.tools && viewer.isEditMode && viewer.imageEraseEnabled

            contentItem: Image {
                fillMode: Image.PreserveAspectFit
                source: "qrc:/images/erase.png"
                sourceSize.height: 32
                sourceSize.width: 32
            }

            onClicked: {
                if (!d.canErase)
                    return;
                viewer.eraseTool = !viewer.eraseTool;
                brightnessSlider.visible = false;
                contrastSlider.visible = false;
                viewer.headerMargin = viewer.eraseTool ? 50 : 0;
            }

            RowLayout {
                visible: viewer.eraseTool
                x: (eraseTool.width - width) / 2
                y: eraseTool.height + 5

                ColumnLayout {
                    T.Slider {
                        id: colorSlider
                        from: -255
                        objectName: "colorSlider"
                        stepSize: 1
                        to: 255
                        value: 0

                        onValueChanged: {
                            const level = (255 + value) / 510;
                            viewer.eraseColor = Qt.rgba(level, level, level, 1);
                        }
                    }
                    T.Slider {
                        id: sizeSlider
                        from: 6
                        objectName: "sizeSlider"
                        stepSize: 1
                        to: 30
                        value: 18

                        onValueChanged: viewer.eraseSize = value
                    }
                }
                Item {
                    Layout.minimumWidth: 30
                    Layout.preferredHeight: 30

                    Rectangle {
                        anchors.centerIn: parent
                        border.color: "lightgray"
                        border.width: 1
                        color: viewer.eraseColor
                        height: viewer.eraseSize
                        width: viewer.eraseSize
                    }
                }
                Item {
                    Layout.preferredWidth: 20
                }
            }
        }
        ToolImage {
            objectName: "approveTool"
            source: "qrc:/images/approve.png"
            visible: d.tools && viewer.isEditMode

            onClicked: {
                if (!viewer.save()) {
                    root.error(qsTr("The image could not be saved."));
                    return;
                }
                viewer.isEditMode = false;
                d.resetPanel();
            }
        }
        ToolImage {
            objectName: "denyTool"
            source: "qrc:/images/disapprove.png"
            visible: d.tools && viewer.isEditMode

            onClicked: {
                viewer.isEditMode = false;
                viewer.restore();
                d.resetPanel();
            }
        }
        ToolImage {
            objectName: "editTool"
            source: "qrc:/images/edit.png"
            visible: d.tools && viewer.editModeEnabled

            onClicked: {
                d.resetPanel();
                viewer.isEditMode = !viewer.isEditMode;
            }
        }
    }
}
