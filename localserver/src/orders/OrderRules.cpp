/*
 * Decides which writes an order's status and the caller's rights allow, and turns an accepted
 * write into history entries. The functions work on the stored record and the request body as JSON
 * and share only constant key tables. Refusals are thrown as HttpError: bad request for a wrong
 * value, 409 for a status that forbids the change, forbidden for a missing right. Some checks also
 * rewrite the body, so its status must be settled by checkUpdate before historyOf compares it.
 * checkKeys belongs before checkUpdate, which reads a status that is not an integer as text.
 */
#include "orders/OrderRules.h"

#include "gate/Caller.h"
#include "http/HttpError.h"
#include "records/RecordKind.h"
#include "users/StaffAccounts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace localserver {
namespace {

using Keys = std::vector<std::string_view>;

// The position is the number that keyNameOf translates: 0 is Unassigned, 4 is Invoiced, 11 is
// Paid. Inserting or reordering keys changes what stored or sent numbers mean, and the same holds
// for the lists below.
const Keys orderRulesStatusKeys { "Unassigned", "Assigned", "InProgress", "Delivered", "Invoiced",
    "Completed", "Void", "Quote", "TONU", "ReadyToBill", "PartiallyPaid", "Paid" };
const Keys orderRulesTypeKeys { "None", "General", "Suborder" };
const Keys billingMethodKeys { "None", "Prepaid", "Collect", "COD" };
const Keys billingTypeKeys { "None", "Factoring", "Direct" };
const Keys tarpKeys { "None", "NoTarp", "Tarp4", "Tarp6", "Tarp8" };
const Keys temperatureKeys { "None", "CycleT", "ContinuousT" };
const Keys hazMatKeys { "None", "General", "Caustic", "Explosives", "Flammable", "Inhalants", "Radioactive",
    "HarmfulToWater", "Tunnel" };

const std::array<std::pair<std::string_view, const Keys *>, 7> keyMembers { {
    { "status", &orderRulesStatusKeys },
    { "type", &orderRulesTypeKeys },
    { "billingMethod", &billingMethodKeys },
    { "billingType", &billingTypeKeys },
    { "tarp", &tarpKeys },
    { "temperatureRange", &temperatureKeys },
    { "hazMatType", &hazMatKeys },
} };

// A missing, null or non-text member gives an empty text, so an order without a status counts as
// neither closed nor final.
std::string orderRulesTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// True when the body names the member with another value than the record.
bool orderRulesChanges(const nlohmann::json &stored, const nlohmann::json &body, const char *member)
{
    const auto it = body.find(member);
    // A member left out of the body is left alone by the write, so it is no change.
    if (it == body.end())
        return false;
    const auto old = stored.find(member);
    // An absent stored member compares as null: sending null for it changes nothing, sending a
    // value does.
    const nlohmann::json before = old == stored.end() ? nlohmann::json() : *old;
    // Numbers compare by value, so 1500 against 1500.0 is no change, while the text "1500" against
    // the number 1500 is one.
    if (it->is_number() && before.is_number())
        return it->get<double>() != before.get<double>();
    return *it != before;
}

} // namespace

// Null tells the caller that the member has no fixed keys.
const std::vector<std::string_view> *OrderRules::keysOf(std::string_view member)
{
    for (const auto &[name, keys] : keyMembers)
        if (name == member)
            return keys;
    return nullptr;
}

void OrderRules::checkKeys(const nlohmann::json &body)
{
    for (const auto &[name, keys] : keyMembers) {
        const auto it = body.find(std::string(name));
        if (it == body.end() || it->is_null())
            continue;
        if (name == "status" && it->is_number_integer())
            continue; // a quote made available: checked with the stored status
        if (!it->is_string() || std::find(keys->begin(), keys->end(), it->get<std::string>()) == keys->end())
            throw HttpError::badRequest(it->dump() + " is no key of \"" + std::string(name) + "\".");
    }
}

namespace {

// The key of a number (or a text of digits) within keys; the value as it
// stands otherwise.
nlohmann::json keyNameOf(const nlohmann::json &value, const std::vector<std::string_view> &keys)
{
    long long n = -1;
    if (value.is_number_integer()) {
        n = value.get<long long>();
    } else if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        // A list of the filter language holds quoted texts: "'4'".
        if (text.size() > 2 && text.front() == '\'' && text.back() == '\'') {
            // The inner text is translated on its own and quoted again: for "status", '4' becomes
            // 'Invoiced'. If it comes back unchanged, the original value is returned with its
            // quotes.
            const nlohmann::json named = keyNameOf(text.substr(1, text.size() - 2), keys);
            return named.is_string() && named != text.substr(1, text.size() - 2)
                ? nlohmann::json("'" + named.get<std::string>() + "'")
                : value;
        }
        // The limit of three digits keeps std::stoll from overflowing; signs, spaces and key names
        // fail the digit test and pass through unchanged.
        if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            return value;
        n = std::stoll(text);
    } else {
        return value;
    }
    // A number beyond the list stays as it is, such as 12 for the twelve status keys.
    if (n < 0 || n >= static_cast<long long>(keys.size()))
        return value;
    return std::string(keys[std::size_t(n)]);
}

} // namespace

nlohmann::json OrderRules::keyName(std::string_view member, const nlohmann::json &value)
{
    const std::vector<std::string_view> *keys = keysOf(member);
    return keys ? keyNameOf(value, *keys) : value;
}

// Closed orders refuse updates whatever the caller's rights. Invoiced and Completed are not among
// them: they are final, which a right can override.
bool OrderRules::isClosed(std::string_view status)
{
    return status == "Void" || status == "ReadyToBill" || status == "PartiallyPaid" || status == "Paid";
}

bool OrderRules::stopsEditable(std::string_view status)
{
    return !isClosed(status) && status != "Completed";
}

// Stricter than isClosed: a Completed order refuses charge changes even from a holder of the final
// data right, which helps only while the order is Invoiced.
void OrderRules::requireChargesOpen(const std::string &status)
{
    if (status == "Completed" || isClosed(status))
        throw HttpError(409, "The charges of a " + status + " order cannot change.");
    if (status == "Invoiced" && !Caller::current().holds(editFinalDataRight))
        throw HttpError::forbidden("You may not change the charges of an invoiced order.");
}

void OrderRules::requireFinalData(const nlohmann::json &order, const Caller &caller, const std::string &what)
{
    const std::string status = orderRulesTextOf(order, "status");
    if (isFinal(status) && !caller.everything() && !caller.holds(editFinalDataRight))
        throw HttpError::forbidden("You may not change the " + what + " of "
            + (status == "Invoiced" ? "an " : "a ") + status + " order.");
}

void OrderRules::requireUnderOpen(const nlohmann::json &order, const Caller &caller, const std::string &what)
{
    // Both checks are needed: a Paid order is closed but not final, so requireFinalData alone
    // would let it through.
    checkOpen(order);
    requireFinalData(order, caller, what);
}

bool OrderRules::isFinal(std::string_view status)
{
    return status == "Invoiced" || status == "Completed";
}

// Fills in a missing or null status in the caller's body. Only the key texts are accepted here, so
// the number 0 is refused although checkStep takes it.
void OrderRules::checkNewStatus(nlohmann::json &body)
{
    if (!body.contains("status") || body["status"].is_null())
        body["status"] = "Unassigned";
    const nlohmann::json &status = body["status"];
    if (!status.is_string() || (status != "Unassigned" && status != "Quote"))
        throw HttpError::badRequest("A new order is \"Unassigned\" or a \"Quote\".");
}

void OrderRules::checkUpdate(const nlohmann::json &stored, nlohmann::json &body, const std::string &now)
{
    // Runs first, so a closed order is refused even when the body names no status.
    checkOpen(stored);
    if (body.contains("statusChangeDate") && body["statusChangeDate"] == "NOW()")
        body["statusChangeDate"] = now;
    checkStep(stored, body);
}

void OrderRules::checkOpen(const nlohmann::json &stored)
{
    const std::string current = orderRulesTextOf(stored, "status");
    if (isClosed(current))
        throw HttpError { 409, "The order is " + current + " and can no longer be changed." };
}

void OrderRules::checkStep(const nlohmann::json &stored, nlohmann::json &body)
{
    const std::string current = orderRulesTextOf(stored, "status");
    if (!body.contains("status") || body["status"].is_null()) {
        // Dropping a null status keeps the write from clearing the stored one, and keeps historyOf
        // from seeing a change.
        body.erase("status");
        return;
    }
    nlohmann::json &status = body["status"];
    if (status.is_number_integer()) {
        if (status.get<std::int64_t>() != 0)
            throw HttpError::badRequest("The status is sent as its key.");
        // The reference points into the body, so the key replaces the number in what the caller
        // goes on to use. Sending 0 then passes for a stored Quote but gives 409 for an Assigned
        // order.
        status = "Unassigned";
    }
    const std::string wanted = status.get<std::string>();
    // Clients may send the whole record back with its status unchanged.
    if (wanted == current)
        return;
    if (current == "Quote" && wanted == "Unassigned")
        return;
    // A TONU order is rolled back by naming the status it returns to.
    if (current == "TONU" && (wanted == "Unassigned" || wanted == "Assigned" || wanted == "InProgress"))
        return;
    throw HttpError { 409,
        "The status of an order changes through its operations, not from " + current + " to " + wanted
            + "." };
}

void OrderRules::checkRights(const nlohmann::json &stored, const nlohmann::json &body, const Caller &caller)
{
    if (caller.everything())
        return;
    // The gross pay needs its own right in every status, unlike the members below, which are
    // guarded only once the order is final.
    if (orderRulesChanges(stored, body, "payUnit") && !caller.holds(editGrossPayRight))
        throw HttpError::forbidden("You may not change the gross pay of this order.");
    for (const char *member :
        { "rate", "billingMethod", "billingType", "billCustomerId", "customerId", "invoicingCompanyId" })
        if (orderRulesChanges(stored, body, member)) {
            requireFinalRight(stored, caller);
            // One changed member is enough, since the check looks at the order's status and not at
            // the member. The invoice number would meet the same condition, so leaving here skips
            // nothing.
            return;
        }
    // The invoice number (and the QuickBooks reference read from it) is the
    // invoice's: it is final data as the rate is.
    if (orderRulesChanges(stored, body, "invoiceNumber"))
        requireFinalData(stored, caller, "invoice number");
}

void OrderRules::requireFinalRight(const nlohmann::json &stored, const Caller &caller)
{
    const std::string status = orderRulesTextOf(stored, "status");
    if (isFinal(status) && !caller.everything() && !caller.holds(editFinalDataRight))
        throw HttpError::forbidden("You may not change the rate or billing of a " + status + " order.");
}

// Expects the record as it was before the write, or null for a new order, and returns at least one
// entry.
std::vector<OrderRules::HistoryEntry> OrderRules::historyOf(
    const nlohmann::json &stored, const nlohmann::json &body)
{
    std::vector<HistoryEntry> entries;
    const auto amount = [](const nlohmann::json &value) -> std::string {
        if (!value.is_number())
            return "none";
        const double number = value.get<double>();
        // Whole amounts lose their decimals: 1500.0 reads "1500" and 1250.5 stays "1250.5". The
        // bound keeps the cast within the range of std::int64_t.
        if (number == std::floor(number) && std::abs(number) < 1e15)
            return std::to_string(std::int64_t(number));
        std::ostringstream text;
        text << number;
        return text.str();
    };
    if (stored.is_null()) {
        entries.push_back(
            { "Rate", "Order created with rate " + amount(body.value("rate", nlohmann::json())) });
        return entries;
    }
    if (orderRulesChanges(stored, body, "status"))
        entries.push_back({ "OrderRollBack",
            orderRulesTextOf(stored, "status") + " to " + orderRulesTextOf(body, "status") });
    if (orderRulesChanges(stored, body, "rate"))
        entries.push_back({ "Rate",
            "Rate " + amount(stored.value("rate", nlohmann::json())) + " to "
                + amount(body.value("rate", nlohmann::json())) });
    if (orderRulesChanges(stored, body, "payUnit"))
        entries.push_back({ "GrossPay",
            "Gross pay " + amount(stored.value("payUnit", nlohmann::json())) + " to "
                + amount(body.value("payUnit", nlohmann::json())) });
    // Several billing members changed together give a single entry.
    if (orderRulesChanges(stored, body, "billingMethod") || orderRulesChanges(stored, body, "billingType")
        || orderRulesChanges(stored, body, "billCustomerId"))
        entries.push_back({ "Billing", "Billing changed" });
    if (orderRulesChanges(stored, body, "orderGroups") || orderRulesChanges(stored, body, "orderGroupId"))
        entries.push_back({ "OrderGroup", "Groups changed" });
    if (entries.empty())
        entries.push_back({ "InfoSent", "Order saved" });
    return entries;
}

} // namespace localserver
