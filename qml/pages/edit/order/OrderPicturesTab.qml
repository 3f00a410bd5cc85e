import QtQuick
import ferrow.components
import ferrow.utils

// The order's pictures, made on the tab's first click.
Item {
    id: root

    required property var editModel
    readonly property bool made: loader.status === Loader.Ready
    property bool readOnly: false
    // The pictures view, once made.
    readonly property var view: loader.item

    // Runs on every click of the tab.
    signal clicked

    function open() {
        loader.active = true;
        editModel.photosModel.select();
        clicked();
    }

    implicitHeight: 300
    implicitWidth: 600

    Loader {
        id: loader
        active: false
        anchors.fill: parent

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: PhotosTableView {
            readOnly: root.readOnly
            rights: Rights.OrderView
            tableModel: root.editModel.photosModel

            onError: errorText => root.editModel.error(errorText)
        }
        // qmllint enable unqualified
    }
}
