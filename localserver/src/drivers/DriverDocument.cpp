// The driver document: what a read adds to the stored record, and the checks
// of a written body.

#include "drivers/DriverRoutes.h"

#include "drivers/DriverRules.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace localserver {
namespace {

// The parameter is unsigned char because tolower() is undefined for negative values, which a plain
// char can hold for bytes outside ASCII.
std::string driverDocumentLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The dates the driver's files give, by the name of their document type:
// the extra-data key and whether the file's expiration (else its issue
// date) counts.
struct DocumentDate
{
    // The name under which the date appears in "extraData".
    const char *key;
    bool expiration;
    // Must be written in lower case, since they are compared with lowered names. The whole name
    // has to match: "CDL License" counts as "cdl license", but "CDL copy" does not.
    std::vector<const char *> typeNames;
};

const std::vector<DocumentDate> &documentDates()
{
    static const std::vector<DocumentDate> dates = {
        { "cdlDateExpFromDocs", true, { "cdl", "cdl license", "driver license" } },
        { "medicalCardExpDateFromDocs", true, { "medical card" } },
        { "annualMVRIssuedDateFromDocs", false, { "mvr", "annual mvr" } },
        { "preEmploymentMVRIssuedDateFromDocs", false, { "pre-employment mvr" } },
        { "annualCQIssuedDateFromDocs", false, { "cq", "annual cq", "clearinghouse query" } },
        { "preEmploymentCQIssuedDateFromDocs", false, { "pre-employment cq" } },
        { "randomDTIssuedDateFromDocs", false, { "drug test", "random drug test" } },
        { "preEmploymentDTIssuedDateFromDocs", false, { "pre-employment drug test" } },
    };
    return dates;
}

} // namespace

// Covers the company's records of one kind, with no owner set.
ListScope DriverRoutes::scopeOf(const RecordTarget &target, const std::string &path) const
{
    return { &m_store.kinds().get(path), target.scope.tenantId, {}, 0 };
}

// Narrows the scope to what a single driver owns, so `target` must be of the kind that owns
// `path`.
ListScope DriverRoutes::ownedScope(const RecordTarget &target, const std::string &path, std::int64_t id) const
{
    return { m_store.kinds().findOwned(*target.scope.kind, path), target.scope.tenantId, "drivers", id };
}

// Starts from the stored record and adds the truck, coordinator and groups as small objects, so a
// client need not look up the ids itself. Links that lead nowhere become null or are dropped, and
// do not fail the read.
nlohmann::json DriverRoutes::document(
    const Session &session, const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    nlohmann::json record = m_records.readRecord(target, id, req);
    const auto context = m_companies.of(target.scope.tenantId).list();

    ListRequest byDriver;
    byDriver.fields = { "id", "unitNumber", "trailerId", "dispatcherId" };
    byDriver.search = { { "driverId", { { "$eq", id } } } };
    byDriver.limit = 1;
    auto trucks = queryRows(m_store, scopeOf(target, "trucks"), byDriver, context);
    // A co-driver's truck is the one the driver shares.
    if (trucks.empty()) {
        // Only the search is replaced; the fields and the limit of one carry over. A truck he
        // drives himself therefore wins over one where he is co-driver.
        byDriver.search = { { "coDriverId", { { "$eq", id } } } };
        trucks = queryRows(m_store, scopeOf(target, "trucks"), byDriver, context);
    }
    // Set first so that the key is present even when he is on no truck.
    record["truck"] = nullptr;
    if (!trucks.empty()) {
        nlohmann::json truck = trucks.front();
        const std::int64_t trailerId = RecordRoutes::idOfValue(truck.value("trailerId", nlohmann::json()));
        truck["trailer"] = nullptr;
        // If the trailer's record cannot be read, "trailer" stays null although the truck still
        // carries its "trailerId".
        if (trailerId) {
            const auto trailer = m_store.read(scopeOf(target, "trailers"), trailerId, context);
            if (trailer)
                truck["trailer"]
                    = { { "id", trailerId }, { "unitNumber", trailer->value("unitNumber", "") } };
        }
        record["truck"] = truck;
    }

    record["coordinator"] = nullptr;
    // This is the dispatcher on the driver's own record, not the one on his truck.
    if (const std::int64_t coordinator
        = RecordRoutes::idOfValue(record.value("dispatcherId", nlohmann::json()))) {
        const auto user = m_store.read(scopeOf(target, "users"), coordinator, context);
        if (user)
            record["coordinator"] = { { "id", coordinator }, { "name", user->value("name", "") } };
    }

    nlohmann::json groups = nlohmann::json::array();
    const nlohmann::json ids = record.value("groupIds", nlohmann::json::array());
    if (ids.is_array()) {
        // Groups keep the order of the stored ids. With ids 3, 8 and 5 where 8 no longer exists,
        // the answer lists 3 and 5.
        for (const auto &value : ids) {
            const std::int64_t group = RecordRoutes::idOfValue(value);
            const auto stored
                = group ? m_store.read(scopeOf(target, "driver-groups"), group, context) : std::nullopt;
            if (stored)
                groups.push_back({ { "id", group }, { "name", stored->value("name", "") } });
        }
    }
    record["driverGroups"] = groups;

    if (QueryReading::of(req).value("extraData") == "true")
        addExtraData(target, id, record);
    // Comes after the additions and just before the return, so the two fields are taken out of the
    // finished record.
    if (!hasRight(session, DriverRules::financialViewRight)) {
        record.erase("ssn");
        record.erase("taxForm");
    }
    return record;
}

// Works out dates from the driver's files by way of the name of each file's document type. A date
// that no file gives has no key at all, rather than a null.
void DriverRoutes::addExtraData(const RecordTarget &target, std::int64_t id, nlohmann::json &record)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    nlohmann::json extra = nlohmann::json::object();
    extra["hasOwner"] = RecordRoutes::idOfValue(record.value("payToOwnerId", nlohmann::json())) != 0;

    std::map<std::int64_t, std::string> typeNames;
    ListRequest types;
    types.fields = { "id", "name" };
    // Names are lowered once here, so the loop over the files can compare them directly.
    for (const auto &row : queryRows(m_store, scopeOf(target, "driver-document-types"), types, context))
        typeNames[row["id"].get<std::int64_t>()] = driverDocumentLower(row.value("name", ""));

    ListRequest files;
    files.fields = { "documentTypeId", "issued", "expiration" };
    for (const auto &file : queryRows(m_store, ownedScope(target, "files", id), files, context)) {
        const auto type
            = typeNames.find(RecordRoutes::idOfValue(file.value("documentTypeId", nlohmann::json())));
        // The file has no type, or one that is not among the company's driver document types.
        if (type == typeNames.end())
            continue;
        for (const DocumentDate &date : documentDates()) {
            if (std::find(date.typeNames.begin(), date.typeNames.end(), type->second) == date.typeNames.end())
                continue;
            const nlohmann::json value
                = file.value(date.expiration ? "expiration" : "issued", nlohmann::json());
            if (!value.is_string())
                continue;
            // ISO dates order as text.
            if (!extra.contains(date.key) || extra[date.key].get<std::string>() < value.get<std::string>())
                extra[date.key] = value;
        }
    }
    record["extraData"] = extra;
}

} // namespace localserver
