import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.items

// The driver's photo, or a placeholder, with the menu that uploads or
// deletes it. A photo is stored the moment it is chosen, so a driver must
// be saved once first.
ColumnLayout {
    id: root

    readonly property alias addDriverPhotoDialog: addDriverPhotoDialog
    required property var editModel
    readonly property bool hasPhoto: editModel.hasPhoto
    readonly property alias photo: photo
    readonly property alias photoContextMenu: photoContextMenu
    readonly property alias placeholder: placeholder

    function openMenu(area, mouse) {
        const point = area.mapToItem(root, mouse.x, mouse.y);
        photoContextMenu.popup(root, point.x, point.y);
    }

    Layout.alignment: Qt.AlignTop
    enabled: !editModel.isNew

    T.Frame {
        id: iDriverPhoto
        Layout.preferredHeight: 166
        Layout.preferredWidth: 166
        objectName: "driverPhotoFrame"
        padding: 0

        Image {
            id: placeholder
            anchors.fill: parent
            fillMode: Image.Stretch
            objectName: "photoPlaceholder"
            source: "qrc:/images/photo.png"
            visible: !root.hasPhoto

            MouseArea {
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                anchors.fill: parent

                onClicked: mouse => root.openMenu(this, mouse)
            }
        }
        ImageItem {
            id: photo
            anchors.centerIn: parent
            height: 166
            imageSource: root.editModel.driverPhoto
            maxHeight: 166
            maxWidth: 166
            objectName: "driverPhoto"
            usePredefinedSize: false
            visible: root.hasPhoto
            width: 166

            MouseArea {
                acceptedButtons: Qt.RightButton
                anchors.fill: parent

                onClicked: mouse => root.openMenu(this, mouse)
            }
        }
    }
    T.Menu {
        id: photoContextMenu
        objectName: "photoContextMenu"

        MenuItem {
            objectName: "uploadPhotoItem"
            text: qsTr("Upload Photo")

            onTriggered: addDriverPhotoDialog.open()
        }
        MenuItem {
            height: visible ? implicitHeight : 0
            objectName: "deletePhotoItem"
            text: qsTr("Delete Photo")
            visible: root.hasPhoto

            onTriggered: root.editModel.removePhoto()
        }
    }
    FileOpenDialog {
        id: addDriverPhotoDialog
        nameFilters: [qsTr("Images (*.jpg *.jpeg *.png)")]
        objectName: "addDriverPhotoDialog"

        onAccepted: root.editModel.addPhoto(fileName)
    }
}
