import QtQuick
import QtWebEngine

// The change log's difference page in a web view: the standard context
// menu only to copy a selection, pageLoaded once the page has loaded, and
// no way out of the page (its "jsdifflib" credit links to a web site).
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
    onNavigationRequested: request => {
        if (request.url.toString() !== "qrc:/3rdparty/jsdifflib/diffview.html")
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }
    onLoadingChanged: request => {
        if (request.status === WebEngineView.LoadSucceededStatus)
            view.pageLoaded();
    }
}
