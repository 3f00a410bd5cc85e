/*
 * Lists the tenant's active companies for choosing who invoices, with a variant for the IFTA
 * report. The handler passes GET requests to handle(), which builds one search and one field list
 * from the query and turns the rows into a flat array.
 */
#include "companies/InvoicingListRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {

RecordRoutes::Extension InvoicingListRoutes::answer()
{
    return [this](const Session &, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) { return req.method == "GET" && handle(t, req, res); };
}

bool InvoicingListRoutes::handle(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    // Only the exact path under the top-level companies is taken. Anything else returns false.
    if (target.scope.kind->path != "companies" || !target.ownerPath.empty() || target.rest.size() != 1
        || target.rest[0] != "invoicing-list")
        return false;
    nlohmann::json search = { { "active", { { "$eq", true } } } };
    if (QueryReading::of(req).has("report")) {
        const std::string report = QueryReading::of(req).value("report");
        if (report != "ifta")
            throw HttpError::badRequest("Unknown report \"" + report + "\".");
        // The report narrows the active companies and does not replace that condition, so an
        // inactive company marked for IFTA stays out.
        search = { { "$and", nlohmann::json::array({ search, { { "iftaReport", { { "$eq", true } } } } }) } };
    }
    ListRequest request;
    // For the IFTA report the extra data is the company's ELD connection
    // whose miles the report imports (empty: none).
    request.fields
        = { "id", "name", QueryReading::of(req).has("report") ? "iftaMilesConnection" : "extraData" };
    request.sort = { { "name", false } };
    request.search = std::move(search);
    nlohmann::json companies = nlohmann::json::array();
    m_store.lists().forEachRow(
        target.scope, request, m_companies.of(target.scope.tenantId).list(), [](const auto &) {},
        [&](const std::vector<nlohmann::json> &values) {
            // The values come in the order of request.fields, so a change there must be matched
            // here. The third is named "extraData" in both variants, whichever field it was read
            // from.
            companies.push_back({ { "id", values[0] }, { "name", values[1] }, { "extraData", values[2] } });
            return true;
        });
    sendJson(res, 200, companies);
    return true;
}

std::vector<RecordShape> InvoicingListRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return { { "GET", "companies/invoicing-list", ShapeRights::open(), a } };
}

} // namespace localserver
