import QtQuick
import ferrow.components

// The window page of an ELD provider's web portal, signed in with the
// company's portal login, at the fleet or at one truck.
Page {
    id: page

    // Starts from an empty web cache (another provider than the last one).
    property bool clearCache: false
    // The portal; empty means the default portal.
    property string host: ""
    property string login: ""
    property string password: ""
    // The truck at the provider; empty opens the fleet.
    property string unitId: ""
    // The web view, for tests.
    readonly property var webView: portalView.webView

    analyticsName: "ELD"
    minimumHeight: 600
    minimumWidth: 700
    preferredHeight: 700
    preferredWidth: 1000
    title: "ELD"
    windowName: "GPSTabPage"

    Component.onCompleted: portalView.start()

    EldPortalView {
        id: portalView
        anchors.fill: parent
        clearCache: page.clearCache
        host: page.host
        login: page.login
        password: page.password
        unitId: page.unitId
    }
}
