// The pure functions of the map pages, run by node's test runner.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const MapCore = require(path.resolve(process.env.MAPCORE_JS || path.join(__dirname, "../../../res/html/maps/mapcore.js")));

test("polyline codec: the published example, a cut text, non-finite points", function () {
    const points = [[38.5, -120.2], [40.7, -120.95], [43.252, -126.453]];
    const text = MapCore.encodePolyline(points);
    assert.equal(text, "_p~iF~ps|U_ulLnnqC_mqNvxq`@");
    assert.deepEqual(MapCore.decodePolyline(text), points);
    // Cut in the middle of the third point's latitude: the first two remain.
    assert.deepEqual(MapCore.decodePolyline(text.slice(0, 20)), points.slice(0, 2));
    assert.equal(MapCore.encodePolyline([[38.5, -120.2], [NaN, 1], [40.7, -120.95], [43.252, -126.453]]), text);
    assert.deepEqual(MapCore.decodePolyline(""), []);
});

test("marker labels: A..Z, AA.., ZZ, then without a prefix", function () {
    const cases = [[0, "A"], [25, "Z"], [26, "AA"], [51, "AZ"], [52, "BA"], [701, "ZZ"], [702, "A"]];
    for (const [index, label] of cases)
        assert.equal(MapCore.markerLabel(index), label);
});

test("route markers: a stop within 100 m of a placed one is dropped, lower route order first", function () {
    const markers = [
        { routeId: 2, index: 0, lat: 41.0, lng: -87.0 },
        { routeId: 1, index: 1, lat: 41.0003, lng: -87.0 }, // about 33 m north
        { routeId: 1, index: 0, lat: 40.0, lng: -86.0 },
    ];
    const orders = { 1: 5, 2: 1 };
    const placed = MapCore.placeMarkers(markers, function (id) { return orders[id]; });
    assert.deepEqual(placed.map(function (m) { return [m.routeId, m.index, m.label]; }), [[2, 0, "A"], [1, 0, "B"]]);
    const many = [];
    for (let i = 0; i < 27; ++i)
        many.push({ routeId: 1, index: i, lat: 30 + i, lng: -90 });
    assert.equal(MapCore.placeMarkers(many, function (id) { return id; })[26].label, "AA");
});

test("guides from stored polylines: an even choice within the budget", function () {
    const line = [];
    for (let i = 0; i < 20; ++i)
        line.push([40 + i * 0.01, -90]);
    const encoded = MapCore.encodePolyline(line);
    const stops = [{ lat: 40, lon: -90, waypoint: true }, { lat: 40.19, lon: -90, waypoint: true },
        { lat: 40.38, lon: -90, waypoint: true }];
    const result = MapCore.stopsWithPolylineGuides(stops, [encoded, encoded], 23);
    const guides = result.filter(function (s) { return s.routeGuide; });
    assert.equal(guides.length, 22); // 23 - 1 middle stop, from 36 interior points
    assert.equal(result[0], stops[0]);
    assert.equal(result.filter(function (s) { return !s.routeGuide; }).length, 3);
    const stops25 = [];
    for (let i = 0; i < 25; ++i)
        stops25.push({ lat: 40 + i, lon: -90, waypoint: true });
    assert.equal(MapCore.stopsWithPolylineGuides(stops25, [encoded], 23), stops25);
});

test("state reports: summed per state, US left out, complete and valid or an error", function () {
    const metrics = MapCore.readLegMetrics([{ StateReportLines: [
        { StCntry: "IL", Total: "10.5" }, { StCntry: "IL", Total: "1.5" }, { StCntry: "IN", Total: "20" },
        { StCntry: "US", Total: "32" }, { StCntry: "TOTAL", Total: "35", Toll: "9.6", Tolls: "1.15" }] }]);
    assert.deepEqual(metrics, { milesPerState: { IL: 12, IN: 20 }, tollDistance: 9.6, tollCost: 1.15 });
    assert.throws(function () { MapCore.readLegMetrics({ StateReportLines: [{ StCntry: "IL", Total: "1" }] }); },
        /Trimble did not return a complete state report\./);
    assert.throws(function () {
        MapCore.readLegMetrics({ StateReportLines: [{ StCntry: "TOTAL", Total: "3", Toll: "1" }] });
    }, /Trimble returned invalid mileage or toll data\./);
    assert.throws(function () {
        MapCore.readLegMetrics({ StateReportLines: [{ StCntry: "OH", Total: "-1" }, { StCntry: "TOTAL", Total: "3", Toll: "1", Tolls: "0" }] });
    }, /invalid mileage/);
});

test("stop points follow the mileage lines: a via point inserted, a point removed", function () {
    const line = function (lat, lon) { return { Stop: { Coords: { Lat: String(lat), Lon: String(lon) } } }; };
    const start = MapCore.updateStopPoints([], [line(1, 1), line(3, 3)]);
    assert.deepEqual(start.map(function (p) { return p.waypoint; }), [true, true]);
    const inserted = MapCore.updateStopPoints(start, [line(1, 1), line(2, 2), line(3, 3)]);
    assert.deepEqual(inserted.map(function (p) { return [p.lat, p.waypoint]; }), [[1, true], [2, false], [3, true]]);
    const removed = MapCore.updateStopPoints(inserted, [line(1, 1), line(3, 3)]);
    assert.deepEqual(removed.map(function (p) { return [p.lat, p.waypoint]; }), [[1, true], [3, true]]);
    // Leg miles merge across guides.
    const points = [{ routeGuide: false }, { routeGuide: true }, { routeGuide: false }, { routeGuide: false }];
    assert.deepEqual(MapCore.legDistances([{ LMiles: "0" }, { LMiles: "2" }, { LMiles: "3" }, { LMiles: "4" }], points), [5, 4]);
    assert.deepEqual(MapCore.segments([{ id: 1 }, { id: 2, routeGuide: true }, { id: 3 }, { id: 4 }])
        .map(function (s) { return s.map(function (p) { return p.id; }); }), [[1, 2, 3], [3, 4]]);
});

test("Routes API body from the model's request", function () {
    const request = {
        origin: { location: "41.878100,-87.629800", title: "Chicago" },
        destination: { location: "", title: "Harrisburg Distribution Center" },
        waypoints: [{ location: { location: "Toledo Port Warehouse", title: "Toledo Port Warehouse" }, stopover: true },
            { location: { location: "41.2,-80.5", title: "41.2,-80.5" }, stopover: false }],
        avoidTolls: true
    };
    const built = MapCore.providerRequest(request, "OVERVIEW");
    assert.deepEqual(built.body.origin, { location: { latLng: { latitude: 41.8781, longitude: -87.6298 } } });
    assert.deepEqual(built.body.destination, { address: "Harrisburg Distribution Center" });
    assert.deepEqual(built.body.intermediates[0], { address: "Toledo Port Warehouse" });
    assert.equal(built.body.polylineQuality, "OVERVIEW");
    assert.equal(built.body.routeModifiers.avoidTolls, true);
    assert.deepEqual(built.endWaypointFlags, [true, false, true]);
    assert.equal(MapCore.parseLatLng("1,2,3"), null);
    assert.equal(MapCore.parseLatLng("a,2"), null);
});

test("titles and info as HTML text", function () {
    assert.equal(MapCore.titleHtml("A & B\n<C>"), "A &amp; B<br>&lt;C&gt;");
    assert.equal(MapCore.escapeHtml("it's \"x\""), "it&#39;s &quot;x&quot;");
});
