#include "search/SearchRoutes.h"

#include "api/Api.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "shapes/QueryReading.h"
#include "tokens/TokenPair.h"

#include <httplib.h>

namespace localserver {
namespace {

struct Searched
{
    const char *path;           // the kind, also the record's window name
    const char *entity;         // what the row says the record is
    const char *field;          // the text searched and shown
    const char *also = nullptr; // a text searched too, shown when the first is empty
};

// An order goes by its load number, the customer's reference every list and
// the order window show; its own number (an invoice's number) finds it too.
constexpr Searched searched[] = {
    { "orders", "Order", "loadNumber", "orderNumber" },
    { "customers", "Customer", "name" },
    { "locations", "Location", "name" },
    // The name the driver pickers show, which every user's lists read.
    { "drivers", "Driver", "driverFullName" },
    { "trucks", "Truck", "unitNumber" },
    { "trailers", "Trailer", "unitNumber" },
};

} // namespace

void SearchRoutes::registerOn(Api &api)
{
    api.get(
        "main/search", [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string text = QueryReading::of(req).value("s");
            nlohmann::json rows = nlohmann::json::array();
            if (text.empty())
                return sendJson(res, 200, rows);
            const std::int64_t id = RecordRoutes::parseId(text);
            const auto company = m_companies.of(session.tenantId);
            // Each kind is searched as its list is read by the user: by the
            // texts that list shows him, and not at all when it shows none
            // (an order's load number without "Orders: View").
            const Caller &caller = Caller::current();
            const auto shows = [&](const RecordKind &described, const Searched &kind) {
                const KindRegistry &kinds = m_store.kinds();
                return gate::reads(caller, kinds, described, kind.field)
                    && (!kind.also || gate::reads(caller, kinds, described, kind.also));
            };
            const auto append
                = [&](const Searched &kind, const RecordKind *described, nlohmann::json search) {
                      ListRequest request;
                      request.reader = caller;
                      request.fields = { "id", kind.field };
                      if (kind.also)
                          request.fields.push_back(kind.also);
                      request.search = std::move(search);
                      request.sort = { { kind.field, false }, { "id", false } };
                      request.limit = std::int64_t(limit - rows.size());
                      for (const auto &row : queryRows(
                               m_store, { described, session.tenantId, {}, 0 }, request, company.list())) {
                          nlohmann::json shown = row[kind.field];
                          if ((!shown.is_string() || shown.get<std::string>().empty()) && kind.also)
                              shown = row[kind.also];
                          rows.push_back({ { "id", row["id"] }, { "text", shown.is_string() ? shown : "" },
                              { "entityName", kind.entity }, { "tableName", kind.path } });
                      }
                  };
            // A number names records by id first: a long list of texts that
            // hold its digits does not push them out of the twenty rows.
            if (id)
                for (const Searched &kind : searched)
                    if (const RecordKind *described = m_store.kinds().find(kind.path);
                        described && rows.size() < limit && shows(*described, kind))
                        append(kind, described, { { "id", { { "$eq", id } } } });
            for (const Searched &kind : searched) {
                const RecordKind *described = m_store.kinds().find(kind.path);
                if (!described || rows.size() >= limit || !shows(*described, kind))
                    continue;
                nlohmann::json search = { { kind.field, { { "$cont", text } } } };
                if (kind.also)
                    search = { { "$or", { search, { { kind.also, { { "$cont", text } } } } } } };
                if (id)
                    search = { { "$and",
                        { search,
                            { { "$or",
                                { { { "id", { { "$lt", id } } } },
                                    { { "id", { { "$gt", id } } } } } } } } } };
                append(kind, described, std::move(search));
            }
            sendJson(res, 200, rows);
        });
}

} // namespace localserver
