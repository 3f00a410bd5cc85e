#pragma once

#include "maps/GeoMath.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

// The loaded and empty miles the service keeps on an order, one figure for
// every screen: once the order has movements, theirs alone (its loaded and
// its empty moves: a run no movement holds is no mile of the order); before,
// the route planned for it in the dispatch window; else the road miles the
// company's map gives from stop to stop, and from the order's start point to
// its first stop.
class OrderMiles
{
public:
    struct Miles
    {
        double loaded = 0;
        double empty = 0;
    };

    // One stretch of the order's trip: the points it runs through, its
    // miles, the truck that runs it and the days it counts by; `movement`
    // is the movement record it is, null for a run no movement holds (the
    // run from the start point, the planned route).
    struct Leg
    {
        std::vector<geo::LatLon> points;
        double miles = 0;
        bool empty = false;
        std::int64_t truckId = 0;
        std::string dateFrom;
        std::string dateTo;
        nlohmann::json movement;
    };

    // A leg's miles in each state it crosses (two-letter codes).
    struct StateLeg
    {
        std::int64_t truckId = 0;
        bool empty = false;
        bool movement = false;
        std::string dateFrom;
        std::string dateTo;
        std::map<std::string, double> states;
    };

    static std::vector<Leg> legs(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    static Miles of(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    // Computes them and keeps them on the order ("loadedMiles", "emptyMiles").
    static void update(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    // The miles of each leg in each state it crosses: the order's IFTA tab
    // and the IFTA and mileage reports read them, so one leg has one figure
    // everywhere. Together they add up to the order's loaded and empty miles.
    static std::vector<StateLeg> stateLegs(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    // The road miles through the locations, as the company's map gives them
    // (locations without coordinates are left out).
    static double roadMiles(RecordStore &store, const std::string &tenantId,
        const std::vector<std::int64_t> &locations, const ListContext &context);
    // A movement's route through the locations, as a movement stores it:
    // its road miles ("miles", "distance"), the points it runs through
    // ("waypoints") and the places it leaves from and goes to ("origin",
    // "destination": "City, ST", null when unknown).
    static nlohmann::json route(RecordStore &store, const std::string &tenantId,
        const std::vector<std::int64_t> &locations, const ListContext &context);
    // A location's coordinates, when it has them.
    static std::optional<geo::LatLon> pointOf(
        RecordStore &store, const std::string &tenantId, std::int64_t locationId, const ListContext &context);
    // The company's map settings (provider, routing type, ...); empty when it has none.
    static nlohmann::json mapSettings(
        RecordStore &store, const std::string &tenantId, const ListContext &context);
};

} // namespace localserver
