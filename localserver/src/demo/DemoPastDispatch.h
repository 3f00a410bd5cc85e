#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class DemoWriter;

// Where a leg starts or ends: the place as a leg names it ("Chicago, IL")
// and its location record (0: none).
struct DemoPlace
{
    std::string city;
    std::int64_t location = 0;
};

// How the past loads of Northwind's trucks were dispatched around the live
// work the order story already drove: after a load a truck heads home on
// empty to where the load began, or on to its next live leg when that sets
// out within two weeks of the delivery (truck 104 from Nashville down to
// Houston, where it waits for NW-1022); a truck that stands elsewhere than a
// load's shipper runs there empty first, over the two days before the
// pickup (a day or more later when its previous leg ends too late). Each
// load pulls a trailer that stands at its start, is on no other leg
// meanwhile and stands where its next leg, past or live, picks it up.
class DemoPastDispatch
{
public:
    // One past load as the lanes book it: the truck, the trailer it pulls
    // when nothing keeps it elsewhere, the shipper's and receiver's places,
    // and the pickup day (from today).
    struct Trip
    {
        std::int64_t truck = 0;
        std::int64_t ownTrailer = 0;
        DemoPlace origin, destination;
        int pickup = 0;
    };
    // What the dispatch made of it: the pickup day, the trailer, where the
    // truck came from empty (none: it stood at the shipper) and where it
    // runs on empty after the delivery (home, or its next live leg's start;
    // no run when it is there).
    struct Plan
    {
        int pickup = 0;
        std::int64_t trailer = 0;
        std::optional<DemoPlace> approachFrom;
        DemoPlace next;
    };

    // The company's trailers that the past loads may pull, in the order
    // they are offered when a truck's own cannot go.
    DemoPastDispatch(DemoWriter &w, std::vector<std::int64_t> trailers);

    // The plans of the trips, in their order. The trips are dispatched in
    // the order they happened.
    std::vector<Plan> dispatch(const std::vector<Trip> &trips);

    // The times of a past load's legs, given its pickup day: the loaded
    // leg runs from the shipper's morning to the receiver's next morning,
    // the empty one the day after the delivery, as a run to the shipper
    // does `approachDays` before the pickup.
    static constexpr int approachDays = 2;
    static constexpr const char *approachFrom = "07:00:00.000Z";
    static constexpr const char *approachTo = "15:00:00.000Z";
    // A truck goes on to a live leg that sets out within these days of its
    // delivery; later, it goes home first (and the live leg would find it
    // there, a run it has no leg for away).
    static constexpr int sentOnDays = 14;
    static constexpr const char *emptyFrom = "07:00:00.000Z";
    static constexpr const char *emptyTo = "15:00:00.000Z";

private:
    struct Use
    {
        std::int64_t truck = 0, trailer = 0;
        std::int64_t from = 0, to = 0; // epoch ms
        DemoPlace start, end;
    };

    std::int64_t at(int day, const char *time) const;
    const Use *lastBefore(std::int64_t Use::*who, std::int64_t id, std::int64_t time) const;
    const Use *firstAfter(std::int64_t Use::*who, std::int64_t id, std::int64_t time, bool liveOnly) const;
    bool busy(std::int64_t trailer, std::int64_t from, std::int64_t to) const;
    std::int64_t trailerFor(std::size_t trip, std::int64_t cameWith) const;

    DemoWriter &m_w;
    std::vector<std::int64_t> m_trailers;
    std::vector<Use> m_live; // the order story's legs
    std::vector<Use> m_past; // each trip's run, by the trips' order, as far as it is dispatched
    std::vector<std::int64_t> m_own;
};

} // namespace localserver
