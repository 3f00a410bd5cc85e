// Our stand-in for the vendor's routing layer services, geocoder and report
// service: calls to the map services host, the key in a header.
(function () {
    "use strict";

    let key = "";

    function failure(status, text) {
        const error = new Error(text || ("The map service answered " + status + "."));
        error.responseText = text || "";
        return error;
    }

    async function post(path, body) {
        let response;
        try {
            response = await fetch(MapBase.host + path, {
                method: "POST",
                headers: { "Content-Type": "application/json", "X-Map-Key": key },
                body: JSON.stringify(body)
            });
        } catch (e) {
            throw failure(0, "The map services cannot be reached.");
        }
        const text = await response.text();
        if (!response.ok)
            throw failure(response.status, text);
        try {
            return JSON.parse(text);
        } catch (e) {
            throw failure(response.status, "The map service sent no JSON.");
        }
    }

    window.TrimbleServices = {
        setKey: function (value) { key = String(value || ""); },
        key: function () { return key; },
        // {legs: [{miles, points}], MileageReportLines: [...]}
        route: function (stops, options) {
            // Stops are [lat, lon] positions.
            return post("/mapservices/route", { stops: stops.map(function (s) { return { lat: s[0], lon: s[1] }; }),
                options: options });
        },
        geocode: function (address) {
            return post("/mapservices/geocode", { address: address });
        },
        postReports: function (request) {
            return post("/mapservices/report", request);
        }
    };
})();
