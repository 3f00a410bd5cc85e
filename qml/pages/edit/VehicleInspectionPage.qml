import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.components.dialogs
import ferrow.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils

// The record page of one vehicle inspection: the General tab with the
// checklist (an Inbound inspection beside its Outbound one), the Pictures
// and Files tabs with both sides' tables, and the signing of a saved
// inspection on a drawing pad, which the service turns into a signed
// document listed with the files.
EditPage {
    id: page

    readonly property alias addCommentDialog: addCommentDialog
    readonly property alias filesInboundTableLoader: filesInboundTableLoader
    readonly property alias filesOutboundTableLoader: filesOutboundTableLoader
    readonly property alias general: generalLayout
    property bool isSigned: false
    readonly property alias photosInboundTableLoader: photosInboundTableLoader
    readonly property alias photosOutboundTableLoader: photosOutboundTableLoader
    readonly property alias savePhotoDialog: savePhotoDialog
    readonly property alias sides: sides
    readonly property alias signInspectionPopup: signInspectionPopup
    readonly property alias stack: stack

    // Adds the inspected truck's driver to the e-mail written from the file table of one side.
    function addContact(type) {
        const loader = type === VehicleInspectionStatus.Outbound ? filesOutboundTableLoader : filesInboundTableLoader;
        const view = loader.item as FilesTableView;
        if (view && view.emailPageItem)
            view.emailPageItem.addContact(editModel.driverEmail, editModel.driverName);
    }
    // The e-mail written from a file table is about this inspection.
    function titleEmail(emailPage) {
        if (emailPage)
            emailPage.subject = qsTr("Vehicle Inspection: ") + editModel.itemId;
    }
    function onLoaded() {
        generalLayout.loadedTruckId = editModel.truckId;
        generalLayout.loadedDriverId = editModel.driverId;
        // A new inspection is an Outbound one until the user picks another type.
        if (editModel.isNew && editModel.type === VehicleInspectionStatus.None)
            editModel.type = VehicleInspectionStatus.Outbound;
    }

    analyticsName: "Vehicle Inspection"

    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.photosInboundModel.totalCount + page.editModel.photosOutboundModel.totalCount
            forceSendAnalitycs: true
            iconName: "tab_photos"
            text: qsTr("Pictures")

            onClicked: sides.openPhotos()
        }
        TabPanelElement {
            counter: page.editModel.filesInboundModel.totalCount + page.editModel.filesOutboundModel.totalCount
            iconName: "tab_files"
            text: qsTr("Files")

            onClicked: sides.openFiles()
        }
    }

    QtObject {
        id: sides

        readonly property bool inbound: page.editModel.type === VehicleInspectionStatus.Inbound
        readonly property PhotosTableView inboundPhotos: photosInboundTableLoader.item as PhotosTableView
        readonly property bool outboundShown: page.editModel.outboundInspectionId !== "" || page.editModel.type === VehicleInspectionStatus.Outbound
        readonly property PhotosTableView outboundPhotos: photosOutboundTableLoader.item as PhotosTableView
        readonly property bool showOutbound: inbound && page.editModel.outboundInspectionId !== ""

        // The photo table whose row is current: the outbound one first.
        function currentPhotos() {
            if (hasCurrent(outboundPhotos))
                return outboundPhotos;
            if (hasCurrent(inboundPhotos))
                return inboundPhotos;
            return null;
        }
        function download() {
            const view = currentPhotos();
            if (!view)
                return;
            const model = view.tableModel;
            const row = view.table.currentIndex;
            const id = String(model.data(model.index(row, 0)));
            const format = String(model.data(model.index(row, 1)));
            // The format comes from the service: the name is made safe to propose.
            savePhotoDialog.fileName = FileHelper.safeFileName("Image_%1_%2.%3".arg(page.editModel.itemId).arg(id).arg(format));
            savePhotoDialog.nameFilters = ["Image (*.%1)".arg(format)];
            savePhotoDialog.view = view;
            savePhotoDialog.open();
        }
        function editComment(view) {
            if (addCommentDialog.readOnly || !hasCurrent(view))
                return;
            const model = view.tableModel;
            addCommentDialog.open();
            addCommentDialog.text = String(model.data(model.index(view.table.currentIndex, 2)) || "");
        }
        function hasCurrent(view) {
            return !!view && view.count > 0 && view.table.currentIndex >= 0;
        }
        function openFiles() {
            filesInboundTableLoader.active = true;
            const inboundFiles = filesInboundTableLoader.item as FilesTableView;
            if (inboundFiles)
                inboundFiles.table.load();
            filesOutboundTableLoader.active = true;
            const outboundFiles = filesOutboundTableLoader.item as FilesTableView;
            if (outboundFiles && filesOutboundTableLoader.visible)
                outboundFiles.table.load();
        }
        function openPhotos() {
            photosOutboundTableLoader.active = true;
            if (outboundPhotos)
                outboundPhotos.load();
            photosInboundTableLoader.active = true;
            if (inboundPhotos)
                inboundPhotos.load();
        }
    }
    Connections {
        function onSaved(success) {
            if (success)
                page.isSigned = false;
        }
        // A signature the service did not take leaves the inspection unsigned.
        function onSignatureSent(success) {
            if (!success)
                page.isSigned = false;
        }

        target: page.editModel
    }
    Connections {
        function onError(errorText) {
            page.editModel.error(errorText);
        }

        target: page.editModel.photosInboundModel
    }
    Connections {
        function onError(errorText) {
            page.editModel.error(errorText);
        }

        target: page.editModel.photosOutboundModel
    }
    TextDialog {
        id: addCommentDialog
        allowEmpty: true
        maximumLength: 100
        noUpper: true
        objectName: "addCommentDialog"
        parent: page
        readOnly: sides.inbound && sides.hasCurrent(sides.outboundPhotos)
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)

        onTextAccepted: comment => {
            const view = sides.currentPhotos();
            if (!view)
                return;
            const model = view.tableModel;
            const row = view.table.currentIndex;
            page.editModel.editComment(row, String(model.data(model.index(row, 0))), comment);
        }
    }
    FileSaveDialog {
        id: savePhotoDialog

        property var view: null

        objectName: "savePhotoDialog"

        onAccepted: {
            if (view && sides.hasCurrent(view)) {
                const model = view.tableModel;
                model.savePhoto(String(model.data(model.index(view.table.currentIndex, 0))), fileName);
            }
        }
    }
    Popup {
        id: signInspectionPopup
        anchors.centerIn: T.Overlay.overlay
        closeButtonVisible: true
        height: Math.min(600, page.height)
        modal: true
        objectName: "signInspectionPopup"
        parent: T.Overlay.overlay
        width: Math.min(600, page.width)

        onOpened: signLoader.active = true

        Loader {
            id: signLoader
            active: false
            anchors.fill: parent

            // qmllint disable unqualified
            sourceComponent: SignPage {
                objectName: "signPage"

                onSigned: fileData => {
                    page.isSigned = true;
                    page.editModel.signInspection(fileData);
                    signInspectionPopup.close();
                }
            }
            // qmllint enable unqualified
        }
    }
    StackLayout {
        id: stack
        anchors.fill: parent
        anchors.rightMargin: 3
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        VehicleInspectionGeneralTab {
            id: generalLayout
            Layout.alignment: Qt.AlignTop
            editModel: page.editModel
            signDisabledText: page.editModel.isNew || !page.saved ? qsTr("Please save your changes before sign") : qsTr("Inspection is already signed")
            signEnabled: !page.editModel.isNew && page.saved && !page.isSigned

            onSignRequested: signInspectionPopup.open()
        }
        ColumnLayout {
            id: photosLayout

            RowLayout {
                Layout.fillWidth: true

                Item {
                    Layout.fillWidth: true
                }
                Button {
                    enabled: !!sides.currentPhotos() && page.editModel.viewEnabled
                    icon.name: "view"
                    objectName: "viewButton"
                    rights: Rights.VehicleInspectionView
                    text: qsTr("View")

                    onClicked: sides.currentPhotos().viewFile()
                }
                Button {
                    enabled: !!sides.currentPhotos()
                    icon.name: "export"
                    objectName: "downloadButton"
                    rights: Rights.VehicleInspectionView
                    text: qsTr("Download")

                    onClicked: sides.download()
                }
            }
            RowLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    visible: sides.outboundShown

                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Outbound Inspection")
                        visible: sides.showOutbound
                    }
                    Loader {
                        id: photosOutboundTableLoader
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        active: false
                        asynchronous: false

                        // qmllint disable unqualified
                        sourceComponent: PhotosTableView {
                            buttonAddVisible: page.editModel.type === VehicleInspectionStatus.Outbound
                            buttonCaptureVisible: page.editModel.type === VehicleInspectionStatus.Outbound
                            buttonDeleteVisible: page.editModel.type === VehicleInspectionStatus.Outbound
                            buttonDownloadVisible: false
                            buttonViewVisible: false
                            extraCellHeight: 40
                            objectName: "photosOutbound"
                            readOnly: page.readOnly
                            rights: Rights.VehicleInspectionView
                            tableModel: page.editModel.photosOutboundModel

                            onCommentClicked: sides.inboundPhotos && sides.inboundPhotos.clearSelection()
                            onCommentDoubleClicked: sides.editComment(this)
                            onError: errorText => page.editModel.error(errorText)
                            onPhotoClicked: sides.inboundPhotos && sides.inboundPhotos.clearSelection()
                        }
                        // qmllint enable unqualified
                    }
                }
                Rectangle {
                    Layout.fillHeight: true
                    color: "gray"
                    implicitWidth: 1
                    visible: sides.showOutbound
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    visible: sides.inbound

                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Inbound Inspection")
                        visible: sides.showOutbound
                    }
                    Loader {
                        id: photosInboundTableLoader
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        active: false
                        asynchronous: false

                        // qmllint disable unqualified
                        sourceComponent: PhotosTableView {
                            buttonCaptureVisible: true
                            buttonDownloadVisible: false
                            buttonViewVisible: false
                            extraCellHeight: 40
                            objectName: "photosInbound"
                            readOnly: page.readOnly
                            rights: Rights.VehicleInspectionView
                            tableModel: page.editModel.photosInboundModel

                            onCommentClicked: sides.outboundPhotos && sides.outboundPhotos.clearSelection()
                            onCommentDoubleClicked: sides.editComment(this)
                            onError: errorText => page.editModel.error(errorText)
                            onPhotoClicked: sides.outboundPhotos && sides.outboundPhotos.clearSelection()
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
        ColumnLayout {
            id: filesLayout

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Outbound Inspection")
                visible: sides.showOutbound
            }
            Loader {
                id: filesOutboundTableLoader
                Layout.fillHeight: true
                Layout.fillWidth: true
                active: false
                asynchronous: false
                visible: sides.outboundShown

                // qmllint disable unqualified
                sourceComponent: FilesTableView {
                    deleteButtonEnabled: page.editModel.type === VehicleInspectionStatus.Outbound
                    editButtonEnabled: page.editModel.type === VehicleInspectionStatus.Outbound
                    objectName: "filesOutbound"
                    readOnly: page.readOnly
                    rights: Rights.VehicleInspectionView
                    sendButtonVisible: true
                    tableModel: page.editModel.filesOutboundModel

                    onEmailPageItemChanged: page.titleEmail(emailPageItem)
                    onError: errorText => page.editModel.error(errorText)
                    onSendEmailClicked: page.addContact(VehicleInspectionStatus.Outbound)
                }
                // qmllint enable unqualified
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Inbound Inspection")
                visible: sides.showOutbound
            }
            Loader {
                id: filesInboundTableLoader
                Layout.fillHeight: true
                Layout.fillWidth: true
                active: false
                asynchronous: false
                visible: sides.inbound

                // qmllint disable unqualified
                sourceComponent: FilesTableView {
                    objectName: "filesInbound"
                    readOnly: page.readOnly
                    rights: Rights.VehicleInspectionView
                    sendButtonVisible: true
                    tableModel: page.editModel.filesInboundModel

                    onEmailPageItemChanged: page.titleEmail(emailPageItem)
                    onError: errorText => page.editModel.error(errorText)
                    onSendEmailClicked: page.addContact(VehicleInspectionStatus.Inbound)
                }
                // qmllint enable unqualified
            }
        }
    }
}
