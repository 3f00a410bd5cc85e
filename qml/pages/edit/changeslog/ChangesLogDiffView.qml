import QtQuick
import QtWebEngine

// The change log's difference page in a web view: the standard context
// menu only to copy a selection, and pageLoaded once the page has loaded.
WebEngineView {
    id: view

    // The entry finished loading before the difference page did.
    property bool runDiff: false

    signal pageLoaded

    url: "qrc:/3rdparty/jsdifflib/diffview.html"

    onContextMenuRequested: request => {
        if (request.selectedText === "")
            request.accepted = true;
    }
    onLoadingChanged: request => {
        if (request.status === WebEngineView.LoadSucceededStatus)
            view.pageLoaded();
    }
}
