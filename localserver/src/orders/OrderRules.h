#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Caller;
struct RecordKind;

// What the service allows when an order is written, apart from storing it:
// the key names of the client's enumerations, the status changes, the
// statuses in which an order is closed, and the rights some members need.
// Each check throws HttpError (400, 403 or 409) with a message.
class OrderRules
{
public:
    static constexpr int editFinalDataRight = 200; // rate and billing of an invoiced or completed order
    static constexpr int editGrossPayRight = 215;  // the gross pay of a stored order

    // The key names a member may take; null for members that are no key.
    static const std::vector<std::string_view> *keysOf(std::string_view member);
    // 400 for a key member whose value is neither null nor one of its keys.
    static void checkKeys(const nlohmann::json &body);
    // One value of a key member read so: 4 and "4" are "Invoiced" for
    // "status"; anything else is returned as it stands.
    static nlohmann::json keyName(std::string_view member, const nlohmann::json &value);
    // A new order starts Unassigned or as a Quote; the status is filled in
    // when absent. 400 otherwise.
    static void checkNewStatus(nlohmann::json &body);
    // 409 for an order that is closed; a PUT changes the status only from
    // Quote to Unassigned (also written as the number 0); "NOW()" as the
    // date of the change becomes `now`. Rewrites the body's status as a key.
    static void checkUpdate(const nlohmann::json &stored, nlohmann::json &body, const std::string &now);
    // Its two halves: 409 for an order that is closed; 409 for a status the
    // body names that a PUT may not step to (rewritten as a key).
    static void checkOpen(const nlohmann::json &stored);
    static void checkStep(const nlohmann::json &stored, nlohmann::json &body);
    // 403 when the body changes what the caller may not change.
    static void checkRights(const nlohmann::json &stored, const nlohmann::json &body, const Caller &caller);
    // 403 for a change of an Invoiced or Completed order's rate or billing
    // by a caller without the right to edit its final data (a delete takes
    // them all).
    static void requireFinalRight(const nlohmann::json &stored, const Caller &caller);
    static bool isClosed(std::string_view status);
    // Whether the order's stops still change: not once the order is
    // completed, paid or void.
    static bool stopsEditable(std::string_view status);
    // As the charge page: the charges of a Completed or closed order stay as
    // they are (409), those of an Invoiced one change with the right to edit
    // its final data (403).
    static void requireChargesOpen(const std::string &status);
    // The final data of an Invoiced or Completed order (its invoice number,
    // and what is under it: its moves, pay, bids and files) change with the
    // right to edit its final data (403), on every road that writes them
    // (the plain write and the order's actions alike). `what`: "movements".
    static void requireFinalData(const nlohmann::json &order, const Caller &caller, const std::string &what);
    // The one lock of what is kept under an order, as the order's own write
    // asks it: nothing changes under a closed order (409, the order's
    // sentence), what is under a final one with the right to edit its final
    // data (403).
    static void requireUnderOpen(const nlohmann::json &order, const Caller &caller, const std::string &what);
    // Invoiced or Completed: its final data wants the right to edit it.
    static bool isFinal(std::string_view status);

    struct HistoryEntry
    {
        std::string action;
        std::string comment;
    };
    // The history entries a change writes (a new order: stored is null).
    static std::vector<HistoryEntry> historyOf(const nlohmann::json &stored, const nlohmann::json &body);
};

} // namespace localserver
