// The map page of the Trimble provider, drawn with Leaflet on our outlines.
// The page computes every route itself through the map services (route,
// geocoding, one state report per segment) and reports it with its tolls
// and miles per state. Dragging the line adds a via point; stops stay put.
"use strict";

// Route options, set by the model's scripts.
var highwayOnly = false;
var avoidTolls = false;
var bordersClose = true;
var typeRouting = 0;
var hazMatType = 0;
var unitSystem = 0;

const ROUTE_EDIT_TIMEOUT_MS = 30000;
// The report namespace the report types are named in.
const REPORT_TYPE_NAMESPACE = "http://schemas.datacontract.org/2004/07/ALK.Common.Reports";
const HIDDEN_HANDLE = "data:image/gif;base64,R0lGODlhAQABAAD/ACwAAAAAAQABAAACADs=";

let bridge = null;
let map = null;
let routingLayer = null;
let lockedRouteLayer = null;
let markerLayer = null;
let wasError = false;
let resetZoom = 0;
const firstCalculatingMap = {};
const stopPointsMap = {};
const routeMarkerDataMap = {};
const routeOrderMap = {};
const lockedRouteFeaturesMap = {};
const lockedCalculatedRouteMap = {};
let reportRequestTokens = {};
const markersMap = {};
let routeMarkers = [];
let nextReportRequestToken = 0;
let routeEditTimeout = null;
let routeDragCancelled = false;
let openPopup = null;

function pageLoaded() {
    MapBase.connect(function (b) {
        bridge = b;
    });
    document.title = "Loaded";
}

function initializeMaps(key) {
    document.addEventListener("contextmenu", function (e) { e.preventDefault(); });
    TrimbleServices.setKey(key);
    map = MapBase.create("map", [35, -96], 3);
    document.title = "Initialized";
}

function onError(err) {
    wasError = true;
    bridge.error(err && err.responseText !== undefined ? String(err.responseText) : String(err || ""));
}

function reportError(message) {
    onError({ responseText: message });
}

// --- route edits -----------------------------------------------------------

function beginRouteEdit() {
    if (routeEditTimeout)
        clearTimeout(routeEditTimeout);
    bridge.routeEditStarted();
    routeEditTimeout = setTimeout(function () {
        routeEditTimeout = null;
        bridge.routeEditCancelled();
    }, MapBase.scaledMs(ROUTE_EDIT_TIMEOUT_MS));
}

function endRouteEdit(cancelled) {
    if (!routeEditTimeout)
        return;
    clearTimeout(routeEditTimeout);
    routeEditTimeout = null;
    if (cancelled)
        bridge.routeEditCancelled();
}

// --- the routing layer -----------------------------------------------------

// Routes computed through the map services, drawn as lines that can be
// dragged (a drop adds a via point) with handles on their via points.
function RoutingLayer() {
    this.routes = {};
    this.isDraggable = true;
    this.onRouteModified = null;
}

RoutingLayer.prototype.getRouteElements = function (routeId) {
    const route = this.routes[routeId];
    return { stops: route ? route.stops.slice() : [] };
};

RoutingLayer.prototype.getLegs = function (routeId) {
    const route = this.routes[routeId];
    return route && route.legs ? route.legs : [];
};

RoutingLayer.prototype.addRoute = function (options) {
    const routeId = options.functionOptions.routeId;
    this.removeRoute(routeId);
    this.routes[routeId] = { stops: options.stops, legs: null, lines: [], handles: [], previous: null,
        functionOptions: options.functionOptions, routeOptions: options.routeOptions };
    this.compute(routeId, false);
};

RoutingLayer.prototype.removeRoute = function (routeId) {
    const route = this.routes[routeId];
    if (!route)
        return;
    route.removed = true;
    this.erase(route);
    delete this.routes[routeId];
};

RoutingLayer.prototype.erase = function (route) {
    route.lines.forEach(function (l) { l.remove(); });
    route.handles.forEach(function (h) { h.remove(); });
    route.lines = [];
    route.handles = [];
    if (route.dragHandle)
        route.dragHandle.remove();
    route.dragHandle = null;
};

RoutingLayer.prototype.compute = function (routeId, edit) {
    const layer = this;
    const route = this.routes[routeId];
    TrimbleServices.route(route.stops, route.routeOptions).then(function (answer) {
        if (route.removed)
            return;
        route.legs = answer.legs.map(function (leg) { return leg.points; });
        layer.draw(routeId);
        const result = { routeId: String(routeId), report: [{ MileageReportLines: answer.MileageReportLines }] };
        if (edit)
            layer.onRouteModified(result);
        else
            route.functionOptions.success(result);
    }, function (error) {
        if (route.removed)
            return;
        if (edit) {
            layer.undoDrag(routeId);
            endRouteEdit(true);
            onError(error);
        } else {
            route.functionOptions.failure(error);
        }
    });
};

// Back to the route before the last drag.
RoutingLayer.prototype.undoDrag = function (routeId) {
    const route = this.routes[routeId];
    if (!route || !route.previous)
        return;
    route.stops = route.previous.stops;
    route.legs = route.previous.legs;
    route.previous = null;
    this.draw(routeId);
};

RoutingLayer.prototype.edit = function (routeId, change) {
    const route = this.routes[routeId];
    route.previous = { stops: route.stops.slice(), legs: route.legs };
    change(route.stops);
    beginRouteEdit();
    this.compute(routeId, true);
};

RoutingLayer.prototype.draw = function (routeId) {
    const layer = this;
    const route = this.routes[routeId];
    this.erase(route);
    (route.legs || []).forEach(function (points, legIndex) {
        const line = L.polyline(points, { color: "#4285f4", weight: 6, opacity: 1, interactive: layer.isDraggable });
        line.on("mousemove", function (e) { layer.showDragHandle(routeId, legIndex, e.latlng); });
        line.addTo(map);
        route.lines.push(line);
    });
    const points = stopPointsMap[routeId] || [];
    route.stops.forEach(function (position, i) {
        const point = points[i];
        if (!point || point.waypoint || point.routeGuide)
            return; // stops and guides keep no visible handle
        const handle = L.marker(position, { icon: MapBase.handleIcon(), draggable: layer.isDraggable, keyboard: false,
            title: "Drag to change route; double-click to remove" });
        handle.on("dragend", function () {
            const at = handle.getLatLng();
            layer.edit(routeId, function (stops) { stops[i] = [at.lat, at.lng]; });
        });
        handle.on("dblclick", function () {
            layer.edit(routeId, function (stops) { stops.splice(i, 1); });
        });
        handle.addTo(map);
        route.handles.push(handle);
    });
};

RoutingLayer.prototype.showDragHandle = function (routeId, legIndex, latlng) {
    const layer = this;
    const route = this.routes[routeId];
    if (!this.isDraggable || !route || route.dragging)
        return;
    if (route.dragHandle && route.dragLeg === legIndex) {
        route.dragHandle.setLatLng(latlng);
        return;
    }
    if (route.dragHandle)
        route.dragHandle.remove();
    const handle = L.marker(latlng, { icon: MapBase.handleIcon(), draggable: true, keyboard: false,
        title: "Drag to change route" });
    handle.on("dragstart", function () {
        routeDragCancelled = false;
        route.dragging = true;
    });
    handle.on("dragend", function () {
        route.dragging = false;
        const at = handle.getLatLng();
        handle.remove();
        route.dragHandle = null;
        if (!routeDragCancelled)
            layer.addViaPoint(routeId, legIndex, at);
        routeDragCancelled = false;
    });
    handle.addTo(map);
    route.dragHandle = handle;
    route.dragLeg = legIndex;
};

// A via point on leg `legIndex` (between routing points legIndex and legIndex + 1).
RoutingLayer.prototype.addViaPoint = function (routeId, legIndex, latlng) {
    this.edit(routeId, function (stops) { stops.splice(legIndex + 1, 0, [latlng.lat, latlng.lng]); });
};

RoutingLayer.prototype.setDraggable = function (draggable) {
    this.isDraggable = draggable;
    for (const id of Object.keys(this.routes))
        if (this.routes[id].legs)
            this.draw(id);
};

function ensureRoutingLayer() {
    if (routingLayer)
        return;
    routingLayer = new RoutingLayer();
    routingLayer.onRouteModified = computeTotalDistance;
}

// --- calculation -----------------------------------------------------------

function routeOptions() {
    return { highwayOnly: !!highwayOnly, tollDiscourage: !!avoidTolls, avoidTolls: !!avoidTolls,
        distanceUnits: unitSystem, bordersOpen: !bordersClose, routingType: typeRouting, hazMatType: [hazMatType] };
}

async function calcRoute(stops, routeId, fallbackStops, routeOrder, routePolylines, lockedRoute) {
    ensureRoutingLayer();
    stops = MapCore.stopsWithPolylineGuides(stops || [], routePolylines || [], 23);
    routeId = routeId || 0;
    routeOrderMap[routeId] = Number(routeOrder);
    lockedCalculatedRouteMap[routeId] = !!lockedRoute;
    wasError = false;
    document.title = "";
    endRouteEdit(false);
    const token = ++nextReportRequestToken;
    reportRequestTokens[routeId] = token;
    routingLayer.removeRoute(routeId);
    delete stopPointsMap[routeId];
    firstCalculatingMap[routeId] = true;

    if (!TrimbleServices.key()) {
        if (lockedRoute)
            drawCoordinateFallback(stops, routeId, routeOrder);
        reportError("API Key is empty!");
        return;
    }
    const points = [];
    for (const stop of stops) {
        let lat = Number(stop.lat);
        let lon = Number(stop.lon);
        let waypoint = !!stop.waypoint;
        if (!(stop.lat !== undefined && stop.lon !== undefined && lat !== 0 && lon !== 0)) {
            try {
                const found = await TrimbleServices.geocode(stop);
                lat = Number(found.lat);
                lon = Number(found.lon);
            } catch (error) {
                onError(error);
                return;
            }
            waypoint = true;
        }
        points.push({ lat: lat, lon: lon, waypoint: waypoint, routeGuide: !!stop.routeGuide,
            title: stop.title || (lat + "," + lon) });
    }
    if (wasError || reportRequestTokens[routeId] !== token)
        return;
    stopPointsMap[routeId] = points;
    resetZoom += 1;
    routingLayer.addRoute({
        stops: points.map(function (p) { return [p.lat, p.lon]; }),
        functionOptions: {
            routeId: String(routeId),
            success: computeTotalDistance,
            failure: function (error) {
                if (fallbackStops) {
                    calcRoute(fallbackStops, routeId, null, routeOrder, null, lockedRoute);
                    return;
                }
                if (lockedRoute)
                    drawCoordinateFallback(points, routeId, routeOrder);
                onError(error);
            }
        },
        routeOptions: routeOptions(),
        reportOptions: { type: "State", format: "json" }
    });
}

function computeTotalDistance(result) {
    const report = result.report[0];
    const routeId = Number(result.routeId) || 0;
    const token = ++nextReportRequestToken;
    reportRequestTokens[routeId] = token;
    const isCurrent = function () { return reportRequestTokens[routeId] === token; };
    bridge.draggable(routeId, function (answer) {
        if (!isCurrent())
            return;
        if (!answer && !firstCalculatingMap[routeId]) {
            endRouteEdit(true);
            routingLayer.undoDrag(routeId);
            return;
        }
        firstCalculatingMap[routeId] = false;
        finishResult(report, routeId, isCurrent);
    });
}

async function finishResult(report, routeId, isCurrent) {
    const lines = report.MileageReportLines || [];
    const points = MapCore.updateStopPoints(stopPointsMap[routeId], lines);
    stopPointsMap[routeId] = points;
    if (routingLayer.routes[routeId])
        routingLayer.draw(routeId); // guides and stops show no handle; via points do
    report._stopPoints = points.filter(function (p) { return !p.routeGuide; })
        .map(function (p) { return { lat: p.lat, lon: p.lon, waypoint: !!p.waypoint }; });
    report._routePolylines = calculatedRoutePolylines(routeId, points);
    report._routePolylineDistances = MapCore.legDistances(lines, points);
    routeMarkerDataMap[routeId] = points.filter(function (p) { return p.waypoint && !p.routeGuide; })
        .map(function (p) { return { lat: p.lat, lon: p.lon, title: p.title }; });
    resetRouteMarkers();
    endRouteEdit(false);
    bridge.routeCalculationStarted(routeId);
    if (lockedCalculatedRouteMap[routeId]) {
        bridge.routeChanged(report, routeId);
    } else {
        try {
            const metrics = await calculateLegMetrics(points, isCurrent);
            if (!metrics || !isCurrent())
                return;
            report._legMetrics = metrics;
            bridge.routeChanged(report, routeId);
        } catch (error) {
            if (isCurrent())
                reportError((error && (error.message || error.responseText)) || "Unable to calculate Trimble segment reports.");
            return;
        }
    }
    if (resetZoom > 0) {
        fitRouteMarkers();
        resetZoom -= 1;
    }
}

async function calculateLegMetrics(stopPoints, isCurrent) {
    const metrics = [];
    for (const segment of MapCore.segments(stopPoints)) {
        if (!isCurrent())
            return null;
        const answer = await TrimbleServices.postReports({
            ReportRoutes: [{
                Stops: segment.map(function (p) { return { Coords: { Lat: String(p.lat), Lon: String(p.lon) } }; }),
                ReportTypes: [{ __type: "StateReportType:" + REPORT_TYPE_NAMESPACE }],
                ReportingOptions: { reportFmt: "JSON", UseTollData: true },
                Options: { HighwayOnly: !!highwayOnly, TollRoads: avoidTolls ? 1 : 3, DistanceUnits: 0,
                    BordersOpen: !bordersClose, RoutingType: typeRouting, HazMatTypes: [hazMatType] }
            }]
        });
        metrics.push(MapCore.readLegMetrics(answer));
    }
    return metrics;
}

// One encoded polyline per leg between consecutive non-guide points.
function calculatedRoutePolylines(routeId, stopPoints) {
    const legs = routingLayer.getLegs(routeId);
    const polylines = [];
    let merged = [];
    legs.forEach(function (points, i) {
        for (const p of points) {
            const last = merged[merged.length - 1];
            if (!last || last[0] !== p[0] || last[1] !== p[1])
                merged.push([p[0], p[1]]);
        }
        const next = stopPoints[i + 1];
        if (!next || !next.routeGuide) {
            polylines.push(MapCore.encodePolyline(merged));
            merged = [];
        }
    });
    if (merged.length)
        polylines.push(MapCore.encodePolyline(merged));
    return polylines;
}

// --- drawn routes ----------------------------------------------------------

function drawRoutePolylines(polylines, markers, routeId, routeOrder, coordinateLegs, removeCalculatedRoute) {
    if (!lockedRouteLayer)
        lockedRouteLayer = L.layerGroup().addTo(map);
    routeOrderMap[routeId] = Number(routeOrder);
    if (removeCalculatedRoute && routingLayer)
        routingLayer.removeRoute(routeId);
    (lockedRouteFeaturesMap[routeId] || []).forEach(function (f) { lockedRouteLayer.removeLayer(f); });
    const features = [];
    const count = Math.max((polylines || []).length, (coordinateLegs || []).length);
    for (let i = 0; i < count; ++i) {
        let leg = MapCore.decodePolyline((polylines || [])[i]);
        if (!leg.length && ((coordinateLegs || [])[i] || []).length > 1)
            leg = coordinateLegs[i];
        if (leg.length > 1) {
            const line = L.polyline(leg, { color: "#5f6368", opacity: 1.0, weight: 5, interactive: false });
            line.routeId = routeId;
            lockedRouteLayer.addLayer(line);
            features.push(line);
        }
    }
    lockedRouteFeaturesMap[routeId] = features;
    routeMarkerDataMap[routeId] = (markers || []).map(function (m) { return { lat: m.lat, lon: m.lon, title: m.title }; });
    resetRouteMarkers();
    fitRouteMarkers();
}

function drawCoordinateFallback(stops, routeId, routeOrder) {
    const kept = stops.filter(function (s) { return !s.routeGuide; });
    const markers = kept.filter(function (s) { return s.waypoint; })
        .map(function (s) { return { lat: s.lat, lon: s.lon, title: s.title }; });
    const legs = [];
    for (let i = 1; i < kept.length; ++i)
        legs.push([[kept[i - 1].lat, kept[i - 1].lon], [kept[i].lat, kept[i].lon]]);
    drawRoutePolylines([], markers, routeId, routeOrder, legs, true);
}

function showPopup(latlng, html) {
    if (openPopup)
        map.closePopup(openPopup);
    openPopup = L.popup({ closeButton: true }).setLatLng(latlng).setContent(html).openOn(map);
}

function resetRouteMarkers() {
    routeMarkers.forEach(function (m) { m.remove(); });
    routeMarkers = [];
    const all = [];
    for (const id of Object.keys(routeMarkerDataMap))
        routeMarkerDataMap[id].forEach(function (m, index) {
            all.push({ routeId: Number(id), index: index, lat: m.lat, lng: m.lon, title: m.title });
        });
    const placed = MapCore.placeMarkers(all, function (id) {
        return routeOrderMap[id] !== undefined && !isNaN(routeOrderMap[id]) ? routeOrderMap[id] : id;
    });
    for (const p of placed) {
        const title = p.title || (p.lat.toFixed(5) + "," + p.lng.toFixed(5));
        const marker = L.marker([p.lat, p.lng], { icon: MapBase.pinIcon(p.label), title: title, keyboard: false });
        marker.on("click", function () { showPopup(marker.getLatLng(), MapCore.titleHtml(title)); });
        marker.addTo(map);
        routeMarkers.push(marker);
    }
}

function fitRouteMarkers() {
    if (!routeMarkers.length)
        return;
    map.fitBounds(L.latLngBounds(routeMarkers.map(function (m) { return m.getLatLng(); })), { padding: [40, 40], maxZoom: 12 });
}

// --- named markers ---------------------------------------------------------

function addMarker(title, info, lat, lon) {
    if (!markerLayer)
        markerLayer = L.layerGroup().addTo(map);
    const existing = markersMap[title];
    if (existing) {
        if (!markerLayer.hasLayer(existing))
            markerLayer.addLayer(existing);
        return;
    }
    const marker = L.marker([lat, lon], { icon: MapBase.flagIcon(), title: title, keyboard: false });
    marker.on("click", function () {
        // The model's info is HTML already (its own text escaped); a bare
        // title is plain text.
        showPopup(marker.getLatLng(), info ? info : MapCore.escapeHtml(title));
    });
    markerLayer.addLayer(marker);
    markersMap[title] = marker;
}

function shownMarkers() {
    return Object.keys(markersMap).map(function (k) { return markersMap[k]; })
        .filter(function (m) { return markerLayer && markerLayer.hasLayer(m); });
}

function fitMarkers() {
    const shown = shownMarkers();
    if (shown.length)
        map.fitBounds(L.latLngBounds(shown.map(function (m) { return m.getLatLng(); })), { padding: [40, 40], maxZoom: 12 });
}

function fitMarker(title) {
    const marker = markersMap[title];
    if (marker && markerLayer.hasLayer(marker))
        map.setView(marker.getLatLng(), Math.max(map.getZoom(), 10));
}

function hideMarker(title) {
    const marker = markersMap[title];
    if (marker && markerLayer && markerLayer.hasLayer(marker))
        markerLayer.removeLayer(marker);
    fitMarkers();
}

function showMarker(title) {
    const marker = markersMap[title];
    if (marker && markerLayer && !markerLayer.hasLayer(marker))
        markerLayer.addLayer(marker);
    fitMarkers();
}

function disableDragging() {
    if (routingLayer)
        routingLayer.setDraggable(false);
}

function clear() {
    endRouteEdit(false);
    reportRequestTokens = {};
    if (routingLayer)
        for (const id of Object.keys(stopPointsMap))
            routingLayer.removeRoute(id);
    for (const id of Object.keys(lockedRouteFeaturesMap)) {
        lockedRouteFeaturesMap[id].forEach(function (f) { lockedRouteLayer.removeLayer(f); });
        delete lockedRouteFeaturesMap[id];
        delete lockedCalculatedRouteMap[id];
    }
    routeMarkers.forEach(function (m) { m.remove(); });
    routeMarkers = [];
    for (const table of [routeMarkerDataMap, routeOrderMap, stopPointsMap, firstCalculatingMap])
        for (const key of Object.keys(table))
            delete table[key];
    for (const title of Object.keys(markersMap)) {
        markersMap[title].remove();
        delete markersMap[title];
    }
}
