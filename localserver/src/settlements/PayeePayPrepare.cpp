// PayeePayRoutes: what a carrier's or staff user's settlement would hold,
// computed from the stored records up to the cutoff.
#include "settlements/PayeePayRoutes.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "settlements/DriverPayValues.h"

#include <map>

namespace localserver {

using namespace driverpay;

namespace {

bool payeePayPrepareAfterCutoff(const std::string &date, const std::string &cutoff)
{
    return !date.empty() && date.substr(0, 10) > cutoff;
}

} // namespace

nlohmann::json PayeePayRoutes::carrierMovements(const Run &run)
{
    const RecordKind &legKind = *m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
    std::vector<std::pair<std::int64_t, std::int64_t>> legs; // movement, order
    {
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
    std::map<std::int64_t, std::string> companyNames;
    nlohmann::json rows = nlohmann::json::array();
    double distance = 0, pay = 0;
    for (const auto &[id, orderId] : legs) {
        const auto leg = read(owned("orders", "movements", run.tenantId, orderId), id);
        const auto order = read(orders, orderId);
        if (!leg || !order)
            continue;
        const std::string status = text(*order, "status");
        if (status == "Void" || status == "Quote")
            continue;
        const std::int64_t company = number(*order, "invoicingCompanyId");
        if (run.companyId && company != run.companyId)
            continue;
        std::string end = text(*leg, "dateTo");
        if (end.empty())
            end = text(*order, "deliveryDate");
        if (payeePayPrepareAfterCutoff(end, run.cutoff) || settled(*leg, "carrierSettlementId"))
            continue;
        const int skip = skipMark(text(*leg, "settlementCarrierSkipped"));
        if (skip && !run.showHidden)
            continue;
        // A leg marked paid is not in the settlement.
        const bool include = skip == 0 && flag(*leg, "settlementCarrierInclude", true);
        const double miles = real(*leg, "distance", 0);
        const double gross = real(*leg, "payUnit", 0);
        if (include) {
            distance += miles;
            pay += gross;
        }
        if (!companyNames.count(company)) {
            const auto named = company ? read(companies, company) : std::nullopt;
            companyNames[company] = named ? text(*named, "name") : std::string();
        }
        rows.push_back(
            { { "movementId", id }, { "orderId", orderId }, { "loadNumber", text(*order, "loadNumber") },
                { "loaded", text(*leg, "status", "Loaded") != "Empty" ? "Yes" : "No" },
                { "invoicingCompanyName", companyNames[company] },
                { "type", text(*order, "type", "General") }, { "status", status },
                { "origin", text(*leg, "origin") }, { "destination", text(*leg, "destination") },
                { "startDate", (*leg).value("dateFrom", nlohmann::json()) },
                { "endDate", end.empty() ? nlohmann::json() : nlohmann::json(end) },
                { "rate", real(*order, "rate", 0) }, { "distance", miles }, { "grossPay", gross },
                { "orderFiles", "" }, { "dispatchNotes", text(*order, "dispatchNotes") },
                { "settlementInclude", include }, { "settlementSkipped", skip } });
    }
    return { { "movements", rows },
        { "total", { { "carrier", { { "distance", distance }, { "movements", pay } } } } } };
}

nlohmann::json PayeePayRoutes::carrierCharges(const Run &run)
{
    const ListScope charges = scope("carrier-charges", run.tenantId);
    nlohmann::json rows = nlohmann::json::array();
    double deductions = 0, reimbursements = 0, earnings = 0;
    for (const std::int64_t id : ids(charges, "\"carrierId\" = ?2", { std::to_string(run.payeeId) })) {
        const auto charge = read(charges, id);
        if (!charge || !flag(*charge, "active", true)
            || payeePayPrepareAfterCutoff(text(*charge, "date"), run.cutoff)
            || settled(*charge, "settlementId") || settled(*charge, "negativeSettlementId"))
            continue;
        const std::int64_t company = number(*charge, "companyId");
        if (run.companyId && company && company != run.companyId)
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

nlohmann::json PayeePayRoutes::staffCharges(const Run &run)
{
    const ListScope charges = owned("users", "charges", run.tenantId, run.payeeId);
    const ListScope recurring = owned("users", "recurring-charges", run.tenantId, run.payeeId);
    const std::string ofUser = "\"ownerKind\" = 'users' AND \"ownerId\" = ?2";
    const std::vector<std::string> userId { std::to_string(run.payeeId) };
    nlohmann::json rows = nlohmann::json::array();
    double deductions = 0, reimbursements = 0, earnings = 0;
    for (const std::int64_t id : ids(charges, ofUser, userId)) {
        const auto charge = read(charges, id);
        if (!charge || payeePayPrepareAfterCutoff(text(*charge, "date"), run.cutoff)
            || settled(*charge, "settlementID"))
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
