import QtQuick
import QtQuick.Controls as T
import QtWebEngine
import ferrow.components

// The provider's own sign-in page of an account, shown inside the account's
// page. The web view lives only while the pop-up is open, on the record
// model's in-memory profile. Once the view exists the model asks the service
// for the provider's page; the sign-in ends on the service's page whose
// address says "integrations?connected", whose outcome the model judges.
// However the pop-up closes, the page is usable again; closed on the
// service's callback page, the model reads the record's connection anew.
Popup {
    id: root

    // The record model: profile, loggedIn, processing, connectButtonEnabled,
    // login(url) and reloadLoggedIn().
    required property var editModel
    // The part of the service's callback address of this provider ("/apex/callback").
    property string callbackSegment: ""
    property int loadProgress: 0
    property string url: ""
    readonly property alias view: loader.item

    // The view exists: the page asks for the provider's sign-in page now.
    signal viewReady

    // Shows the provider's page the service pointed to.
    function show(address) {
        if (root.view)
            root.view.url = address;
    }
    function checkEnd() {
        if (root.loadProgress === 100 && !root.editModel.loggedIn && root.opened
                && root.url.indexOf("integrations?connected") >= 0) {
            const address = root.url;
            root.editModel.login(address);
            root.close();
        }
    }

    closeButtonVisible: true
    focus: true
    height: 690
    modal: true
    parent: T.Overlay.overlay
    width: 850
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        root.url = "";
        root.loadProgress = 0;
    }
    onClosed: {
        const onCallback = root.loadProgress === 100 && root.callbackSegment !== ""
            && root.url.indexOf(root.callbackSegment) >= 0;
        root.editModel.connectButtonEnabled = true;
        root.editModel.processing = false;
        if (onCallback)
            root.editModel.reloadLoggedIn();
    }

    Loader {
        id: loader
        active: root.visible
        anchors.fill: parent
        anchors.topMargin: 20

        sourceComponent: view

        onLoaded: root.viewReady()
    }
    // The view is made by the loader, outside the pop-up's scope.
    // qmllint disable unqualified
    Component {
        id: view

        WebEngineView {
            id: webView
            objectName: "signInView"
            profile: root.editModel.profile

            onLoadProgressChanged: {
                root.loadProgress = webView.loadProgress;
                root.checkEnd();
            }
            onUrlChanged: root.url = String(webView.url)
        }
    }
    // qmllint enable unqualified
}
