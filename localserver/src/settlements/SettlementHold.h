#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

struct KindWrite;

// A record a settlement holds names the settlement in its link and carries
// "Paid" in the skip mark beside it; one the settlement lets go names none
// and carries "NoSkip", so that the next run offers it again. Every road
// that settles or releases a record writes both.
//
// While a settlement holds a record, what the settlement counted of it
// stays as it was counted: a change of a counted field, or a delete, is
// refused (409) with the settlement's number, on every road that stores a
// row of the kind (check(), run by the held kinds' rules), until the record
// is removed from the settlement. The fields no settlement counts (a note,
// the driver groups) stay writable, and the pay runs' own marks and links
// are theirs to write.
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

    // A kind a settlement holds records of, by the path its rules are
    // registered under ("orders/movements", "drivers/charges"): the links
    // a settlement holds it by and the fields the settlement counts.
    struct HeldKind
    {
        std::string path;
        std::string noun; // "toll", as a refusal names one record
        std::vector<std::string> links;
        // What every settlement that holds it counts.
        std::vector<std::string> counted;
        // What only the settlement of one link counts (a leg's driver's pay
        // is his settlement's, the co-driver's pay his), by link.
        std::vector<std::pair<std::string, std::vector<std::string>>> countedBy = {};
    };
    static const std::vector<HeldKind> &heldKinds();
    static const HeldKind *heldKind(std::string_view path);

    // The settlement that holds `record` of `kind` by `link` (0: none), and
    // the first that holds it by any link.
    static std::int64_t holder(const nlohmann::json &record, const std::string &link);
    static std::int64_t holder(const HeldKind &kind, const nlohmann::json &record);
    // Refuses (409) a delete of a held record, or a change of a field its
    // settlement counted; the pay run's own booking of its legs passes, and
    // a write that leaves the locks out passes unless it is a leg's.
    static void check(const KindWrite &write);
};

} // namespace localserver
