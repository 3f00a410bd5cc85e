#include "preferences/PreferenceRoutes.h"
#include "preferences/PreferenceShapes.h"
#include "shapes/BodyReading.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "database/Database.h"
#include "events/EventBus.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyIds.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "tokens/TokenPair.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace localserver {
namespace {

constexpr int administrator = 4;

// What the preferences window writes: the company's order, dispatch,
// settlement, shop and rate confirmation settings, the per-company
// invoicing, shop and bill of lading values and the two message templates.
const std::set<std::string> &settingNames()
{
    static const std::set<std::string> names = { "CompanyName", "CompanyID", "OrderAutoPopulateInvoice",
        "OrderTimeLocationContinuity", "TrailerNotRequired", "DriverNotRequired",
        "OrderRateConfirmationRequired", "OrderBolPodRequired", "OrderSealNumberRequired",
        "OrderPlanningTruckLocateHide", "OrderPlanningWeekType", "OrderLocationAddressRequired",
        "RCCompanyName", "RCCompanyAddress", "RCCity", "RCState", "RCZip", "RCPhoneNumber", "RCFaxNumber",
        "RCEmail", "RCInstructions", "RCAgreement", "TrailerDropLimitation", "ShopMargin", "ShopTaxRate",
        "ShopMultipointInspectionRequired", "OrderTargetCostPercent", "SettlementsHideYearToDateGross",
        "SettlementsHideYearToDateNet", "SettlementsHideCutoffDate", "SettlementsExpressCodeComments",
        "UseWireCodes", "UseChargesCodes", "TemplateOrderPickup", "TemplateDriverSettlement",
        "InvoiceCompanyNotice", "InvoiceNoticeForFactoring", "SettlementsIncludeDelivered",
        "SettlementsIncludeHold", "SettlementsHideGrossPay", "SettlementsHideGrossPayAll",
        "SettlementsHighlightUnbilledOrders", "SettlementsCadvForDrivers", "SettlementsNotIncludeFuelFees",
        "SettlementsFuelWithoutDiscount", "SettlementsShowArpm", "SettlementsShowLoadedTrailer",
        "SettlementsHideDistance", "SettlementsHideLoadNumber", "SettlementsShowEmptyTrailer",
        "SettlementsShowOrderId", "SettlementsLocWithoutAddr", "SettlementsHideEmptyMove",
        "SettlementsHideTractor", "SettlementsHideRate", "SettlementsShowDriverName",
        "SettlementsShowFuelDiscount", "DirectBillingProviderSubject", "DirectSendOnlyApprovedOrdersFiles",
        "DirectMergeFiles", "InvoiceUseDeviveryDate", "InvoiceDirectNotice", "InvoiceNoticeForDirect",
        "ShopTaxCode", "ShopPartsIncomeAccount", "ShopPartsExpenseAccount", "ShopPartsAssetAccount",
        "ShopServicesIncomeAccount", "BolMailingAddress", "BolMailingCity", "BolMailingState",
        "BolMailingZip", "BolPhoneNumber", "BolFaxNumber", "BolEmail" };
    return names;
}

// Settings only the service's own staff may change.
const std::set<std::string> &operatorNames()
{
    static const std::set<std::string> names = { "MapProvider", "SmartRCProvider", "LoginEnabled",
        "UppercaseFields", "HideShop", "EdiTendersEnabled", "RateConfParserEnabled", "SmartReportEnabled" };
    return names;
}

struct Change
{
    std::size_t at = 0;
    std::string name;
    std::int64_t companyId = 0;
    std::string value;
};

std::int64_t companyIdOf(const nlohmann::json &key)
{
    const auto it = key.find("companyId");
    if (it == key.end() || it->is_null())
        return 0;
    if (it->is_number_unsigned() || it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_string()) {
        const std::string &text = it->get_ref<const std::string &>();
        if (!text.empty()
            && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoll(text);
    }
    throw HttpError::badRequest("\"companyId\" must be 0 or the id of a company.");
}

bool blank(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The company the settings invoice as once the changes are stored: the
// changes' "CompanyID", else the stored one; 0 when none is chosen.
std::int64_t chosenCompany(const nlohmann::json &config, const std::vector<Change> &changes)
{
    std::string value;
    for (const auto &entry : config)
        if (entry.is_object() && entry.value("name", std::string()) == "CompanyID"
            && entry.value("value", nlohmann::json()).is_string()) {
            const nlohmann::json company = entry.value("companyId", nlohmann::json());
            if (!company.is_number() || company.get<std::int64_t>() == 0)
                value = entry["value"].get<std::string>();
        }
    for (const Change &change : changes)
        if (change.name == "CompanyID" && change.companyId == 0)
            value = change.value;
    if (value.empty() || value.size() > 16
        || !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoll(value);
}

} // namespace

std::string PreferenceRoutes::storedText(const nlohmann::json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
            return std::to_string(static_cast<std::int64_t>(number));
        return value.dump();
    }
    throw HttpError::badRequest("A setting's \"value\" must be a text, a number or a boolean.");
}

void PreferenceRoutes::registerOn(Api &api)
{
    api.post("preferences/bulk", preferenceSettingsBody(),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // (The settings' list as its shape read it, stored whole.)
            const BodyReading rows = BodyReading::of(req);
            RecordRoutes::requireBulkSize(rows.json());
            saveBulk(session, rows);
            sendJson(res, 200, { { "success", true } });
        });
    // The company's next order number, an id of the service's range.
    api.post("preferences/default-order-id",
        BodyShape::of({ body::required("orderId", body::whole(1, 9007199254740991.0)) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            setNextOrderId(session, BodyReading::of(req).picked({ "orderId" }));
            sendJson(res, 200, { { "success", true } });
        });
    api.post("preferences/reload-config",
        BodyShape::none("every signed-in client of the company reads its settings again"),
        [this](const Session &session, const httplib::Request &, httplib::Response &res) {
            requireAdministrator(session);
            m_events.publish(session.tenantId, 1001, { { "changed", nlohmann::json::array() } });
            sendJson(res, 200, { { "success", true } });
        });
}

void PreferenceRoutes::requireAdministrator(const Session &session) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member || member->userType != administrator)
        throw HttpError::forbidden("Only an administrator may change the company's preferences.");
}

void PreferenceRoutes::saveBulk(const Session &session, const BodyReading &rows)
{
    requireAdministrator(session);
    if (!rows.is_array())
        throw HttpError::badRequest("The body must be a list of settings.");
    const bool staff = StaffAccounts::isServiceStaff(m_accounts, session);
    const RecordKind *companies = m_store.kinds().find("companies");
    Database &db = m_store.database();

    std::vector<Change> changes;
    std::size_t at = 0;
    for (const BodyReading &row : rows.items()) {
        const BodyReading key = row.is_object() ? row["key"] : row;
        if (!key.is_object() || !key["name"].is_string() || !row.contains("value"))
            throw HttpError::badRequest(
                "Every setting needs a \"key\" {\"name\", \"companyId\"} and a \"value\".");
        Change change;
        change.at = at++;
        change.name = key["name"].get<std::string>();
        const bool operatorOnly = operatorNames().count(change.name) > 0;
        if (!operatorOnly && !settingNames().count(change.name))
            throw HttpError::badRequest("\"" + change.name + "\" is not a preference setting.");
        if (operatorOnly && !staff)
            throw HttpError::forbidden("Only the service's staff may change \"" + change.name + "\".");
        change.companyId = companyIdOf(key.picked({ "companyId" }));
        if (change.companyId != 0) {
            auto guard = db.lock();
            auto statement
                = db.prepare("SELECT 1 FROM \"" + companies->table() + "\" WHERE tenant_id = ?1 AND id = ?2");
            statement.bindAll(session.tenantId, change.companyId);
            if (!statement.step())
                throw HttpError::badRequest("No company " + std::to_string(change.companyId) + ".");
        }
        change.value = storedText(row["value"].json());
        changes.push_back(std::move(change));
    }

    nlohmann::json changed = nlohmann::json::array();
    db.transaction([&] {
        auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
        read.bindAll(session.tenantId);
        if (!read.step())
            throw HttpError::notFound("No company " + session.tenantId + ".");
        nlohmann::json settings = nlohmann::json::parse(read.text(0), nullptr, false);
        if (!settings.is_object())
            settings = nlohmann::json::object();
        nlohmann::json &config = settings["config"];
        if (!config.is_array())
            config = nlohmann::json::array();
        const bool companyChosen = chosenCompany(config, changes) != 0;
        for (const Change &change : changes) {
            if (change.name == "CompanyName" && change.companyId == 0 && blank(change.value)) {
                // A page that shows the chosen company sends the name it did
                // not read as blank: the stored name stays.
                if (companyChosen)
                    continue;
                throw HttpError::badRequest("The member \"[" + std::to_string(change.at)
                    + "].value\" of \"CompanyName\" must be a name, not blank.");
            }
            const nlohmann::json storedCompany
                = change.companyId ? nlohmann::json(change.companyId) : nlohmann::json(nullptr);
            bool found = false;
            for (auto &entry : config) {
                if (!entry.is_object() || entry.value("name", std::string()) != change.name)
                    continue;
                const auto company = entry.value("companyId", nlohmann::json());
                const std::int64_t entryCompany = company.is_number() ? company.get<std::int64_t>() : 0;
                if (entryCompany != change.companyId)
                    continue;
                entry["value"] = change.value;
                found = true;
            }
            if (!found)
                config.push_back(
                    { { "name", change.name }, { "value", change.value }, { "companyId", storedCompany } });
            changed.push_back(
                { { "name", change.name }, { "value", change.value }, { "companyId", change.companyId } });
        }
        db.prepare("UPDATE tenants SET settings = ?2 WHERE id = ?1")
            .bindAll(session.tenantId, settings.dump())
            .run();
        return true;
    });
    m_events.publish(session.tenantId, 1001, { { "changed", std::move(changed) } });
}

void PreferenceRoutes::setNextOrderId(const Session &session, const nlohmann::json &body)
{
    requireAdministrator(session);
    const auto it = body.is_object() ? body.find("orderId") : body.end();
    // The company's next order number is an id of the service's range.
    const std::int64_t next = it == body.end() || !it->is_number() ? 0 : recordid::ofValue(*it);
    if (!next)
        throw HttpError::badRequest(
            "\"orderId\" must be a whole number from 1 to " + std::to_string(recordid::highest) + ".");
    const RecordKind &orders = m_store.kinds().get("orders");
    Database &db = m_store.database();
    db.transaction([&] {
        // Each company counts its own order numbers: only its own highest
        // number bounds the choice, and other companies' next numbers stay.
        // A deleted order's number is not given again.
        const std::int64_t highest = std::max(companyids::highest(db, orders, session.tenantId),
            companyids::highestGiven(db, orders, session.tenantId));
        if (next <= highest)
            throw HttpError(409,
                "Orders up to number " + std::to_string(highest) + " exist already; choose a higher number.");
        // A placeholder row of no company held the number below the next
        // one for every company before numbers were counted per company.
        db.prepare("DELETE FROM \"" + orders.table() + "\" WHERE tenant_id = ''").run();
        companyids::startFrom(db, orders, session.tenantId, next);
        return true;
    });
}

} // namespace localserver
