/*
 * Answers the requests for charges, recurring charges and paid time off that need more than plain
 * record handling. extension() returns one handler that picks a method by kind and owner; that
 * method returns true once it has answered, or false to leave the request to the record routes, in
 * some cases after checking a right. A single write reads the body, turns enumeration numbers into
 * key names where the kind has them, checks rights and existence, and ends in store(), which saves
 * and answers with the record. shapes() lists the paths, rights and bodies that lead to this same
 * handler.
 */
#include "charges/ChargeRoutes.h"

#include "auth/AccountStore.h"
#include "charges/ChargeBodies.h"
#include "charges/ChargeEnums.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <cmath>
#include <optional>
#include <utility>

namespace localserver {
namespace {

namespace chargeRight {
// These numbers are looked up in the rights a member holds, so changing one changes who passes the
// checks below.
constexpr int driverEdit = 3;
constexpr int orderEdit = 31;
constexpr int chargeClaimEdit = 45;
constexpr int chargeSettlements = 111;
constexpr int maintenanceEdit = 123;
constexpr int recurringForAll = 177;
constexpr int recurringDelete = 208;
constexpr int orderExtraPay = 211;
constexpr int truckChargesEdit = 220;
constexpr int truckChargesDelete = 221;
constexpr int trailerChargesEdit = 224;
constexpr int trailerChargesDelete = 225;
constexpr int driverChargesEdit = 247;
constexpr int driverChargesDelete = 248;
} // namespace chargeRight

using chargeenum::Field;

HttpError chargeConflict(std::string message)
{
    return { 409, std::move(message) };
}

// Arrays, plain text and other values that are not objects are refused with 400 here, so the
// handlers can look up members without testing the type.
BodyReading chargeBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

std::int64_t chargeIdOf(const nlohmann::json &value);

std::int64_t chargeIdOf(const nlohmann::json &value)
{
    return recordid::ofValue(value);
}

// 0 stands for an absent member, and the callers read it as no link.
std::int64_t chargeMember(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it == record.end() ? 0 : chargeIdOf(*it);
}

// The charge forms name the records they read beside a charge; this
// service adds them itself, whatever the kind relates.
httplib::Request withoutRelations(const httplib::Request &req)
{
    // The handlers get the request as const, so the parameters are dropped from a copy and the
    // original stays whole for the record routes.
    httplib::Request plain = req;
    plain.params.erase("relations");
    plain.params.erase("mergeRelations");
    return plain;
}

} // namespace

// The rights are those of the session's user in the session's tenant. Someone who is not a member
// there holds none, and an administrator holds each one without the list being looked at.
bool ChargeRoutes::holds(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

// One right of the list is enough, and an empty list refuses everyone, administrators included.
void ChargeRoutes::require(
    const Session &session, const std::vector<int> &anyOf, const std::string &what) const
{
    for (int right : anyOf)
        if (holds(session, right))
            return;
    throw HttpError::forbidden("You have no right to " + what + ".");
}

RecordRoutes::Extension ChargeRoutes::extension(RecordRoutes &records)
{
    // The handler keeps `this` and `records` by reference, and shapes() copies it into each shape,
    // so both objects must outlive the shapes.
    return [this, &records](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        const std::string &owner = target.scope.ownerKind;
        if (!kind.owned) {
            // This kind has no owner in its path, so it is sorted out before the owner is
            // compared.
            if (kind.path == "driver-recurring-charges")
                return driverRecurringCharges(session, target, req, res, records);
            return false;
        }
        const bool asset = owner == "trucks" || owner == "trailers";
        if (kind.path == "charges" && owner == "drivers")
            return driverCharges(session, target, req, res, records);
        if (kind.path == "charges" && asset)
            return assetCharges(session, target, req, res);
        if (kind.path == "recurring-charges" && (asset || owner == "drivers"))
            return recurringCharges(session, target, req, res);
        if (kind.path == "pto" && owner == "drivers")
            return paidTimeOff(session, target, req, res);
        return false;
    };
}

// An `id` of 0 creates and answers 201; any other updates that record and answers 200. Callers
// check rights and existence beforehand.
void ChargeRoutes::store(
    const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res)
{
    // The record is the path's.
    if (id)
        recordid::requireSameAsPath(body, "id", id);
    // An id equal to the path's has passed the test above and is dropped, so it does not reach the
    // store as a member to write.
    body.erase("id");
    const auto context = m_companies.of(target.scope.tenantId).list();
    std::int64_t saved = id;
    // Who entered a charge or a time off is the route's, from the session.
    const WriteOptions options { &target.author, {}, {}, { "userId", "userName", "userType" } };
    // `saved` is set inside the transaction on a create, because the read that follows needs the
    // new id.
    m_store.transaction([&] {
        if (saved)
            m_store.update(target.scope, saved, body, context, options);
        else
            saved = m_store.create(target.scope, body, context, options);
    });
    // The answer is read back from the store and not copied from the body, so the client sees what
    // was really saved.
    sendJson(res, id ? 200 : 201, *m_store.read(target.scope, saved, context));
}

// Drivers' charges ------------------------------------------------------------------------------

void ChargeRoutes::checkDriverChargeWrite(
    const Session &session, const nlohmann::json *stored, const nlohmann::json &body)
{
    // The stored charge is looked at as well as the body, so a link still counts when a PATCH does
    // not repeat it.
    const auto linked = [&](const char *key) {
        return chargeMember(body, key) != 0 || (stored && chargeMember(*stored, key) != 0);
    };
    // Links only add to this list, and one right out of it is enough. A charge linked to an order
    // can thus be edited with orderEdit alone, while an unlinked one needs driverChargesEdit or
    // chargeSettlements.
    std::vector<int> rights { chargeRight::driverChargesEdit, chargeRight::chargeSettlements };
    if (linked("claimId"))
        rights.push_back(chargeRight::chargeClaimEdit);
    if (linked("orderId"))
        rights.push_back(chargeRight::orderEdit);
    if (linked("maintenanceId"))
        rights.push_back(chargeRight::maintenanceEdit);
    bool allowed = false;
    for (int r : rights)
        allowed = allowed || holds(session, r);
    if (!allowed)
        throw HttpError::forbidden("You have no right to edit this driver's charges.");
    // A separate condition on top of the one above. Only the body is looked at, so a change that
    // does not name the order passes without orderExtraPay even if the stored charge has one.
    if (chargeMember(body, "orderId") && !holds(session, chargeRight::orderExtraPay))
        throw HttpError::forbidden("You have no right to add extra pay to orders.");
    // The locks of a settled charge and of its order are the kind's rules (DriverChargeKindRules).
}

bool ChargeRoutes::driverCharges(const Session &session, const RecordTarget &target,
    const httplib::Request &req, httplib::Response &res, RecordRoutes &records)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    // `rest` holds the path after the kind: empty for the list itself, an id, or an id followed by
    // "split". An `id` of 0 means that no record is named.
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    const auto context = m_companies.of(target.scope.tenantId).list();
    if (rest.size() == 2 && id && rest[1] == "split" && method == "POST") {
        splitCharge(session, target, id, req, res);
        return true;
    }
    if (rest.size() == 1 && id && method == "GET") {
        nlohmann::json charge = records.readRecord(target, id, withoutRelations(req));
        // The order's status, the account's company and the driver's owner,
        // which decide how the charge may change.
        const std::string tenant = target.scope.tenantId;
        // Each of these members is added only if the link is set and its record is found, so a
        // link to a record that is gone leaves the member out and does not fail the read.
        if (const std::int64_t order = chargeMember(charge, "orderId"))
            if (const auto o
                = m_store.read({ &m_store.kinds().get("orders"), tenant, {}, 0 }, order, context))
                charge["order"] = { { "id", order }, { "status", o->value("status", nlohmann::json()) } };
        if (const std::int64_t account = chargeMember(charge, "accountId"))
            if (const RecordKind *accounts = m_store.kinds().find("accounts"))
                if (const auto a = m_store.read({ accounts, tenant, {}, 0 }, account, context))
                    charge["account"]
                        = { { "id", account }, { "companyId", a->value("companyId", nlohmann::json()) } };
        if (const auto d
            = m_store.read({ &m_store.kinds().get("drivers"), tenant, {}, 0 }, target.scope.ownerId, context))
            charge["driver"] = { { "id", target.scope.ownerId },
                { "payToOwnerId", d->value("payToOwnerId", nlohmann::json()) } };
        charge["driverId"] = target.scope.ownerId;
        sendJson(res, 200, charge);
        return true;
    }
    // Only the right is checked here; returning false passes the deletion itself on.
    if (rest.size() == 1 && id && method == "DELETE") {
        require(session, { chargeRight::driverChargesDelete }, "delete drivers' charges");
        return false;
    }
    const bool creating = rest.empty() && method == "POST";
    // PUT and PATCH take the same way from here on. Anything else that has come this far, such as
    // a GET of the list, is left to the record routes.
    if (!creating && !(rest.size() == 1 && id && (method == "PUT" || method == "PATCH")))
        return false;
    nlohmann::json body = chargeBodyOf(req).json();
    // A type sent as 1 is saved as "Deduction", and a subtype sent as 2 as "Escrow".
    chargeenum::normalise(body, "type", Field::Type);
    chargeenum::normalise(body, "subtype", Field::Subtype);
    // The driver it names is the kind's rule (DriverChargeKindRules), and
    // the driver, account and order its read names beside it are the kind's
    // read embeds, which the store takes back as read on every door.
    std::optional<nlohmann::json> stored;
    if (id) {
        // The stored charge is needed before the rights are checked, because its links widen them.
        // An unknown id therefore answers 404 and not 403.
        stored = m_store.read(target.scope, id, context);
        if (!stored)
            throw HttpError::notFound("No charge " + std::to_string(id) + " of this driver.");
    }
    checkDriverChargeWrite(session, stored ? &*stored : nullptr, body);
    store(target, id, std::move(body), res);
    return true;
}

// Moves part of a charge into a second one that otherwise keeps the same fields: a rate of 100
// with splitRate 33.33 creates a charge of 33.33 and leaves 66.67 on the first.
void ChargeRoutes::splitCharge(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    const auto charge = m_store.read(target.scope, id, context);
    if (!charge)
        throw HttpError::notFound("No charge " + std::to_string(id) + " of this driver.");
    // The stored charge is passed as if it were the body, so its own links count: splitting a
    // charge that belongs to an order asks for orderExtraPay too.
    checkDriverChargeWrite(session, nullptr, *charge);
    // The body is its shape (chargebodies::split): an amount of the charge's
    // domain, as a number or its text (an empty one, or null, is none). The
    // two charges are in cents and add up to the one split: the part is
    // counted in cents as the rest is.
    const double part
        = std::round(body::numberOf(chargeBodyOf(req)["splitRate"].json(), true).value_or(0) * 100) / 100;
    // A missing rate counts as 0, and the test below then refuses every split.
    const auto rateIt = charge->find("rate");
    const double rate = rateIt != charge->end() && rateIt->is_number() ? rateIt->get<double>() : 0.0;
    // `part` is already rounded, so 0.004 has become 0 and is refused. A part equal to the rate is
    // refused as well, since it would leave a charge of 0.
    if (part <= 0 || part >= rate)
        throw HttpError::badRequest(
            "The member \"splitRate\" must be at least 0.01 and below the charge's rate.");
    if (chargeMember(*charge, "settlementId") || chargeMember(*charge, "negativeSettlementId"))
        throw chargeConflict("A settled charge cannot be split.");
    // Subtracting doubles can leave a stray fraction, so the result is brought back to whole
    // cents.
    const double kept = std::round((rate - part) * 100) / 100;
    nlohmann::json copy = *charge;
    // A record as read holds more than a new one may be given. Its id and owner come from the
    // create, and the loop below drops each member that is no field of the kind.
    for (const char *key :
        { "id", "total", "trailerId", KindRegistry::ownerKindField, KindRegistry::ownerIdField })
        copy.erase(key);
    // erase() returns the iterator after the removed member, so the loop never advances from an
    // erased one.
    for (auto it = copy.begin(); it != copy.end();)
        it = target.scope.kind->field(it.key()) ? std::next(it) : copy.erase(it);
    copy["rate"] = part;
    // The two writes belong together: the new charge without the lower rate on the old one would
    // raise the total from 100 to 133.33 in the example above.
    m_store.transaction([&] {
        m_store.create(target.scope, copy, context, &target.author);
        m_store.update(target.scope, id, { { "rate", kept } }, context, &target.author);
    });
    sendJson(res, 200, { { "rate", kept } });
}

// Trucks' and trailers' charges -----------------------------------------------------------------

bool ChargeRoutes::assetCharges(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    // A longer path leaves the id at 0 and falls through to the record routes.
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    // Trucks and trailers share every step here; only the rights and the wording of the refusals
    // differ.
    const bool truck = target.scope.ownerKind == "trucks";
    if (id && method == "DELETE") {
        require(session, { truck ? chargeRight::truckChargesDelete : chargeRight::trailerChargesDelete },
            truck ? "delete trucks' charges" : "delete trailers' charges");
        return false;
    }
    const bool creating = rest.empty() && method == "POST";
    if (!creating && !(id && (method == "PUT" || method == "PATCH")))
        return false;
    require(session, { truck ? chargeRight::truckChargesEdit : chargeRight::trailerChargesEdit },
        truck ? "edit trucks' charges" : "edit trailers' charges");
    // The charge's asset is the kind's rule (AssetChargeKindRules).
    nlohmann::json body = chargeBodyOf(req).json();
    chargeenum::normalise(body, "type", Field::Type);
    // Checked before store(), so an unknown id answers 404 and no transaction is started for it.
    if (id && !m_store.exists(target.scope, id))
        throw HttpError::notFound("No charge " + std::to_string(id) + ".");
    store(target, id, std::move(body), res);
    return true;
}

// Recurring charges ---------------------------------------------------------------------------

bool ChargeRoutes::recurringCharges(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    const std::string &owner = target.scope.ownerKind;
    // Held by value: the list a conditional picks must outlive the statement.
    const std::vector<int> editRights = owner == "drivers"
        ? std::vector<int> { chargeRight::driverEdit, chargeRight::chargeSettlements }
        : owner == "trucks" ? std::vector<int> { chargeRight::truckChargesEdit }
                            : std::vector<int> { chargeRight::trailerChargesEdit };
    // Tested before the same path segment is read as an id.
    if (rest.size() == 1 && rest[0] == "create-charges" && method == "POST") {
        require(session, editRights, "book recurring charges");
        const auto context = m_companies.of(target.scope.tenantId).list();
        // An unknown owner has no recurring charges, so the booking alone would answer with 0
        // created; this test makes it a 404.
        if (!m_store.exists(
                { &m_store.kinds().get(owner), target.scope.tenantId, {}, 0 }, target.scope.ownerId))
            throw HttpError::notFound(
                "No " + owner + " record " + std::to_string(target.scope.ownerId) + ".");
        // Repeating the request is harmless: the second call finds the dates booked and answers 0
        // until another one comes due.
        const int created = m_booking.bookDue(target.scope.tenantId, owner, target.scope.ownerId, context);
        sendJson(res, 200, { { "created", created } });
        return true;
    }
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (id && method == "DELETE") {
        // Drivers' recurring charges have a delete right of their own, while those of trucks and
        // trailers go by the delete right of the asset's charges.
        if (owner == "drivers")
            require(session, { chargeRight::recurringDelete }, "delete recurring charges");
        else
            require(session,
                { owner == "trucks" ? chargeRight::truckChargesDelete : chargeRight::trailerChargesDelete },
                "delete recurring charges");
        return false;
    }
    const bool creating = rest.empty() && method == "POST";
    if (!creating && !(id && (method == "PUT" || method == "PATCH")))
        return false;
    require(session, editRights, "edit recurring charges");
    nlohmann::json body = chargeBodyOf(req).json();
    chargeenum::normalise(body, "type", Field::Type);
    chargeenum::normalise(body, "subtype", Field::Subtype);
    if (owner == "drivers") {
        // The owner has to be known first, because the lists differ at 4: it is "OneTime" for a
        // driver and "Quarterly" for a truck or trailer.
        chargeenum::normalise(body, "recurring", Field::DriverRecurring);
        chargeenum::normalise(body, "deductionDay", Field::WeekDay);
        // A selection only has a meaning for a group; here the path already names the one driver.
        body.erase("selection");
        // The driver it names is the kind's rule (DriverChargeKindRules).
        // A reefer charge names the trailer whose hours it counts.
        if (const auto it = body.find("trailerId"); it != body.end()) {
            // An id that reads as 0 is written as null, so a client can take the trailer off. A
            // body without trailerId adds no reeferTrailerId at all.
            body["reeferTrailerId"] = chargeIdOf(*it) ? nlohmann::json(chargeIdOf(*it)) : nlohmann::json();
            body.erase("trailerId");
        }
    } else {
        chargeenum::normalise(body, "recurring", Field::AssetRecurring);
        chargeenum::normalise(body, "recurringChargeDay", Field::WeekDay);
        // The charge's asset is the kind's rule (AssetChargeKindRules).
    }
    if (id && !m_store.exists(target.scope, id))
        throw HttpError::notFound("No recurring charge " + std::to_string(id) + ".");
    store(target, id, std::move(body), res);
    return true;
}

// The path names a recurring charge but not its driver, so the driver is looked up first and the
// charge is then read as that driver's own record.
bool ChargeRoutes::driverRecurringCharges(const Session &session, const RecordTarget &target,
    const httplib::Request &req, httplib::Response &res, RecordRoutes &records)
{
    const auto &rest = target.rest;
    if (rest.size() == 1 && rest[0] == "bulk" && req.method == "POST") {
        bulkRecurring(session, req, res);
        return true;
    }
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (!id || req.method != "GET")
        return false;
    // The charge is kept under its driver.
    const RecordKind &drivers = m_store.kinds().get("drivers");
    const RecordKind *owned = m_store.kinds().findOwned(drivers, "recurring-charges");
    Database &db = m_store.database();
    std::int64_t driver = 0;
    {
        // The lock is held for this one query and released at the end of the block, before the
        // reads through the store. The tenant in the WHERE keeps an id of another company from
        // being found.
        auto guard = db.lock();
        auto statement = db.prepare("SELECT \"" + std::string(KindRegistry::ownerIdField) + "\" FROM \""
            + owned->table() + "\" WHERE tenant_id = ?1 AND id = ?2 AND \"" + KindRegistry::ownerKindField
            + "\" = 'drivers'");
        statement.bindAll(target.scope.tenantId, id);
        if (statement.step())
            driver = statement.integer(0);
    }
    // No driver found means no such charge in this company; the record routes give the answer.
    if (!driver)
        return false;
    // Stands for the target a request under drivers/<id> would have had, with the author taken
    // over from the real one.
    RecordTarget under { { owned, target.scope.tenantId, "drivers", driver }, { std::to_string(id) },
        "drivers/" + std::to_string(driver), target.author };
    nlohmann::json charge = records.readRecord(under, id, withoutRelations(req));
    const auto context = m_companies.of(target.scope.tenantId).list();
    charge["driverId"] = driver;
    // Clients know the trailer as trailerId; this name is only the one it is stored under.
    if (charge.contains("reeferTrailerId"))
        charge.erase("reeferTrailerId");
    if (const auto d = m_store.read({ &drivers, target.scope.tenantId, {}, 0 }, driver, context))
        charge["driver"] = { { "id", driver }, { "firstName", d->value("firstName", nlohmann::json()) },
            { "lastName", d->value("lastName", nlohmann::json()) },
            { "payToOwnerId", d->value("payToOwnerId", nlohmann::json()) } };
    if (const std::int64_t account = chargeMember(charge, "accountId"))
        if (const RecordKind *accounts = m_store.kinds().find("accounts"))
            if (const auto a = m_store.read({ accounts, target.scope.tenantId, {}, 0 }, account, context))
                charge["account"]
                    = { { "id", account }, { "companyId", a->value("companyId", nlohmann::json()) } };
    sendJson(res, 200, charge);
    return true;
}

// Gives the same recurring charge to each active driver of the chosen group in one transaction, so
// a refusal for one driver leaves none of them with it.
void ChargeRoutes::bulkRecurring(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    require(session, { chargeRight::recurringForAll }, "add recurring charges for all drivers");
    // The body is its shape (chargebodies::groupRecurring): the selection,
    // and a recurring charge of no one driver's equipment.
    const BodyReading in = chargeBodyOf(req);
    const std::int64_t selection = in["selection"].get<std::int64_t>();
    // The recurring charge each driver gets: its values as sent, for the kind's rules.
    nlohmann::json body = in.json();
    chargeenum::normalise(body, "type", Field::Type);
    chargeenum::normalise(body, "subtype", Field::Subtype);
    chargeenum::normalise(body, "recurring", Field::DriverRecurring);
    chargeenum::normalise(body, "deductionDay", Field::WeekDay);
    // The shape has already refused any truck or trailer, so what is dropped here is empty
    // equipment, along with the selection, which is not part of a charge.
    for (const char *key : { "selection", "truckId", "trailerId" })
        body.erase(key);
    const RecordKind &drivers = m_store.kinds().get("drivers");
    const RecordKind *owned = m_store.kinds().findOwned(drivers, "recurring-charges");
    const std::string tenant = session.tenantId;
    const auto context = m_companies.of(tenant).list();
    // Indexed by the selection, which the shape keeps between 2 and 5: 3 is Company, 4 is Owner
    // and 5 is Lease. A selection of 2 adds no condition on the type, so its entry is not read.
    static const char *const types[] = { "", "", "", "Company", "Owner", "Lease" };
    Database &db = m_store.database();
    const ChangeAuthor author { session.userId, {} };
    int count = 0;
    m_store.transaction([&] {
        // The ids are collected first and the statement ends with its block, so no query on the
        // drivers is still open while the charges are created.
        std::vector<std::int64_t> ids;
        {
            // A driver whose active flag was never set counts as active.
            std::string sql = "SELECT id FROM \"" + drivers.table()
                + "\" WHERE tenant_id = ?1 AND COALESCE(\"active\", 1) = 1";
            if (selection > 2)
                sql += " AND \"type\" = ?2";
            auto statement = db.prepare(sql + " ORDER BY id");
            statement.bind(1, tenant);
            if (selection > 2)
                statement.bind(2, types[selection]);
            while (statement.step())
                ids.push_back(statement.integer(0));
        }
        for (const std::int64_t driver : ids) {
            nlohmann::json charge = body;
            // Each driver gets a fresh copy of the body, so nothing set for one carries over to
            // the next.
            charge["driverId"] = driver;
            m_store.create({ owned, tenant, "drivers", driver }, charge, context, &author);
        }
        // With no matching driver the count is 0 and the request still answers 201.
        count = int(ids.size());
    });
    sendJson(res, 201, { { "count", count } });
}

// Paid time off -------------------------------------------------------------------------------

bool ChargeRoutes::paidTimeOff(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    const bool creating = rest.empty() && method == "POST";
    // Only writes are handled here; reading and deleting time off is left to the record routes.
    if (!creating && !(id && (method == "PUT" || method == "PATCH")))
        return false;
    require(session, { chargeRight::driverEdit }, "edit drivers");
    // No member here is turned from a number into a key name, so the body goes to store() as it
    // was sent.
    const BodyReading body = chargeBodyOf(req);
    if (id && !m_store.exists(target.scope, id))
        throw HttpError::notFound("No paid time off " + std::to_string(id) + " of this driver.");
    // Its days, its comments and its author are the kind's rules (PaidTimeOffKindRules).
    store(target, id, body.json(), res);
    return true;
}

std::vector<RecordShape> ChargeRoutes::shapes(RecordRoutes &records)
{
    using R = ShapeRights;
    // The handler tells the entries apart by kind, owner, path and method, so a path added below
    // needs a branch in one of its methods or ends up with the record routes.
    const ShapeHandler handler = extension(records);
    std::vector<RecordShape> shapes;
    const auto add = [&](std::string shape, const char *method, R rights, BodyShape body = {}) {
        shapes.push_back({ method, std::move(shape), std::move(rights), handler, std::move(body) });
    };
    // The charges tabs of the driver, truck and trailer pages, each shown
    // with its view right; what they change passes the rights of the charge.
    struct Tab
    {
        const char *base;
        // The lists do not own their elements. They stay valid because `tabs` is initialised in
        // place and used only within this function; a Tab must not be returned or kept.
        std::initializer_list<std::string_view> view;
        std::initializer_list<std::string_view> remove; // besides the kind's own right
    };
    const Tab tabs[] = {
        { "drivers/:id/charges", { "DriverChargesView", "Settlements" }, { "DriverChargesDelete" } },
        { "trucks/:id/charges", { "TruckChargesView" }, { "TruckChargesDelete" } },
        { "trailers/:id/charges", { "TrailerChargesView" }, { "TrailerChargesDelete" } },
        { "drivers/:id/recurring-charges", { "RecurringChargesView" }, { "RecurringChargesDelete" } },
        { "trucks/:id/recurring-charges", { "TruckChargesView" }, { "TruckChargesDelete" } },
        { "trailers/:id/recurring-charges", { "TrailerChargesView" }, { "TrailerChargesDelete" } },
    };
    for (const Tab &tab : tabs) {
        const std::string base = tab.base;
        // Each tab gets four reads and four writes, and the recurring ones a ninth entry for
        // booking.
        for (const char *read : { "", "/list", "/list/search", "/:id" })
            add(base + read, "GET", R::kindView().andOneOf(tab.view));
        add(base, "POST", R::kindAdd());
        add(base + "/:id", "PUT", R::kindEdit());
        add(base + "/:id", "PATCH", R::kindEdit());
        add(base + "/:id", "DELETE", R::kindRemove().andOneOf(tab.remove));
        // Decided by the text of the path, so a new tab with "recurring" in its base gets
        // create-charges as well.
        if (base.find("recurring") != std::string::npos)
            add(base + "/create-charges", "POST", R::kindAdd(),
                BodyShape::none("the owner's recurring charges due are booked"));
    }
    add("drivers/:id/charges/:id/split", "POST", R::kindEdit(), chargebodies::split());
    // Paid time off: the driver page, with the driver's edit right.
    add("drivers/:id/pto", "POST", R::named({ "DriverEdit" }));
    add("drivers/:id/pto/:id", "PUT", R::named({ "DriverEdit" }));
    add("drivers/:id/pto/:id", "PATCH", R::named({ "DriverEdit" }));
    // Recurring charges for all drivers: the recurring charges list.
    add("driver-recurring-charges/bulk", "POST", R::named({ "DriverRecurringChargeForAll" }),
        chargebodies::groupRecurring());
    // Either of the two named rights is enough, together with the right to view the kind.
    add("driver-recurring-charges/:id", "GET",
        R::kindView().andOneOf({ "RecurringChargesList", "RecurringChargesView" }));
    return shapes;
}

} // namespace localserver
