import QtQuick
import QtWebEngine
import QtWebChannel
import ferrow.components
import ferrow.models
import ferrow.utils

// The one map element of the program: makes its map model through the
// factory, shows the model's page in a web view and joins the two. Scripts
// from the model run in the page; the page answers through the channel
// object "mapsBridge" and through its title.
Item {
    id: root

    property bool draggable: true
    // qmllint disable
    property int hazMatType: model ? model.hazMatType : 0
    // qmllint enable
    property WebMapModel model: WebMapModelFactory.model(root)
    // Scripts wait here for the next turn of the event loop and then run as
    // one: 2,000 markers cost one trip into the page, not 2,000.
    readonly property var pendingScripts: []
    property var pointsDistance: []
    property bool processing: false
    property bool routeEditing: false
    readonly property bool showTollInfo: model ? model.showTollInfo : false
    readonly property real tollCost: model ? model.totalTollCost : 0
    readonly property real tollDistance: model ? model.totalTollDistance : 0
    readonly property real totalDistance: model ? model.totalDistance : 0
    // The web view, for the screens' and tests' own scripts.
    readonly property alias view: webEngine

    signal distanceChanged(real routeId)
    signal finished

    function addLocation(location, routeId) {
        if (model)
            model.addLocation(location, routeId || 0);
    }
    function addMarker(title, info, coords) {
        if (model)
            model.addMarker(title, info, coords);
    }
    function calculate() {
        // Without a map there is nothing to wait for.
        if (!model)
            return;
        routeEditing = false;
        processing = true;
        model.calc();
    }
    function clear(routeId) {
        if (routeEditing) {
            routeEditing = false;
            processing = false;
        }
        if (model)
            model.clear();
    }
    function flushScripts() {
        const scripts = pendingScripts.splice(0, pendingScripts.length);
        if (scripts.length === 1) {
            webEngine.runJavaScript(scripts[0]);
            return;
        }
        // Each keeps running on its own when another fails.
        webEngine.runJavaScript(scripts.map(script => "try {\n" + script + "\n} catch (e) { console.error(e); }").join("\n"));
    }
    function hideMarker(title) {
        runScript("hideMarker(" + scriptText(title) + ")");
    }
    function resetMarkers() {
        runScript("resetMarkers();");
    }
    // Runs a script in the page after those queued before it.
    function runScript(script) {
        pendingScripts.push(script);
        if (pendingScripts.length === 1)
            Qt.callLater(flushScripts);
    }
    // A title as a script string literal: quotes and line breaks stay inside it.
    function scriptText(text) {
        return JSON.stringify(String(text));
    }
    function scrollToMarker(title) {
        runScript("fitMarker(" + scriptText(title) + ")");
    }
    function setLocked(locked, routeId) {
        if (model)
            model.setLocked(locked, routeId || 0);
    }
    function setRouteMetrics(distance, tollDistance, tollCost, routeId) {
        if (model)
            model.setRouteMetrics(distance, tollDistance, tollCost, routeId || 0);
    }
    function setRouteOrder(order, routeId) {
        if (model)
            model.setRouteOrder(order, routeId || 0);
    }
    function setRoutePolylines(routePolylines, routeId) {
        if (model)
            model.setRoutePolylines(routePolylines, routeId || 0);
    }
    function setRouteStartWaypointId(waypointId, routeId) {
        if (model)
            model.setRouteStartWaypointId(waypointId, routeId || 0);
    }
    function setSaveEnabled(saveEnabled, routeId) {
        if (model)
            model.setSaveEnabled(saveEnabled, routeId || 0);
    }
    function showMarker(title) {
        runScript("showMarker(" + scriptText(title) + ")");
    }

    onHazMatTypeChanged: {
        // qmllint disable
        if (model && model.hazMatType !== hazMatType)
            model.hazMatType = hazMatType;
        // qmllint enable
    }

    MessageNotifier {
        id: notifier
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
    }
    QtObject {
        id: mapsBridge
        function computeRoute(request, endWaypoints, routeId, requestGeneration, polylineQuality) {
            root.processing = true;
            const google = root.model as GoogleWebMapModel;
            if (google)
                google.requestRoute(request, endWaypoints, routeId, requestGeneration, polylineQuality);
        }
        function draggable(routeId) {
            return root.draggable && root.model !== null && root.model.draggable(routeId);
        }
        function error(error) {
            if (root.model)
                root.model.onError(error);
        }
        function routeCalculationStarted(routeId) {
            root.routeEditing = false;
            root.processing = true;
            if (root.model)
                root.model.onRouteCalculationStarted(routeId);
        }
        function routeChanged(json, routeId) {
            root.processing = true;
            if (root.model)
                root.model.onRouteChanged(json, routeId);
        }
        function routeEditCancelled() {
            if (root.routeEditing) {
                root.routeEditing = false;
                root.processing = false;
            }
        }
        function routeEditStarted() {
            root.routeEditing = true;
            root.processing = true;
        }

        // qmllint disable
        WebChannel.id: "mapsBridge"
        // qmllint enable
    }
    Connections {
        function onDisableDragging(disable) {
            if (disable || !root.draggable)
                root.runScript("disableDragging();");
        }
        function onDistanceChanged(routeId) {
            root.distanceChanged(routeId);
            root.pointsDistance = root.model.pointsDistance(routeId);
        }
        function onError(error) {
            notifier.showError(error);
        }
        function onFinished() {
            root.finished();
            root.processing = false;
        }
        function onRunJavaScript(script) {
            root.runScript(script);
        }

        target: root.model
    }
    WebChannel {
        id: channel
        registeredObjects: [mapsBridge]
    }
    WebEngineView {
        id: webEngine
        anchors.fill: parent
        settings.javascriptCanAccessClipboard: false
        // The page's own scripts fetch from the map services host, the only
        // one its content policy lets it reach.
        settings.localContentCanAccessRemoteUrls: true
        url: root.model ? root.model.pageUrl : ""
        webChannel: channel

        onTitleChanged: {
            if (root.model)
                root.model.onTitleChanged(title);
        }
    }
}
