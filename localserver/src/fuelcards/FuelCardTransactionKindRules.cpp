/*
 * Checks one write of a fuel-card transaction and adjusts its body. The settlement hold comes
 * first, for deletions too, then the value rules, then the figure rules; a broken value rule ends
 * the write with a 400. Besides refusing, check() edits write.body: it rewrites the driver groups,
 * drops the date where a provider's id is stored and sets the total.
 */
#include "fuelcards/FuelCardTransactionKindRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 4> fuelTransactionTypes { "NonFuel", "Fuel", "Reefer", "CashAdvance" };
constexpr std::array<std::string_view, 12> fuelTransactionProviders { "None", "Comdata", "Compass", "EfsSOAP",
    "EfsIMAP", "FleetOne", "TcsIMAP", "QuikqIMAP", "LOVEs", "PilotFlyJ", "Motive", "Relay" };

// A key the record already holds passes whatever it is: a client that does
// not know it sends it back as it came.
template<std::size_t N>
void fuelTransactionCheckKey(const std::array<std::string_view, N> &keys, const KindWrite &write,
    const char *name, const char *message)
{
    // A body without the key passes, so a partial edit need not repeat it. A null is no string and
    // passes only where the stored record holds null too.
    const auto it = write.body.find(name);
    if (it == write.body.end())
        return;
    if (it->is_string() && std::find(keys.begin(), keys.end(), it->get<std::string>()) != keys.end())
        return;
    if (write.stored.is_object() && write.stored.contains(name) && write.stored[name] == *it)
        return;
    throw HttpError::badRequest(message);
}

bool fuelTransactionText(const nlohmann::json &value)
{
    // Spaces and tabs alone count as no text, and so does a number: a card number given as a JSON
    // number is refused on a new record.
    return value.is_string() && value.get<std::string>().find_first_not_of(" \t") != std::string::npos;
}

double fuelTransactionNumber(const nlohmann::json &value)
{
    // Anything but a JSON number counts as 0, text such as "12.50" included, so a missing or null
    // figure does not make the sum throw.
    return value.is_number() ? value.get<double>() : 0.0;
}

} // namespace

void FuelCardTransactionKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    if (write.removing())
        return;
    if (write.runs(KindRule::Values)) {
        if (write.creating()
            && (!fuelTransactionText(write.valueOf("cardNumber"))
                || !fuelTransactionText(write.valueOf("transactionDate"))))
            throw HttpError::badRequest("A fuel-card transaction needs a card number and a date.");
        fuelTransactionCheckKey(
            fuelTransactionTypes, write, "type", "\"type\" must be NonFuel, Fuel, Reefer or CashAdvance.");
        fuelTransactionCheckKey(fuelTransactionProviders, write, "provider",
            "\"provider\" must be the key of a fuel-card provider.");
        if (const auto it = write.body.find("driverGroups"); it != write.body.end() && !it->is_null()) {
            if (!it->is_array())
                throw HttpError::badRequest("\"driverGroups\" must be a list of driver groups.");
            const RecordKind *groups = write.store.kinds().find("driver-groups");
            // Rebuilt with ids alone: [5, {"id": 7, "name": "A"}] becomes [{"id": 5}, {"id": 7}].
            // Duplicates stay, and one bad entry refuses the whole write. The body's value is
            // replaced only after the loop, which still walks it.
            nlohmann::json ids = nlohmann::json::array();
            for (const auto &group : *it) {
                const std::int64_t groupId
                    = orderjson::idOf(group.is_object() ? group.value("id", nlohmann::json()) : group);
                // The tenant in the scope makes another company's group count as missing; without
                // a driver-groups kind no id passes.
                if (!groups || groupId <= 0
                    || !write.store.exists({ groups, write.scope.tenantId, {}, 0 }, groupId))
                    throw HttpError::badRequest("\"driverGroups\" names a group that is not the company's.");
                ids.push_back({ { "id", groupId } });
            }
            // (The read answers none as an empty list: sent back, it stays none.)
            const bool heldList = write.stored.is_object() && write.stored.contains("driverGroups")
                && write.stored.at("driverGroups").is_array();
            if (ids.empty() && !heldList)
                *it = nullptr;
            else
                *it = ids;
        }
        if (const auto it = write.body.find("driverId"); it != write.body.end() && orderjson::idOf(*it)) {
            const RecordKind *drivers = write.store.kinds().find("drivers");
            const std::int64_t driverId = orderjson::idOf(*it);
            if (!drivers || driverId <= 0
                || !write.store.exists({ drivers, write.scope.tenantId, {}, 0 }, driverId))
                throw HttpError::badRequest("\"driverId\" names no driver of this company.");
        }
    }
    if (!write.runs(KindRule::Figures))
        return;
    // The date of a provider's transaction is the provider's.
    if (write.stored.is_object()
        && orderjson::idOf(write.stored.value("fuelCardTransactionId", nlohmann::json())))
        write.body.erase("transactionDate");
    // Naming "total" is enough to recompute it, so a sum the client sends is overwritten. A write
    // that names none of the four leaves the total alone, unless the record is new.
    if (write.body.contains("total") || write.body.contains("fees") || write.body.contains("amount")
        || write.body.contains("discount") || write.creating()) {
        const double total = fuelTransactionNumber(write.valueOf("fees"))
            + fuelTransactionNumber(write.valueOf("amount"))
            - fuelTransactionNumber(write.valueOf("discount"));
        // Rounded to cents: fees 2.5 plus amount 100 minus discount 3.333 is 99.167, which times
        // 100 rounds to 9917 and is kept as 99.17.
        write.body["total"] = std::round(total * 100.0) / 100.0;
    }
}

} // namespace localserver
