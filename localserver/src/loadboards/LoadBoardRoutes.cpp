#include "loadboards/LoadBoardRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "integrations/ProviderAccountRoutes.h"
#include "jobs/JobQueue.h"
#include "loadboards/LoadBoardCatalogue.h"
#include "orders/JsonMembers.h"
#include "orders/OrderRules.h"
#include "orders/StopRoutes.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace localserver {
namespace {

using members::idOf;
using members::textOf;

const char *accountsPath = "load-board-providers";

BodyReading loadBoardObjectBody(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// An id as every id is read (records/RecordId.h); 0 for no record.
std::int64_t loadBoardPositiveId(const nlohmann::json &value)
{
    return recordid::ofValue(value);
}

// What a search asks of one end of the loads: where, how far, which days.
struct Area
{
    double lat = 0, lon = 0;
    int radius = 0;
    std::optional<std::int64_t> from, to; // epoch ms; a time without offset on the company's clock
};

// One end of a search's body, read by its declared shape (a place on the
// globe, a radius of 0 to 9999 miles, its days as date-times).
Area areaOf(const BodyReading &block, const char *name, const std::string &zone)
{
    Area area;
    const BodyReading location = block["location"];
    area.lat = location.value("lat", 0.0);
    area.lon = location.value("lon", 0.0);
    area.radius = int(block.value("radius", std::int64_t(0)));
    for (const char *key : { "fromDate", "toDate" }) {
        const std::optional<std::string> when = block.optionalString(key);
        if (!when)
            continue;
        // A time without an offset is on the company's clock.
        const auto ms = TimeZone::parseDateTime(*when, zone);
        if (!ms)
            throw HttpError::badRequest(std::string("\"") + key + "\" of the " + name + " is no date-time.");
        (std::string(key) == "fromDate" ? area.from : area.to) = *ms;
    }
    return area;
}

// Whether a stop lies in the area and its window meets the area's days.
bool inArea(const nlohmann::json &stop, const Area &area)
{
    const nlohmann::json &location = stop["location"];
    const double miles = loadboards::milesBetween(
        area.lat, area.lon, location["lat"].get<double>(), location["lon"].get<double>());
    if (miles > area.radius)
        return false;
    const auto from = datetime::parseDateTime(textOf(stop, "scheduledDateFrom"), 0);
    const auto to = datetime::parseDateTime(textOf(stop, "scheduledDateTo"), 0);
    if (area.to && from && *from > *area.to)
        return false;
    if (area.from && to && *to < *area.from)
        return false;
    return true;
}

// The trailers a load may ask for when the search names a kind: the kind
// itself and the boards' "either" kinds that include it.
bool fits(const std::string &searched, const std::string &offered)
{
    if (searched.empty() || searched == offered)
        return true;
    static const std::map<std::string, std::vector<std::string>> either
        = { { "V", { "VR", "VF", "VA", "FR" } }, { "R", { "VR", "IR", "RV", "FR" } },
              { "F", { "VF", "FD", "FR" } } };
    const auto it = either.find(searched);
    return it != either.end() && std::find(it->second.begin(), it->second.end(), offered) != it->second.end();
}

// The stand-in boards' verdict on an account's credentials: empty when they are accepted.
std::string loadBoardRefusal(const nlohmann::json &account)
{
    const std::string secret = textOf(account, "clientSecret");
    if (secret.rfind("expired", 0) == 0)
        return "The credentials of the account have expired.";
    if (secret.rfind("refused", 0) == 0)
        return "The client credentials were refused.";
    return {};
}

const nlohmann::json *firstPickup(const nlohmann::json &stops)
{
    for (const auto &s : stops)
        if (textOf(s, "type") == "Pickup")
            return &s;
    return nullptr;
}

const nlohmann::json *lastDelivery(const nlohmann::json &stops)
{
    const nlohmann::json *found = nullptr;
    for (const auto &s : stops)
        if (textOf(s, "type") == "Delivery")
            found = &s;
    return found;
}

std::int64_t todayOf(const std::string &today)
{
    const auto date = datetime::parseDate(today);
    if (!date)
        return 0;
    return datetime::daysFromCivil(std::stoi(date->substr(0, 4)), unsigned(std::stoi(date->substr(5, 2))),
        unsigned(std::stoi(date->substr(8, 2))));
}

} // namespace

void LoadBoardRoutes::registerOn(Api &api)
{
    api.get(
        "load-boards/companies", [this](const Session &s, const httplib::Request &, httplib::Response &res) {
            requireRight(s, viewRight, "search the load boards");
            sendJson(res, 200, companies(s.tenantId));
        });
    api.get("load-boards/company-providers",
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            requireRight(s, viewRight, "search the load boards");
            const std::int64_t id = RecordRoutes::parseId(QueryReading::of(req).value("companyId"));
            if (id <= 0)
                throw HttpError::badRequest("\"companyId\" must name a company.");
            if (!companyExists(s.tenantId, id))
                throw HttpError::notFound("No such company.");
            sendJson(res, 200, accounts(s.tenantId, id));
        });
    using namespace body;
    // One end of the loads searched: where, how far, which days.
    const BodyDomain area
        = object({ required("location",
                       object({ optional("city", text(256)), optional("state", text(64)),
                           required("lat", number(-90, 90)), required("lon", number(-180, 180)) })),
            required("radius", whole(0, 9999)), optional("fromDate", dateTime().orNull()),
            optional("toDate", dateTime().orNull()) });
    // The handler asks its right first: what it needs is its to refuse.
    const BodyShape searched = BodyShape::of({ required("companyId", id("companies")),
        optional("equipmentType", text(16)), required("origin", area),
        required("providerIds", ids("load-board-providers", 100)), optional("destination", area.orNull()) });
    api.post("load-boards/search", searched,
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            requireRight(s, viewRight, "search the load boards");
            sendJson(res, 200, search(s.tenantId, loadBoardObjectBody(req)));
        });
    // The order a booking would make, checked by the orders' own rules.
    BodyShape order = BodyShape::record();
    order.reason = "the order a booking makes, checked by the orders' rules";
    api.post("load-boards/validate-order", order,
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            requireRight(s, bookRight, "book loads");
            validateOrder(s.tenantId, loadBoardObjectBody(req).json());
            sendJson(res, 200, nlohmann::json::object());
        });
    api.post("load-boards/book",
        BodyShape::of({ optional("companyId", id("companies")), optional("provider", text(64)),
            optional("details",
                object({ optional("accountId", id("load-board-providers")),
                    optional("loadNumber", text(256)) })) }),
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            requireRight(s, bookRight, "book loads");
            sendJson(res, 202, book(s, loadBoardObjectBody(req)));
        });
    api.post("load-boards/cancel", BodyShape::of({ optional("jobId", text(256)) }),
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            requireRight(s, bookRight, "book loads");
            cancel(s, loadBoardObjectBody(req));
            sendJson(res, 200, nlohmann::json::object());
        });
}

void LoadBoardRoutes::requireRight(const Session &session, int right, const char *what) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right)))
        return;
    throw HttpError::forbidden(std::string("You have no right to ") + what + ".");
}

bool LoadBoardRoutes::companyExists(const std::string &tenantId, std::int64_t id)
{
    return m_store.exists({ &m_store.kinds().get("companies"), tenantId, {}, 0 }, id);
}

std::optional<nlohmann::json> LoadBoardRoutes::account(const std::string &tenantId, std::int64_t id)
{
    const RecordKind &kind = m_store.kinds().get(accountsPath);
    const auto record = m_store.read({ &kind, tenantId, {}, 0 }, id, m_companies.of(tenantId).list());
    if (!record || !record->value("active", true))
        return std::nullopt;
    return m_providerAccounts.plain(kind, *record);
}

nlohmann::json LoadBoardRoutes::accounts(const std::string &tenantId, std::int64_t companyId)
{
    ListRequest request;
    request.fields = { "id", "name", "provider", "companyId", "active" };
    request.sort = { { "id", false } };
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, { &m_store.kinds().get(accountsPath), tenantId, {}, 0 },
             request, m_companies.of(tenantId).list())) {
        if (!row.value("active", true) || (companyId > 0 && idOf(row, "companyId") != companyId))
            continue;
        rows.push_back({ { "id", row["id"] }, { "name", textOf(row, "name") },
            { "provider", textOf(row, "provider") }, { "companyId", idOf(row, "companyId") } });
    }
    if (companyId > 0)
        for (auto &row : rows)
            row.erase("companyId");
    return rows;
}

nlohmann::json LoadBoardRoutes::companies(const std::string &tenantId)
{
    std::set<std::int64_t> ids;
    for (const auto &row : accounts(tenantId, 0))
        ids.insert(row["companyId"].get<std::int64_t>());
    ListRequest request;
    request.fields = { "id", "name" };
    request.sort = { { "name", false } };
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, { &m_store.kinds().get("companies"), tenantId, {}, 0 }, request,
             m_companies.of(tenantId).list()))
        if (ids.count(idOf(row, "id")))
            rows.push_back({ { "id", row["id"] }, { "name", textOf(row, "name") } });
    return rows;
}

std::string LoadBoardRoutes::bookedKey(
    const std::string &tenantId, std::int64_t accountId, const std::string &loadNumber) const
{
    return tenantId + "|" + std::to_string(accountId) + "|" + loadNumber;
}

bool LoadBoardRoutes::isBooked(const std::string &key)
{
    std::lock_guard lock(m_mutex);
    return m_booked.count(key) > 0;
}

nlohmann::json LoadBoardRoutes::search(const std::string &tenantId, const BodyReading &body)
{
    // The body is its declared shape: a company of the caller's, the ids of
    // its load board accounts, the origin and perhaps the destination.
    const std::int64_t companyId = body.value("companyId", std::int64_t(0));
    const std::vector<BodyReading> ids = body["providerIds"].items();
    if (ids.empty())
        throw HttpError::badRequest("Choose at least one load board account.");
    std::vector<nlohmann::json> chosen;
    for (const BodyReading &value : ids) {
        const auto found = account(tenantId, value.get<std::int64_t>());
        if (!found || idOf(*found, "companyId") != companyId)
            throw HttpError::badRequest("Unknown load board account " + value.dump() + ".");
        chosen.push_back(*found);
    }
    const auto company = m_companies.of(tenantId);
    const std::string &zone = company.codec.zone();
    const Area origin = areaOf(body["origin"], "origin", zone);
    std::optional<Area> destination;
    if (const BodyReading end = body["destination"]; !end.is_null())
        destination = areaOf(end, "destination", zone);
    const auto equipment = body.find("equipmentType");
    const std::string wanted
        = equipment != body.end() && equipment->is_string() ? equipment->get<std::string>() : "";

    nlohmann::json loads = nlohmann::json::array();
    nlohmann::json errors = nlohmann::json::array();
    const auto offered = loadboards::demoLoads(todayOf(company.today));
    for (const auto &account : chosen) {
        const std::string provider = textOf(account, "provider");
        if (const std::string refused = loadBoardRefusal(account); !refused.empty()) {
            errors.push_back({ { "provider", provider }, { "message", refused } });
            continue;
        }
        for (const auto &offer : offered) {
            if (offer.source != provider || !fits(wanted, textOf(offer.load, "equipmentType")))
                continue;
            const nlohmann::json *pickup = firstPickup(offer.load["stops"]);
            const nlohmann::json *delivery = lastDelivery(offer.load["stops"]);
            if (!pickup || !inArea(*pickup, origin))
                continue;
            if (destination && (!delivery || !inArea(*delivery, *destination)))
                continue;
            nlohmann::json load = offer.load;
            const std::int64_t accountId = idOf(account, "id");
            load["providerId"] = accountId;
            if (provider != "DAT" && idOf(account, "customerId") > 0)
                load["customerId"] = idOf(account, "customerId");
            load["isBookable"]
                = offer.bookable && !isBooked(bookedKey(tenantId, accountId, offer.loadNumber));
            load["_bookDetails"] = { { "accountId", accountId }, { "loadNumber", offer.loadNumber } };
            loads.push_back(std::move(load));
        }
    }
    return { { "loads", loads }, { "errors", errors } };
}

void LoadBoardRoutes::validateOrder(const std::string &tenantId, nlohmann::json body)
{
    const ListContext context = m_companies.of(tenantId).list();
    if (const auto it = body.find("stops"); it != body.end()) {
        if (!it->is_array())
            throw HttpError::badRequest("\"stops\" must be an array.");
        const ListScope locations { &m_store.kinds().get("locations"), tenantId, {}, 0 };
        for (const auto &s : *it) {
            if (!s.is_object())
                throw HttpError::badRequest("Every stop must be an object.");
            const bool numbered = s.contains("type") && s["type"].is_number_integer()
                && std::set<std::int64_t> { 0, 1, 2, 3, 4, 6, 7, 9, 10, 11, 12 }.count(
                    s["type"].get<std::int64_t>());
            if (s.contains("type") && !numbered
                && !(s["type"].is_string() && StopRoutes::isTypeKey(s["type"])))
                throw HttpError::badRequest("Unknown stop type " + s["type"].dump() + ".");
            const std::int64_t location = idOf(s, "locationId");
            if (location > 0 && !m_store.exists(locations, location))
                throw HttpError::badRequest("No locations record " + std::to_string(location) + ".");
        }
        body.erase(it);
    }
    OrderRules::checkKeys(body);
    const RecordKind &orders = m_store.kinds().get("orders");
    for (const auto &[key, value] : body.items()) {
        if (!orders.field(key) && !orders.alias(key))
            throw HttpError::badRequest("Unknown field \"" + key + "\" for orders.");
    }
    const std::int64_t invoicing = loadBoardPositiveId(body.value("invoicingCompanyId", nlohmann::json()));
    if (invoicing <= 0 || !companyExists(tenantId, invoicing))
        throw HttpError::badRequest("The order needs an invoicing company of yours.");
    const std::int64_t billTo = loadBoardPositiveId(body.value("billCustomerId", nlohmann::json()));
    if (billTo > 0 && !m_store.exists({ &m_store.kinds().get("customers"), tenantId, {}, 0 }, billTo))
        throw HttpError::badRequest("No customers record " + std::to_string(billTo) + ".");
    if (textOf(body, "loadNumber").empty())
        throw HttpError::badRequest("The order needs a load number.");
    (void)context;
}

nlohmann::json LoadBoardRoutes::book(const Session &session, const BodyReading &body)
{
    const std::string &tenantId = session.tenantId;
    const std::int64_t companyId = loadBoardPositiveId(body.value("companyId", nlohmann::json()));
    if (companyId <= 0 || !companyExists(tenantId, companyId))
        throw HttpError::badRequest("Unknown company.");
    const std::string provider = textOf(body.picked({ "provider" }), "provider");
    const BodyReading details = body["details"];
    const std::int64_t accountId
        = details.is_object() ? loadBoardPositiveId(details.value("accountId", nlohmann::json())) : 0;
    const std::string loadNumber
        = details.is_object() ? textOf(details.picked({ "loadNumber" }), "loadNumber") : std::string();
    const auto found = accountId > 0 ? account(tenantId, accountId) : std::nullopt;
    if (!found || idOf(*found, "companyId") != companyId || textOf(*found, "provider") != provider)
        throw HttpError::badRequest("The booking names no load board account of the company.");
    const auto offered = loadboards::demoLoads(todayOf(m_companies.of(tenantId).today));
    const auto offer = std::find_if(offered.begin(), offered.end(),
        [&](const loadboards::DemoLoad &l) { return l.source == provider && l.loadNumber == loadNumber; });
    if (offer == offered.end())
        throw HttpError::notFound("The board offers no load " + loadNumber + ".");
    const std::string key = bookedKey(tenantId, accountId, loadNumber);
    if (!offer->bookable || isBooked(key))
        throw HttpError(409, "Load " + loadNumber + " is no longer bookable.");

    auto booking = std::make_shared<Booking>();
    booking->tenantId = tenantId;
    booking->provider = provider;
    const int steps = provider == "DAT" ? datBookSteps : 1;
    const bool fails = offer->failsToBook;
    auto work = [this, booking, steps, fails, key, loadNumber](JobContext &job) {
        const auto result = [](const char *status, const std::string &message = std::string()) {
            JobResult r;
            nlohmann::json row = { { "status", status } };
            if (!message.empty())
                row["message"] = message;
            r.body = nlohmann::json::array({ row }).dump();
            return r;
        };
        for (int step = 0; step < steps; ++step) {
            if (!job.proceed())
                return JobResult {};
            if (booking->cancelled)
                return result("Cancelled");
            if (steps > 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(datStepMs));
            job.progress((step + 1) * 100 / (steps + 1));
        }
        if (!job.proceed())
            return JobResult {};
        if (booking->cancelled)
            return result("Cancelled");
        if (fails)
            return result("Failed",
                "The load board refused to book load " + loadNumber + "; search again for another load.");
        std::lock_guard lock(m_mutex);
        m_booked.insert(key);
        return result("Booked");
    };
    const auto started = m_jobs.start(tenantId, session.userId, bookQueue, std::move(work));
    {
        std::lock_guard lock(m_mutex);
        m_bookings[started.jobId] = booking;
    }
    return { { "jobId", started.jobId }, { "queueName", started.queueName } };
}

void LoadBoardRoutes::cancel(const Session &session, const BodyReading &body)
{
    const std::string jobId = textOf(body.picked({ "jobId" }), "jobId");
    std::shared_ptr<Booking> booking;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_bookings.find(jobId);
        if (it != m_bookings.end() && it->second->tenantId == session.tenantId)
            booking = it->second;
    }
    const auto job = booking ? m_jobs.find(session.tenantId, session.userId, bookQueue, jobId) : std::nullopt;
    if (!job)
        throw HttpError(409, "No booking runs under this job.");
    if (job->state != JobQueue::State::Queued && job->state != JobQueue::State::Running)
        throw HttpError(409, "The booking has already ended.");
    if (booking->provider != "DAT")
        throw HttpError(409, "Only DAT bookings can be cancelled.");
    booking->cancelled = true;
}

} // namespace localserver
