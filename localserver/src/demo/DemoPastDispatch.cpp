#include "demo/DemoPastDispatch.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace localserver {

DemoPastDispatch::DemoPastDispatch(DemoWriter &w, std::vector<std::int64_t> trailers)
    : m_w(w)
    , m_trailers(std::move(trailers))
{
    // The legs the order story drove or planned with the company's own
    // trucks and trailers.
    Database &db = w.store().database();
    auto legs = db.prepare("SELECT \"truckId\", \"trailerId\", \"dateFrom\", \"dateTo\", \"origin\", "
                           "\"destination\", \"locationId\", \"locationEndId\" FROM \""
        + w.store().kinds().get("movements").table()
        + "\" WHERE tenant_id = ?1 AND \"carrierId\" IS NULL AND \"dateFrom\" IS NOT NULL"
          " AND \"dateTo\" IS NOT NULL ORDER BY id");
    legs.bindAll(w.tenant());
    while (legs.step()) {
        const auto from = datetime::parseDateTime(legs.text(2), 0);
        const auto to = datetime::parseDateTime(legs.text(3), 0);
        if (!from || !to)
            continue;
        Use use;
        use.truck = legs.optionalInteger(0).value_or(0);
        use.trailer = legs.optionalInteger(1).value_or(0);
        use.from = *from;
        use.to = *to;
        use.start = { legs.text(4), legs.optionalInteger(6).value_or(0) };
        use.end = { legs.text(5), legs.optionalInteger(7).value_or(0) };
        m_live.push_back(std::move(use));
    }
}

std::int64_t DemoPastDispatch::at(int day, const char *time) const
{
    return datetime::parseDateTime(m_w.at(day, time), 0).value_or(0);
}

// The leg of the truck or trailer, live or past, that set out last before
// `time`.
const DemoPastDispatch::Use *DemoPastDispatch::lastBefore(
    std::int64_t Use::*who, std::int64_t id, std::int64_t time) const
{
    const Use *found = nullptr;
    for (const std::vector<Use> *uses : { &m_live, &m_past })
        for (const Use &use : *uses)
            if (use.*who == id && use.from < time && (!found || use.from > found->from))
                found = &use;
    return found;
}

// The leg of the truck or trailer that sets out first from `time` on: of
// the live ones only, or of those and the past loads dispatched so far.
const DemoPastDispatch::Use *DemoPastDispatch::firstAfter(
    std::int64_t Use::*who, std::int64_t id, std::int64_t time, bool liveOnly) const
{
    const Use *found = nullptr;
    for (const std::vector<Use> *uses : { &m_live, &m_past }) {
        if (liveOnly && uses == &m_past)
            break;
        for (const Use &use : *uses)
            if (use.*who == id && use.from >= time && (!found || use.from < found->from))
                found = &use;
    }
    return found;
}

bool DemoPastDispatch::busy(std::int64_t trailer, std::int64_t from, std::int64_t to) const
{
    for (const std::vector<Use> *uses : { &m_live, &m_past })
        for (const Use &use : *uses)
            if (use.trailer == trailer && use.from < to && use.to > from)
                return true;
    return false;
}

// The trailer a trip pulls: the one its truck came with, else its own,
// else the first of the others, that stands at the trip's start (or was on
// no leg before), is on no other leg during the trip, and is picked up next
// where the truck leaves it, as it keeps it over its past loads up to that
// leg or its own next live one.
std::int64_t DemoPastDispatch::trailerFor(std::size_t trip, std::int64_t cameWith) const
{
    const Use &run = m_past[trip];
    std::vector<std::int64_t> offered = { cameWith, m_own[trip] };
    offered.insert(offered.end(), m_trailers.begin(), m_trailers.end());
    const Use *truckNext = firstAfter(&Use::truck, run.truck, run.from, true);
    for (const std::int64_t trailer : offered) {
        if (!trailer || busy(trailer, run.from, run.to))
            continue;
        const Use *before = lastBefore(&Use::trailer, trailer, run.from);
        if (before && before->end.city != run.start.city)
            continue;
        const Use *after = firstAfter(&Use::trailer, trailer, run.from, false);
        if (!after)
            return trailer;
        const std::int64_t until = truckNext ? std::min(truckNext->from, after->from) : after->from;
        const Use *left = nullptr;
        for (const Use &later : m_past)
            if (later.truck == run.truck && later.from >= run.from && later.to <= until
                && (!left || later.from > left->from))
                left = &later;
        if (left && left->end.city == after->start.city)
            return trailer;
    }
    return m_own[trip];
}

std::vector<DemoPastDispatch::Plan> DemoPastDispatch::dispatch(const std::vector<Trip> &trips)
{
    std::vector<std::size_t> byTime(trips.size());
    std::iota(byTime.begin(), byTime.end(), std::size_t(0));
    std::stable_sort(byTime.begin(), byTime.end(),
        [&](std::size_t a, std::size_t b) { return trips[a].pickup < trips[b].pickup; });
    std::vector<Plan> plans(trips.size());
    m_past.assign(trips.size(), Use());
    m_own.assign(trips.size(), 0);
    // The trucks first: where each sets out from and goes on to.
    for (std::size_t n = 0; n < byTime.size(); ++n) {
        const Trip &trip = trips[byTime[n]];
        Plan &plan = plans[byTime[n]];
        plan.pickup = trip.pickup;
        // Where the truck stands when the load is to set out, and whether
        // its previous leg ended in time: by the morning of the pickup at the
        // shipper, by the start of its run there from elsewhere.
        const Use *previous = nullptr;
        bool elsewhere = false;
        for (;;) {
            const std::int64_t loading = at(plan.pickup, "14:30:00.000Z");
            previous = lastBefore(&Use::truck, trip.truck, loading);
            elsewhere = previous && previous->end.city != trip.origin.city;
            const std::int64_t ready = elsewhere ? at(plan.pickup - approachDays, "06:00:00.000Z") : loading;
            if (!previous || previous->to <= ready)
                break;
            ++plan.pickup;
        }
        if (elsewhere)
            plan.approachFrom = previous->end;
        Use &run = m_past[byTime[n]];
        run.truck = trip.truck;
        run.from
            = elsewhere ? at(plan.pickup - approachDays, approachFrom) : at(plan.pickup, "06:00:00.000Z");
        run.to = at(plan.pickup + 3, emptyTo);
        run.start = elsewhere ? previous->end : trip.origin;
        m_own[byTime[n]] = trip.ownTrailer;

        // Home to where the load began, or on to the truck's next live leg
        // when that sets out before its next past load and within the days
        // a truck is sent on rather than home.
        plan.next = trip.origin;
        if (const Use *live = firstAfter(&Use::truck, trip.truck, run.from, true);
            live && live->from <= at(plan.pickup + 1 + sentOnDays, "23:59:59.000Z")) {
            bool pastFirst = false;
            for (std::size_t m = n + 1; m < byTime.size() && !pastFirst; ++m)
                if (trips[byTime[m]].truck == trip.truck)
                    pastFirst = at(trips[byTime[m]].pickup, "06:00:00.000Z") < live->from;
            if (!pastFirst)
                plan.next = live->start;
        }
        run.end = plan.next;
    }
    // Then the trailers, in the order the loads set out: each truck comes
    // with the one its previous leg pulled.
    for (const std::size_t n : byTime) {
        const Use *previous = lastBefore(&Use::truck, m_past[n].truck, m_past[n].from);
        const std::int64_t trailer = trailerFor(n, previous ? previous->trailer : 0);
        m_past[n].trailer = plans[n].trailer = trailer;
    }
    return plans;
}

} // namespace localserver
