import QtQuick
import QtPositioning
import QtWebEngine
import ferrow.components

// A small map of one place: the outlines around `center` at `zoomLevel`,
// with one pin image at `pinCoordinate` while that is valid. `pinAnchor` is
// the point of the image that touches the place, as fractions of its size.
// A street zoom such as the default is shown at the depth of the outlines,
// where the place's state and its neighbours are in view.
Item {
    id: root

    property var center: QtPositioning.coordinate(41.829511, -87.7805177)
    property string errorString: ""
    readonly property bool loaded: priv.ready
    readonly property alias notifier: mapNotifier
    property point pinAnchor: Qt.point(0.5, 1)
    property var pinCoordinate: QtPositioning.coordinate()
    property url pinSource: "qrc:/images/location.png"
    property MapPlugin plugin: MapPlugin {
    }
    // The web view, for tests.
    readonly property alias view: webView
    property real zoomLevel: 17

    function placePin() {
        if (!priv.ready)
            return;
        if (pinCoordinate && pinCoordinate.isValid)
            webView.runJavaScript("setPin(" + pinCoordinate.latitude + "," + pinCoordinate.longitude + "," + JSON.stringify(String(pinSource)) + "," + pinAnchor.x + "," + pinAnchor.y + ")");
        else
            webView.runJavaScript("clearPin()");
    }
    function showView() {
        if (priv.ready && center && center.isValid)
            webView.runJavaScript("setView(" + center.latitude + "," + center.longitude + "," + zoomLevel + ")");
    }

    onCenterChanged: showView()
    onErrorStringChanged: {
        if (errorString !== "")
            mapNotifier.showError(errorString);
    }
    onPinAnchorChanged: placePin()
    onPinCoordinateChanged: placePin()
    onPinSourceChanged: placePin()
    onZoomLevelChanged: showView()

    QtObject {
        id: priv

        property bool ready: false
    }
    WebEngineView {
        id: webView
        anchors.fill: parent
        settings.javascriptCanAccessClipboard: false
        url: "qrc:/res/html/maps/location_map.html"

        onLoadingChanged: request => {
            if (request.status === WebEngineView.LoadFailedStatus)
                root.errorString = request.errorString !== "" ? request.errorString : qsTr("The map could not be loaded.");
        }
        onTitleChanged: {
            if (title === "Initialized" && !priv.ready) {
                priv.ready = true;
                root.errorString = "";
                root.showView();
                root.placePin();
            }
        }
    }
    MessageNotifier {
        id: mapNotifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
    }
}
