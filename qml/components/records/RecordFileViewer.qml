import QtQuick
import ferrow.components

// The file viewer of a record window, one per window: the documents the
// record model fetches for viewing (a settlement's, an inspection's) open
// in it, and what goes wrong shows in the window's message line. The
// window hands the viewer to its tabs, which view their own files in it
// (the Documents tab).
//   editModel   the record's model; its fileLoadingStarted(fileName) opens
//               the viewer waiting for the file, its showFile(fileData,
//               fileName) shows the file
//   notifier    the window's message line
//   popup       the viewer (a FileViewerPopup, no editing)
//   popupOpened(opened, newWidth, newHeight)  the room the viewer needs
Item {
    id: root

    property var editModel: null
    property MessageNotifier notifier: null
    readonly property alias popup: popup

    signal popupOpened(bool opened, int newWidth, int newHeight)

    // A document of the model's own has no neighbours: the list a tab
    // stepped through before (the Documents tab's files) is left behind.
    function alone() {
        popup.viewerController.idList = [];
        popup.viewerController.currentIndex = 0;
    }

    FileViewerPopup {
        id: popup
        enableEditing: false
        objectName: "fileViewerPopup"

        onError: text => {
            if (root.notifier)
                root.notifier.showError(String(text));
        }
        onPopupOpened: (opened, newWidth, newHeight) => root.popupOpened(opened, newWidth, newHeight)
    }
    Connections {
        // A file that will not come: the viewer waiting for it closes, so
        // that the message line (under the viewer) shows why.
        function onError() {
            if (popup.visible && popup.viewer.loading)
                popup.close();
        }
        function onFileLoadingStarted(fileName) {
            root.alone();
            popup.preloadFileViewer(fileName);
        }
        function onShowFile(fileData, fileName) {
            root.alone();
            popup.showFile(fileData, fileName);
        }

        ignoreUnknownSignals: true
        target: root.editModel
    }
}
