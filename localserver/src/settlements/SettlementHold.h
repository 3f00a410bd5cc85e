#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace localserver {

// A record a settlement holds names the settlement in its link and carries
// "Paid" in the skip mark beside it; one the settlement lets go names none
// and carries "NoSkip", so that the next run offers it again. Every road
// that settles or releases a record writes both.
class SettlementHold
{
public:
    // The skip mark beside a link: "settlementDriverSkipped" beside a leg's
    // "driverSettlementId", "settlementSkipped" beside an item's link.
    static const char *markOf(std::string_view link);
    // The change of a record that `settlement` takes (null: lets go).
    static nlohmann::json change(const char *link, const nlohmann::json &settlement);
    // Whether a record holding `mark` beside a set link is locked by its
    // settlement: a key other than "NoSkip" ("Paid", "Hidden").
    static bool locks(std::string_view mark);
};

} // namespace localserver
