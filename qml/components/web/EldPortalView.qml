import QtQuick
import QtWebEngine
import ferrow.models
import ferrow.utils

// An ELD provider's web portal: once loaded, signs in on the portal's login
// page with the login it is given and goes to the fleet or to one truck.
Item {
    id: root

    property bool clearCache: false
    property string host: ""
    property string login: ""
    property string password: ""
    property string unitId: ""
    readonly property alias webView: webView

    // Takes the portals' web profile (a new one, with an empty cache, when
    // asked to clear the cache), then loads the portal a moment later.
    function start() {
        const profile = portal.portalProfile(clearCache);
        if (profile)
            webView.profile = profile;
        loadTimer.start();
    }

    WebEngineView {
        id: webView
        anchors.fill: parent
        objectName: "webView"

        // Asked again once the page has loaded: a script run as the address
        // changed may have met the page before it.
        onLoadingChanged: loadingInfo => {
            if (loadingInfo.status === WebEngineView.LoadSucceededStatus)
                portal.login(loadingInfo.url);
        }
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
            portal.setCredentials(root.login, root.password, root.unitId, root.host);
            webView.url = portal.urlPath;
        }
    }
}
