/*
 * Checks the server's own map services at three levels. Plain tests call the state shapes, the
 * route planner, the polyline codec and the field mask directly. Fixture tests then ask the HTTP
 * routes that answer in the form of Google's Routes API and those under /mapservices, each with
 * its own key header, and compare the miles with the planner's factors on the straight distance.
 * The last two tests follow miles into the records: one saves routes into an order's movements,
 * the other measures the demo's stored legs again through the route service.
 */
#include "RecordTest.h"

#include "maps/GeoMath.h"
#include "maps/MapServiceRoutes.h"
#include "maps/RoutePlanner.h"
#include "maps/StateShapes.h"

#include <cmath>

namespace localserver::test {
namespace {

// The mask names two leg fields, so answers to requests with these default headers hold the
// distance and the encoded line and nothing else of a leg.
const httplib::Headers googleHeaders = { { "X-Goog-Api-Key", "demo-map-key" },
    { "X-Goog-FieldMask", "routes.legs.distanceMeters,routes.legs.polyline.encodedPolyline" } };
const httplib::Headers mapKey = { { "X-Map-Key", "demo-map-key" } };

// Wraps a point the way the Routes API expects a waypoint: location, then latLng, then latitude
// and longitude.
nlohmann::json latLng(double lat, double lng)
{
    return { { "location", { { "latLng", { { "latitude", lat }, { "longitude", lng } } } } } };
}

class MapServices : public RecordTest
{
protected:
    // Headers passed in replace the default ones altogether. A test that leaves out the mask or
    // changes the key therefore has to list all the headers it still wants.
    Reply computeRoutes(const nlohmann::json &body, const httplib::Headers &headers = googleHeaders)
    {
        return client().post("/directions/v2:computeRoutes", body, headers);
    }
};

TEST(StateShapes, PlacesPointsInTheirStates)
{
    const StateShapes &shapes = StateShapes::builtIn();
    EXPECT_EQ(shapes.size(), 51u); // the states and DC
    // West longitudes are negative. A point outside all the shapes gives an empty code, not the
    // nearest state: Toronto lies abroad and the other point in open water.
    const std::pair<geo::LatLon, const char *> cases[] = {
        { { 41.58, -87.70 }, "IL" }, { { 39.77, -86.16 }, "IN" }, { { 40.27, -76.89 }, "PA" },
        { { 38.90, -77.03 }, "DC" }, { { 29.76, -95.36 }, "TX" }, { { 61.2, -149.9 }, "AK" },
        { { 43.65, -79.38 }, "" }, // Toronto
        { { 42.0, -87.0 }, "" },   // Lake Michigan
    };
    for (const auto &[point, code] : cases)
        EXPECT_EQ(shapes.stateAt(point), code) << point.lat << "," << point.lon;
}

TEST(RoutePlanner, RoadFactorsAndTolls)
{
    RoutePlanner planner(StateShapes::builtIn());
    const geo::LatLon chicago { 41.58, -87.70 }, toledo { 41.6528, -83.5379 };
    // All the expected road miles below are this straight distance times a factor, so the test
    // does not depend on a real road network.
    const double straight = geo::miles(chicago, toledo);
    RoutePlanner::Options options;
    const auto practical = planner.plan({ chicago, toledo }, options, true);
    // Two stops make one leg; the result holds one entry for each pair of neighbouring stops.
    ASSERT_EQ(practical.size(), 1u);
    // The default options give the factor 1.17: a straight 200 miles would count as 234.
    EXPECT_NEAR(practical[0].miles, straight * 1.17, 1e-9);
    double inStates = 0;
    for (const auto &[state, miles] : practical[0].milesPerState)
        inStates += miles;
    // A stretch that falls in no state is missing from milesPerState, so the sum may lie below the
    // leg's miles. The allowance comes to 0.585 miles.
    EXPECT_NEAR(inStates, practical[0].miles, 0.5 * 1.17); // at most one sample in the lake
    EXPECT_GT(practical[0].milesPerState.at("IL"), 0);
    EXPECT_GT(practical[0].milesPerState.at("IN"), 0);
    // Tolls are reckoned on the miles inside the states, not on the leg's miles. With 100 such
    // miles, 30 are toll miles, and at 0.12 each they cost 3.60.
    EXPECT_NEAR(practical[0].tollMiles, inStates * 0.3, 1e-6); // IL, IN and OH all take tolls
    EXPECT_NEAR(practical[0].tollCost, practical[0].tollMiles * 0.12, 1e-9);

    options.routingType = RoutePlanner::RoutingType::Fastest;
    options.highwayOnly = true;
    options.avoidTolls = true;
    const auto fastest = planner.plan({ chicago, toledo }, options, true);
    // The factors multiply: 1.22 for the fastest route times 1.03 for highways alone gives 1.2566.
    // Avoiding tolls brings the toll miles to zero and adds no factor of its own.
    EXPECT_NEAR(fastest[0].miles, straight * 1.22 * 1.03, 1e-9);
    EXPECT_EQ(fastest[0].tollMiles, 0);
    // The same options object is used again, so highwayOnly has to be switched off here, or its
    // 1.03 would still be in the result. avoidTolls stays on and does not alter the miles.
    options.routingType = RoutePlanner::RoutingType::Shortest;
    options.highwayOnly = false;
    EXPECT_NEAR(planner.plan({ chicago, toledo }, options, false)[0].miles, straight * 1.12, 1e-9);
}

TEST(GeoMath, PolylineCodec)
{
    // In this format the first point is written in full and each later one as its difference from
    // the one before, in steps of 0.00001 degree. The second point is thus stored as +220000 and
    // -75000.
    const std::vector<geo::LatLon> points = { { 38.5, -120.2 }, { 40.7, -120.95 }, { 43.252, -126.453 } };
    const std::string text = geo::encodePolyline(points);
    EXPECT_EQ(text, "_p~iF~ps|U_ulLnnqC_mqNvxq`@");
    EXPECT_EQ(geo::decodePolyline(text), points);
    // The first two points take 10 and 8 characters, so a cut after 20 falls inside the latitude
    // of the third. The decoder returns the two whole points and drops the broken one.
    EXPECT_EQ(geo::decodePolyline(text.substr(0, 20)).size(), 2u);
}

TEST(FieldMask, KeepsOnlyTheListedFields)
{
    const nlohmann::json answer = { { "routes",
        { { { "legs",
            { { { "distanceMeters", 5 }, { "duration", "1s" },
                { "polyline", { { "encodedPolyline", "x" } } } } } } } } } };
    // A mask path passes through lists without an index, so it applies to each route and each leg.
    // Naming polyline keeps everything beneath it, while duration, which no path names, goes.
    EXPECT_EQ(MapServiceRoutes::applyFieldMask(answer, "routes.legs.distanceMeters,routes.legs.polyline"),
        nlohmann::json({ { "routes",
            { { { "legs",
                { { { "distanceMeters", 5 }, { "polyline", { { "encodedPolyline", "x" } } } } } } } } } }));
}

TEST_F(MapServices, ComputeRoutesAnswersTheMaskedLegs)
{
    // Origin and destination are coordinates and the stop between them is a name that the server
    // has to find itself. Three places give two legs.
    const Reply reply = computeRoutes({ { "origin", latLng(41.8827, -87.6379) },
        { "intermediates", { { { "address", "Indianapolis Hub" } } } },
        { "destination", latLng(38.6317, -90.1928) }, { "polylineQuality", "HIGH_QUALITY" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.headers.find("Access-Control-Allow-Origin")->second, "*");
    const auto &legs = reply.json["routes"][0]["legs"];
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_FALSE(legs[0].contains("startLocation")); // not in the mask
    // The service has to agree with the planner's default factor of 1.17. Miles are turned into
    // metres by dividing by miles per kilometre and multiplying by 1000: 100 miles become about
    // 160934 metres. One metre of difference is allowed.
    const double miles = geo::miles({ 41.8827, -87.6379 }, { 39.7710, -86.1580 }) * 1.17;
    EXPECT_NEAR(legs[0]["distanceMeters"].get<double>(), miles / 0.62137119224 * 1000, 1);
    const auto high = geo::decodePolyline(legs[0]["polyline"]["encodedPolyline"].get<std::string>());

    // Here the destination is a ZIP code given as an address. The lower quality has to give fewer
    // points than the first leg above, but still the two ends that a line needs.
    const Reply overview = computeRoutes({ { "origin", latLng(41.8827, -87.6379) },
        { "destination", { { "address", "46204" } } }, { "polylineQuality", "OVERVIEW" } });
    ASSERT_EQ(overview.status, 200) << overview.body;
    const auto coarse = geo::decodePolyline(
        overview.json["routes"][0]["legs"][0]["polyline"]["encodedPolyline"].get<std::string>());
    EXPECT_LT(coarse.size(), high.size());
    EXPECT_GE(coarse.size(), 2u);
}

TEST_F(MapServices, ComputeRoutesErrors)
{
    const nlohmann::json body
        = { { "origin", latLng(41.8827, -87.6379) }, { "destination", latLng(39.77, -86.16) } };
    // The key is valid and the mask is missing, which is an error of the request: 400, with the
    // error status in the body that a caller of the Routes API looks for.
    const Reply noMask = computeRoutes(body, { { "X-Goog-Api-Key", "demo-map-key" } });
    EXPECT_EQ(noMask.status, 400);
    EXPECT_EQ(noMask.json["error"]["status"], "INVALID_ARGUMENT");
    // This request does carry a mask, so the wrong key is the one reason for the refusal.
    const Reply wrongKey = computeRoutes(body, { { "X-Goog-Api-Key", "nope" }, { "X-Goog-FieldMask", "*" } });
    EXPECT_EQ(wrongKey.status, 403);
    EXPECT_EQ(wrongKey.json["error"]["status"], "PERMISSION_DENIED");
    const Reply unknown = computeRoutes(
        { { "origin", latLng(41.8827, -87.6379) }, { "destination", { { "address", "Nowhere Depot" } } } });
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.json["error"]["status"], "NOT_FOUND");
    const Reply onePlace = computeRoutes(
        { { "origin", latLng(41.8827, -87.6379) }, { "destination", latLng(41.8827, -87.6379) } });
    // One place is a route of no length, as the Routes API answers it: a leg
    // without its distance (zero is left out), not "no route".
    EXPECT_EQ(onePlace.status, 200);
    ASSERT_EQ(onePlace.json["routes"].size(), 1u) << onePlace.body;
    ASSERT_EQ(onePlace.json["routes"][0]["legs"].size(), 1u) << onePlace.body;
    EXPECT_FALSE(onePlace.json["routes"][0]["legs"][0].contains("distanceMeters")) << onePlace.body;
    // Even a route of no length carries an encoded line, so a page that decodes it finds a text
    // there.
    EXPECT_FALSE(
        onePlace.json["routes"][0]["legs"][0]["polyline"]["encodedPolyline"].get<std::string>().empty());
    // A CORS preflight.
    const Reply preflight = client().send("OPTIONS", "/mapservices/route");
    // The preflight is sent without a key, as browsers do, so it has to pass before any key check.
    // 204 means success without a body.
    EXPECT_EQ(preflight.status, 204);
}

TEST_F(MapServices, RouteReportAndGeocodeForTheTrimblePage)
{
    // Unlike the Google form, the stops here are bare lat and lon numbers. Routing type 1 selects
    // the shortest route, which is why the factor below is 1.12 and not 1.17.
    const Reply route = client().post("/mapservices/route",
        { { "stops",
              { { { "lat", 41.58 }, { "lon", -87.70 } }, { { "lat", 41.6528 }, { "lon", -83.5379 } },
                  { { "lat", 40.2732 }, { "lon", -76.8867 } } } },
            { "options", { { "routingType", 1 } } } },
        mapKey);
    ASSERT_EQ(route.status, 200) << route.body;
    // There is one report line for each stop, not for each leg: the first stands for the start,
    // with no miles yet, and the second holds the miles of the first leg.
    ASSERT_EQ(route.json["MileageReportLines"].size(), 3u);
    EXPECT_EQ(route.json["MileageReportLines"][0]["LMiles"], "0.000");
    const double first = std::stod(route.json["MileageReportLines"][1]["LMiles"].get<std::string>());
    // The miles arrive as text with three decimals, hence the tolerance of 0.001.
    EXPECT_NEAR(first, geo::miles({ 41.58, -87.70 }, { 41.6528, -83.5379 }) * 1.12, 0.001);
    EXPECT_EQ(route.json["legs"].size(), 2u);

    // The report takes its coordinates as texts under Coords, in contrast to the route request
    // above.
    const nlohmann::json stops = { { { "Coords", { { "Lat", "41.58" }, { "Lon", "-87.70" } } } },
        { { "Coords", { { "Lat", "41.6528" }, { "Lon", "-83.5379" } } } },
        { { "Coords", { { "Lat", "40.2732" }, { "Lon", "-76.8867" } } } } };
    const Reply report = client().post("/mapservices/report",
        { { "ReportRoutes",
            { { { "Stops", stops }, { "ReportingOptions", { { "reportFmt", "JSON" } } },
                { "Options", { { "TollRoads", 3 } } } } } } },
        mapKey);
    ASSERT_EQ(report.status, 200) << report.body;
    // Puts the lines under their state or total code, since their order is not part of this check.
    std::map<std::string, nlohmann::json> lines;
    for (const auto &line : report.json[0]["StateReportLines"])
        lines[line["StCntry"].get<std::string>()] = line;
    // Each code has to be present before the lines are read: the map's index operator would
    // otherwise add an empty entry, and reading a text from it would throw.
    for (const char *state : { "IL", "IN", "OH", "PA", "US", "TOTAL" })
        ASSERT_TRUE(lines.count(state)) << state;
    for (const char *state : { "IL", "IN", "OH", "PA" })
        EXPECT_GT(std::stod(lines[state]["Tolls"].get<std::string>()), 0) << state;
    // The totals are texts, so they are converted before they are compared. As texts, "98" would
    // count as more than "610".
    EXPECT_GE(std::stod(lines["TOTAL"]["Total"].get<std::string>()),
        std::stod(lines["US"]["Total"].get<std::string>()));

    const Reply avoided = client().post("/mapservices/report",
        { { "ReportRoutes",
            { { { "Stops", stops }, { "ReportingOptions", { { "reportFmt", "JSON" } } },
                { "Options", { { "TollRoads", 1 } } } } } } },
        mapKey);
    // The value 1 for TollRoads avoids tolls, where the 3 above allowed them. The last line of the
    // report then shows no cost.
    EXPECT_EQ(avoided.json[0]["StateReportLines"].back()["Tolls"], "0.00");
    // Without ReportingOptions the report comes as an HTML page; JSON has to be asked for.
    const Reply html
        = client().post("/mapservices/report", { { "ReportRoutes", { { { "Stops", stops } } } } }, mapKey);
    EXPECT_EQ(html.headers.find("Content-Type")->second, "text/html");

    // Four ways to name a place: a known location's name, a ZIP code, a city with its state, and
    // separate address fields with an empty zip. The first and last have to lead to the same
    // latitude in Toledo.
    const std::pair<nlohmann::json, double> places[] = {
        { { { "searchString", "Toledo Port Warehouse" } }, 41.6528 },
        { { { "searchString", "60606" } }, 41.8827 },
        { { { "searchString", "Harrisburg, PA" } }, 40.2732 },
        { { { "addr", "1 Maritime Plz" }, { "city", "Toledo" }, { "state", "OH" }, { "zip", "" } }, 41.6528 },
    };
    for (const auto &[address, lat] : places) {
        const Reply found = client().post("/mapservices/geocode", { { "address", address } }, mapKey);
        ASSERT_EQ(found.status, 200) << address.dump() << found.body;
        EXPECT_NEAR(found.json["lat"].get<double>(), lat, 1e-4) << address.dump();
    }
    const Reply nowhere = client().post(
        "/mapservices/geocode", { { "address", { { "searchString", "Atlantis" } } } }, mapKey);
    EXPECT_EQ(nowhere.status, 404);
    // The address is one that was found above, so the key alone causes the refusal. These paths
    // answer 401 to a wrong key, where the Google form answers 403.
    const Reply badKey
        = client().post("/mapservices/geocode", { { "address", places[0].first } }, { { "X-Map-Key", "x" } });
    EXPECT_EQ(badKey.status, 401);
    EXPECT_FALSE(badKey.body.empty());
}

TEST_F(MapServices, SaveMilesIntoTheOrdersMovements)
{
    const std::int64_t order = storeAsService("orders", { { { "orderNumber", "MI-1" } } })[0];
    const std::string movements = "orders/" + std::to_string(order) + "/movements";
    const Reply created = send("POST", movements, { { "locked", false } });
    // Integer division takes any status from 200 to 299 as success, so 200 and 201 are equally
    // good.
    ASSERT_EQ(created.status / 100, 2) << created.body;
    const std::int64_t movement = created.json["id"].get<std::int64_t>();
    // routeId is the id of the movement that takes the route, which is why the movement has to
    // exist first. The field names differ from those read back: distance becomes miles, and
    // coordinates become waypoints.
    const nlohmann::json route = {
        { "routeId", movement }, { "distance", 250.5 }, { "tollDistance", 40.2 }, { "tollCost", 4.82 },
        { "startWaypointId", 12 }, { "calculatedBy", "trimble" },
        { "coordinates",
            { { { "lat", 41.58 }, { "lng", -87.7 }, { "waypoint", true } },
                { { "lat", 41.0 }, { "lng", -86.0 }, { "waypoint", false } } } },
        { "legs",
            { { { "distance", 250.5 }, { "polyline", "abc" }, { "milesPerState", { { "IN", 200.5 } } } } } }
    };
    const Reply saved = send("POST", movements + "/save-miles", { { "routes", { route } } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    const Reply read = get(movements + "/" + std::to_string(movement));
    EXPECT_EQ(read.json["miles"], 250.5);
    EXPECT_EQ(read.json["tollCost"], 4.82);
    EXPECT_EQ(read.json["startWaypointId"], 12);
    // The second coordinate was sent as a mere point of the line, and its false mark has to be
    // kept, not dropped.
    EXPECT_EQ(read.json["waypoints"][1]["waypoint"], false);
    EXPECT_EQ(read.json["legs"][0]["milesPerState"]["IN"], 200.5);

    nlohmann::json unknown = route;
    // An id 1000 above the one just made belongs to no movement of this order. It is sent after a
    // valid route, so one bad entry is enough to refuse the request, and the message has to name
    // that id.
    unknown["routeId"] = movement + 1000;
    const Reply refused = send("POST", movements + "/save-miles", { { "routes", { route, unknown } } });
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.message(), "Unknown movement " + std::to_string(movement + 1000));

    const Reply planned
        = send("POST", "orders/" + std::to_string(order) + "/preplanning-miles", { { "routes", { route } } });
    ASSERT_EQ(planned.status, 200) << planned.body;
    // The same route body is accepted for the order itself and is kept there under
    // preplanningRoutes, with distance under its own name.
    EXPECT_EQ(get("orders/" + std::to_string(order)).json["preplanningRoutes"][0]["distance"], 250.5);
    // An empty list is a valid request with nothing to save, not an error.
    EXPECT_EQ(send("POST", movements + "/save-miles", { { "routes", nlohmann::json::array() } }).status, 200);
}

// The demo's past loads (LD-2105, Chicago to Dallas and back, and the
// loads of the other lanes beside it) hold the miles the company's map
// measures between each leg's places: each leg's miles are the router's,
// its miles per state add up to them, and the order's total miles are its
// legs' (what its map shows), so the pay by miles agrees with the map.
TEST_F(MapServices, PastLoadsLegsHoldTheRoutersMiles)
{
    // A field that is missing, null or a text counts as 0. A leg without its miles then fails the
    // comparison with the measured ones, rather than ending the test with an exception.
    const auto number = [](const nlohmann::json &j, const char *key) {
        return j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
    };
    for (const char *orderNumber : { "NW-2101", "NW-2102", "NW-2103", "NW-2104", "NW-2105" }) {
        SCOPED_TRACE(orderNumber);
        // The search has to match one order exactly, so the checks that follow cannot run against
        // some other load.
        const Reply found = get("orders/list",
            { { "fields", "id,loadNumber,orderTotalMiles" },
                { "search", nlohmann::json { { "orderNumber", { { "$eq", orderNumber } } } }.dump() } });
        ASSERT_EQ(found.status, 200) << found.body;
        ASSERT_EQ(found.json["items"].size(), 1u) << found.body;
        const nlohmann::json order = found.json["items"][0];
        const std::string id = std::to_string(order["id"].get<std::int64_t>());
        const Reply legs = get("orders/" + id + "/movements/list",
            { { "fields", "distance,miles,locationId,locationEndId,milesPerState" }, { "limit", "0" } });
        ASSERT_EQ(legs.status, 200) << legs.body;
        // Its loaded leg, its run on empty after it and, where its truck stood
        // elsewhere, its run to the shipper.
        ASSERT_GE(legs.json["items"].size(), 2u) << legs.body;
        ASSERT_LE(legs.json["items"].size(), 3u) << legs.body;
        double total = 0;
        for (const auto &leg : legs.json["items"]) {
            // The ids are JSON numbers, and dump() writes them as the digits that the path needs.
            const Reply from = get("locations/" + leg["locationId"].dump());
            const Reply to = get("locations/" + leg["locationEndId"].dump());
            const Reply route = computeRoutes(
                { { "origin", latLng(number(from.json, "latitude"), number(from.json, "longitude")) },
                    { "destination", latLng(number(to.json, "latitude"), number(to.json, "longitude")) } });
            ASSERT_EQ(route.status, 200) << route.body;
            // Repeats the way from metres to stored miles: to kilometres, to miles, then rounded
            // to three decimals. For example 160934 metres are 160.934 km or 99.99975 miles, which
            // rounds to 100.000.
            const double measured
                = std::round(route.json["routes"][0]["legs"][0]["distanceMeters"].get<double>() / 1000
                      * 0.62137119224 * 1000)
                / 1000;
            EXPECT_NEAR(number(leg, "distance"), measured, 0.0005) << leg.dump();
            EXPECT_NEAR(number(leg, "miles"), measured, 0.0005) << leg.dump();
            double states = 0;
            // The stored legs hold their states as rows with a distance each, not as the object
            // keyed by state that save-miles takes.
            for (const auto &state : leg["milesPerState"])
                states += number(state, "distance");
            // Each state's share can bring its own rounding error, so the sum is given more room
            // than the single values above.
            EXPECT_NEAR(states, measured, 0.002) << leg.dump();
            // Adds up the measured miles and not the stored ones, so the order's total is held
            // against the router as well.
            total += measured;
        }
        EXPECT_NEAR(number(order, "orderTotalMiles"), total, 0.002) << order.dump();
    }
}

} // namespace
} // namespace localserver::test
