import QtQuick as Q
import ferrow.controllers

// Takes files dragged from the desktop onto a files table: only while the
// owner allows it and only drags that carry addresses. Every dropped local
// file arrives as fileDropped (name and bytes); a file that cannot be taken
// arrives as error with the reason.
Q.DropArea {
    id: root

    // Whether drops are allowed now (the owner's add button is usable).
    property bool dragAccepted: false
    // Addresses of the last drop.
    property int filesCount: 0
    // Whether a drag that enters while drops are not allowed is reported.
    property bool logDragError: false

    signal error(string errorText)
    signal fileDropped(string fileName, var fileData)
    signal filesUploadStarted

    onDropped: drop => {
        root.filesCount = drop.urls.length;
        root.filesUploadStarted();
        drop.accept(Qt.CopyAction);
        reader.readLocalFiles(drop.urls);
    }
    onEntered: drag => {
        if (root.logDragError && !root.dragAccepted)
            root.error(qsTr("You do not have permission to perform the action"));
        drag.accepted = root.dragAccepted && (!reader.checkUrls || drag.hasUrls);
    }

    DragAndDropController {
        id: reader
        onError: errorText => root.error(errorText)
        onFileDropped: (fileName, fileData) => root.fileDropped(fileName, fileData)
    }
}
