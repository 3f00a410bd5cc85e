#pragma once

#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace localserver {

// What an order held before its dispatch, so that a roll back gives it back:
// each order, stop and movement a dispatch changes keeps the values it had
// of the fields the dispatch writes (the first dispatch's, a later one
// adding only fields it writes anew), and a movement the dispatch made is
// marked as made. Kept in the row's internal field "planBeforeDispatch",
// which no client reads or writes:
//   {"fields": {<field>: <value before>, ...}} or {"made": true}.
class DispatchPlan
{
public:
    static constexpr const char *field = "planBeforeDispatch";

    // Keeps the values the row `stored` holds of the fields `changes`
    // names, beside what an earlier dispatch of the same trip kept (`fresh`:
    // the trip's first dispatch, which forgets what an earlier trip of the
    // order kept); a row the dispatch made keeps nothing.
    static void keep(RecordStore &store, const ListScope &scope, const nlohmann::json &stored,
        const nlohmann::json &changes, bool fresh);
    // Marks the row as made by a dispatch.
    static void made(RecordStore &store, const ListScope &scope, std::int64_t id);
    // What the row keeps: null for nothing.
    static nlohmann::json of(RecordStore &store, const ListScope &scope, std::int64_t id);
    // The fields and values the row held before the dispatch; empty for none.
    static nlohmann::json before(RecordStore &store, const ListScope &scope, std::int64_t id);
    static bool isMade(RecordStore &store, const ListScope &scope, std::int64_t id);
    // Forgets what the row keeps (its plan is given back, or the row goes).
    static void forget(RecordStore &store, const ListScope &scope, std::int64_t id);

private:
    static void write(
        RecordStore &store, const ListScope &scope, std::int64_t id, const nlohmann::json &kept);
};

} // namespace localserver
