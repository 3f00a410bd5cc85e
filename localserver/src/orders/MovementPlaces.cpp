#include "orders/MovementPlaces.h"
#include "orders/StopKindRules.h"

#include <string>

namespace localserver {
namespace {

std::int64_t movementPlacesKeyOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

} // namespace

std::vector<MovementPlaces::Place> MovementPlaces::of(
    const nlohmann::json &movement, const std::vector<nlohmann::json> &stops, bool onlyDispatched)
{
    const std::int64_t first = movementPlacesKeyOf(movement, "orderStopId");
    const std::int64_t last = movementPlacesKeyOf(movement, "orderStopEndId");
    const std::int64_t from = movementPlacesKeyOf(movement, "locationId");
    const std::int64_t to = movementPlacesKeyOf(movement, "locationEndId");
    std::vector<Place> places;
    // A movement between places that are no stops (a TONU's run to the
    // last location) runs through no stop.
    bool inside = first == 0 && (last != 0 || (from == 0 && to == 0));
    for (const auto &stop : stops) {
        const std::int64_t stopId = movementPlacesKeyOf(stop, "id");
        if (first && stopId == first)
            inside = true;
        if (!inside)
            continue;
        if (!onlyDispatched || StopKindRules::dispatched(stop))
            places.push_back({ stopId, movementPlacesKeyOf(stop, "locationId") });
        if (last && stopId == last)
            break;
    }
    if (!onlyDispatched) {
        if (!first && from && (places.empty() || places.front().locationId != from))
            places.insert(places.begin(), { 0, from });
        if (!last && to && (places.empty() || places.back().locationId != to))
            places.push_back({ 0, to });
    }
    return places;
}

nlohmann::json MovementPlaces::ofPhase(
    int phase, const std::vector<nlohmann::json> &stops, std::int64_t from, std::int64_t to)
{
    const std::int64_t first = stops.empty() ? 0 : movementPlacesKeyOf(stops.front(), "id");
    const std::int64_t last = stops.empty() ? 0 : movementPlacesKeyOf(stops.back(), "id");
    nlohmann::json places = nlohmann::json::object();
    const auto put = [&](const char *key, std::int64_t id) {
        if (id)
            places[key] = id;
    };
    if (phase == 0) {
        put("locationId", from);
        put("orderStopEndId", first);
    } else if (phase == 1) {
        put("orderStopId", first);
        put("orderStopEndId", last);
    } else {
        put("orderStopId", last);
        put("locationEndId", to);
    }
    return places;
}

std::vector<std::int64_t> MovementPlaces::locations(
    const nlohmann::json &movement, const std::vector<nlohmann::json> &stops)
{
    std::vector<std::int64_t> ids;
    for (const Place &place : of(movement, stops))
        ids.push_back(place.locationId);
    return ids;
}

} // namespace localserver
