/*
 * Answers four record-page requests whose rows take more than a plain list of a kind: a part's
 * log, a location's trailer pool, a settlement's movements and the removal of a driver's recurring
 * charge. registerOn ties each URL pattern to a private method, which checks first, then queries
 * the record store and sends JSON. Each ListScope carries the session's tenantId, so the company
 * comes from the session and not from the URL. Failed checks leave as thrown HttpErrors, before
 * any row is read for the answer or any record is removed.
 */
#include "tables/RecordTableRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "settlements/SettlementCount.h"
#include "shapes/QueryReading.h"
#include "trailers/TrailerIdleDays.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace localserver {

// The handlers capture this, so the object must outlive the Api it registers on. The patterns
// admit digits only, and matches[0] would be the whole path, so the ids start at matches[1].
void RecordTableRoutes::registerOn(Api &api)
{
    api.get("parts/(\\d+)/log",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendPartLog(session, RecordRoutes::parseId(req.matches[1]), res);
        });
    api.del("drivers/(\\d+)/recurring-charges/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            removeRecurringCharge(
                session, RecordRoutes::parseId(req.matches[1]), RecordRoutes::parseId(req.matches[2]), res);
        });
    api.get("locations/(\\d+)/trailer-pool",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendTrailerPool(session, RecordRoutes::parseId(req.matches[1]), res);
        });
    api.get("settlements/(\\d+)/orders",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendSettlementOrders(session, RecordRoutes::parseId(req.matches[1]), req, res);
        });
}

// Validates the percentage before it looks up the settlement, so a bad number gives 400 even for
// an unknown settlement. The number is required also when isOwnerSettlement is not "true", though
// only an owner's rows use it.
void RecordTableRoutes::sendSettlementOrders(
    const Session &session, std::int64_t settlementId, const httplib::Request &req, httplib::Response &res)
{
    const std::string payText = QueryReading::of(req).value("payToOwnerValue");
    double payToOwner = 0;
    // from_chars stops at the first character it can't use, so the end must be compared too: "80"
    // passes, while "80%" stops after two characters and is refused. It also accepts "inf" and
    // "nan", which is why isfinite is asked.
    const auto [end, failure] = std::from_chars(payText.data(), payText.data() + payText.size(), payToOwner);
    if (payText.empty() || failure != std::errc() || end != payText.data() + payText.size()
        || !std::isfinite(payToOwner))
        throw HttpError::badRequest("payToOwnerValue must be a number.");
    const ListScope settlements { &m_store.kinds().get("settlements"), session.tenantId, {}, 0 };
    // An id of 0 counts as not found without asking the store.
    if (!settlementId || !m_store.exists(settlements, settlementId))
        throw HttpError::notFound("No settlements record " + std::to_string(settlementId) + ".");
    const bool owner = QueryReading::of(req).value("isOwnerSettlement") == "true";

    const ListScope movements { &m_store.kinds().get("settlement-movements"), session.tenantId, {}, 0 };
    ListRequest request;
    // One field more than the answer has: movementId is fetched only to replace id below and is
    // then erased.
    request.fields = { "id", "orderId", "loadNumber", "status", "invoicingCompany", "truck", "type",
        "location", "locationEnd", "startDate", "endDate", "rate", "distance", "payUnit", "payMethodName",
        "paycheck", "secondDriver", "movementId" };
    // The id as second key gives rows with the same endDate a fixed order.
    request.sort = { { "endDate", true }, { "id", true } };
    nlohmann::json search = { { "settlementId", { { "$eq", settlementId } } } };
    // The driver condition is added as soon as the parameter is present, and both conditions must
    // then hold.
    if (QueryReading::of(req).has("driverId")) {
        const std::int64_t driver = RecordRoutes::parseId(QueryReading::of(req).value("driverId"));
        search = { { "$and", nlohmann::json::array({ search, { { "driverId", { { "$eq", driver } } } } }) } };
    }
    request.search = search;
    nlohmann::json rows = nlohmann::json::array();
    // Without an integer movementId the row keeps the id it was read with.
    for (auto &row : queryRows(m_store, movements, request, m_companies.of(session.tenantId).list())) {
        // A row names its movement: detaching takes that movement out.
        if (row.value("movementId", nlohmann::json()).is_number_integer())
            row["id"] = row["movementId"];
        row.erase("movementId");
        if (owner) {
            // A payUnit that is missing or no number counts as a gross of 0. The paycheck read
            // from the store is replaced for an owner: a gross of 1000 with payToOwnerValue 80
            // stands for a share of 800.
            const double gross
                = row.value("payUnit", nlohmann::json()).is_number() ? row["payUnit"].get<double>() : 0.0;
            row["paycheck"] = SettlementCount::ownerShare(gross, payToOwner);
        }
        rows.push_back(std::move(row));
    }
    // The rows are the settlement's, masked as such at the edge (api/ApiAnswers.cpp).
    sendJson(res, 200, rows);
}

// Checks the part itself first, so an unknown part gives 404 while a known part without log
// entries gives an empty array.
void RecordTableRoutes::sendPartLog(const Session &session, std::int64_t partId, httplib::Response &res)
{
    const ListScope parts { &m_store.kinds().get("parts"), session.tenantId, {}, 0 };
    if (!partId || !m_store.exists(parts, partId))
        throw HttpError::notFound("No parts record " + std::to_string(partId) + ".");
    const ListScope log { &m_store.kinds().get("part-log"), session.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "date", "orderName", "quantity", "price", "activity", "orderId", "type" };
    request.sort = { { "date", true }, { "id", true } };
    request.search = { { "partId", { { "$eq", partId } } } };
    // Starts as an explicit array, because a default json value would be sent as null when there
    // are no rows.
    nlohmann::json rows = nlohmann::json::array();
    for (auto &row : queryRows(m_store, log, request, m_companies.of(session.tenantId).list()))
        rows.push_back(std::move(row));
    sendJson(res, 200, rows);
}

// Reads the company's drops for all locations, not just this one: a trailer's later drop elsewhere
// is what shows that it has left. The loop depends on the descending dropDate order.
void RecordTableRoutes::sendTrailerPool(
    const Session &session, std::int64_t locationId, httplib::Response &res)
{
    const auto context = m_companies.of(session.tenantId).list();
    const ListScope locations { &m_store.kinds().get("locations"), session.tenantId, {}, 0 };
    if (!locationId || !m_store.exists(locations, locationId))
        throw HttpError::notFound("No locations record " + std::to_string(locationId) + ".");
    const ListScope drops { &m_store.kinds().get("trailer-drops"), session.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "trailerId", "locationId", "truckId", "driverId", "orderId", "dropDate", "dropUser",
        "coordinator", "trailerUnitNumber", "trailerType", "truckUnitNumber", "driverName", "releasedAt" };
    request.sort = { { "dropDate", true }, { "id", true } };
    // Zone and today are taken once, before the loop, so that the idle days of all rows count up
    // to the same day.
    const std::string zone = m_companies.timeZone(session.tenantId);
    const std::string today = m_companies.of(session.tenantId).today;
    // Newest first: a trailer's first row is where it stands now.
    std::set<std::int64_t> placed;
    std::vector<nlohmann::json> pool;
    for (auto &drop : queryRows(m_store, drops, request, context)) {
        const nlohmann::json trailer = drop.value("trailerId", nlohmann::json());
        // The trailer is marked as placed before its location is compared, and this order matters.
        // If trailer 7 was dropped at location 3 on Monday and at 5 on Tuesday, the Tuesday row
        // marks it and fails the test for 3; the Monday row is then skipped, so 7 is missing from
        // the pool of 3.
        if (!trailer.is_number_integer() || !placed.insert(trailer.get<std::int64_t>()).second)
            continue;
        const nlohmann::json place = drop.value("locationId", nlohmann::json());
        if (!place.is_number_integer() || place.get<std::int64_t>() != locationId)
            continue;
        // A drop that was released was taken away: the trailer stands here no longer.
        const nlohmann::json released = drop.value("releasedAt", nlohmann::json());
        // An empty text counts as not released, like null; any other value takes the trailer out.
        // Since the trailer is already marked, an older drop can't bring it back.
        if (released.is_string() ? !released.get<std::string>().empty() : !released.is_null())
            continue;
        const nlohmann::json date = drop.value("dropDate", nlohmann::json());
        // Without a text date there is no day count, and daysIdle is sent as null rather than 0.
        const auto idle = date.is_string() ? trailers::idleDays(date.get<std::string>(), today, zone)
                                           : std::optional<std::int64_t>();
        pool.push_back({ { "trailer", drop["trailerUnitNumber"] }, { "truck", drop["truckUnitNumber"] },
            { "dropDate", date }, { "daysIdle", idle ? nlohmann::json(*idle) : nlohmann::json() },
            { "driver", drop["driverName"] }, { "coordinator", drop["coordinator"] },
            { "dropUser", drop["dropUser"] }, { "orderId", drop["orderId"] },
            { "trailerType", drop["trailerType"] }, { "trailerId", trailer }, { "truckId", drop["truckId"] },
            { "driverId", drop["driverId"] } });
    }
    // An empty vector converts to an empty JSON array, so a location without trailers still gets a
    // list.
    sendJson(res, 200, nlohmann::json(pool));
}

// The right is checked before the charge is looked up, so a member without it gets 403 whether or
// not the charge exists. Administrators pass without holding the right.
void RecordTableRoutes::removeRecurringCharge(
    const Session &session, std::int64_t driverId, std::int64_t chargeId, httplib::Response &res)
{
    constexpr int recurringChargesDelete = 208;
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, recurringChargesDelete)))
        throw HttpError::forbidden("You have no right to delete recurring charges.");
    const auto context = m_companies.of(session.tenantId).list();
    // A driver's recurring charges are kept under the driver.
    const ListScope owned { m_store.kinds().findOwned(m_store.kinds().get("drivers"), "recurring-charges"),
        session.tenantId, "drivers", driverId };
    // The scope names the owning driver, so a charge kept under another driver isn't found here.
    // owned.kind is tested before the read because findOwned returns a pointer that may be null.
    if (!driverId || !owned.kind || !chargeId || !m_store.read(owned, chargeId, context))
        throw HttpError::notFound("No recurring charge " + std::to_string(chargeId) + " of driver "
            + std::to_string(driverId) + ".");
    m_store.remove(owned, chargeId);
    sendJson(res, 200, { { "id", chargeId } });
}

} // namespace localserver
