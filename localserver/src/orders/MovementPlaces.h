#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace localserver {

// The places a movement runs through, in route order: where it leaves from
// when that is no stop of it (an empty run's start point), the order's
// stops from its start stop ("orderStopId") to its end stop
// ("orderStopEndId"; all of them when it names neither stop nor place),
// and where it goes when that is no stop (an empty run's destination). The
// movement's address list shows them and the service measures its miles
// over them.
class MovementPlaces
{
public:
    struct Place
    {
        std::int64_t stopId = 0; // 0: a place no stop is
        std::int64_t locationId = 0;
    };

    // `stops` are the order's stops by priority. With `onlyDispatched` only
    // its stops past "Available", without the places that are no stops.
    static std::vector<Place> of(
        const nlohmann::json &movement, const std::vector<nlohmann::json> &stops, bool onlyDispatched = false);
    // The places of a leg of a dispatch's route (0: the empty run to the
    // first stop, 1: the load over the stops, 2: the empty run after the
    // last stop), as a movement names them: "orderStopId",
    // "orderStopEndId", "locationId" (`from`, where the empty run before
    // the load starts) and "locationEndId" (`to`, where the one after it
    // ends); a key with no id is left out.
    static nlohmann::json ofPhase(
        int phase, const std::vector<nlohmann::json> &stops, std::int64_t from, std::int64_t to);
    // Their locations, in route order.
    static std::vector<std::int64_t> locations(
        const nlohmann::json &movement, const std::vector<nlohmann::json> &stops);
};

} // namespace localserver
