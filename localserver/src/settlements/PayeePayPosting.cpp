// PayeePayRoutes: the changes a carrier's or staff user's preparation makes
// (include and paid marks), the settlement post and the preview.
#include "settlements/PayeePayRoutes.h"

#include "carriers/CarrierChargeKindRules.h"
#include "database/CompanyDays.h"
#include "database/Database.h"
#include "http/Responses.h"
#include "orders/MovementKindRules.h"
#include "records/KindRegistry.h"
#include "settlements/DriverPayValues.h"
#include "settlements/PayeePayBodies.h"
#include "settlements/RunOrderFilter.h"
#include "settlements/SettlementBalance.h"
#include "settlements/SettlementCount.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementKindRules.h"
#include "settlements/SettlementMail.h"
#include "settlements/SettlementOffer.h"
#include "settlements/SettlementPayTo.h"
#include "settlements/SettlementPeriod.h"
#include "settlements/SettlementStatement.h"
#include "shapes/QueryReading.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/DateTimeText.h"
#include "util/Encoding.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace localserver {

using namespace driverpay;
using namespace payeepay;

namespace {

// A skip mark or an include flag written by a mark request.
nlohmann::json markValue(bool paid, bool on)
{
    // The paid mark is a text and the include flag a boolean, so taking a paid mark off writes
    // "NoSkip", while taking an include flag off writes false.
    return paid ? nlohmann::json(on ? "Paid" : "NoSkip") : nlohmann::json(on);
}

} // namespace

// Works in two passes. The first reads and checks every id and collects its change, the second
// writes all changes in one transaction. One bad id therefore throws before anything is written,
// and a request never leaves half of its marks behind.
void PayeePayRoutes::mark(
    const RecordTarget &target, const BodyReading &body, bool paid, httplib::Response &res)
{
    const char *flagName = paid ? "paid" : "include";
    if (!body.contains(flagName) || !body[flagName].is_boolean())
        throw HttpError::badRequest(std::string("\"") + flagName + "\" must be true or false.");
    const bool on = body[flagName].get<bool>();
    const std::string type = text(body, "type");
    // A request without "ids" gives an empty list, which changes nothing and is answered with
    // "updated" 0.
    const std::vector<std::int64_t> items = idsOf(body.value("ids", nlohmann::json()), "ids");
    const std::string &tenant = target.scope.tenantId;
    std::vector<std::pair<ListScope, std::pair<std::int64_t, nlohmann::json>>> changes;
    for (const std::int64_t id : items) {
        const std::string name = std::to_string(id);
        if (type == "Movement") {
            // A leg is stored under its order, so the order must be found first to build the scope
            // it is read and later updated in. Without an order the leg is not read, and the
            // request is refused as for a leg with no carrier.
            const std::int64_t order = orderOfLeg(tenant, id);
            const ListScope legs = owned("orders", "movements", tenant, order);
            const auto leg = order ? read(legs, id) : std::nullopt;
            if (!leg || !number(*leg, "carrierId"))
                throw HttpError::badRequest(
                    "The field \"ids\" names " + name + ", which is no carrier's movement of this company.");
            // A settled leg keeps its marks: the settlement has already taken it, so marking it
            // now would contradict what was posted.
            if (settled(*leg, "carrierSettlementId"))
                throw HttpError(409, "Movement " + name + " is settled already.");
            changes.push_back({ legs,
                { id,
                    { { paid ? "settlementCarrierSkipped" : "settlementCarrierInclude",
                        markValue(paid, on) } } } });
            continue;
        }
        // Any type other than "Movement" and "UserCharge" is treated as a carrier's charge.
        ListScope where = scope("carrier-charges", tenant);
        if (type == "UserCharge") {
            const RecordKind &kind = *m_store.kinds().findOwned(m_store.kinds().get("users"), "charges");
            std::int64_t user = 0;
            {
                // The request gives only the charge's id, but a staff charge is read in the scope
                // of its user, so the owner is looked up in the table first. The tenant is part of
                // the condition, which keeps another tenant's charge from being found. The lock
                // ends with this block, before the ordinary reads go on.
                Database &db = m_store.database();
                auto guard = db.lock();
                auto found = db.prepare("SELECT \"ownerId\" FROM \"" + kind.table()
                    + "\" WHERE tenant_id = ?1 AND id = ?2 AND \"ownerKind\" = 'users'");
                found.bindAll(tenant, id);
                if (found.step())
                    user = found.integer(0);
            }
            where = owned("users", "charges", tenant, user);
        }
        const auto charge = read(where, id);
        if (!charge)
            throw HttpError::badRequest("The field \"ids\" names " + name + ", which is no "
                + (type == "UserCharge" ? "staff user's" : "carrier's") + " charge of this company.");
        // The two kinds of charge spell their settlement link differently: "settlementID" on a
        // staff user's, "settlementId" on a carrier's. The same difference returns in both posts
        // below.
        if (settled(*charge, type == "UserCharge" ? "settlementID" : "settlementId"))
            throw HttpError(409, "Charge " + name + " is settled already.");
        changes.push_back(
            { where, { id, { { paid ? "settlementSkipped" : "settlementInclude", markValue(paid, on) } } } });
    }
    const auto context = m_companies.of(tenant).list();
    // The run's marks on its legs and on the items it pays.
    WriteOptions marking = MovementKindRules::posting(target.author);
    // One set of options serves all changes of the request. The movement rules bring their own
    // fields, and the two names added here are those written to charges.
    marking.sets.insert(marking.sets.end(), { "settlementSkipped", "settlementInclude" });
    m_store.transaction([&] {
        for (const auto &[where, change] : changes)
            m_store.update(where, change.first, change.second, context, marking);
    });
    // The count is of changes, not of distinct records: an id sent twice is counted twice.
    sendJson(res, 200, { { "updated", changes.size() } });
}

// Returns 0 when the request names no job, which store() takes as nothing to attach. A "jobId"
// that is given but cannot be used is refused instead of ignored, since the caller would otherwise
// believe the settlement was queued for sending. Both posts call this before they write anything.
std::int64_t PayeePayRoutes::jobOf(const std::string &tenantId, const httplib::Request &req)
{
    if (!QueryReading::of(req).has("jobId"))
        return 0;
    const std::int64_t jobId = RecordRoutes::parseId(QueryReading::of(req).value("jobId"));
    const auto job = jobId ? read(scope("scheduled-jobs", tenantId), jobId) : std::nullopt;
    if (!job || text(*job, "type") != "Settlements" || text(*job, "action") != "SettlementsSending"
        || text(*job, "status") != "Scheduled")
        throw HttpError(
            409, "The settlements cannot be attached to job " + QueryReading::of(req).value("jobId") + ".");
    return jobId;
}

// The common end of both posts. `settle` receives the new settlement's id and ties the paid items
// to it, and `check`, which may be empty, is asked again just before the record is created. The
// write options are chosen before a missing pay-to is filled in, because they depend on whether
// the request itself named one.
std::int64_t PayeePayRoutes::store(const RecordTarget &target, const nlohmann::json &record,
    std::int64_t jobId, const std::function<void(std::int64_t)> &settle, const std::function<void()> &check)
{
    const std::string &tenant = target.scope.tenantId;
    const ListScope settlements = scope("settlements", tenant);
    const auto context = m_companies.of(tenant).list();
    nlohmann::json stored;
    // Keeps only what the settlements kind knows as a field or an alias. The posts can thus hand
    // over all counted figures, and those the kind does not hold are dropped here.
    for (const auto &[key, value] : record.items())
        if (settlements.kind->field(key) || settlements.kind->alias(key))
            stored[key] = value;
    if (jobId)
        stored["scheduledJobId"] = jobId;
    // Whom it pays, named in the request, is the caller's write of it; the
    // payee's own pay-to is the run's.
    const WriteOptions posting = number(stored, "vendorId")
        ? SettlementKindRules::posting(target.author, *settlements.kind)
        : SettlementKindRules::posting(target.author, *settlements.kind, { "vendorId" });
    // Without a pay-to of its own, a staff user's settlement pays where the
    // user's pay goes, a carrier's (its page shows none to pick) where the
    // carrier's went before; the settlement names it, as its NACHA payment
    // and the history show it.
    if (settlements.kind->field("vendorId") && !number(stored, "vendorId")
        && (number(stored, "UserID") || number(stored, "carrierId")))
        if (const std::int64_t payTo = settlementpayto::vendorAtPosting(m_store, context, tenant, stored))
            stored["vendorId"] = std::to_string(payTo);
    std::int64_t id = 0;
    // The settlement, the links on its items and its place in the job stand or fall together.
    // Otherwise a failure halfway could leave a settlement whose items are still free to be paid
    // again.
    m_store.transaction([&] {
        if (check)
            check();
        // Creation comes before settle() because the items are linked by the new id.
        id = m_store.create(settlements, stored, context, posting);
        settle(id);
        if (jobId) {
            const ListScope jobs = scope("scheduled-jobs", tenant);
            // The job is read again inside the transaction, so the id is added to the list as it
            // stands now. Parameters {"ids": [12]} become {"ids": [12, 15]} for settlement 15.
            // Other parameters are kept, and a missing or malformed list starts empty.
            const auto job = read(jobs, jobId);
            nlohmann::json params = job->value("jobParams", nlohmann::json::object());
            if (!params.is_object())
                params = nlohmann::json::object();
            nlohmann::json &listed = params["ids"];
            if (!listed.is_array())
                listed = nlohmann::json::array();
            listed.push_back(id);
            m_store.update(jobs, jobId, { { "jobParams", params } }, context, &target.author);
        }
    });
    return id;
}

// Posts in three stages: it checks every movement and charge, counts the figures from the stored
// records, then has store() write the settlement and link the items. All refusals of single items
// come before the first write.
void PayeePayRoutes::postCarrier(
    const RecordTarget &target, const httplib::Request &req, const BodyReading &body, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t carrierId = number(body, "carrierId");
    const ListScope carriers = scope("carriers", tenant);
    const auto carrier = carrierId ? read(carriers, carrierId) : std::nullopt;
    if (!carrier)
        throw HttpError::badRequest("\"carrierId\" names no carrier.");
    const std::int64_t jobId = jobOf(tenant, req);
    // A settlement pays what is due up to its cutoff: without one it would
    // take every item of the future.
    if (!datetime::parseDate(text(body, "cutoffDate").substr(0, 10)))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    // Every item must be the carrier's, unsettled and not marked paid, and
    // one its run offers for the settlement's cutoff and company, as a
    // stored settlement's attach takes it.
    const SettlementOffer offer(m_store, m_companies.of(tenant).list(), tenant,
        { { "carrierId", carrierId }, { "cutoffDate", body.value("cutoffDate", nlohmann::json()) },
            { "invoicingCompanyId", body.value("invoicingCompanyId", nlohmann::json()) } });
    // An empty reason means that the run offers the item. Any other text becomes the message of a
    // 409.
    const auto refuseUnoffered = [&](const char *kind, std::int64_t id, const nlohmann::json &item) {
        if (const std::string why = offer.refusal(kind, item); !why.empty())
            throw HttpError(409, SettlementOffer::sentence(kind, id, why));
    };
    // Each leg is kept with its own scope, since the legs may belong to different orders. The
    // charges share one scope and need only their ids.
    std::vector<std::pair<ListScope, std::int64_t>> legs;
    for (const std::int64_t id :
        idsOf(body.value("movementsForCarrier", nlohmann::json()), "movementsForCarrier")) {
        const std::int64_t order = orderOfLeg(tenant, id);
        const ListScope where = owned("orders", "movements", tenant, order);
        const auto leg = order ? read(where, id) : std::nullopt;
        if (!leg || number(*leg, "carrierId") != carrierId)
            throw HttpError(409, "Movement " + std::to_string(id) + " is not the carrier's.");
        // An item counts as taken in two ways, by a settlement that holds it or by a mark that it
        // was paid elsewhere. Either one refuses the whole post, not just the item.
        if (settled(*leg, "carrierSettlementId") || skipMark(text(*leg, "settlementCarrierSkipped")))
            throw HttpError(409, "Movement " + std::to_string(id) + " is settled or marked paid.");
        // Only a load its run offers: the movement's rule, on its post's link.
        nlohmann::json offered = *leg;
        // The order id is added to a copy made for the offer's check. The stored leg is not
        // touched.
        offered["orderId"] = order;
        refuseUnoffered("movements", id, offered);
        legs.emplace_back(where, id);
    }
    const ListScope charges = scope("carrier-charges", tenant);
    std::vector<std::int64_t> chargeIds;
    for (const std::int64_t id : idsOf(body.value("carrierCharges", nlohmann::json()), "carrierCharges")) {
        const auto charge = read(charges, id);
        // The scope covers the charges of all the tenant's carriers, so the owner has to be
        // compared for each one.
        if (!charge || number(*charge, "carrierId") != carrierId)
            throw HttpError(409, "Charge " + std::to_string(id) + " is not the carrier's.");
        if (settled(*charge, "settlementId") || skipMark(text(*charge, "settlementSkipped")))
            throw HttpError(409, "Charge " + std::to_string(id) + " is settled or marked paid.");
        refuseUnoffered("charges", id, *charge);
        chargeIds.push_back(id);
    }
    // The figures are the service's: the gross pay of the legs it pays and
    // the sums of its charges, whatever the body says of them, as every
    // correction counts them.
    SettlementCount::Items paid;
    // The figures are counted from the records as stored, read by id, not from the amounts in the
    // request.
    for (const auto &[where, leg] : legs)
        if (const auto record = read(where, leg))
            paid.legs.push_back(SettlementCount::legOf(*record, true, {}));
    for (const std::int64_t id : chargeIds)
        if (const auto charge = read(charges, id))
            paid.charges.push_back(*charge);
    nlohmann::json record = nlohmann::json::object();
    // Only these four values are taken from the request as they are. A total or a sum sent along
    // is not copied.
    for (const char *key : { "date", "cutoffDate", "invoicingCompanyId", "vendorId" })
        if (body.contains(key))
            record[key] = body[key].json();
    record["type"] = "Carrier";
    using Payee = SettlementCount::Payee;
    // The last argument of the count is a fixed paycheck, in cents. It is 0 here because a
    // carrier's pay comes from its legs, whereas postStaff() passes the user's paycheck.
    record.update(SettlementCount::count(Payee::Carrier, {}, paid, 0).record(Payee::Carrier));
    record["carrierId"] = carrierId;
    record["name"] = text(*carrier, "name");
    if (const auto company = read(scope("companies", tenant), number(body, "invoicingCompanyId")))
        record["companyName"] = text(*company, "name");
    const auto context = m_companies.of(tenant).list();
    // This function runs inside store()'s transaction, after the settlement exists. The legs and
    // charges are linked first, then a negative balance is carried, and the carrier's record is
    // changed last.
    const std::int64_t id = store(target, record, jobId, [&](std::int64_t settlement) {
        for (const auto &[where, leg] : legs)
            m_store.update(where, leg, SettlementHold::change("carrierSettlementId", settlement), context,
                MovementKindRules::posting(target.author));
        for (const std::int64_t charge : chargeIds)
            m_store.update(charges, charge, SettlementHold::change("settlementId", settlement), context,
                CarrierChargeKindRules::posting(target.author));
        // A negative total: the carrier's debt waits for its next settlement.
        SettlementBalance::carry(m_store, context, tenant, settlement, target.author);
        // The approval is used up by this settlement, so the carrier's next one starts unapproved.
        m_store.update(carriers, carrierId, { { "settlementApproved", false } }, context, &target.author);
    });
    // Mail goes out only after store() has returned, so a message is never sent for a post that
    // failed. Only the exact value "1" asks for it. A failure to send comes back as text and does
    // not undo the settlement.
    const std::string unsent
        = QueryReading::of(req).value("sendImmediately") == "1" ? mail(tenant, id) : std::string();
    answerPosted(tenant, id, unsent, res);
}

// Follows the same stages as postCarrier(), with two differences: there are no movements, the pay
// being a paycheck given in the request, and the period itself must not have been paid yet. A post
// without charges is accepted and then pays the paycheck alone.
void PayeePayRoutes::postStaff(
    const RecordTarget &target, const httplib::Request &req, const BodyReading &body, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t userId = number(body, "userId");
    const ListScope users = scope("users", tenant);
    const auto user = userId ? read(users, userId) : std::nullopt;
    if (!user)
        throw HttpError::badRequest("\"userId\" names no user.");
    const std::int64_t jobId = jobOf(tenant, req);
    // The scope is the user's own list of charges, so a charge of another user is not found in it
    // and no owner needs comparing.
    const ListScope charges = owned("users", "charges", tenant, userId);
    // Only what the user's run offers for the settlement's cutoff and
    // company, as a stored settlement's attach takes it.
    const SettlementOffer offer(m_store, m_companies.of(tenant).list(), tenant,
        { { "UserID", userId }, { "cutoffDate", body.value("cutoffDate", nlohmann::json()) },
            { "invoicingCompanyId", body.value("invoicingCompanyId", nlohmann::json()) } });
    std::vector<std::int64_t> chargeIds;
    for (const std::int64_t id : idsOf(body.value("userCharges", nlohmann::json()), "userCharges")) {
        const auto charge = m_store.exists(charges, id) ? read(charges, id) : std::nullopt;
        if (!charge)
            throw HttpError(409, "Charge " + std::to_string(id) + " is not the user's.");
        if (settled(*charge, "settlementID") || skipMark(text(*charge, "settlementSkipped")))
            throw HttpError(409, "Charge " + std::to_string(id) + " is settled or marked paid.");
        if (const std::string why = offer.refusal("charges", *charge); !why.empty())
            throw HttpError(409, SettlementOffer::sentence("charges", id, why));
        chargeIds.push_back(id);
    }
    // A period is paid once: the flat payment of a period a settlement pays
    // already is not paid again, whatever the post holds.
    const std::string cutoff = text(body, "cutoffDate").substr(0, 10);
    // Only the first ten characters are read, so a cutoff sent with a time of day, such as
    // "2024-05-31T00:00:00", counts as its date.
    if (!datetime::parseDate(cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    // Used twice: once right below, to refuse early, and once by store() inside its transaction.
    // The second call catches a settlement for the same period that was posted between the two.
    const auto refusePaidPeriod = [&] {
        const auto [paidBy, paidTo] = staffPaidThrough(tenant, userId, cutoff);
        if (paidBy)
            throw HttpError(409, SettlementPeriod::sentence(text(*user, "name"), paidBy, paidTo));
    };
    refusePaidPeriod();
    // The paycheck is the run's (the user's flat payment, or the manual one
    // the run was given); the charges and the total are the service's.
    SettlementCount::Items paid;
    for (const std::int64_t id : chargeIds)
        if (const auto charge = read(charges, id))
            paid.charges.push_back(*charge);
    nlohmann::json record = nlohmann::json::object();
    for (const char *key : { "date", "cutoffDate", "invoicingCompanyId", "vendorId" })
        if (body.contains(key))
            record[key] = body[key].json();
    record["type"] = "Staff";
    using Payee = SettlementCount::Payee;
    // The counted figures are written over the values copied from the request. A missing paycheck
    // counts as 0 here, while preview() falls back to the user's flat payment, so the caller has
    // to send the amount it wants paid.
    record.update(
        SettlementCount::count(Payee::Staff, {}, paid, SettlementCount::cents(real(body, "paycheck", 0)))
            .record(Payee::Staff));
    record["UserID"] = userId;
    record["name"] = text(*user, "name");
    if (const auto company = read(scope("companies", tenant), number(body, "invoicingCompanyId")))
        record["companyName"] = text(*company, "name");
    const auto context = m_companies.of(tenant).list();
    const std::int64_t id = store(
        target, record, jobId,
        [&](std::int64_t settlement) {
            // These options name just the two fields the link may change on a staff charge, the
            // settlement and its paid mark.
            for (const std::int64_t charge : chargeIds)
                m_store.update(charges, charge, SettlementHold::change("settlementID", settlement), context,
                    WriteOptions { &target.author, {}, {}, { "settlementID", "settlementSkipped" } });
            // A negative total: the user's debt waits for the next settlement.
            SettlementBalance::carry(m_store, context, tenant, settlement, target.author);
            m_store.update(users, userId, { { "settlementApproved", false } }, context, &target.author);
        },
        refusePaidPeriod);
    const std::string unsent
        = QueryReading::of(req).value("sendImmediately") == "1" ? mail(tenant, id) : std::string();
    answerPosted(tenant, id, unsent, res);
}

// Returns the settlement that already pays the period of `cutoff` and the day it is paid to. An id
// of 0 means that the period is still open, which is how postStaff() reads it.
std::pair<std::int64_t, std::string> PayeePayRoutes::staffPaidThrough(
    const std::string &tenantId, std::int64_t userId, const std::string &cutoff)
{
    return SettlementPeriod::paidThrough(
        m_store, tenantId, m_companies.timeZone(tenantId), SettlementPeriod::Payee::Staff, userId, cutoff);
}

// Finds a user's earlier cutoff, counting back from the newest: `skip` 0 gives the last one, 1 the
// one before. Several settlements with the same cutoff day count once. With cutoffs on 31 May, 31
// May and 15 May, `skip` 1 gives 15 May. The result is empty when there are not that many.
std::string PayeePayRoutes::staffLastCutoff(const std::string &tenantId, std::int64_t userId, int skip)
{
    Database &db = m_store.database();
    auto guard = db.lock();
    const std::string zone = m_companies.timeZone(tenantId);
    // The 4 passed here is the number of the placeholder that takes the time zone, so the zone
    // must stay the fourth value bound below. Days are compared in the company's zone, since one
    // stored moment can fall on different dates elsewhere.
    auto found = db.prepare("SELECT DISTINCT " + companyDayOf("\"cutoffDate\"", 4) + " AS cutoff FROM \""
        + m_store.kinds().get("settlements").table()
        + "\" WHERE tenant_id = ?1 AND CAST(\"UserID\" AS INTEGER) = ?2 AND \"cutoffDate\" IS NOT NULL"
          " ORDER BY cutoff DESC LIMIT 1 OFFSET ?3");
    found.bindAll(tenantId, userId, skip, zone);
    return found.step() && !found.isNull(0) ? found.text(0) : std::string();
}

// Reads the settlement back instead of echoing the request, so the answer shows the counted
// figures, the pay-to and any carried debt as stored. It must follow store(), as it relies on the
// record being there. Mail that was not sent is reported in "notMailed" with status 200, because
// the post itself succeeded.
void PayeePayRoutes::answerPosted(
    const std::string &tenantId, std::int64_t settlementId, const std::string &unsent, httplib::Response &res)
{
    nlohmann::json answer = *read(scope("settlements", tenantId), settlementId);
    if (!unsent.empty())
        answer["notMailed"] = unsent;
    sendJson(res, 200, answer);
}

std::string PayeePayRoutes::mail(const std::string &tenantId, std::int64_t settlementId)
{
    return settlementmail::mailStored(m_store, m_companies, m_mail, tenantId, settlementId);
}

// Builds the statement of a settlement that is not posted, from the same run rows the preparation
// shows. Type "2" means a carrier and anything else a staff user, which decides the id that is
// read, the rows and the names of the totals.
void PayeePayRoutes::preview(
    const RecordTarget &target, const httplib::Request &req, const BodyReading &body, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const bool carrier = QueryReading::of(req).value("type") == "2";
    const std::int64_t payee = number(body, carrier ? "carrierId" : "userId");
    const auto record = payee ? read(scope(carrier ? "carriers" : "users", tenant), payee) : std::nullopt;
    if (!record)
        throw HttpError::badRequest(
            carrier ? "\"carrierId\" names no carrier." : "\"userId\" names no user.");
    const Run run { tenant, payee, number(body, "invoicingCompanyId"), text(body, "cutoffDate"), false };
    if (!datetime::parseDate(run.cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");

    const auto context = m_companies.of(tenant).list();
    SettlementStatement statement;
    statement.zone = context.codec.zone();
    const std::string name = text(*record, "name");
    statement.title = "Settlement preview";
    statement.payee = carrier ? "Carrier" : "Staff";
    statement.payeeName = name;
    // A staff user is paid through the vendor the user record names.
    if (!carrier) {
        // Only staff get a pay-to here; for a carrier the statement's field is left as it was. A
        // user without "payToId", or whose vendor cannot be read, is shown without one.
        statement.userId = payee;
        if (const std::int64_t vendor = number(*record, "payToId"))
            if (const auto payTo = read(scope("vendors", tenant), vendor))
                statement.payTo = text(*payTo, "name");
    }
    if (const auto company = run.companyId ? read(scope("companies", tenant), run.companyId) : std::nullopt)
        statement.facts.push_back("Company: " + text(*company, "name"));
    statement.addPeriod(text(body, "settlementDate"), run.cutoff);

    // What the settlement would hold: the rows checked in the preparation.
    double paycheck = 0;
    if (carrier) {
        const nlohmann::json legs = carrierMovements(run);
        // The pay is the run's own total, not a sum of the rows listed below. As `legs` is
        // constant, the brackets cannot add a missing key, so the run has to return "total" with
        // "carrier" in it.
        paycheck = real(legs["total"]["carrier"], "movements", 0);
        for (const auto &row : legs["movements"]) {
            // A row without the flag counts as not checked and is left off the statement.
            if (!flag(row, "settlementInclude", false))
                continue;
            // The run's row carries neither the status nor the truck, so both come from the stored
            // leg. If it cannot be read, the row is still listed with those two left blank.
            const auto leg = read(
                owned("orders", "movements", tenant, number(row, "orderId")), number(row, "movementId"));
            const double gross = real(row, "grossPay", 0);
            statement.movements.push_back({ { "loadNumber", text(row, "loadNumber") },
                { "type", leg ? text(*leg, "status", "Loaded") : std::string() },
                { "truck",
                    leg ? SettlementStatement::truckUnit(m_store, context, tenant, number(*leg, "truckId"))
                        : std::string() },
                { "origin", text(row, "origin") }, { "destination", text(row, "destination") },
                { "startDate", text(row, "startDate") }, { "endDate", text(row, "endDate") },
                { "distance", real(row, "distance", 0) }, { "payUnit", gross }, { "paycheck", gross } });
        }
    } else {
        // A paycheck in the request stands before the user's flat payment, so a manual amount can
        // be previewed without changing the user.
        paycheck = real(body, "paycheck", real(*record, "flatPayment", 0));
    }
    const nlohmann::json charges = carrier ? carrierCharges(run) : staffCharges(run);
    for (const auto &row : charges["charges"])
        if (flag(row, "settlementInclude", false))
            statement.charges.push_back({ { "date", text(row, "date") }, { "type", text(row, "type") },
                { "description", text(row, "description") }, { "rate", real(row, "rate", 0) } });
    // The totals lie under "carrier" or "user", although the payee is called staff elsewhere in
    // this method.
    const nlohmann::json &totals = charges["total"][carrier ? "carrier" : "user"];
    nlohmann::json &s = statement.figures;
    // The figures keep the driver names for carriers and staff too, so one statement layout can
    // read all of them.
    s = { { "paycheck", paycheck }, { "driverChargesDeductions", real(totals, "deductions", 0) },
        { "driverChargesReimbursements", real(totals, "reimbursements", 0) },
        { "driverChargesEarnings", real(totals, "earnings", 0) } };
    // Deductions are held as positive amounts and subtracted: a paycheck of 1000 with 50
    // reimbursed, 200 earned and 300 deducted gives 950.
    s["total"] = paycheck + real(totals, "reimbursements", 0) + real(totals, "earnings", 0)
        - real(totals, "deductions", 0);
    // Needs the total set just above, which is negative when the deductions exceed all the pay.
    statement.noteCarriedDebt(real(s, "total", 0));
    // Its figures, which the edge masks and prints (SettlementStatement::previewAnswers()).
    nlohmann::json figures = statement.toFigures();
    figures["fileName"] = "Settlement_preview.pdf";
    sendJson(res, 200, figures);
}

} // namespace localserver
