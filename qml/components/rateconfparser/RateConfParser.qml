import QtQuick
import ferrow.components
import ferrow.utils

// The drop target that turns rate confirmations dragged from the desktop
// onto its parent into preview windows, one per file (at most ten per
// drop), and reports the order each saved preview created.
Item {
    id: root

    property bool dragAndDropEnabled: true
    // Whether a created order opens in its own window.
    property bool openOrderAfterAccept: true
    // Preview windows opened and not yet closed, for the owner and tests.
    property var previewWindows: []

    signal error(string errorText)
    signal orderCreated(string id)

    function openOrder(id) {
        if (openOrderAfterAccept) {
            const factory = WindowFactory;
            factory.showWindow(factory.editViewWindow("orders", id));
        }
        orderCreated(id);
    }
    function openPreview(fileName, fileData) {
        // The factory and its windows are the program's; their members are
        // not known to the linter.
        // qmllint disable
        const factory = WindowFactory;
        const window = factory.editViewWindow("rate_conf_parse_preview", 0);
        if (!window)
            return;
        window.title = window.title + " - " + fileName;
        const view = window.page;
        const model = view.editModel;
        model.saved.connect(success => {
                if (success)
                    root.openOrder(model.itemId);
            });
        view.back.connect(() => model.back());
        root.previewWindows = root.previewWindows.concat([window]);
        model.parseFromFile(fileName, fileData);
        factory.showWindow(window);
        // A closed window leaves the list; a close the page takes back keeps it
        // (the window's own handler, which asks the page, runs first).
        window.closing.connect(close => {
                if (close.accepted)
                    root.previewWindows = root.previewWindows.filter(entry => entry !== window);
            });
    // qmllint enable
    }

    anchors.fill: parent

    DropArea {
        id: dropArea
        anchors.fill: parent
        // Enabled while drops are refused too: a refused drag says why.
        dragAccepted: root.dragAndDropEnabled
        logDragError: true

        onError: errorText => root.error(errorText)
        onFileDropped: (fileName, fileData) => {
            if (dropArea.filesCount > 10) {
                root.error(qsTr("Unable to parse more than 10 files simultaneously."));
                return;
            }
            if (!FileHelper.isValidFormat(fileData, ["application/pdf"])) {
                root.error(qsTr("Not supported format"));
                return;
            }
            root.openPreview(fileName, fileData);
        }
    }
}
