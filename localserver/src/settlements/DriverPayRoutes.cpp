/*
 * Answers the record requests of the driver pay runs: which drivers have pay outstanding, what a
 * run offers one driver, approval, and the total the runs would pay. handle() matches path and
 * method, checks the right and passes the request to one method; true means answered, false leaves
 * the request to the caller. The listing, the prepare path and the totals each describe a driver's
 * run in a Run and take their figures from prepare(), so they rest on the same calculation. Bad
 * input, missing rights and unknown records leave by a thrown HttpError.
 */
#include "settlements/DriverPayRoutes.h"

#include "auth/AccountStore.h"
#include "charges/ChargeBooking.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementPeriod.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace localserver {

using namespace driverpay;

namespace {

constexpr int driverPaySettlementsRight = 111;
constexpr int payUnitRight = 215;

// Used where the path has already settled that the request belongs here, so a body that is no
// object is an error and not a reason to pass the request on.
BodyReading driverPayBodyOf(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// One bad entry refuses the whole list. Order and duplicates are kept, and an empty list gives an
// empty result.
std::vector<std::int64_t> driverPayIdList(const nlohmann::json &ids)
{
    if (!ids.is_array())
        throw HttpError::badRequest("\"ids\" must be a list.");
    std::vector<std::int64_t> out;
    for (const auto &id : ids) {
        const std::int64_t value = recordid::ofValue(id);
        if (value <= 0)
            throw HttpError::badRequest("\"ids\" holds " + id.dump() + ", which is no record id.");
        out.push_back(value);
    }
    return out;
}

} // namespace

// A scope of records that stand on their own: the owner kind stays empty and the owner id 0, where
// owned() fills both.
ListScope DriverPayRoutes::scope(const char *path, const std::string &tenantId) const
{
    return { &m_store.kinds().get(path), tenantId, {}, 0 };
}

ListScope DriverPayRoutes::owned(
    const char *ownerPath, const char *path, const std::string &tenantId, std::int64_t owner) const
{
    return { m_store.kinds().findOwned(m_store.kinds().get(ownerPath), path), tenantId, ownerPath, owner };
}

// The condition is joined into the SQL as it stands, so it must be fixed text with its values
// passed in texts. ?1 is the tenant, so the condition counts from ?2: two texts are bound to ?2
// and ?3. An empty condition selects every record of the tenant.
std::vector<std::int64_t> DriverPayRoutes::ids(
    const ListScope &scope, const std::string &where, const std::vector<std::string> &texts)
{
    Database &db = m_store.database();
    // Declared before the statement, so the statement is destroyed before the lock is released.
    auto guard = db.lock();
    auto found = db.prepare("SELECT id FROM \"" + scope.kind->table() + "\" WHERE tenant_id = ?1"
        + (where.empty() ? std::string() : " AND " + where) + " ORDER BY id");
    found.bind(1, scope.tenantId);
    for (std::size_t i = 0; i < texts.size(); ++i)
        found.bind(int(i) + 2, texts[i]);
    std::vector<std::int64_t> out;
    while (found.step())
        out.push_back(found.integer(0));
    return out;
}

std::optional<nlohmann::json> DriverPayRoutes::read(const ListScope &scope, std::int64_t id)
{
    return m_store.read(scope, id, m_companies.of(scope.tenantId).list());
}

// Administrators pass without holding the right itself; a user with no membership in the session's
// tenant is refused like one without the right.
void DriverPayRoutes::requireRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right)))
        return;
    throw HttpError::forbidden("You have no right to prepare settlements.");
}

// The returned function holds this object by pointer, so the object must outlive the routes it is
// registered with.
RecordRoutes::Extension DriverPayRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) { return handle(session, target, req, res); };
}

// Returns false only while nothing has been written to the response, so the caller can still
// answer the request itself.
bool DriverPayRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    // Comes before any matching, so jobs that fell due run even when the request turns out not to
    // be answered here.
    runDueJobs(target.scope.tenantId);
    const RecordKind &kind = *target.scope.kind;
    const auto &rest = target.rest;
    const std::string &method = req.method;
    // The only owned records handled here are the movements of an order; the owner kind is
    // compared so that movements under another owner are passed on.
    if (kind.owned && kind.path == "movements" && target.scope.ownerKind == "orders" && rest.size() == 2
        && rest[1] == "update-pay-unit" && method == "POST") {
        requireRight(session, payUnitRight);
        updatePayUnit(target, req, res);
        return true;
    }
    if (kind.owned || kind.path != "settlements")
        return false;
    if (rest.empty() && method == "POST") {
        // The driver pay runs post drivers' settlements; the others are not ours.
        const BodyReading body = BodyReading::of(req);
        // A body that is no object is passed on here instead of refused, because this path is
        // shared and the body alone tells whose settlement it is.
        if (!body.is_object() || !namesMember(body, "driverId"))
            return false;
        requireRight(session, driverPaySettlementsRight);
        post(target, req, res);
        return true;
    }
    // Each branch checks the right for itself, after the name has matched. An unknown name
    // therefore gives false, not a 403 for a path that is not answered here.
    if (rest.size() == 1) {
        const std::string &what = rest[0];
        if (what == "driver-list" && method == "GET") {
            requireRight(session, driverPaySettlementsRight);
            driverList(target, req, res);
            return true;
        }
        if (method != "POST")
            return false;
        if (what == "approve" || what == "unapprove") {
            requireRight(session, driverPaySettlementsRight);
            approve(target, req, what == "approve", res);
            return true;
        }
        if (what == "mark-include" || what == "mark-paid") {
            requireRight(session, driverPaySettlementsRight);
            mark(target, req, what == "mark-paid", res);
            return true;
        }
        if (what == "totals") {
            requireRight(session, driverPaySettlementsRight);
            totals(target, req, res);
            return true;
        }
        if (what == "preview") {
            requireRight(session, driverPaySettlementsRight);
            preview(target, req, res);
            return true;
        }
        return false;
    }
    // rfind with position 0 tests for a prefix: "driver-prepare-tolls" matches and leaves "tolls"
    // as the kind to prepare.
    if (rest.size() == 2 && method == "POST" && rest[1].rfind("driver-prepare-", 0) == 0) {
        const std::int64_t driver = RecordRoutes::parseId(rest[0]);
        if (!driver)
            return false;
        requireRight(session, driverPaySettlementsRight);
        if (!read(scope("drivers", target.scope.tenantId), driver))
            throw HttpError::notFound("No drivers record " + rest[0] + ".");
        const BodyReading body = driverPayBodyOf(req);
        Run run;
        run.tenantId = target.scope.tenantId;
        run.driverId = driver;
        run.companyId = number(body, "settlementCompanyId");
        run.cutoff = text(body, "cutoffDate");
        if (!datetime::parseDate(run.cutoff))
            throw HttpError::badRequest("\"cutoffDate\" must be a date.");
        run.showHidden = flag(body, "showHidden", false);
        // -1 stands for no flat payment, as in a fresh Run, which keeps a 0 that was sent distinct
        // from a value left out.
        run.flatRate = real(body, "flatPaymentRate", -1);
        run.flatUnits = real(body, "flatPaymentUnits", -1);
        const std::string what = rest[1].substr(std::string_view("driver-prepare-").size());
        // An unknown kind is passed on, but only after the right, the driver and the date were
        // checked, so those errors come first.
        if (what != "movements" && what != "charges" && what != "fuel-cards" && what != "express-codes"
            && what != "tolls")
            return false;
        sendJson(res, 200, prepare(run, what));
        return true;
    }
    return false;
}

// Goes through the tenant's drivers in id order and drops them by the cheap tests first; only
// those left have their run prepared to see whether it offers anything.
void DriverPayRoutes::driverList(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t company = RecordRoutes::parseId(QueryReading::of(req).value("invoicingCompanyId"));
    const std::string cutoff = QueryReading::of(req).value("cutoffDate");
    if (!datetime::parseDate(cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    // An absent filter gives an empty string, which the loop below takes as no restriction. A
    // value must equal one of the keys exactly, including case.
    const auto check = [&](const char *item, std::initializer_list<const char *> keys) -> std::string {
        if (!QueryReading::of(req).has(item))
            return {};
        const std::string value = QueryReading::of(req).value(item);
        if (std::none_of(keys.begin(), keys.end(), [&](const char *k) { return value == k; }))
            throw HttpError::badRequest("\"" + std::string(item) + "\" " + value + " is no key.");
        return value;
    };
    const std::string type = check("driverType", { "None", "Company", "Owner", "Lease" });
    const std::string method = check("payMethod",
        { "None", "Miles", "Percent", "FlatSalary", "LoadedMiles", "MovementFlat", "GuaranteedMiles" });
    const std::string taxForm = check("taxForm", { "None", "F1099", "W2" });
    const ListScope drivers = scope("drivers", tenant);
    nlohmann::json list = nlohmann::json::array();
    ChargeBooking booking(m_store);
    const ListContext context = m_companies.of(tenant).list();
    for (const std::int64_t id : ids(drivers, {})) {
        const auto driver = read(drivers, id);
        // A driver without these members counts as not frozen and active, so only an explicit mark
        // takes him off the list.
        if (!driver || flag(*driver, "freezePayable", false) || !flag(*driver, "active", true))
            continue;
        if ((!type.empty() && text(*driver, "type") != type)
            || (!method.empty() && text(*driver, "payMethod") != method)
            || (!taxForm.empty() && text(*driver, "taxForm") != taxForm))
            continue;
        // Filled by position in the order of Run's fields: hidden items stay out, and the two -1
        // mean no flat payment.
        Run run { tenant, id, company, cutoff, false, -1, -1 };
        const bool flat = text(*driver, "payMethod") == "FlatSalary";
        // A flat salary is due for every period not paid yet: a driver
        // paid up to the cutoff is not offered again.
        if (flat
            && SettlementPeriod::paidThrough(m_store, tenant, context.codec.zone(),
                SettlementPeriod::Payee::Driver, id, cutoff.substr(0, 10))
                   .first)
            continue;
        // An unpaid flat salary is reason enough to list the driver, so none of the runs below is
        // prepared for him.
        bool work = flat;
        // Stops at the first kind that offers something, since one open item is enough. The
        // answers name their rows differently, hence the three array names tried.
        for (const char *what : { "movements", "charges", "fuel-cards", "express-codes", "tolls" }) {
            if (work)
                break;
            const nlohmann::json prepared = prepare(run, what);
            for (const char *array : { "movements", "charges", "items" })
                if (prepared.contains(array) && !prepared[array].empty())
                    work = true;
        }
        // A recurring charge come due is work too: the run books it when
        // the driver is selected.
        if (!work)
            work = booking.hasDue(tenant, "drivers", id, context, cutoff);
        if (!work)
            continue;
        // Whom he is paid to, read as the drivers list reads it.
        const std::string payTo = text(*driver, "payToName");
        const std::int64_t payToId = number(*driver, "payToId");
        const std::int64_t ownerId = number(*driver, "payToOwnerId");
        list.push_back(
            { { "id", id }, { "name", text(*driver, "firstName") + " " + text(*driver, "lastName") },
                { "payTo", payTo }, { "settlementApproved", flag(*driver, "settlementApproved", false) },
                { "fuelCardDeducted", text(*driver, "fuelCardDeducted", "None") },
                { "deductTolls", text(*driver, "deductTolls", "None") }, { "payToOwnerId", ownerId },
                { "payValueOwner", real(*driver, "payValueOwner", 0) },
                { "payMethod", text(*driver, "payMethod", "None") },
                { "payValue", real(*driver, "payValue", 0) }, { "payToId", payToId } });
    }
    // The rows are drivers, masked as such at the edge (settlementShapesRunRows()).
    sendJson(res, 200, list);
}

// Serves both approve and unapprove: the flag is the value written to each driver.
void DriverPayRoutes::approve(
    const RecordTarget &target, const httplib::Request &req, bool approve, httplib::Response &res)
{
    const BodyReading body = driverPayBodyOf(req);
    // A missing type reads as 0 and so passes as drivers.
    if (number(body, "settlementType") != 0)
        throw HttpError::badRequest("Only drivers are approved here.");
    // The null fallback is no list, so a body without ids is refused instead of approving nobody.
    const std::vector<std::int64_t> drivers = driverPayIdList(body.value("ids", nlohmann::json()));
    const ListScope scoped = scope("drivers", target.scope.tenantId);
    const auto context = m_companies.of(target.scope.tenantId).list();
    // The checks and the updates share one transaction, and all ids are checked before the first
    // update.
    m_store.transaction([&] {
        // Each id names a driver of this company, or nothing is approved.
        for (const std::int64_t id : drivers)
            if (!m_store.exists(scoped, id))
                throw HttpError::badRequest("The field \"ids\" names " + std::to_string(id)
                    + ", which is no driver of this company.");
        for (const std::int64_t id : drivers)
            m_store.update(scoped, id, { { "settlementApproved", approve } }, context, &target.author);
    });
    sendJson(res, 200, { { "ids", body["ids"].json() }, { "settlementApproved", approve } });
}

// Sums, over the listed drivers, what the driver and the owner would each receive from the five
// kinds of prepared items. It can write as well as read, because due recurring charges are booked
// on the way.
void DriverPayRoutes::totals(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = driverPayBodyOf(req);
    const std::string cutoff = text(body, "cutoffDate");
    if (!datetime::parseDate(cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    // Keyed by driver id: a later paycheck for the same driver replaces an earlier one, and a
    // value that is no number counts as 0.
    std::map<std::int64_t, double> manual;
    for (const BodyReading &paycheck : body["manualPaychecks"].items())
        if (paycheck.is_object())
            manual[number(paycheck, "id")] = real(paycheck, "value", 0);
    double total = 0;
    ChargeBooking booking(m_store);
    const ListScope drivers = scope("drivers", target.scope.tenantId);
    const ListContext context = m_companies.of(target.scope.tenantId).list();
    // Unlike in approve(), missing ids give an empty list here and a total of 0.
    for (const std::int64_t driver : driverPayIdList(body.value("ids", nlohmann::json::array()))) {
        // The total is what the posts pay: a recurring charge come due is
        // booked first, as the run books it when the driver is selected.
        if (m_store.exists(drivers, driver))
            booking.bookDue(target.scope.tenantId, "drivers", driver, context);
        Run run { target.scope.tenantId, driver, number(body, "invoicingCompanyId"), cutoff, false, -1, -1 };
        const auto found = manual.find(driver);
        // A manual paycheck becomes a flat rate for a single unit: 750 is passed on as rate 750
        // and units 1.
        if (found != manual.end()) {
            run.flatRate = found->second;
            run.flatUnits = 1;
        }
        const nlohmann::json m = prepare(run, "movements");
        const nlohmann::json c = prepare(run, "charges");
        const nlohmann::json f = prepare(run, "fuel-cards");
        const nlohmann::json e = prepare(run, "express-codes");
        const nlohmann::json t = prepare(run, "tolls");
        // Fuel, express codes and tolls are costs and go off the pay like deductions. Movements
        // 1000, reimbursements 50, earnings 100, deductions 80, fuel 200, codes 30 and tolls 20
        // give 820 for one payee; the other payee's sum is added to it.
        for (const char *payee : { "driver", "owner" }) {
            // Indexing a const JSON value needs the key to exist, so each prepared answer must
            // carry "total" with both payees. A figure missing inside a payee's part counts as 0.
            const auto part
                = [&](const nlohmann::json &j, const char *key) { return real(j["total"][payee], key, 0); };
            total += part(m, "movements") + part(c, "reimbursements") + part(c, "earnings")
                - part(c, "deductions") - part(f, "items") - part(e, "items") - part(t, "items");
        }
    }
    // Rounded once, at the end: two parts of 10.004 give 20.01, where rounding each first would
    // give 20.00.
    sendJson(res, 200, { { "total", std::round(total * 100) / 100 } });
}

} // namespace localserver
