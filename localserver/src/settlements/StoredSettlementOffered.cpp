// The stored settlement's pickers: the payee's items its attach road would
// take, as its pay run offers them.

#include "settlements/StoredSettlementRoutes.h"

#include "records/RecordQuery.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementOffer.h"

#include <httplib.h>

namespace localserver {

using namespace driverpay;

bool StoredSettlementRoutes::isOfferedList(const std::string &name)
{
    return name == "fuel-card-transactions" || name == "money-codes" || name == "tolls";
}

void StoredSettlementRoutes::offered(const RecordTarget &target, std::int64_t id, const std::string &kind,
    bool plain, const httplib::Request &req, httplib::Response &res)
{
    const nlohmann::json s = settlement(target, id);
    const std::string &tenant = target.scope.tenantId;
    const auto items = itemsOf(tenant, s, kind);
    ListRequest request = RecordRoutes::listRequestOf(items ? items->scope.kind : nullptr, req);
    const auto context = m_companies.of(tenant).list();
    res.status = 200;
    res.set_header("Content-Type", "application/json");
    if (!items) {
        res.body = plain ? "[]" : R"({"items":[],"total":0})";
        return;
    }
    // The payee's unsettled items, each kept when the attach would take it:
    // not marked to be skipped, and offered by the settlement's run
    // (SettlementOffer, which also decides the owner's and the driver's side).
    ListRequest payees;
    payees.fields = { "id" };
    payees.search = { { items->payeeField, { { "$eq", items->payee } } } };
    const SettlementOffer offer(m_store, context, tenant, s);
    nlohmann::json ids = nlohmann::json::array();
    for (const nlohmann::json &row : queryRows(m_store, items->scope, payees, context)) {
        const auto item = m_store.read(items->scope, number(row, "id"), context);
        if (!item || number(*item, items->field.c_str()) || SettlementHold::locks(text(*item, "settlementSkipped"))
            || !offer.refusal(kind, *item).empty())
            continue;
        ids.push_back(number(row, "id"));
    }
    // The picker's own filter and search narrow what is offered, never widen it.
    const nlohmann::json offeredIds = ids.empty() ? nlohmann::json { { "id", { { "$eq", 0 } } } }
                                                  : nlohmann::json { { "id", { { "$in", ids } } } };
    request.search = request.search.is_null() ? offeredIds
                                              : nlohmann::json { { "$and", { request.search, offeredIds } } };
    res.body.clear();
    if (plain)
        m_store.lists().writeItems(items->scope, request, context, res.body);
    else
        m_store.lists().writeList(items->scope, request, context, res.body);
}

} // namespace localserver
