// What both map pages share: the page settings from the address (the map
// services host and the timing scale), the rule that the page reaches no host
// but that one, and a Leaflet map drawn on the outlines of North America's
// countries and the US states, without tiles.
(function () {
    "use strict";

    const query = new URLSearchParams(window.location.search);
    const host = (query.get("host") || "").replace(/\/+$/, "");
    const timingScale = Math.max(0.0001, Number(query.get("timingScale")) || 1);

    // Scripts, styles and images come from the resources; connections go only
    // to the map services host.
    (function lockDown() {
        let origin = "";
        try {
            origin = host ? new URL(host).origin : "";
        } catch (e) {
            origin = "";
        }
        const meta = document.createElement("meta");
        meta.httpEquiv = "Content-Security-Policy";
        meta.content = "default-src 'none'; script-src qrc: 'unsafe-inline'; style-src qrc: 'unsafe-inline'; "
            + "img-src qrc: data:; connect-src " + (origin || "'none'") + ";";
        document.head.appendChild(meta);
    })();

    // ISO numbers of the countries of North America, Central America and the Caribbean.
    const northAmerica = ["124", "840", "484", "304", "320", "084", "222", "340", "558", "188", "591", "192", "214",
        "332", "388", "044", "630", "780"];

    function create(elementId, center, zoom) {
        const map = L.map(elementId, {
            center: center,
            zoom: zoom,
            preferCanvas: true,
            attributionControl: false,
            zoomSnap: 0.25,
            worldCopyJump: false
        });
        map.getContainer().style.background = "#aad3df";
        const outlines = window.FerrowOutlines || {};
        if (outlines.countries) {
            const countries = topojson.feature(outlines.countries, outlines.countries.objects.countries);
            countries.features = countries.features.filter(function (f) { return northAmerica.indexOf(String(f.id)) >= 0; });
            L.geoJSON(countries, { interactive: false,
                style: { color: "#9e9e9e", weight: 1, fillColor: "#f2efe9", fillOpacity: 1 } }).addTo(map);
        }
        if (outlines.states) {
            const states = topojson.feature(outlines.states, outlines.states.objects.states);
            L.geoJSON(states, { interactive: false,
                style: { color: "#b0a8a0", weight: 1, fillColor: "#f8f4ec", fillOpacity: 1 } }).addTo(map);
        }
        return map;
    }

    // The lettered pin of a route stop.
    function pinIcon(label) {
        const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="27" height="43" viewBox="0 0 27 43">'
            + '<path d="M13.5 1C6.6 1 1 6.6 1 13.5C1 22.9 13.5 42 13.5 42S26 22.9 26 13.5C26 6.6 20.4 1 13.5 1Z" '
            + 'fill="#EA4335" stroke="white"/>'
            + '<text x="13.5" y="18" fill="white" font-family="Arial,sans-serif" font-size="16" text-anchor="middle">'
            + MapCore.escapeHtml(label) + "</text></svg>";
        return L.icon({ iconUrl: "data:image/svg+xml;charset=UTF-8," + encodeURIComponent(svg),
            iconSize: [27, 43], iconAnchor: [13, 43], popupAnchor: [0, -40] });
    }

    // The round handle of a pass-through point or of the line under the pointer.
    function handleIcon() {
        return L.divIcon({ className: "", iconSize: [10, 10], iconAnchor: [7, 7],
            html: '<div style="width:10px;height:10px;border:2px solid #202124;border-radius:50%;background:#fff"></div>' });
    }

    function flagIcon() {
        const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">'
            + '<path d="M6 28V3" stroke="#333" stroke-width="2"/><path d="M7 4h17l-4 5 4 5H7z" fill="#2e7d32"/></svg>';
        return L.icon({ iconUrl: "data:image/svg+xml;charset=UTF-8," + encodeURIComponent(svg),
            iconSize: [30, 30], iconAnchor: [6, 28], popupAnchor: [8, -26] });
    }

    function scaledMs(ms) {
        return Math.max(1, Math.round(ms * timingScale));
    }

    // The bridge object of the page, once the web channel is up.
    function connect(onBridge) {
        if (typeof QWebChannel === "undefined" || typeof qt === "undefined")
            return;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            onBridge(channel.objects.mapsBridge);
        });
    }

    window.MapBase = { host: host, timingScale: timingScale, create: create, pinIcon: pinIcon,
        handleIcon: handleIcon, flagIcon: flagIcon, scaledMs: scaledMs, connect: connect };
})();
