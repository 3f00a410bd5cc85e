import QtQuick
import ferrow.components
import qml

// A record view with a pictures tab that loads when the test asks.
EditPage {
    id: page

    readonly property alias picturesLoader: picturesLoader

    implicitHeight: 300
    implicitWidth: 420

    Loader {
        id: picturesLoader
        active: false
        anchors.fill: parent

        sourceComponent: PhotosTableView {
        }
    }
}
