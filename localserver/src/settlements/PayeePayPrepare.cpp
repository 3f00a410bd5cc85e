// PayeePayRoutes: what a carrier's or staff user's settlement would hold,
// computed from the stored records up to the cutoff.
#include "settlements/PayeePayRoutes.h"

#include "charges/ChargeBooking.h"
#include "database/CompanyDays.h"
#include "database/Database.h"
#include "records/KindRegistry.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementOffer.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>

#include <map>

namespace localserver {

using namespace driverpay;

namespace {

// A charge day by name as a week day number (1 Monday .. 7 Sunday); 0 for none.
int payeePayPrepareWeekDay(const std::string &name)
{
    // The match is exact: "Tuesday" sits at index 1 and gives 2, while "tuesday", "Tue" or an
    // empty name runs through the loop and gives 0.
    static const char *const days[]
        = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    for (int day = 0; day < 7; ++day)
        if (name == days[day])
            return day + 1;
    return 0;
}

} // namespace

// Hands the run to the offer that decides which legs and charges a settlement may take. payeeField
// is the key for the payee's id, "carrierId" for a carrier and "UserID" for a staff user; callers
// treat an empty refusal from the offer as consent.
SettlementOffer PayeePayRoutes::offerOf(const Run &run, const char *payeeField)
{
    return SettlementOffer(m_store, m_companies.of(run.tenantId).list(), run.tenantId,
        { { "cutoffDate", run.cutoff }, { "invoicingCompanyId", run.companyId },
            { payeeField, run.payeeId } });
}

// Turns the user's recurring charges into dated charge records and returns how many it made. It
// has to run before staffCharges, which sums stored charges and counts nothing for a due date that
// is not booked yet. A second run with the same cutoff on the same day adds nothing, since the
// last booked date is the floor for new ones.
int PayeePayRoutes::bookStaffRecurring(const Run &run)
{
    const ListScope charges = owned("users", "charges", run.tenantId, run.payeeId);
    const ListScope recurring = owned("users", "recurring-charges", run.tenantId, run.payeeId);
    const auto context = m_companies.of(run.tenantId).list();
    const std::string &zone = context.codec.zone();
    // Due up to the cutoff, never ahead of today, by the company's days.
    const std::string upTo = std::min(TimeZone::dayOf(run.cutoff, zone), context.today);
    const std::string paidBefore = staffLastCutoff(run.tenantId, run.payeeId, 1);
    // The user is ?2 because ids() binds the tenant as ?1 and its list of texts from ?2 on.
    const std::string ofUser = "\"ownerKind\" = 'users' AND \"ownerId\" = ?2";
    int created = 0;
    // One transaction: a second preparation at the same time finds them booked.
    m_store.transaction([&] {
        for (const std::int64_t id : ids(recurring, ofUser, { std::to_string(run.payeeId) })) {
            const auto r = read(recurring, id);
            if (!r)
                continue;
            std::string booked;
            {
                // MAX without a matching row still returns one row holding NULL, hence the isNull
                // test that leaves booked empty. Settled charges count too, so a date already paid
                // is not booked again. The block ends the statement before the creates below write
                // to the same table.
                Database &db = m_store.database();
                auto found = db.prepare("SELECT MAX(" + companyDayOf("\"date\"", 4) + ") FROM \""
                    + charges.kind->table()
                    + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'users' AND \"ownerId\" = ?2"
                      " AND \"recurringChargeId\" = ?3");
                found.bindAll(run.tenantId, run.payeeId, id, zone);
                if (found.step() && !found.isNull(0))
                    booked = found.text(0);
            }
            // The earlier of the run's last day and the charge's own end; without a dateTo the
            // charge runs on. With upTo 2024-03-31 and dateTo 2024-03-15, until is 2024-03-15.
            // Days are compared as text, which needs them written year first with leading zeros.
            std::string until = upTo;
            const std::string dateTo = TimeZone::dayOf(text(*r, "dateTo"), zone);
            if (!dateTo.empty() && dateTo < until)
                until = dateTo;
            const std::string dateFrom = TimeZone::dayOf(text(*r, "dateFrom"), zone);
            if (dateFrom.empty() || dateFrom > until)
                continue;
            const int weekDay = payeePayPrepareWeekDay(text(*r, "deductionDay"));
            const std::string frequency = text(*r, "recurring", "Weekly");
            // The series is worked out from dateFrom on each run, not from the last booked date,
            // so its starting point does not move; the loop below drops the dates already dealt
            // with.
            const std::vector<std::string> due = ChargeBooking::dueDates(frequency, weekDay, dateFrom, until);
            // From the date after the last one booked; a charge never booked
            // from the start of the user's last settled period (that
            // settlement took none of it); the periods before are settled.
            const std::string first = booked.empty() ? paidBefore : booked;
            for (const std::string &date : due) {
                // The floor itself is excluded: due dates 2024-03-04, 2024-03-11 and 2024-03-18
                // with 2024-03-11 booked leave 2024-03-18 to create. With neither a booked date
                // nor a settled period, first is empty and each due date is booked.
                if (!first.empty() && date <= first)
                    continue;
                // "recurringChargeId" is what the MAX query above searches by; without it the next
                // run would find nothing booked and could create the same dates again.
                m_store.create(charges,
                    { { "recurringChargeId", id }, { "date", date },
                        { "type", text(*r, "type", "Deduction") }, { "rate", real(*r, "rate", 0) },
                        { "description", text(*r, "description") },
                        { "invoicingCompanyName", text(*r, "invoicingCompanyName") },
                        { "companyId", r->value("companyId", nlohmann::json()) },
                        { "accountId", r->value("accountId", nlohmann::json()) },
                        { "expenseAccountName", text(*r, "expenseAccountName") } },
                    context);
                ++created;
            }
        }
    });
    return created;
}

// Lists the carrier's open legs with the totals of those to be paid. One query picks the
// candidates, then each leg is read with its order, and the offer, the settled test and the skip
// mark drop rows. It writes nothing, so carrierList can call it just to see whether rows come
// back.
nlohmann::json PayeePayRoutes::carrierMovements(const Run &run)
{
    const RecordKind &legKind = *m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
    std::vector<std::pair<std::int64_t, std::int64_t>> legs; // movement, order
    {
        // The ids are copied out in a block of their own, so the statement is finished and the
        // lock released before the record reads start.
        Database &db = m_store.database();
        auto guard = db.lock();
        auto found = db.prepare("SELECT id, \"ownerId\" FROM \"" + legKind.table()
            + "\" WHERE tenant_id = ?1 AND \"carrierId\" = ?2 ORDER BY id");
        found.bindAll(run.tenantId, run.payeeId);
        while (found.step())
            legs.emplace_back(found.integer(0), found.integer(1));
    }
    const ListScope orders = scope("orders", run.tenantId);
    const ListScope companies = scope("companies", run.tenantId);
    // Names are kept by company id, so legs of the same company cost one read. Company 0 is not
    // looked up and gets an empty name.
    std::map<std::int64_t, std::string> companyNames;
    const SettlementOffer offer = offerOf(run, "carrierId");
    nlohmann::json rows = nlohmann::json::array();
    double distance = 0, pay = 0;
    for (const auto &[id, orderId] : legs) {
        const auto leg = read(owned("orders", "movements", run.tenantId, orderId), id);
        const auto order = read(orders, orderId);
        if (!leg || !order)
            continue;
        const std::string status = text(*order, "status");
        const std::int64_t company = number(*order, "invoicingCompanyId");
        if (!offer.legRefusal(*leg, *order).empty() || settled(*leg, "carrierSettlementId"))
            continue;
        // The leg's own end comes first and the order's delivery date stands in for it; with
        // neither, the row carries null.
        std::string end = text(*leg, "dateTo");
        if (end.empty())
            end = text(*order, "deliveryDate");
        const int skip = skipMark(text(*leg, "settlementCarrierSkipped"));
        if (skip && !run.showHidden)
            continue;
        // A leg marked paid is not in the settlement.
        const bool include = skip == 0 && flag(*leg, "settlementCarrierInclude", true);
        const double miles = real(*leg, "distance", 0);
        const double gross = real(*leg, "payUnit", 0);
        // A row can be listed without being paid. Legs of 500 and 300, the second with
        // "settlementCarrierInclude" off, give two rows and a total of 500; a skipped leg shown
        // through showHidden adds nothing either.
        if (include) {
            distance += miles;
            pay += gross;
        }
        if (!companyNames.count(company)) {
            const auto named = company ? read(companies, company) : std::nullopt;
            companyNames[company] = named ? text(*named, "name") : std::string();
        }
        rows.push_back({ { "movementId", id }, { "orderId", orderId },
            { "loadNumber", text(*order, "loadNumber") },
            { "loaded", text(*leg, "status", "Loaded") != "Empty" ? "Yes" : "No" },
            { "invoicingCompanyName", companyNames[company] }, { "type", text(*order, "type", "General") },
            { "status", status }, { "origin", text(*leg, "origin") },
            { "destination", text(*leg, "destination") },
            { "startDate", (*leg).value("dateFrom", nlohmann::json()) },
            { "endDate", end.empty() ? nlohmann::json() : nlohmann::json(end) },
            { "rate", SettlementOffer::legRate(*leg, *order) }, { "distance", miles }, { "grossPay", gross },
            { "orderFiles", "" }, { "dispatchNotes", text(*order, "dispatchNotes") },
            { "settlementInclude", include }, { "settlementSkipped", skip } });
    }
    return { { "movements", rows },
        { "total", { { "carrier", { { "distance", distance }, { "movements", pay } } } } } };
}

// Works like carrierMovements on the carrier's charges, with three sums kept apart. A deduction's
// rate is added to its own sum as stored; taking it off the pay is left to whoever reads the
// totals.
nlohmann::json PayeePayRoutes::carrierCharges(const Run &run)
{
    const ListScope charges = scope("carrier-charges", run.tenantId);
    const SettlementOffer offer = offerOf(run, "carrierId");
    nlohmann::json rows = nlohmann::json::array();
    double deductions = 0, reimbursements = 0, earnings = 0;
    for (const std::int64_t id : ids(charges, "\"carrierId\" = ?2", { std::to_string(run.payeeId) })) {
        const auto charge = read(charges, id);
        // The balance a negative settlement carried ("negativeSettlementId")
        // is open until a settlement takes it: the carrier's next one.
        if (!charge || !flag(*charge, "active", true) || settled(*charge, "settlementId")
            || !offer.runRefusal("charges", *charge).empty())
            continue;
        const int skip = skipMark(text(*charge, "settlementSkipped"));
        if (skip && !run.showHidden)
            continue;
        const bool include = skip == 0 && flag(*charge, "settlementInclude", true);
        const std::string type = text(*charge, "type");
        const double rate = real(*charge, "rate", 0);
        // The conditional picks the variable to add to, and a type other than the two named lands
        // in earnings. Rates of 50 for "Deduction", 20 for "Reimbursement" and 100 for "Bonus"
        // give 50, 20 and 100.
        if (include)
            (type == "Deduction" ? deductions : type == "Reimbursement" ? reimbursements : earnings) += rate;
        rows.push_back({ { "id", id }, { "date", (*charge).value("date", nlohmann::json()) },
            { "type", type }, { "accountName", text(*charge, "expenseAccount") }, { "rate", rate },
            { "description", text(*charge, "description") }, { "settlementInclude", include },
            { "settlementSkipped", skip } });
    }
    return { { "charges", rows },
        { "total",
            { { "carrier",
                { { "deductions", deductions }, { "reimbursements", reimbursements },
                    { "earnings", earnings } } } } } };
}

// Gives the user's open charges with their sums, and beside them the recurring charges for
// information. The recurring ones are in no sum: they count through the charges bookStaffRecurring
// makes of them, so adding their rates here would count them twice.
nlohmann::json PayeePayRoutes::staffCharges(const Run &run)
{
    const ListScope charges = owned("users", "charges", run.tenantId, run.payeeId);
    const ListScope recurring = owned("users", "recurring-charges", run.tenantId, run.payeeId);
    const std::string ofUser = "\"ownerKind\" = 'users' AND \"ownerId\" = ?2";
    const std::vector<std::string> userId { std::to_string(run.payeeId) };
    const SettlementOffer offer = offerOf(run, "UserID");
    nlohmann::json rows = nlohmann::json::array();
    double deductions = 0, reimbursements = 0, earnings = 0;
    for (const std::int64_t id : ids(charges, ofUser, userId)) {
        const auto charge = read(charges, id);
        // User charges hold their settlement in "settlementID", carrier charges in "settlementId";
        // the two spellings are not interchangeable. No "active" flag is looked at here.
        if (!charge || settled(*charge, "settlementID") || !offer.runRefusal("charges", *charge).empty())
            continue;
        const int skip = skipMark(text(*charge, "settlementSkipped"));
        if (skip && !run.showHidden)
            continue;
        const bool include = skip == 0 && flag(*charge, "settlementInclude", true);
        const std::string type = text(*charge, "type");
        const double rate = real(*charge, "rate", 0);
        if (include)
            (type == "Deduction" ? deductions : type == "Reimbursement" ? reimbursements : earnings) += rate;
        rows.push_back({ { "id", id }, { "date", (*charge).value("date", nlohmann::json()) },
            { "type", type }, { "accountName", text(*charge, "expenseAccountName") }, { "rate", rate },
            { "recurringChargeId", (*charge).value("recurringChargeId", nlohmann::json()) },
            { "orderId", (*charge).value("orderId", nlohmann::json()) },
            { "description", text(*charge, "description") }, { "settlementInclude", include },
            { "settlementSkipped", skip } });
    }
    // No date filter applies, so recurring charges that have ended or not yet begun are listed as
    // well.
    nlohmann::json recurringRows = nlohmann::json::array();
    for (const std::int64_t id : ids(recurring, ofUser, userId)) {
        const auto r = read(recurring, id);
        if (!r)
            continue;
        recurringRows.push_back({ { "id", id }, { "dateFrom", (*r).value("dateFrom", nlohmann::json()) },
            { "dateTo", (*r).value("dateTo", nlohmann::json()) }, { "type", text(*r, "type") },
            { "accountName", text(*r, "expenseAccountName") }, { "rate", real(*r, "rate", 0) },
            { "deductionDay", text(*r, "deductionDay") }, { "description", text(*r, "description") } });
    }
    return { { "charges", rows }, { "recurring", recurringRows },
        { "total",
            { { "user",
                { { "deductions", deductions }, { "reimbursements", reimbursements },
                    { "earnings", earnings } } } } } };
}

} // namespace localserver
