import QtQuick
import QtWebEngine
import ferrow.components
import ferrow.models
import ferrow.utils

// An ELD provider's web portal in a web view: signs in with the company's
// portal login and goes to the fleet or to one truck.
Page {
    id: page

    // Clears the web cache before loading (another provider than the last one).
    property bool clearCache: false
    // The portal; empty means the default portal.
    property string host: ""
    property string login: ""
    property string password: ""
    // The truck at the provider; empty opens the fleet.
    property string unitId: ""
    // The web view, for tests.
    readonly property alias webView: webView

    analyticsName: "ELD"
    minimumHeight: 600
    minimumWidth: 700
    preferredHeight: 700
    preferredWidth: 1000
    title: "ELD"
    windowName: "GPSTabPage"

    Component.onCompleted: {
        if (clearCache)
            webView.profile.clearHttpCache();
        // A load that starts at once after clearing the cache breaks.
        loadTimer.start();
    }

    WebEngineView {
        id: webView
        anchors.fill: parent
        objectName: "webView"

        onUrlChanged: portal.login(url)
    }
    GPSTabModel {
        id: portal

        onRunScript: script => webView.runJavaScript(script)
    }
    Timer {
        id: loadTimer
        interval: Timing.ms(500)

        onTriggered: {
            portal.setCredentials(page.login, page.password, page.unitId, page.host);
            webView.url = portal.urlPath;
        }
    }
}
