// The pure parts of the map pages: the polyline codec, marker labels and
// placement, route guides, the reading of state reports and the Routes API
// request a page builds. Loaded by the pages as a plain script (the global
// MapCore) and by node's test runner as a CommonJS module.
(function (root, factory) {
    if (typeof module === "object" && module.exports)
        module.exports = factory();
    else
        root.MapCore = factory();
})(typeof self !== "undefined" ? self : this, function () {
    "use strict";

    const EARTH_RADIUS_M = 6371000;

    // Encoded polyline algorithm, precision 5. Points are [lat, lng].
    function encodePolyline(points) {
        let out = "";
        let lastLat = 0;
        let lastLng = 0;
        const encodeValue = function (value) {
            let v = value < 0 ? ~(value << 1) : value << 1;
            while (v >= 0x20) {
                out += String.fromCharCode((0x20 | (v & 0x1f)) + 63);
                v >>>= 5;
            }
            out += String.fromCharCode(v + 63);
        };
        for (const p of points || []) {
            const lat = Number(p[0]);
            const lng = Number(p[1]);
            if (!isFinite(lat) || !isFinite(lng))
                continue;
            const qLat = Math.round(lat * 1e5);
            const qLng = Math.round(lng * 1e5);
            encodeValue(qLat - lastLat);
            encodeValue(qLng - lastLng);
            lastLat = qLat;
            lastLng = qLng;
        }
        return out;
    }

    // The points of an encoded polyline; a text cut in the middle of a value
    // gives the points before the cut.
    function decodePolyline(text) {
        const points = [];
        const s = String(text || "");
        let i = 0;
        let lat = 0;
        let lng = 0;
        const next = function () {
            let result = 0;
            let shift = 0;
            while (i < s.length) {
                const b = s.charCodeAt(i++) - 63;
                result |= (b & 0x1f) << shift;
                shift += 5;
                if (b < 0x20)
                    return (result & 1) ? ~(result >> 1) : (result >> 1);
            }
            return null;
        };
        while (i < s.length) {
            const dLat = next();
            if (dLat === null)
                break;
            const dLng = next();
            if (dLng === null)
                break;
            lat += dLat;
            lng += dLng;
            points.push([lat / 1e5, lng / 1e5]);
        }
        return points;
    }

    // "A".."Z", "AA".."AZ", "BA".. "ZZ"; from 702 on the prefix is left out.
    function markerLabel(index) {
        const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const prefix = Math.floor(index / 26) - 1;
        return (prefix >= 0 && prefix < 26 ? letters[prefix] : "") + letters[index % 26];
    }

    function haversineMeters(a, b) {
        const rad = Math.PI / 180;
        const dLat = (b.lat - a.lat) * rad;
        const dLng = (b.lng - a.lng) * rad;
        const h = Math.sin(dLat / 2) ** 2 + Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLng / 2) ** 2;
        return 2 * EARTH_RADIUS_M * Math.asin(Math.min(1, Math.sqrt(h)));
    }

    // Route markers in route order (then by index): a marker within 100 m of
    // one already placed is dropped; the rest get consecutive labels.
    // markers: [{routeId, index, lat, lng, ...}]; orderOf(routeId) -> number.
    function placeMarkers(markers, orderOf) {
        const sorted = markers.slice().sort(function (a, b) {
            return (orderOf(a.routeId) - orderOf(b.routeId)) || (a.index - b.index);
        });
        const placed = [];
        for (const m of sorted) {
            if (placed.some(function (p) { return haversineMeters(p, m) < 100; }))
                continue;
            placed.push(Object.assign({}, m, { label: markerLabel(placed.length) }));
        }
        return placed;
    }

    function escapeHtml(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
    }

    // A title as HTML lines: each line escaped, joined with <br>.
    function titleHtml(title) {
        return String(title).split(/\r?\n/).map(escapeHtml).join("<br>");
    }

    // Stops with guide points taken evenly from the stored polylines, so a
    // recomputed route keeps to its former path; never more than `limit`
    // intermediate points in all.
    function stopsWithPolylineGuides(stops, polylines, limit) {
        if (!stops || !polylines || !polylines.length)
            return stops;
        const budget = Math.max(0, limit - Math.max(0, stops.length - 2));
        if (budget === 0)
            return stops;
        const candidates = [];
        const segments = Math.min(polylines.length, stops.length - 1);
        for (let s = 0; s < segments; ++s) {
            const points = decodePolyline(polylines[s]);
            for (let k = 1; k < points.length - 1; ++k)
                candidates.push({ segment: s, lat: points[k][0], lon: points[k][1] });
        }
        const n = candidates.length;
        const k = Math.min(budget, n);
        const chosen = [];
        for (let j = 0; j < k; ++j)
            chosen.push(candidates[Math.floor((j + 1) * n / (k + 1))]);
        const result = [];
        for (let i = 0; i < stops.length; ++i) {
            result.push(stops[i]);
            for (const c of chosen)
                if (c.segment === i)
                    result.push({ lat: c.lat, lon: c.lon, waypoint: false, routeGuide: true });
        }
        return result;
    }

    function positionOf(line) {
        const coords = (line && line.Stop && line.Stop.Coords) || {};
        return { lat: Number(coords.Lat), lon: Number(coords.Lon) };
    }

    // Brings the stop points up to date with the mileage lines of a result,
    // position i against line i; returns the new list.
    function updateStopPoints(stopPoints, lines) {
        const points = (stopPoints || []).map(function (p) { return Object.assign({}, p); });
        const positions = lines.map(positionOf);
        const same = function (p, q) { return Math.abs(p.lat - q.lat) < 1e-6 && Math.abs(p.lon - q.lon) < 1e-6; };
        if (points.length === 0)
            return positions.map(function (q) { return { lat: q.lat, lon: q.lon, waypoint: true, routeGuide: false }; });
        if (points.length < positions.length) {
            let at = positions.findIndex(function (q, i) { return i >= points.length || !same(points[i], q); });
            if (at < 0)
                at = points.length;
            points.splice(at, 0, { lat: positions[at].lat, lon: positions[at].lon, waypoint: false, routeGuide: false });
        } else {
            while (points.length > positions.length) {
                let at = points.findIndex(function (p, i) { return i >= positions.length || !same(p, positions[i]); });
                if (at < 0)
                    at = points.length - 1;
                points.splice(at, 1);
            }
        }
        for (let i = 0; i < points.length && i < positions.length; ++i) {
            points[i].lat = positions[i].lat;
            points[i].lon = positions[i].lon;
        }
        return points;
    }

    // Leg miles between consecutive non-guide points, summed from the lines' LMiles.
    function legDistances(lines, stopPoints) {
        const legs = [];
        let sum = 0;
        let open = false;
        for (let i = 1; i < lines.length; ++i) {
            sum += Number(lines[i].LMiles) || 0;
            open = true;
            const point = stopPoints[i];
            if (!point || !point.routeGuide) {
                legs.push(sum);
                sum = 0;
                open = false;
            }
        }
        if (open && sum > 0)
            legs.push(sum);
        return legs;
    }

    // Splits points into segments running from one non-guide point to the next.
    function segments(points) {
        const result = [];
        let current = [];
        for (const p of points) {
            current.push(p);
            if (!p.routeGuide && current.length > 1) {
                result.push(current);
                current = [p];
            }
        }
        return result;
    }

    function readNumber(value) {
        if (value === undefined || value === null || String(value).trim() === "")
            throw new Error("Trimble returned invalid mileage or toll data.");
        const n = Number(value);
        if (!isFinite(n) || n < 0)
            throw new Error("Trimble returned invalid mileage or toll data.");
        return n;
    }

    // One segment's metrics from a state report answer.
    function readLegMetrics(answer) {
        const reports = Array.isArray(answer) ? answer : [answer];
        const report = reports.find(function (r) { return r && Array.isArray(r.StateReportLines); });
        const lines = report ? report.StateReportLines : [];
        const total = lines.find(function (l) { return l && l.StCntry === "TOTAL"; });
        if (!total)
            throw new Error("Trimble did not return a complete state report.");
        const milesPerState = {};
        for (const line of lines) {
            if (!/^[A-Z]{2}$/.test(line.StCntry) || line.StCntry === "US")
                continue;
            milesPerState[line.StCntry] = (milesPerState[line.StCntry] || 0) + readNumber(line.Total);
        }
        return { milesPerState: milesPerState, tollDistance: readNumber(total.Toll), tollCost: readNumber(total.Tolls) };
    }

    // A location text "lat,lng" of two finite numbers, or an object with them.
    function parseLatLng(location) {
        if (location && typeof location === "object") {
            const lat = Number(location.lat);
            const lng = Number(location.lng);
            return isFinite(lat) && isFinite(lng) ? { lat: lat, lng: lng } : null;
        }
        const parts = String(location || "").split(",");
        if (parts.length !== 2 || parts[0].trim() === "" || parts[1].trim() === "")
            return null;
        const lat = Number(parts[0]);
        const lng = Number(parts[1]);
        return isFinite(lat) && isFinite(lng) ? { lat: lat, lng: lng } : null;
    }

    function providerWaypoint(place) {
        const text = place.location === "" || place.location === undefined ? place.title : place.location;
        const latLng = parseLatLng(text);
        if (latLng)
            return { location: { latLng: { latitude: latLng.lat, longitude: latLng.lng } } };
        return { address: String(text || "") };
    }

    // The model's request as a Routes API computeRoutes body, with one flag per
    // leg telling whether it ends at a stop.
    function providerRequest(request, quality) {
        const places = [{ place: request.origin, stop: true }];
        for (const w of request.waypoints || [])
            places.push({ place: w.location, stop: w.stopover !== false });
        places.push({ place: request.destination, stop: true });
        const body = {
            origin: providerWaypoint(places[0].place),
            destination: providerWaypoint(places[places.length - 1].place),
            travelMode: "DRIVE",
            computeAlternativeRoutes: false,
            routeModifiers: { avoidHighways: !!request.avoidHighways, avoidTolls: !!request.avoidTolls, avoidFerries: false },
            polylineQuality: quality,
            polylineEncoding: "ENCODED_POLYLINE"
        };
        if (places.length > 2)
            body.intermediates = places.slice(1, -1).map(function (p) { return providerWaypoint(p.place); });
        const flags = places.slice(1).map(function (p) { return p.stop; });
        return { body: body, endWaypointFlags: flags };
    }

    return {
        encodePolyline: encodePolyline,
        decodePolyline: decodePolyline,
        markerLabel: markerLabel,
        haversineMeters: haversineMeters,
        placeMarkers: placeMarkers,
        escapeHtml: escapeHtml,
        titleHtml: titleHtml,
        stopsWithPolylineGuides: stopsWithPolylineGuides,
        updateStopPoints: updateStopPoints,
        legDistances: legDistances,
        segments: segments,
        readLegMetrics: readLegMetrics,
        parseLatLng: parseLatLng,
        providerRequest: providerRequest
    };
});
