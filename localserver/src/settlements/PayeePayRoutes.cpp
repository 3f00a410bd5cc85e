/*
 * Answers the settlement requests that concern carriers and staff users, as an extension of the
 * record routes. handle() recognises a request by its path, method and a first look at the body,
 * returns false for one that is not its own, and checks the caller's right before any work.
 * Prepare requests become a Run, which the gathering methods turn into rows and totals; for staff,
 * due recurring charges are booked first. The carrier list reuses those gathering methods, while
 * the staff list and staff totals query the tables directly and so repeat the rules for open
 * charges in SQL.
 */
#include "settlements/PayeePayRoutes.h"

#include "auth/AccountStore.h"
#include "database/CompanyDays.h"
#include "database/Database.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "settlements/DriverPayValues.h"
#include "settlements/PayeePayBodies.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <cmath>
#include <map>
#include <set>

namespace localserver {

using namespace driverpay;
using namespace payeepay;

namespace {

constexpr int payeePaySettlementsRight = 111;
// Values of "settlementType" when approving; the staff value is also the "type" of a totals
// request. The preview branch compares its own texts, not these.
constexpr int carrierSettlement = 1;
constexpr int staffSettlement = 2;

// Builds the run of a prepare request and refuses a cutoff that is no date, since the gathering
// methods use it without checking again. The values go in by position: tenant, payee, company,
// cutoff, showHidden.
PayeePayRoutes::Run runOf(const std::string &tenant, std::int64_t payee, const BodyReading &body)
{
    PayeePayRoutes::Run run { tenant, payee, number(body, "settlementCompanyId"), text(body, "cutoffDate"),
        flag(body, "showHidden", false) };
    if (!datetime::parseDate(run.cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    return run;
}

} // namespace

// For records that stand on their own: the owner path stays empty and the owner id 0. The scope
// points at the registry's kind, which has to outlive it.
ListScope PayeePayRoutes::scope(const char *path, const std::string &tenantId) const
{
    return { &m_store.kinds().get(path), tenantId, {}, 0 };
}

// For records kept under another one, such as "charges" under "users". path has to name a list
// that ownerPath owns, as callers use the kind at once.
ListScope PayeePayRoutes::owned(
    const char *ownerPath, const char *path, const std::string &tenantId, std::int64_t owner) const
{
    return { m_store.kinds().findOwned(m_store.kinds().get(ownerPath), path), tenantId, ownerPath, owner };
}

// Returns matching ids in ascending order, copied out so that callers can read or write records
// with no statement open. where goes into the SQL as it stands, so it must be fixed text from the
// code, with its values passed in texts: texts[0] is ?2, texts[1] is ?3.
std::vector<std::int64_t> PayeePayRoutes::ids(
    const ListScope &scope, const std::string &where, const std::vector<std::string> &texts)
{
    Database &db = m_store.database();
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

std::optional<nlohmann::json> PayeePayRoutes::read(const ListScope &scope, std::int64_t id)
{
    return m_store.read(scope, id, m_companies.of(scope.tenantId).list());
}

// Finds the order a leg is stored under, which owned() needs before the leg can be read; 0 means
// the tenant has no such leg.
std::int64_t PayeePayRoutes::orderOfLeg(const std::string &tenantId, std::int64_t leg)
{
    const RecordKind &kind = *m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
    Database &db = m_store.database();
    auto guard = db.lock();
    auto found
        = db.prepare("SELECT \"ownerId\" FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
    found.bindAll(tenantId, leg);
    return found.step() ? found.integer(0) : 0;
}

// Returns quietly or throws. A session without a membership in the tenant is refused like one
// whose rights lack the number; administrators pass without it.
void PayeePayRoutes::requireRight(const Session &session) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, payeePaySettlementsRight)))
        return;
    throw HttpError::forbidden("You have no right to prepare settlements.");
}

// The lambda keeps this, so the routes object has to outlive the extension it hands out.
RecordRoutes::Extension PayeePayRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) { return handle(session, target, req, res); };
}

// True means the request was answered here, false leaves it to the caller. The right is checked
// after a request is recognised; checked earlier, it would also refuse requests that belong to
// other handlers. The peeked body serves to choose the branch, and the methods called get
// bodyOf(req).
bool PayeePayRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    if (kind.owned || kind.path != "settlements")
        return false;
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const std::string &tenant = target.scope.tenantId;
    if (rest.empty() && method == "POST") {
        const BodyReading peek = peekBody(req);
        // "driverId" wins: a body naming it is left to the caller even if it names a carrier too.
        // With both "carrierId" and "userId", the carrier branch below is taken.
        if (namesMember(peek, "driverId")
            || (!namesMember(peek, "carrierId") && !namesMember(peek, "userId")))
            return false;
        requireRight(session);
        if (namesMember(peek, "carrierId"))
            postCarrier(target, req, bodyOf(req), res);
        else
            postStaff(target, req, bodyOf(req), res);
        return true;
    }
    if (rest.size() == 1) {
        const std::string &what = rest[0];
        if (method == "GET" && (what == "carrier-list" || what == "staff-list")) {
            requireRight(session);
            if (what == "carrier-list")
                carrierList(target, req, res);
            else
                staffList(target, req, res);
            return true;
        }
        if (method != "POST")
            return false;
        const BodyReading peek = peekBody(req);
        if (what == "approve" || what == "unapprove") {
            const std::int64_t type = number(peek, "settlementType");
            if (type != carrierSettlement && type != staffSettlement)
                return false;
            requireRight(session);
            approve(target, bodyOf(req), what == "approve", res);
            return true;
        }
        if (what == "mark-include" || what == "mark-paid") {
            const std::string type = text(peek, "type");
            // A "Movement" is handled here just when no "driverId" is present; the two charge
            // types need no such test.
            if (type != "CarrierCharge" && type != "UserCharge"
                && !(type == "Movement" && !peek.contains("driverId")))
                return false;
            requireRight(session);
            mark(target, bodyOf(req), what == "mark-paid", res);
            return true;
        }
        if (what == "totals") {
            if (number(peek, "type") != staffSettlement)
                return false;
            requireRight(session);
            staffTotals(target, bodyOf(req), res);
            return true;
        }
        if (what == "preview") {
            const std::string type = QueryReading::of(req).value("type");
            if (type != "2" && type != "3")
                return false;
            requireRight(session);
            preview(target, req, bodyOf(req), res);
            return true;
        }
        return false;
    }
    if (rest.size() == 2 && method == "POST") {
        const std::string &what = rest[1];
        const bool carrier = what == "carrier-prepare-movements" || what == "carrier-prepare-charges";
        if (!carrier && what != "staff-prepare-charges")
            return false;
        const std::int64_t payee = RecordRoutes::parseId(rest[0]);
        // Checked before the payee is read, so a user without the right gets the refusal and not
        // an answer on whether the record exists.
        requireRight(session);
        if (!payee || !read(scope(carrier ? "carriers" : "users", tenant), payee))
            throw HttpError::notFound(
                std::string("No ") + (carrier ? "carriers" : "users") + " record " + rest[0] + ".");
        const Run run = runOf(tenant, payee, bodyOf(req));
        // This makes the staff request a writing one. Booking after the response was built would
        // leave the new charges out of its rows and sums.
        if (!carrier)
            bookStaffRecurring(run);
        sendJson(res, 200,
            what == "carrier-prepare-movements" ? carrierMovements(run)
                : carrier                       ? carrierCharges(run)
                                                : staffCharges(run));
        return true;
    }
    return false;
}

// Lists the active carriers that have something to settle by running the same gathering as the
// prepare requests, so both follow the same rules. Hidden rows are off, so a carrier whose rows
// are all skipped is left out, while one with unpaid but visible rows stays.
void PayeePayRoutes::carrierList(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    Run run { tenant, 0, RecordRoutes::parseId(QueryReading::of(req).value("invoicingCompanyId")),
        QueryReading::of(req).value("cutoffDate"), false };
    if (!datetime::parseDate(run.cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    const ListScope carriers = scope("carriers", tenant);
    nlohmann::json list = nlohmann::json::array();
    for (const std::int64_t id : ids(carriers, {})) {
        const auto carrier = read(carriers, id);
        if (!carrier || !flag(*carrier, "active", true))
            continue;
        run.payeeId = id;
        // Charges are gathered just for a carrier without movements, as the second test is not
        // reached otherwise.
        if (carrierMovements(run)["movements"].empty() && carrierCharges(run)["charges"].empty())
            continue;
        list.push_back({ { "id", id }, { "name", text(*carrier, "name") },
            { "settlementApproved", flag(*carrier, "settlementApproved", false) } });
    }
    sendJson(res, 200, list);
}

// Builds two sets of user ids first, those with open charges and those already paid, then passes
// once over the active users. No recurring charges are booked here; stored charges alone count.
void PayeePayRoutes::staffList(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t company = RecordRoutes::parseId(QueryReading::of(req).value("invoicingCompanyId"));
    const std::string cutoff = QueryReading::of(req).value("cutoffDate");
    if (!datetime::parseDate(cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    const std::string zone = m_companies.timeZone(tenant);
    // Straight from the tables: a run lists thousands of users at once.
    Database &db = m_store.database();
    auto guard = db.lock();
    // A missing settlement counts as 0 and a missing skip mark as 'NoSkip', so untouched charges
    // are open. "settlementInclude" is not tested, though staffTotals does test it.
    std::set<std::int64_t> withCharges;
    {
        const RecordKind &charges = *m_store.kinds().findOwned(m_store.kinds().get("users"), "charges");
        auto found = db.prepare("SELECT DISTINCT \"ownerId\" FROM \"" + charges.table()
            + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'users' AND COALESCE(\"settlementID\", 0) = 0"
              " AND COALESCE(\"settlementSkipped\", 'NoSkip') = 'NoSkip'"
            + companyDayTo("\"date\"", 2, 3));
        found.bindAll(tenant, cutoff, zone);
        while (found.step())
            withCharges.insert(found.integer(0));
    }
    // Who a settlement pays up to the cutoff already: the run posted them.
    std::set<std::int64_t> paid;
    {
        auto found = db.prepare("SELECT DISTINCT CAST(\"UserID\" AS INTEGER) FROM \""
            + m_store.kinds().get("settlements").table()
            + "\" WHERE tenant_id = ?1 AND \"UserID\" IS NOT NULL" + companyDayFrom("\"cutoffDate\"", 2, 3));
        found.bindAll(tenant, cutoff, zone);
        while (found.step())
            paid.insert(found.integer(0));
    }
    auto users = db.prepare("SELECT id, \"name\", COALESCE(\"settlementApproved\", 0), "
                            "COALESCE(\"flatPayment\", 0), COALESCE(\"invoicingCompanyId\", 0) FROM \""
        + m_store.kinds().get("users").table()
        + "\" WHERE tenant_id = ?1 AND COALESCE(\"active\", 1) <> 0 ORDER BY id");
    users.bind(1, tenant);
    nlohmann::json list = nlohmann::json::array();
    while (users.step()) {
        const std::int64_t id = users.integer(0);
        const double flatPayment = users.real(3);
        const std::int64_t userCompany = users.integer(4);
        // 0 on either side means no restriction. Asked for company 3, users of company 3 and users
        // without a company stay, and a user of company 5 is passed over.
        if (company && userCompany && userCompany != company)
            continue;
        // A flat payment is reason enough to be listed: 500 with no charges stays, 0 with no
        // charges goes. Being in paid removes the user in both cases.
        if ((flatPayment <= 0 && !withCharges.count(id)) || paid.count(id))
            continue;
        list.push_back({ { "id", id }, { "name", users.text(1) },
            { "settlementApproved", users.integer(2) != 0 }, { "flatPayment", flatPayment } });
    }
    sendJson(res, 200, list);
}

// Sets or clears the approval of several payees at once. handle() lets through just the two known
// types, so whatever is not a carrier request is a staff one. All ids are tested before the first
// update, so a wrong one throws while nothing has been written.
void PayeePayRoutes::approve(
    const RecordTarget &target, const BodyReading &body, bool approve, httplib::Response &res)
{
    const bool carriers = number(body, "settlementType") == carrierSettlement;
    const std::vector<std::int64_t> payees = idsOf(body.value("ids", nlohmann::json()), "ids");
    const ListScope scoped = scope(carriers ? "carriers" : "users", target.scope.tenantId);
    const auto context = m_companies.of(target.scope.tenantId).list();
    m_store.transaction([&] {
        // Each id names a payee of the kind of this company, or nothing is approved.
        for (const std::int64_t id : payees)
            if (!m_store.exists(scoped, id))
                throw HttpError::badRequest("The field \"ids\" names " + std::to_string(id) + ", which is no "
                    + (carriers ? "carrier" : "staff user") + " of this company.");
        for (const std::int64_t id : payees)
            m_store.update(scoped, id, { { "settlementApproved", approve } }, context, &target.author);
    });
    sendJson(res, 200, { { "ids", body["ids"].json() }, { "settlementApproved", approve } });
}

// Adds up what the chosen users would be paid: a manual paycheck or else the flat payment, plus or
// minus their open charges. Users 7 and 8 with flat payments of 500 and 300, a manual 350 for 8,
// and a deduction of 50 and a reimbursement of 20 for 7 give 500 + 350 - 50 + 20 = 820.
void PayeePayRoutes::staffTotals(const RecordTarget &target, const BodyReading &body, httplib::Response &res)
{
    const std::string cutoff = text(body, "cutoffDate");
    if (!datetime::parseDate(cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    // An entry without a value counts as 0 and still replaces the flat payment. If an id comes
    // twice, the later entry holds.
    std::map<std::int64_t, double> manual;
    for (const BodyReading &paycheck : body["manualPaychecks"].items())
        if (paycheck.is_object())
            manual[number(paycheck, "id")] = real(paycheck, "value", 0);
    const std::vector<std::int64_t> staff = idsOf(body.value("ids", nlohmann::json::array()), "ids");
    // As a set, an id sent twice is paid once.
    const std::set<std::int64_t> wanted(staff.begin(), staff.end());
    const std::string &tenant = target.scope.tenantId;
    double total = 0;
    const std::string zone = m_companies.timeZone(tenant);
    Database &db = m_store.database();
    auto guard = db.lock();
    // One pass over the tables, whatever the number of users.
    auto users = db.prepare("SELECT id, COALESCE(\"flatPayment\", 0) FROM \""
        + m_store.kinds().get("users").table() + "\" WHERE tenant_id = ?1");
    users.bind(1, tenant);
    while (users.step()) {
        const std::int64_t id = users.integer(0);
        if (!wanted.count(id))
            continue;
        const auto found = manual.find(id);
        total += found != manual.end() ? found->second : users.real(1);
    }
    const RecordKind &charges = *m_store.kinds().findOwned(m_store.kinds().get("users"), "charges");
    auto sums
        = db.prepare("SELECT \"ownerId\", \"type\", SUM(COALESCE(\"rate\", 0)) FROM \"" + charges.table()
            + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'users' AND COALESCE(\"settlementID\", 0) = 0"
              " AND COALESCE(\"settlementSkipped\", 'NoSkip') = 'NoSkip' AND COALESCE(\"settlementInclude\", "
              "1) <> 0"
            + companyDayTo("\"date\"", 2, 3) + " GROUP BY \"ownerId\", \"type\"");
    sums.bindAll(tenant, cutoff, zone);
    while (sums.step()) {
        if (!wanted.count(sums.integer(0)))
            continue;
        // Just "Deduction" is taken off; other types add to the total.
        const std::string type = sums.text(1);
        total += (type == "Deduction" ? -1 : 1) * sums.real(2);
    }
    // Rounds to two decimals, clearing the small errors of adding doubles: 10.2399999 becomes 1024
    // / 100 = 10.24.
    sendJson(res, 200, { { "total", std::round(total * 100) / 100 } });
}

} // namespace localserver
