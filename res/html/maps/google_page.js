// The map page of the Google provider, drawn with Leaflet on our outlines.
// The model sends route requests (calcRoute); the page turns each into a
// Routes API body and hands it back through the bridge (computeRoute); the
// model posts it and returns the leg polylines (routeCalculated). Routes
// may be reshaped by clicking or dragging their line.
"use strict";

const HIGH_QUALITY = "HIGH_QUALITY";
const OVERVIEW = "OVERVIEW";

let bridge = null;
let googleMap = null;
let infoWindow = null;
const directionsDisplayMap = {};
const routePolylineMap = {};
const markersMap = {};
const routeMarkersMap = {};
const routeWaypointMarkersMap = {};
const routeOrderMap = {};
let markerResetTimer = null;
let resetZoom = 0;
let labelCounter = 0;

function pageLoaded() {
    MapBase.connect(function (b) {
        bridge = b;
    });
    document.title = "Loaded";
}

function initializeMaps(key) {
    // The key is the provider's; nothing is loaded from outside.
    void key;
    googleMap = MapBase.create("map-canvas", [38.895111, -77.036667], 7);
    L.control.scale().addTo(googleMap);
    infoWindow = L.popup();
    document.title = "Initialized";
}

function openInfo(latlng, html) {
    infoWindow.setLatLng(latlng).setContent(html).openOn(googleMap);
}

function deepCopy(value) {
    return JSON.parse(JSON.stringify(value));
}

function locationLatLng(place) {
    const text = place && (place.location === "" || place.location === undefined ? place.title : place.location);
    return MapCore.parseLatLng(text);
}

function requestPlaces(request) {
    const places = [{ place: request.origin, stop: true, waypointIndex: -1 }];
    (request.waypoints || []).forEach(function (w, i) {
        places.push({ place: w.location, stop: w.stopover !== false, waypointIndex: i });
    });
    places.push({ place: request.destination, stop: true, waypointIndex: -1 });
    return places;
}

function placeTitle(place) {
    if (!place)
        return "";
    if (place.title)
        return place.title;
    if (typeof place.location === "string" && place.location)
        return place.location;
    const latLng = locationLatLng(place);
    return latLng ? latLng.lat + "," + latLng.lng : "";
}

function removeRouteMarkers(routeId) {
    for (const key of Object.keys(routeMarkersMap)) {
        if (key.split(".")[0] === String(routeId)) {
            routeMarkersMap[key].remove();
            delete routeMarkersMap[key];
        }
    }
}

function removeWaypointMarkers(routeId) {
    for (const key of Object.keys(routeWaypointMarkersMap)) {
        if (key.split(".")[0] === String(routeId)) {
            routeWaypointMarkersMap[key].remove();
            delete routeWaypointMarkersMap[key];
        }
    }
}

function addStopMarker(routeId, latlng, title) {
    const index = labelCounter++;
    const marker = L.marker(latlng, { icon: MapBase.pinIcon(MapCore.markerLabel(index)), title: title, keyboard: false });
    marker.stopTitle = title;
    marker.on("click", function () {
        openInfo(marker.getLatLng(), MapCore.titleHtml(title));
    });
    marker.addTo(googleMap);
    routeMarkersMap[routeId + "." + index] = marker;
}

function restartMarkerReset() {
    if (markerResetTimer)
        clearTimeout(markerResetTimer);
    markerResetTimer = setTimeout(function () {
        markerResetTimer = null;
        resetMarkers();
    }, MapBase.scaledMs(500));
}

function resetMarkers() {
    labelCounter = 0;
    const entries = Object.keys(routeMarkersMap).map(function (key) {
        const parts = key.split(".");
        const latlng = routeMarkersMap[key].getLatLng();
        return { key: key, routeId: Number(parts[0]), index: Number(parts[1]), lat: latlng.lat, lng: latlng.lng };
    });
    const placed = MapCore.placeMarkers(entries, function (id) {
        return routeOrderMap[id] !== undefined ? routeOrderMap[id] : id;
    });
    const kept = {};
    const bounds = L.latLngBounds([]);
    for (const p of placed) {
        kept[p.key] = true;
        routeMarkersMap[p.key].setIcon(MapBase.pinIcon(p.label));
        bounds.extend([p.lat, p.lng]);
    }
    labelCounter = placed.length;
    for (const e of entries) {
        if (!kept[e.key]) {
            routeMarkersMap[e.key].remove();
            delete routeMarkersMap[e.key];
        }
    }
    if (resetZoom > 0) {
        if (bounds.isValid())
            googleMap.fitBounds(bounds, { padding: [40, 40], maxZoom: 12 });
        resetZoom -= 1;
    }
}

function makeRouteState(routeId, request, draggable) {
    const state = {
        draggable: draggable,
        request: deepCopy(request),
        polylines: [],
        dragMarker: null,
        dragMarkerLegIndex: -1,
        dragMarkerActive: false,
        route: null,
        requestGeneration: 0
    };
    state.requestRoute = function (quality) {
        state.requestGeneration += 1;
        const provider = MapCore.providerRequest(state.request, quality);
        bridge.computeRoute(provider.body, provider.endWaypointFlags, routeId, state.requestGeneration, quality);
    };
    state.recalculate = function () {
        state.requestRoute(OVERVIEW);
    };
    state.cancel = function () {
        state.requestGeneration += 1;
    };
    // A pass-through point before the end of leg `legIndex`, then a new route.
    state.addViaPoint = function (legIndex, latlng) {
        const waypoints = state.request.waypoints || (state.request.waypoints = []);
        const text = latlng.lat.toFixed(6) + "," + latlng.lng.toFixed(6);
        waypoints.splice(legIndex, 0, { location: { location: text, title: text }, stopover: false });
        state.recalculate();
    };
    state.removeDragMarker = function () {
        if (state.dragMarker) {
            const element = state.dragMarker.getElement();
            if (element && document.activeElement && element.contains(document.activeElement))
                document.activeElement.blur();
            state.dragMarker.remove();
        }
        state.dragMarker = null;
        state.dragMarkerLegIndex = -1;
        state.dragMarkerActive = false;
    };
    state.showDragMarker = function (legIndex, latlng) {
        if (state.dragMarkerActive)
            return;
        if (state.dragMarker && state.dragMarkerLegIndex === legIndex) {
            state.dragMarker.setLatLng(latlng);
            return;
        }
        state.removeDragMarker();
        const marker = L.marker(latlng, { icon: MapBase.handleIcon(), draggable: true, title: "Drag to change route",
            keyboard: false });
        marker.on("dragstart", function () { state.dragMarkerActive = true; });
        marker.on("dragend", function () {
            const at = marker.getLatLng();
            const leg = state.dragMarkerLegIndex;
            state.removeDragMarker();
            state.addViaPoint(leg, at);
        });
        marker.addTo(googleMap);
        state.dragMarker = marker;
        state.dragMarkerLegIndex = legIndex;
    };
    state.renderRoute = function (legs) {
        state.removeDragMarker();
        state.polylines.forEach(function (p) { p.remove(); });
        state.polylines = [];
        removeRouteMarkers(routeId);
        removeWaypointMarkers(routeId);
        legs.forEach(function (leg, legIndex) {
            const line = L.polyline(leg.path, state.draggable
                ? { color: "#4285f4", weight: 6, opacity: 1, interactive: true }
                : { color: "#5f6368", weight: 5, opacity: 1, interactive: false });
            if (state.draggable) {
                line.on("click", function (e) { state.addViaPoint(legIndex, e.latlng); });
                line.on("mousemove", function (e) { state.showDragMarker(legIndex, e.latlng); });
            }
            line.addTo(googleMap);
            state.polylines.push(line);
        });
        const places = requestPlaces(state.request);
        if (legs.length)
            addStopMarker(routeId, legs[0].start, placeTitle(places[0].place));
        legs.forEach(function (leg, legIndex) {
            const end = places[legIndex + 1];
            if (end && end.stop)
                addStopMarker(routeId, leg.end, placeTitle(end.place));
        });
        let running = 0;
        places.forEach(function (p) {
            if (p.stop || p.waypointIndex < 0)
                return;
            const latlng = locationLatLng(p.place);
            if (!latlng)
                return;
            const marker = L.marker(latlng, { icon: MapBase.handleIcon(), draggable: state.draggable,
                interactive: state.draggable, title: "Drag to change route; double-click or right-click to remove",
                keyboard: false });
            const remove = function () {
                state.request.waypoints.splice(p.waypointIndex, 1);
                state.recalculate();
            };
            if (state.draggable) {
                marker.on("dragend", function () {
                    const at = marker.getLatLng();
                    const text = at.lat.toFixed(6) + "," + at.lng.toFixed(6);
                    state.request.waypoints[p.waypointIndex].location = { location: text, title: text };
                    state.recalculate();
                });
                marker.on("dblclick", remove);
                marker.on("contextmenu", remove);
            }
            marker.addTo(googleMap);
            routeWaypointMarkersMap[routeId + "." + (running++)] = marker;
        });
    };
    return state;
}

function clearComputedRoute(routeId) {
    const state = directionsDisplayMap[routeId];
    if (!state)
        return;
    state.cancel();
    state.removeDragMarker();
    state.requestGeneration += 1;
    state.polylines.forEach(function (p) { p.remove(); });
    delete directionsDisplayMap[routeId];
    removeWaypointMarkers(routeId);
}

function calcRoute(request, routeId, routeOrder, polylineQuality) {
    routeId = routeId || 0;
    routeOrderMap[routeId] = Number(routeOrder);
    document.title = "";
    bridge.draggable(routeId, function (draggable) {
        clearComputedRoute(routeId);
        const state = makeRouteState(routeId, request, !!draggable);
        directionsDisplayMap[routeId] = state;
        state.requestRoute(polylineQuality || HIGH_QUALITY);
    });
}

function routeCalculated(routeId, requestGeneration, polylines) {
    const state = directionsDisplayMap[routeId];
    if (!state || state.requestGeneration !== requestGeneration)
        return; // a newer request, a clear or a cancel made this one stale
    const places = requestPlaces(state.request);
    const legs = [];
    (polylines || []).forEach(function (encoded, i) {
        const path = MapCore.decodePolyline(encoded);
        const startPlace = locationLatLng(places[i] && places[i].place);
        const endPlace = locationLatLng(places[i + 1] && places[i + 1].place);
        const start = path.length ? path[0] : startPlace && [startPlace.lat, startPlace.lng];
        const end = path.length ? path[path.length - 1] : endPlace && [endPlace.lat, endPlace.lng];
        if (!path.length && start && end)
            path.push(start, end);
        if (path.length)
            legs.push({ path: path, start: start, end: end });
    });
    if (!legs.length) {
        bridge.error("ZERO_RESULTS");
        return;
    }
    if (routePolylineMap[routeId]) {
        routePolylineMap[routeId].remove();
        delete routePolylineMap[routeId];
    }
    state.route = legs;
    resetZoom += 1;
    state.renderRoute(legs);
    restartMarkerReset();
}

function drawRoutePolylines(polylines, markers, routeId, routeOrder, coordinateLegs) {
    routeOrderMap[routeId] = Number(routeOrder);
    const count = Math.max((polylines || []).length, (coordinateLegs || []).length);
    const points = [];
    for (let i = 0; i < count; ++i) {
        let leg = MapCore.decodePolyline((polylines || [])[i]);
        if (!leg.length)
            leg = ((coordinateLegs || [])[i] || []).length >= 2 ? coordinateLegs[i] : [];
        for (const p of leg) {
            const last = points[points.length - 1];
            if (!last || last[0] !== p[0] || last[1] !== p[1])
                points.push(p);
        }
    }
    if (routePolylineMap[routeId])
        routePolylineMap[routeId].remove();
    routePolylineMap[routeId] = L.polyline(points, { color: "#5f6368", weight: 5, opacity: 1, interactive: false })
        .addTo(googleMap);
    removeRouteMarkers(routeId);
    resetZoom += 1;
    for (const m of markers || [])
        addStopMarker(routeId, [m.lat, m.lng], m.title);
    restartMarkerReset();
}

function addMarker(title, info, lat, lon) {
    const existing = markersMap[title];
    if (existing) {
        // Shown again where it stands; the model clears the page before it
        // draws markers that moved.
        existing.addTo(googleMap);
        return;
    }
    const marker = L.marker([lat, lon], { title: title, icon: MapBase.flagIcon(), keyboard: false });
    marker.markerInfo = info;
    marker.on("click", function () {
        // The model sends the info as HTML (its own text escaped).
        openInfo(marker.getLatLng(), marker.markerInfo ? marker.markerInfo : MapCore.escapeHtml(title));
    });
    marker.addTo(googleMap);
    markersMap[title] = marker;
}

function visibleMarkers() {
    return Object.keys(markersMap).map(function (k) { return markersMap[k]; })
        .filter(function (m) { return googleMap.hasLayer(m); });
}

function fitMarkers() {
    const shown = visibleMarkers();
    if (!shown.length)
        return;
    googleMap.fitBounds(L.latLngBounds(shown.map(function (m) { return m.getLatLng(); })), { padding: [40, 40], maxZoom: 12 });
}

function fitMarker(title) {
    const marker = markersMap[title];
    if (marker && googleMap.hasLayer(marker))
        googleMap.setView(marker.getLatLng(), Math.max(googleMap.getZoom(), 10));
}

function hideMarker(title) {
    const marker = markersMap[title];
    if (marker && googleMap.hasLayer(marker))
        marker.remove();
    fitMarkers();
}

function showMarker(title) {
    const marker = markersMap[title];
    if (marker && !googleMap.hasLayer(marker))
        marker.addTo(googleMap);
    fitMarkers();
}

function clear() {
    for (const id of Object.keys(directionsDisplayMap))
        clearComputedRoute(id);
    for (const title of Object.keys(markersMap))
        markersMap[title].remove();
    for (const id of Object.keys(routePolylineMap))
        routePolylineMap[id].remove();
    for (const map of [routePolylineMap, routeOrderMap, markersMap])
        for (const key of Object.keys(map))
            delete map[key];
    labelCounter = 0;
    for (const key of Object.keys(routeMarkersMap)) {
        routeMarkersMap[key].remove();
        delete routeMarkersMap[key];
    }
    for (const key of Object.keys(routeWaypointMarkersMap)) {
        routeWaypointMarkersMap[key].remove();
        delete routeWaypointMarkersMap[key];
    }
}
