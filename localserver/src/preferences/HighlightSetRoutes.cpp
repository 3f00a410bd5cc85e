#include "preferences/HighlightSetRoutes.h"
#include "preferences/PreferenceShapes.h"
#include "shapes/BodyReading.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "tokens/TokenPair.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

namespace localserver {
namespace {

bool isColour(const nlohmann::json &value)
{
    if (!value.is_string())
        return false;
    const std::string &text = value.get_ref<const std::string &>();
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// A threshold: a number, or the text of one as a rule stores and reads it
// ("30").
bool highlightThreshold(const nlohmann::json &value)
{
    if (value.is_number())
        return std::isfinite(value.get<double>());
    if (!value.is_string())
        return false;
    const std::string &text = value.get_ref<const std::string &>();
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return false;
    char *end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(number);
}

nlohmann::json storedSets(Database &db, const std::string &tenantId)
{
    auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
    read.bindAll(tenantId);
    if (!read.step())
        return nlohmann::json::object();
    nlohmann::json settings = nlohmann::json::parse(read.text(0), nullptr, false);
    return settings.is_object() ? settings : nlohmann::json::object();
}

} // namespace

const std::set<std::string> &HighlightSetRoutes::ruleNames()
{
    static const std::set<std::string> names = { "TrailerServiceDueYears", "TrailerReeferUnitPMServiceHours",
        "TrailerAiDays", "TrailerPmiDays", "TrailerQiDays", "TrailerExpirationDays",
        "TrailerFileExpirationDays", "TruckAiDays", "TruckAiOdometer", "TruckPmiDays", "TruckPmiOdometer",
        "TruckQiDays", "TruckTreadWearOdometer", "TruckTax2290Days", "TruckExpirationDays",
        "TruckLiabilityOffDateDays", "TruckFileExpirationDays", "DriverLicenseExpirationDays",
        "DriverMedicalCardExpirationDays", "DriverDateReviewDays", "DriverDateMvrDays", "DriverDateCQDays",
        "DriverFileExpirationDays", "CustomerFileExpirationDays", "CustomerBalanceExpiration",
        "CarrierFileExpirationDays", "ShopPartsQuantity", "VendorFileExpirationDays",
        "CompanyFileExpirationDays", "TicketCourtDays" };
    return names;
}

void HighlightSetRoutes::checkRules(const nlohmann::json &rows)
{
    if (!rows.is_array())
        throw HttpError::badRequest("A bulk request is a JSON array of records.");
    for (const auto &row : rows) {
        const std::string name = row.is_object() && row.contains("name") && row["name"].is_string()
            ? row["name"].get<std::string>()
            : "";
        if (!ruleNames().count(name))
            throw HttpError::badRequest("\"" + name + "\" is not a highlight rule.");
        for (const char *key : { "warnValue", "earlyWarnValue" })
            if (row.contains(key) && !row[key].is_null() && !highlightThreshold(row[key]))
                throw HttpError::badRequest("\"" + std::string(key) + "\" of " + name + " must be a number.");
        for (const char *key : { "warnColor", "earlyWarnColor", "failColor" })
            if (row.contains(key) && !row[key].is_null() && !isColour(row[key]))
                throw HttpError::badRequest("\"" + std::string(key) + "\" of " + name + " must be #rrggbb.");
    }
}

void HighlightSetRoutes::requireSet(const std::string &tenantId, std::int64_t id)
{
    const RecordKind *sets = m_store.kinds().find("highlight-sets");
    Database &db = m_store.database();
    auto guard = db.lock();
    auto statement = db.prepare("SELECT 1 FROM \"" + sets->table() + "\" WHERE tenant_id = ?1 AND id = ?2");
    statement.bindAll(tenantId, id);
    if (!statement.step())
        throw HttpError::notFound("No highlighting preset " + std::to_string(id) + ".");
}

void HighlightSetRoutes::registerOn(Api &api)
{
    api.get(R"(highlight-set-highlights/(\d+))",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string set = req.matches[1];
            requireSet(session.tenantId, RecordRoutes::parseId(set));
            Database &db = m_store.database();
            auto guard = db.lock();
            nlohmann::json rows = storedSets(db, session.tenantId)["highlightSetRules"][set];
            if (!rows.is_array())
                rows = nlohmann::json::array();
            for (auto &row : rows)
                row["override"] = true;
            sendJson(res, 200, rows);
        });
    api.post(R"(highlight-set-highlights/(\d+)/bulk)", highlightRulesBody(),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string set = req.matches[1];
            requireSet(session.tenantId, RecordRoutes::parseId(set));
            // The rules as their shape read them, checked by the rules every
            // door of the highlights meets; an empty body clears the preset's
            // rules, as [] does.
            const BodyReading reading = BodyReading::of(req);
            const nlohmann::json &rows = reading.json();
            RecordRoutes::requireBulkSize(rows);
            checkRules(rows);
            nlohmann::json kept = nlohmann::json::array();
            for (const auto &row : rows) {
                nlohmann::json rule = row;
                rule.erase("override");
                kept.push_back(std::move(rule));
            }
            Database &db = m_store.database();
            db.transaction([&] {
                nlohmann::json settings = storedSets(db, session.tenantId);
                settings["highlightSetRules"][set] = kept;
                db.prepare("UPDATE tenants SET settings = ?2 WHERE id = ?1")
                    .bindAll(session.tenantId, settings.dump())
                    .run();
                return true;
            });
            sendJson(res, 200, kept);
        });
}

RecordRoutes::Extension HighlightSetRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        const std::string &path = target.scope.kind->path;
        if (path == "highlights" && req.method == "POST" && target.rest.size() == 1
            && target.rest[0] == "bulk") {
            // (A bulk of records, which the kind's rules read as sent.)
            const auto rows = JsonBody::parseValue(req.body);
            if (rows)
                checkRules(*rows);
            return false; // the generic bulk stores them by name and reports 1002
        }
        if (path != "highlight-sets" || req.method != "DELETE" || target.rest.size() != 1
            || !target.ownerPath.empty())
            return false;
        const std::string &id = target.rest[0];
        const RecordKind *groups = m_store.kinds().find("truck-groups");
        Database &db = m_store.database();
        auto guard = db.lock();
        auto used = db.prepare(
            "SELECT name FROM \"" + groups->table() + "\" WHERE tenant_id = ?1 AND \"highlightSetId\" = ?2");
        used.bindAll(target.scope.tenantId, id);
        if (used.step())
            throw HttpError(409, "The truck group " + used.text(0) + " follows this preset.");
        return false;
    };
}

std::vector<RecordShape> HighlightSetRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "highlights/bulk", ShapeRights::kindBulk(), a },
        // The presets are made, renamed and deleted on the highlighting tab
        // of Preferences, which only an administrator opens.
        { "POST", "highlight-sets", ShapeRights::administrator(), a },
        { "POST", "highlight-sets/bulk", ShapeRights::administrator(), a, BodyShape::record() },
        { "PUT", "highlight-sets/:id", ShapeRights::administrator(), a },
        { "PATCH", "highlight-sets/:id", ShapeRights::administrator(), a },
        { "DELETE", "highlight-sets/:id", ShapeRights::administrator(), a },
    };
}

} // namespace localserver
