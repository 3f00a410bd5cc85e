import QtQuick

// Stands in for the route map: keeps every call in order and answers the
// distances the tests give it.
QtObject {
    id: root

    property var calls: []
    // Distances by route id, as the map would have computed them.
    property var distances: ({})
    property QtObject model: QtObject {
        function distance(routeId) {
            return root.distances[routeId] || 0;
        }
        function pointsDistance(routeId) {
            return [root.distances[routeId] || 0];
        }
        function tollCost(routeId) {
            return 0;
        }
        function tollDistance(routeId) {
            return 0;
        }
    }
    property bool processing: false
    property bool showTollInfo: false

    signal distanceChanged(real routeId)

    function addLocation(location, routeId) {
        record("addLocation", [location, routeId]);
    }
    function calculate() {
        record("calculate", []);
    }
    function clear() {
        record("clear", []);
    }
    function record(name, args) {
        const list = calls.slice();
        list.push({
                "name": name,
                "args": args
            });
        calls = list;
    }
    function setLocked(locked, routeId) {
        record("setLocked", [locked, routeId]);
    }
    function setRouteMetrics(distance, tollDistance, tollCost, routeId) {
        record("setRouteMetrics", [distance, tollDistance, tollCost, routeId]);
    }
    function setRouteOrder(order, routeId) {
        record("setRouteOrder", [order, routeId]);
    }
    function setRoutePolylines(polylines, routeId) {
        record("setRoutePolylines", [polylines, routeId]);
    }
    function setRouteStartWaypointId(waypointId, routeId) {
        record("setRouteStartWaypointId", [waypointId, routeId]);
    }
    function setSaveEnabled(saveEnabled, routeId) {
        record("setSaveEnabled", [saveEnabled, routeId]);
    }
}
