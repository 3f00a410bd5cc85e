pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.enums
import ferrow.items
import ferrow.utils

// The pictures tab of a record page: a grid of the record's photo
// thumbnails (on vehicle inspections with each photo's comment below it),
// with adding from disk or by dropping, capturing with the camera,
// deleting, viewing and saving one photo, and a pager. The photos model
// owns the data; thumbnails fill in as they arrive.
Item {
    id: root

    readonly property alias addPhotoDialog: addPhotoDialog
    property bool buttonAddVisible: true
    property bool buttonCaptureVisible: false
    property bool buttonDeleteVisible: true
    property bool buttonDownloadVisible: true
    property bool buttonViewVisible: true
    readonly property alias cameraPopup: cameraPopup
    readonly property int count: tableModel ? tableModel.count : 0
    readonly property alias d: d
    // The delete question, made on the first Delete.
    readonly property var deletePhotoDialog: d.deletePhotoDialog
    readonly property alias dropArea: dropArea
    property int extraCellHeight: 0
    // The viewer of a photo, made on the first viewing.
    readonly property var fileViewerPopup: d.fileViewerPopup
    property alias model: root.tableModel
    readonly property alias pager: pager
    // Changes are refused on a read-only record page, as on its files tab.
    property bool readOnly: false
    property var rights: undefined
    readonly property alias savePhotoDialog: savePhotoDialog
    property alias table: tPhotos
    property var tableModel: null

    signal commentClicked
    signal commentDoubleClicked
    signal error(string errorText)
    // A page of photos is being asked for, and has arrived (the pager's busy state).
    signal loadingFinished
    signal loadingStarted
    signal photoClicked
    signal photoDoubleClicked
    signal popupOpened(bool opened, int newWidth, int newHeight)

    function clearSelection() {
        tPhotos.currentIndex = -1;
    }
    function load() {
        tPhotos.load();
    }
    function viewFile() {
        if (!tableModel || tPhotos.currentIndex < 0)
            return;
        if (!d.fileViewerPopup)
            d.fileViewerPopup = fileViewerComponent.createObject(root) as FileViewerPopup;
        const viewer = d.fileViewerPopup;
        const controller = viewer.viewerController;
        controller.isPhoto = true;
        controller.path = tableModel.path;
        controller.idList = tableModel.idList;
        controller.currentIndex = tPhotos.currentIndex;
        viewer.viewFile("");
    }

    focus: true
    // At least the buttons, one photo and the pager: a layout that places the
    // view learns its size from it when the view is made, also when the
    // layout worked out its sizes while its tab was hidden.
    implicitHeight: buttons.implicitHeight + tPhotos.cellHeight + (pager.visible ? pager.implicitHeight : 0) + 20
    implicitWidth: Math.max(buttons.implicitWidth, tPhotos.cellWidth) + 10

    QtObject {
        id: d

        readonly property bool addAllowed: root.buttonAddVisible && !root.readOnly
        readonly property bool cameraPageAvailable: EditFactory.hasWindowPage(cameraPageUrl.replace("qrc:/qml/pages/", "").replace(/\.qml$/, ""))
        readonly property string cameraPageUrl: "qrc:/qml/pages/shop/CameraPage.qml"
        property DeleteDialog deletePhotoDialog: null
        property FileViewerPopup fileViewerPopup: null
        readonly property bool photoSelected: root.count > 0 && tPhotos.currentIndex >= 0

        function cellColor(index) {
            if (index === tPhotos.currentIndex)
                return "#0D98DA";
            return index % 2 === 0 ? "#E7F5FB" : "white";
        }
        function download() {
            const model = root.tableModel;
            const row = tPhotos.currentIndex;
            const id = String(model.data(model.index(row, 0)));
            const format = String(model.data(model.index(row, 1)));
            const record = recordModel();
            const recordId = record ? record.itemId : "";
            savePhotoDialog.fileName = "Image_%1_%2.%3".arg(recordId).arg(id).arg(format);
            savePhotoDialog.nameFilters = ["Image (*.%1)".arg(format)];
            savePhotoDialog.open();
        }
        // A member of an object whose type is known only when it is running.
        function member(object, name) {
            return object ? object[name] : undefined;
        }
        // The edit model of the record page the view is placed in.
        function recordModel() {
            for (let item = root.parent; item; item = item.parent) {
                const model = member(item, "editModel");
                if (model)
                    return model;
            }
            return null;
        }
        function selectedId() {
            const model = root.tableModel;
            return model && tPhotos.currentIndex >= 0 ? String(model.data(model.index(tPhotos.currentIndex, 0))) : "";
        }
        function viewAllowed() {
            const record = recordModel();
            return !record || record.viewEnabled !== false;
        }
    }
    RowLayout {
        id: buttons
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.top: parent.top
        anchors.topMargin: 5

        Button {
            enabled: !root.readOnly
            icon.name: "add"
            objectName: "addButton"
            text: qsTr("Add")
            visible: root.buttonAddVisible

            onClicked: addPhotoDialog.open()
        }
        Button {
            enabled: !root.readOnly
            icon.name: "photo"
            objectName: "captureButton"
            text: qsTr("Capture Photo")
            visible: root.buttonCaptureVisible && root.tableModel !== null && root.tableModel.cameraFeature === true && d.cameraPageAvailable

            onClicked: cameraPopup.open()
        }
        Button {
            enabled: d.photoSelected && !root.readOnly
            icon.name: "delete"
            objectName: "deleteButton"
            text: qsTr("Delete")
            visible: root.buttonDeleteVisible

            onClicked: {
                if (!d.deletePhotoDialog)
                    d.deletePhotoDialog = deletePhotoComponent.createObject(root) as DeleteDialog;
                d.deletePhotoDialog.open();
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            enabled: d.photoSelected && d.viewAllowed()
            icon.name: "view"
            objectName: "viewButton"
            rights: root.rights
            text: qsTr("View")
            visible: root.buttonViewVisible

            onClicked: root.viewFile()
        }
        Button {
            enabled: d.photoSelected
            icon.name: "export"
            objectName: "downloadButton"
            rights: root.rights
            text: qsTr("Download")
            visible: root.buttonDownloadVisible

            onClicked: d.download()
        }
    }
    GridView {
        id: tPhotos
        function load() {
            if (root.tableModel) {
                root.loadingStarted();
                root.tableModel.select();
            }
            forceActiveFocus();
        }

        anchors.bottom: pager.visible ? pager.top : parent.bottom
        anchors.left: parent.left
        anchors.margins: 5
        anchors.right: parent.right
        anchors.top: buttons.bottom
        cellHeight: 105 + root.extraCellHeight
        cellWidth: 105
        clip: true
        currentIndex: -1
        focus: true
        keyNavigationEnabled: true
        model: root.tableModel
        objectName: "photosGrid"

        delegate: Column {
            id: cell

            readonly property string comment: model.comment === undefined || model.comment === null ? "" : String(model.comment)
            required property int index
            required property var model

            spacing: 0

            Rectangle {
                color: d.cellColor(cell.index)
                height: 105
                width: 105

                ImageItem {
                    anchors.centerIn: parent
                    height: 95
                    imageSource: cell.model.photo === undefined || cell.model.photo === null ? "" : cell.model.photo
                    width: 95
                }
                MouseArea {
                    anchors.fill: parent

                    onClicked: {
                        tPhotos.currentIndex = cell.index;
                        tPhotos.forceActiveFocus();
                        root.photoClicked();
                    }
                    onDoubleClicked: {
                        tPhotos.currentIndex = cell.index;
                        root.viewFile();
                        root.photoDoubleClicked();
                    }
                }
            }
            Rectangle {
                border.color: "#F5F5F5"
                border.width: 0.5
                height: 40
                visible: cell.model.type === ModelTypes.PhotoWithComment
                width: tPhotos.cellWidth

                Text {
                    anchors.fill: parent
                    anchors.margins: 2
                    color: cell.comment === "" ? "#E8E8E8" : "#434a54"
                    elide: Text.ElideRight
                    font.italic: cell.comment === ""
                    fontSizeMode: Text.HorizontalFit
                    maximumLineCount: 4
                    minimumPixelSize: 10
                    objectName: "commentText"
                    text: cell.comment === "" ? "      " + qsTr("comment") : cell.comment
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                MouseArea {
                    anchors.fill: parent

                    onClicked: {
                        tPhotos.currentIndex = cell.index;
                        root.commentClicked();
                    }
                    onDoubleClicked: root.commentDoubleClicked()
                }
            }
        }

        Keys.onEnterPressed: root.viewFile()
        Keys.onReturnPressed: root.viewFile()
        onCountChanged: {
            if (currentIndex >= count)
                currentIndex = -1;
        }

        DropArea {
            id: dropArea
            anchors.fill: parent
            dragAccepted: d.addAllowed

            onError: errorText => root.error(errorText)
            onFileDropped: (fileName, fileData) => root.tableModel.addPhoto(fileName, fileData)
        }
    }
    TablePager {
        id: pager
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 5
        anchors.right: parent.right
        columnsEnabled: false
        exportEnabled: false
        isHttpModel: true
        searchEnabled: false
        table: root
    }
    Connections {
        function onError(errString) {
            root.error(errString);
        }
        function onFileAdded(id) {
            Tracker.itemCreateTriggered(root, qsTr("Picture"), id);
        }
        function onRowsLoaded() {
            root.loadingFinished();
        }

        ignoreUnknownSignals: true
        target: root.tableModel
    }
    FileOpenDialog {
        id: addPhotoDialog
        nameFilters: [qsTr("Images (*.jpg *.jpeg *.png)")]

        onAccepted: root.tableModel.addLocalPhoto(fileName)
    }
    FileSaveDialog {
        id: savePhotoDialog
        onAccepted: root.tableModel.savePhoto(d.selectedId(), fileName)
    }
    Component {
        id: deletePhotoComponent
        DeleteDialog {
            itemId: d.selectedId()
            parent: T.Overlay.overlay

            onAccepted: root.tableModel.removeRow(tPhotos.currentIndex)
        }
    }
    Popup {
        id: cameraPopup
        closeButtonVisible: true
        focus: true
        height: Math.min(650, parent ? parent.height : 650)
        modal: true
        parent: T.Overlay.overlay
        width: Math.min(800, parent ? parent.width : 800)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0

        onAboutToHide: {
            root.popupOpened(false, 0, 0);
            tPhotos.forceActiveFocus();
        }
        onAboutToShow: {
            cameraLoader.active = true;
            root.popupOpened(true, width, height);
        }

        Loader {
            id: cameraLoader
            active: false
            anchors.fill: parent
            source: d.cameraPageUrl
        }
        Connections {
            function onSavePhoto(fileName, fileData) {
                root.tableModel.addPhoto(fileName, fileData);
                cameraPopup.close();
            }

            ignoreUnknownSignals: true
            target: cameraLoader.item
        }
    }
    Component {
        id: fileViewerComponent
        FileViewerPopup {
            enableEditing: true

            onAboutToHide: tPhotos.forceActiveFocus()
            onError: text => root.error(text)
            onPopupOpened: (opened, newWidth, newHeight) => root.popupOpened(opened, newWidth, newHeight)
        }
    }
}
