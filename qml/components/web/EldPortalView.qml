import QtQuick
import QtWebEngine
import ferrow.models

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

    // Clears the web cache first when asked, then loads the portal a moment
    // later: a load that starts at once after clearing the cache breaks.
    function start() {
        if (clearCache)
            webView.profile.clearHttpCache();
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
        // Not scaled in tests: the cache is cleared in the background and
        // takes this long whatever the test's pace.
        interval: 500

        onTriggered: {
            portal.setCredentials(root.login, root.password, root.unitId, root.host);
            webView.url = portal.urlPath;
        }
    }
}
