import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.controllers
import ferrow.utils

// Shows one attached file of a record, steps through the record's other
// files and edits an image. The kind of view (PDF, still image, animation
// or an error page) follows the file's type; the popup around it carries
// the tools and drives it through the properties and functions below.
Item {
    id: root

    property bool editModeEnabled: false
    property bool enableEditing: false
    property color eraseColor: "gray"
    property int eraseSize: 18
    property bool eraseTool: false
    property ErrorPage errorView: null
    property bool expandEnabled: true
    // Bytes of the file on show.
    property var fileData
    property alias fileName: header.text
    property int headerMargin: 0
    property int imageBrightness: 0
    property bool imageBrightnessEnabled: false
    property real imageContrast: 0
    property bool imageContrastEnabled: false
    property bool imageCropEnabled: false
    property bool imageEraseEnabled: false
    property bool imageGrayscale: false
    property bool imageGrayscaleEnabled: false
    property int imageRotation: 0
    property bool imageRotationEnabled: false
    property real imageScale: 1
    property bool imageScaleEnabled: true
    property FileImageView imageView: null
    property bool isEditMode: false
    readonly property bool loading: d.loading
    property PdfViewPage pdfView: null
    property bool printEnabled: true
    property alias viewerController: controller

    // The bytes handed to viewFile were none.
    signal error(string text)
    // Fetching or uploading failed: the popup reports it and stays open.
    signal fetchError(string text)
    // A failed fetch put the error page in place of the file on show.
    signal fileDropped
    signal loaded

    function crop() {
        if (d.kind === "image")
            root.imageView.crop();
    }
    function disableEditMode() {
        if (d.kind === "image")
            root.imageView.disableEditMode();
    }
    function enableEditMode() {
        if (d.kind === "image")
            root.imageView.enableEditMode();
    }
    // Shows the loading state while a file is fetched; a PDF view or an
    // image view is ready when the bytes arrive.
    function preloadFileViewer(fileName) {
        d.setTools(false);
        d.pendingName = fileName || "";
        header.text = qsTr("Loading...");
        d.loading = true;
        d.setView("");
        d.setView(FileConverter.fileType(d.pendingName) === FileConverter.PDF ? "pdf" : "image");
    }
    function restore() {
        if (d.kind === "image")
            root.imageView.restore();
    }
    // Uploads the edited image in place of the file on show. False, with
    // nothing sent and editing still on, when the image gives no bytes.
    function save() {
        if (d.kind !== "image")
            return false;
        const item = root.imageView.item;
        if (!item.canEncode())
            return false;
        const bytes = root.imageView.editedBytes();
        const name = header.text !== "" ? header.text : root.imageView.item.format();
        d.uploadedBytes = bytes;
        d.uploading = true;
        controller.updateFile(bytes, name);
        root.imageView.applyChanges();
        return true;
    }
    function viewFile(fileData, fileName) {
        if (fileData === undefined) {
            root.error(qsTr("The file is corrupted!"));
            return;
        }
        root.isEditMode = false;
        root.fileData = fileData;
        header.text = fileName;
        d.loading = false;
        root.imageGrayscale = false;
        let editable = false;
        const type = FileConverter.fileType(fileName, fileData);
        switch (type) {
        case FileConverter.PDF:
            d.setView("pdf");
            d.setTools(false);
            root.expandEnabled = true;
            root.printEnabled = true;
            root.pdfView.loadData(fileData);
            break;
        case FileConverter.BMP:
        case FileConverter.JPEG:
        case FileConverter.PNG:
        case FileConverter.TIF:
            d.setView("image");
            d.setTools(true);
            root.expandEnabled = true;
            root.printEnabled = true;
            root.imageView.show(fileData);
            editable = true;
            break;
        case FileConverter.GIF:
            d.setView("gif");
            d.setTools(false);
            root.expandEnabled = true;
            root.printEnabled = false;
            d.animationSource = FileConverter.animationUrl(fileData);
            break;
        default:
            d.setView("error");
            d.setTools(false);
            root.expandEnabled = false;
            root.printEnabled = false;
            root.errorView.showError(fileName, qsTr("Unsupported type of file!"));
            break;
        }
        root.loaded();
        root.editModeEnabled = editable && root.enableEditing;
    }

    focus: true
    implicitHeight: column.implicitHeight + 30
    implicitWidth: column.implicitWidth + 30

    Keys.onLeftPressed: controller.movePrev()
    Keys.onRightPressed: controller.moveNext()
    onEraseToolChanged: {
        if (d.kind === "image")
            root.imageView.eraseTool = root.eraseTool;
    }
    onIsEditModeChanged: {
        if (root.isEditMode)
            enableEditMode();
        else
            disableEditMode();
    }

    QtObject {
        id: d

        property url animationSource
        // "image", "gif", "pdf", "error" or "" (nothing loaded).
        property string kind: ""
        property bool loading: false
        // Name of the file being fetched, for the error page of a failed fetch.
        property string pendingName: ""
        // The edited picture on its way to the service.
        property var uploadedBytes
        property bool uploading: false

        // After a failed upload the service still holds the file as it was:
        // it is shown again, fetched anew when the viewer has its list.
        function showStored() {
            const list = controller.idList;
            if (controller.currentIndex >= 0 && controller.currentIndex < list.length) {
                root.preloadFileViewer(header.text);
                controller.viewFile();
            } else if (root.fileData !== undefined) {
                root.viewFile(root.fileData, header.text);
            }
        }

        function setTools(on) {
            root.imageRotationEnabled = on;
            root.imageScaleEnabled = on;
            root.imageGrayscaleEnabled = on;
            root.imageCropEnabled = on;
            root.imageBrightnessEnabled = on;
            root.imageContrastEnabled = on;
            root.imageEraseEnabled = on;
        }
        // Keeps the view when the next file needs the same kind.
        function setView(kind) {
            if (kind === d.kind)
                return;
            d.kind = kind;
            root.imageView = null;
            root.pdfView = null;
            root.errorView = null;
            const views = {
                "image": imageComponent,
                "gif": animationComponent,
                "pdf": pdfComponent,
                "error": errorComponent
            };
            loader.sourceComponent = views[kind] || null;
        }
    }
    FilesViewerController {
        id: controller
        onError: errorText => {
            if (d.uploading) {
                d.uploading = false;
                d.showStored();
                root.fetchError(errorText);
                return;
            }
            if (d.loading) {
                // The error page replaces the file shown before: nothing of
                // it is left to expand, print or edit.
                d.loading = false;
                header.text = d.pendingName;
                root.isEditMode = false;
                root.fileData = undefined;
                root.expandEnabled = false;
                root.printEnabled = false;
                root.editModeEnabled = false;
                d.setView("error");
                root.errorView.showError(d.pendingName, errorText);
                root.fileDropped();
            }
            root.fetchError(errorText);
        }
        onShowFile: (fileName, fileData) => root.viewFile(fileData, fileName)
        // The service holds the edited picture now.
        onUpdated: {
            d.uploading = false;
            root.fileData = d.uploadedBytes;
        }
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 15
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 20
            Layout.minimumWidth: 100

            // The row's width whatever the view: a width taken from the view
            // was none while a picture was still being read, and the name
            // stayed hidden.
            Label {
                id: header
                Layout.fillWidth: !root.loading
                elide: Text.ElideRight
                objectName: "fileName"
                rightPadding: root.loading ? 0 : (root.imageRotationEnabled ? 80 : 40)
            }
            T.BusyIndicator {
                Layout.preferredHeight: 25
                Layout.preferredWidth: 25
                running: root.loading
                visible: root.loading
            }
            Item {
                Layout.fillWidth: root.loading
            }
        }
        Loader {
            id: loader
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: root.headerMargin

            // Previous and next, over the left and the right edge.
            Repeater {
                model: [{
                        "next": false
                    }, {
                        "next": true
                    }]

                // The strips reach the viewer by its ids.
                // qmllint disable unqualified
                delegate: MouseArea {
                    id: strip

                    required property var modelData

                    acceptedButtons: Qt.NoButton
                    anchors.verticalCenter: parent.verticalCenter
                    height: loader.implicitHeight
                    hoverEnabled: !root.isEditMode
                    width: loader.implicitWidth / 5
                    x: strip.modelData.next ? loader.width - width : 0
                    z: root.isEditMode ? -1 : 1

                    Rectangle {
                        id: arrow
                        anchors.centerIn: parent
                        color: "deepskyblue"
                        height: 40
                        objectName: strip.modelData.next ? "nextButton" : "prevButton"
                        radius: 20
                        visible: controller.showButtons && strip.containsMouse && (strip.modelData.next ? controller.nextVisible : controller.prevVisible)
                        width: 40

                        // A tool button draws the theme's arrow (a bare
                        // AbstractButton has no content item to draw it).
                        T.ToolButton {
                            anchors.centerIn: parent
                            display: T.AbstractButton.IconOnly
                            focusPolicy: Qt.NoFocus
                            height: 25
                            icon.color: "white"
                            icon.height: 25
                            icon.name: strip.modelData.next ? "next" : "previous"
                            icon.width: 25
                            objectName: "arrowIcon"
                            padding: 0
                            width: 25

                            background: Item {
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor

                            onClicked: {
                                flash.restart();
                                if (strip.modelData.next)
                                    controller.moveNext();
                                else
                                    controller.movePrev();
                            }
                        }
                        SequentialAnimation {
                            id: flash
                            ColorAnimation {
                                duration: 200
                                property: "color"
                                target: arrow
                                to: "lightskyblue"
                            }
                            ColorAnimation {
                                duration: 200
                                property: "color"
                                target: arrow
                                to: "deepskyblue"
                            }
                        }
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
    // The views reach the viewer by its ids.
    // qmllint disable unqualified
    Component {
        id: imageComponent
        FileImageView {
            id: imageView
            eraseColor: root.eraseColor
            eraseSize: root.eraseSize
            eraseTool: root.eraseTool
            imageBrightness: root.imageBrightness
            imageContrast: root.imageContrast
            imageGrayscale: root.imageGrayscale
            imageRotation: root.imageRotation
            imageScale: root.imageScale
            isEditMode: root.isEditMode

            Component.onCompleted: root.imageView = imageView
            onGrayscaleReported: on => root.imageGrayscale = on
            onScaleRequested: scale => root.imageScale = scale
        }
    }
    Component {
        id: animationComponent
        Flickable {
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentHeight: animated.height
            contentWidth: animated.width
            flickableDirection: Flickable.AutoFlickIfNeeded
            implicitHeight: Math.max(animated.implicitHeight, 600)
            implicitWidth: Math.max(animated.implicitWidth, 800)

            T.ScrollIndicator.horizontal: T.ScrollIndicator {
                height: 5
            }
            T.ScrollIndicator.vertical: T.ScrollIndicator {
                width: 5
            }

            AnimatedImage {
                id: animated
                objectName: "animation"
                source: d.animationSource
            }
        }
    }
    Component {
        id: pdfComponent
        PdfViewPage {
            id: pdfView
            implicitHeight: 600
            implicitWidth: 800

            Component.onCompleted: root.pdfView = pdfView
        }
    }
    Component {
        id: errorComponent
        ErrorPage {
            id: errorPage
            Component.onCompleted: root.errorView = errorPage
        }
    }
    // qmllint enable unqualified
}
