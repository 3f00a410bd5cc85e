/*
 * Recomputes the values an order keeps for display from its rate, its charges and the records it
 * points to. OrderTotals::update reads the order once, gathers only the members that differ from
 * what is stored, and writes them in a single update at the end. The small readers at the top turn
 * a missing, null or wrongly typed member into 0 or an empty text, so incomplete orders go through
 * without special cases. customerSalesNames is the fallback for an order without sales names and
 * can be called by itself.
 */
#include "orders/OrderTotals.h"

#include "orders/JsonMembers.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <cmath>
#include <optional>
#include <string>

namespace localserver {
namespace {

std::int64_t orderTotalsKeyOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

double orderTotalsNumberOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number() ? it->get<double>() : 0;
}

std::string orderTotalsTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An empty text is kept as null, which also equals a member the order does not have, so update
// sees no difference between the two.
nlohmann::json orderTotalsTextOrNull(const std::string &text)
{
    return text.empty() ? nlohmann::json() : nlohmann::json(text);
}

// Rounds to whole cents, halves away from zero: 10.126 * 100 = 1012.6, rounded to 1013, gives
// 10.13.
double orderTotalsCents(double amount)
{
    return std::round(amount * 100) / 100;
}

} // namespace

void OrderTotals::update(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    const auto order = store.read(orders, orderId, context);
    if (!order)
        return;
    nlohmann::json fields = nlohmann::json::object();
    // Skips a field the order kind does not define and a value already stored. JSON numbers
    // compare by value, so a stored 150 equals a computed 150.0, while a missing total differs
    // from 0 and is written.
    const auto set = [&](const char *name, const nlohmann::json &value) {
        if (orders.kind->field(name) && order->value(name, nlohmann::json()) != value)
            fields[name] = value;
    };

    // The charges billed to the customer, as the order window adds them.
    double accessorials = 0;
    if (const RecordKind *charges = store.kinds().findOwned(*orders.kind, "charges")) {
        // A charge of rate 50 and quantity 2 adds 100; one without a quantity counts as 0 and adds
        // nothing.
        ListRequest request;
        request.fields = { "customerCharge", "rate", "quantity" };
        for (const auto &charge :
            queryRows(store, { charges, orders.tenantId, "orders", orderId }, request, context))
            if (members::flagOf(charge, "customerCharge")) // a charge stored without it (null) is none
                accessorials += orderTotalsNumberOf(charge, "rate") * orderTotalsNumberOf(charge, "quantity");
    }
    accessorials = orderTotalsCents(accessorials);
    // Adds the accessorials already rounded, so the total agrees with the stored
    // accessorialsTotal. With a rate of 1000 and accessorials of 125.5 it is 1125.5.
    const double total = orderTotalsCents(orderTotalsNumberOf(*order, "rate") + accessorials);
    set("accessorialsTotal", accessorials);
    set("orderTotal", total);
    set("totalRate", total);

    const auto recordOf = [&](const char *kind, std::int64_t id) -> std::optional<nlohmann::json> {
        const RecordKind *found = store.kinds().find(kind);
        // An id of 0, which orderTotalsKeyOf gives for a missing reference, is answered without a
        // read.
        return id > 0 && found ? store.read({ found, orders.tenantId, {}, 0 }, id, context) : std::nullopt;
    };
    const auto company = recordOf("companies", orderTotalsKeyOf(*order, "invoicingCompanyId"));
    set("invoicingCompanyName", orderTotalsTextOrNull(company ? orderTotalsTextOf(*company, "name") : ""));
    set("dispatchNotesShort", orderTotalsTextOrNull(orderTotalsTextOf(*order, "dispatchNotes")));
    set("externalNotesShort", orderTotalsTextOrNull(orderTotalsTextOf(*order, "externalNotes")));

    // Sales people the order names are kept; an order without them takes
    // its bill customer's.
    if (orderTotalsTextOf(*order, "salesNames").empty())
        set("salesNames", customerSalesNames(store, orders, orderTotalsKeyOf(*order, "customerId"), context));
    // A second run on an unchanged order finds no differences and writes nothing.
    if (!fields.empty())
        store.update(orders, orderId, fields, context);
}

nlohmann::json OrderTotals::customerSalesNames(
    RecordStore &store, const ListScope &orders, std::int64_t customerId, const ListContext &context)
{
    const auto recordOf = [&](const char *kind, std::int64_t id) -> std::optional<nlohmann::json> {
        const RecordKind *found = store.kinds().find(kind);
        return id > 0 && found ? store.read({ found, orders.tenantId, {}, 0 }, id, context) : std::nullopt;
    };
    const auto customer = recordOf("customers", customerId);
    if (!customer)
        return nullptr;
    std::string names;
    // The default covers only an absent member; a stored null comes back as null, hence the array
    // check in the loop.
    const nlohmann::json ids = customer->value("salesUserIds", nlohmann::json::array());
    for (const auto &id : ids.is_array() ? ids : nlohmann::json::array())
        if (const auto user = recordOf("users", id.is_number_integer() ? id.get<std::int64_t>() : 0)) {
            // Users without a name are passed over before the separator is added, so no stray
            // comma appears. The names keep the order of the ids.
            const std::string name = orderTotalsTextOf(*user, "name");
            if (!name.empty())
                names += (names.empty() ? "" : ", ") + name;
        }
    return orderTotalsTextOrNull(names);
}

} // namespace localserver
