/*
 * Answers the requests on fuel-card transactions that need more than the generic record path, and
 * guards the providers' own transactions. shapes() lists the paths with their rights and gives
 * them one handler, made by answer(), which picks the work by the kind's path. The handler returns
 * true once it has sent a response; false leaves the request to the generic path, sometimes after
 * a check of rights here. Saves write inside a store transaction and then answer with the same
 * document a GET of the record gives.
 */
#include "fuelcards/FuelCardRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;

// The rights as numbers, for fleetright::require. shapes() asks for the view right by its name
// instead, so the two have to keep meaning the same right.
constexpr int transactionsView = 80;
constexpr int transactionsAdd = 81;
constexpr int transactionsEdit = 82;
constexpr int transactionsDelete = 83;

// A missing field or one that is not a JSON number counts as 0: a rate stored as the text "0.10"
// gives no discount.
double fuelCardNumber(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// The whole text has to be a number: "12.5" is 12.5, but "12.5 gal" gives 0, and so does an empty
// text. strtod also reads "inf" and "nan", and turns "1e999" into infinity; the isfinite test
// makes those 0, since JSON has no way to write them.
double queryNumber(const httplib::Request &req, const char *name)
{
    const std::string text = QueryReading::of(req).value(name);
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value) ? value : 0.0;
}

// Rounds to whole cents, halves away from zero: 1.237 becomes 123.7, then 124, then 1.24.
double fuelCardCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace

// The handler keeps a pointer to this object, so the object must outlive each copy of it, those in
// the shapes included.
RecordRoutes::Extension FuelCardRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned)
            return false;
        if (kind.path == "fuel-card-transactions")
            return transactions(session, target, req, res);
        if (kind.path == "fuel-card-provider-transactions") {
            // The providers' imports write these; a user only reads them.
            if (req.method != "GET")
                throw HttpError::forbidden("Provider transactions come from the fuel-card providers.");
            // A user who passes this check reaches the return below, and the generic path does the
            // read.
            fleetright::require(m_accounts, session, transactionsView, "view fuel-card transactions");
        }
        return false;
    };
}

// Reads the record within the scope of the request, or throws a 404. saveTransaction() calls it
// before it writes, so an update of an unknown id ends there.
nlohmann::json FuelCardRoutes::stored(const RecordTarget &target, std::int64_t id)
{
    const auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + std::to_string(id) + ".");
    return *record;
}

bool FuelCardRoutes::transactions(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    // This comes before the id is parsed, because the word stands in the same place of the path as
    // a record's id.
    if (rest.size() == 1 && rest[0] == "discount-for-driver" && req.method == "GET") {
        discount(target, req, res);
        return true;
    }
    if (rest.empty() && req.method == "POST") {
        fleetright::require(m_accounts, session, transactionsAdd, "add fuel-card transactions");
        saveTransaction(target, 0, req, res);
        return true;
    }
    // An id of 0 stands for no single record, as with a path of two segments, and the generic path
    // answers.
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (!id)
        return false;
    if (req.method == "PUT" || req.method == "PATCH") {
        fleetright::require(m_accounts, session, transactionsEdit, "edit fuel-card transactions");
        saveTransaction(target, id, req, res);
        return true;
    }
    if (req.method == "GET") {
        fleetright::require(m_accounts, session, transactionsView, "view fuel-card transactions");
        sendJson(res, 200, readTransaction(target, id, req));
        return true;
    }
    if (req.method == "DELETE")
        fleetright::require(m_accounts, session, transactionsDelete, "delete fuel-card transactions");
    return false; // the generic path removes it
}

nlohmann::json FuelCardRoutes::readTransaction(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    // The request is const and its "relations" may have to change, so the generic read gets a
    // copy. The other parameters are still taken from the original.
    httplib::Request plain = req;
    if (QueryReading::of(req).has("relations")) {
        auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
        if (named && named->is_object()) {
            // "driverGroups" is the record's own list, not a relation of the store.
            named->erase("driverGroups");
            // params is a multimap: emplace alone would add a second "relations" beside the old
            // one. A value that does not parse to an object is passed on as it came.
            plain.params.erase("relations");
            plain.params.emplace("relations", named->dump());
        }
    }
    nlohmann::json record = m_records.readRecord(target, id, plain);
    // The client gets a list in each case: a missing or null "driverGroups" becomes an empty one.
    if (!record.contains("driverGroups") || !record["driverGroups"].is_array())
        record["driverGroups"] = nlohmann::json::array();
    if (QueryReading::of(req).value("extraData") == "true")
        record["extraData"] = { { "originalTransaction", original(target, record) } };
    return record;
}

// Gives null when the transaction names no provider record, the kind is not registered, the record
// is not found or it holds no "transaction". The lookup stays within the tenant of the request.
nlohmann::json FuelCardRoutes::original(const RecordTarget &target, const nlohmann::json &transaction)
{
    const std::int64_t id = idOf(transaction.value("fuelCardTransactionId", nlohmann::json()));
    const RecordKind *originals = m_store.kinds().find("fuel-card-provider-transactions");
    if (!id || !originals)
        return nullptr;
    const auto stored = m_store.read(
        { originals, target.scope.tenantId, {}, 0 }, id, m_companies.of(target.scope.tenantId).list());
    if (!stored || !stored->contains("transaction"))
        return nullptr;
    nlohmann::json object = (*stored)["transaction"];
    // A provider's file numbers none of its purchases: an imported object
    // goes by the number of the provider's record kept of it (a reader
    // takes an object without one for none; one the provider sent with an
    // id of 0 stays as it came).
    if (object.is_object() && !object.contains("id"))
        object["id"] = id;
    return object;
}

// An id of 0 creates a record, another one updates it. The old record is read first, for the 404
// and for the choice of status at the end.
void FuelCardRoutes::saveTransaction(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    nlohmann::json body = bodyOf(req).json();
    const nlohmann::json held = id ? stored(target, id) : nlohmann::json::object();
    // The path decides which record is written, so an id in the body is dropped.
    body.erase("id");
    // Its keys, driver, groups, total and a provider's date are the kind's
    // rules (FuelCardTransactionKindRules).
    m_store.transaction([&] {
        // The lambda holds `id` by reference: after a create it is the new record's number, which
        // the read below needs.
        if (id)
            m_store.update(target.scope, id, body, context, &target.author);
        else
            id = m_store.create(target.scope, body, context, &target.author);
    });
    // `held` tells a create from an update here, because `id` is no longer 0 after either.
    sendJson(res, held.empty() ? 201 : 200, readTransaction(target, id, req));
}

void FuelCardRoutes::discount(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const RecordKind *drivers = m_store.kinds().find("drivers");
    // A "driverId" that parses to 0 skips the read and ends in the same 404 as a driver that this
    // tenant does not have.
    const std::int64_t driverId = RecordRoutes::parseId(QueryReading::of(req).value("driverId"));
    const auto driver = drivers && driverId ? m_store.read({ drivers, target.scope.tenantId, {}, 0 },
                            driverId, m_companies.of(target.scope.tenantId).list())
                                            : std::nullopt;
    if (!driver)
        throw HttpError::notFound("No drivers record " + QueryReading::of(req).value("driverId") + ".");
    const auto kindIt = driver->find("fuelDiscountType");
    const std::string kind = kindIt != driver->end() && kindIt->is_string() ? kindIt->get<std::string>() : "";
    const double rate = fuelCardNumber(*driver, "fuelDiscount");
    // PerGallon with 100 gallons and a rate of 0.05 gives 5.00; TransactionAmount with 350 and a
    // rate of 2 gives 7.00. FuelProviderDiscount passes the original discount on and ignores the
    // rate. A missing or unknown type leaves 0.
    double value = 0;
    if (kind == "PerGallon")
        value = queryNumber(req, "originalQuantity") * rate;
    else if (kind == "TransactionAmount")
        value = queryNumber(req, "originalAmount") * rate / 100.0;
    else if (kind == "FuelProviderDiscount")
        value = queryNumber(req, "originalDiscount");
    sendJson(res, 200, { { "discount", fuelCardCents(value) } });
}

// Builds the list anew on each call, with a copy of one handler in each shape. A path handled in
// answer() has to be listed here too, as the router calls the handler for listed shapes alone.
std::vector<RecordShape> FuelCardRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    const auto view = ShapeRights::named({ "FuelCardTransactionsView" });
    std::vector<RecordShape> shapes = {
        // The transaction page's discount when a driver is picked.
        { "GET", "fuel-card-transactions/discount-for-driver",
            ShapeRights::named(
                { "FuelCardTransactionsView", "FuelCardTransactionsAdd", "FuelCardTransactionsEdit" }),
            a },
        { "POST", "fuel-card-transactions", ShapeRights::kindAdd(), a },
        { "GET", "fuel-card-transactions/:id", view, a },
        { "DELETE", "fuel-card-transactions/:id", ShapeRights::kindRemove(), a },
    };
    for (const char *method : { "PUT", "PATCH" }) {
        shapes.push_back({ method, "fuel-card-transactions/:id", ShapeRights::kindEdit(), a });
    }
    // The providers' imports write their transactions; a user only reads them.
    const std::string provided = "fuel-card-provider-transactions";
    // The handler checks the view right for these reads and leaves the answer to the generic path.
    for (const std::string &shape : { provided, provided + "/list", provided + "/list/search",
             provided + "/:id", provided + "/:id/counters" })
        shapes.push_back({ "GET", shape, view, a });
    shapes.push_back({ "POST", provided, ShapeRights::service(), a });
    shapes.push_back({ "POST", provided + "/bulk", ShapeRights::service(), a, BodyShape::record() });
    for (const char *method : { "PUT", "PATCH", "DELETE" })
        shapes.push_back({ method, provided + "/:id", ShapeRights::service(), a });
    return shapes;
}

} // namespace localserver
