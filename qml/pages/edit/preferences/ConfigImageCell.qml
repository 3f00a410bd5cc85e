import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.dialogs
import ferrow.items
import ferrow.models

// One picture of the chosen invoicing company on the Accounting tab: add
// (a PNG, uploaded at once), delete (at once) and, on a click, the picture
// in the page's viewer, where it can be edited. The picture is no value of
// the page's save: it is not edit-tracked.
RowLayout {
    id: root

    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    required property PreferencesModel editModel
    readonly property alias image: image
    property string imageSource: ""
    required property int kind
    property alias label: label.text
    readonly property alias openDialog: openDialog
    property alias toolTipText: label.toolTipText
    property FileViewerPopup viewer: null

    function view() {
        if (imageSource === "" || !viewer)
            return;
        viewer.viewerController.path = editModel.getConfigImageEndpoint(kind);
        editModel.viewFile(kind);
    }

    spacing: 10

    ColumnLayout {
        Layout.alignment: Qt.AlignVCenter

        Label {
            id: label
        }
        RowLayout {
            Button {
                id: addButton
                icon.name: "add"
                objectName: "addImageButton"

                onClicked: openDialog.open()
            }
            Button {
                id: deleteButton
                enabled: root.imageSource !== ""
                icon.name: "delete"
                objectName: "deleteImageButton"

                onClicked: root.editModel.deleteConfigImage(root.kind)
            }
        }
        FileOpenDialog {
            id: openDialog
            nameFilters: [qsTr("PNG Image (*.png)")]

            onAccepted: root.editModel.addConfigImage(root.kind, fileName)
        }
    }
    Rectangle {
        Layout.preferredHeight: 110
        Layout.preferredWidth: 110
        border.color: "grey"
        border.width: 2
        color: "transparent"

        ImageItem {
            id: image
            anchors.centerIn: parent
            height: 100
            imageSource: root.imageSource
            objectName: "imageItem"
            readOnly: true
            width: 100
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: root.imageSource !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            objectName: "imageArea"

            onClicked: root.view()
        }
    }
}
