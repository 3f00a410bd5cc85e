import QtQuick
import ferrow.models

// Draws the order's movements on a route map: each movement gives its
// locked part (route order 2i, never saved from here) and its editable
// part (2i + 1, under the movement's id); a part of fewer than two points
// draws nothing. The map computes the routes once the list is handed over,
// and each distance it finds goes back into the movement's row.
QtObject {
    id: root

    property Timer calculateTimer: Timer {
        interval: 0

        onTriggered: root.map.calculate()
    }
    required property var list
    property Connections listConnections: Connections {
        function onLoaded() {
            root.build();
        }

        target: root.list
    }
    required property var map
    property Connections mapConnections: Connections {
        function onDistanceChanged(routeId) {
            root.takeDistance(routeId);
        }

        target: root.map
    }

    function build() {
        map.clear();
        for (let i = 0; i < list.rowCount(); ++i) {
            const index = list.index(i, 0);
            const locations = list.data(index, OrderMovementsListModel.LocationsModelRole);
            if (!locations)
                continue;
            const movementId = list.data(index, OrderMovementsListModel.MovementIdRole);
            const locked = locations.routeLocations(true);
            if (locked.length >= 2) {
                const routeId = locations.lockedRouteId;
                for (const point of locked)
                    map.addLocation(point, routeId);
                map.setRouteOrder(i * 2, routeId);
                map.setRoutePolylines(locations.routePolylines(true), routeId);
                map.setLocked(true, routeId);
                map.setRouteMetrics(locations.lockedDistance, locations.lockedTollDistance, locations.lockedTollCost, routeId);
                map.setSaveEnabled(false, routeId);
            }
            const editable = locations.routeLocations(false);
            if (editable.length >= 2) {
                for (const point of editable)
                    map.addLocation(point, movementId);
                map.setRouteOrder(i * 2 + 1, movementId);
                map.setRoutePolylines(locations.routePolylines(false), movementId);
                map.setLocked(false, movementId);
                map.setRouteMetrics(locations.editableStoredDistance, locations.editableStoredTollDistance, locations.editableStoredTollCost, movementId);
                map.setRouteStartWaypointId(locations.editableStartWaypointId, movementId);
                map.setSaveEnabled(locations.saveEnabled, movementId);
            }
        }
        // The routes are computed once this event has handed them all over.
        calculateTimer.start();
    }
    // The map found the distance of a movement's editable route.
    function takeDistance(routeId) {
        for (let i = 0; i < list.rowCount(); ++i) {
            const index = list.index(i, 0);
            if (Number(list.data(index, OrderMovementsListModel.MovementIdRole)) !== Number(routeId))
                continue;
            const locations = list.data(index, OrderMovementsListModel.LocationsModelRole);
            if (!locations || !locations.hasEditableRoute)
                return;
            const model = map.model;
            list.setData(index, locations.lockedDistance + model.distance(routeId), OrderMovementsListModel.DistanceRole);
            list.setData(index, locations.lockedTollDistance + model.tollDistance(routeId), OrderMovementsListModel.TollDistanceRole);
            list.setData(index, locations.lockedTollCost + model.tollCost(routeId), OrderMovementsListModel.TollCostRole);
            list.setPointsDistance(index, model.pointsDistance(routeId));
            return;
        }
    }
}
