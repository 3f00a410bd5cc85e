#include "settlements/SettlementOffer.h"

#include "records/KindRegistry.h"
#include "records/ListEngine.h"
#include "settlements/DriverPayValues.h"
#include "settlements/RunOrderFilter.h"

namespace localserver {

using namespace driverpay;

namespace {

ListScope settlementOfferScope(RecordStore &store, const char *path, const std::string &tenant)
{
    return { &store.kinds().get(path), tenant, {}, 0 };
}

} // namespace

SettlementOffer::SettlementOffer(
    RecordStore &store, const ListContext &context, std::string tenant, const nlohmann::json &settlement)
    : m_store(store)
    , m_context(context)
    , m_tenant(std::move(tenant))
    , m_cutoff(text(settlement, "cutoffDate").substr(0, 10))
    , m_company(number(settlement, "invoicingCompanyId"))
    , m_owner(text(settlement, "type") == "Owner")
    , m_driver(number(settlement, "driverId") != 0)
{ }

std::string SettlementOffer::refusal(const std::string &kind, const nlohmann::json &item) const
{
    if (kind == "movements")
        return movementRefusal(item);
    const char *dateField = kind == "charges" ? "date"
        : kind == "money-codes"               ? "issuedDate"
                                              : "transactionDate";
    const std::string date = text(item, dateField).substr(0, 10);
    if (!m_cutoff.empty() && (date.empty() || date > m_cutoff))
        return (date.empty() ? std::string("undated") : "dated " + date) + ", not up to the cutoff "
            + m_cutoff + ".";
    if (kind == "charges") {
        // A charge's invoicing company is its expense account's, else its own.
        const std::int64_t account = number(item, "accountId");
        const std::int64_t company = account ? companyOfAccount(account) : number(item, "companyId");
        if (m_company && company != m_company)
            return "booked for another invoicing company.";
        return m_driver ? sideRefusal(flag(item, "ownerCharge", false)) : std::string();
    }
    if (kind == "money-codes") {
        if (flag(item, "void", false))
            return "void.";
        const std::int64_t account = number(item, "accountId");
        if (account && companyOfAccount(account) != m_company)
            return "booked on an expense account of another invoicing company.";
    }
    return sideRefusal(flag(item, "payToOwner", false));
}

std::string SettlementOffer::movementRefusal(const nlohmann::json &leg) const
{
    const auto order
        = m_store.read(settlementOfferScope(m_store, "orders", m_tenant), number(leg, "orderId"), m_context);
    if (!order)
        return "of no order.";
    // Delivered when the leg ended, else when its order was delivered.
    std::string delivered = text(leg, "dateTo");
    if (delivered.empty())
        delivered = text(*order, "deliveryDate");
    delivered = delivered.substr(0, 10);
    if (!m_cutoff.empty() && (delivered.empty() || delivered > m_cutoff))
        return (delivered.empty() ? std::string("not delivered") : "delivered " + delivered)
            + ", not up to the cutoff " + m_cutoff + ".";
    RunOrderFilter runs(m_store.database(), m_tenant);
    if (!runs.pays(*order, number(*order, "invoicingCompanyId")))
        return "of an order its runs do not pay (" + text(*order, "status")
            + (flag(*order, "hold", false) || !text(*order, "holdReason").empty() ? ", on hold" : "") + ").";
    return {};
}

std::string SettlementOffer::sideRefusal(bool toOwner) const
{
    if (toOwner == m_owner)
        return {};
    return toOwner ? "the owner's, not the driver's." : "the driver's, not the owner's.";
}

std::int64_t SettlementOffer::companyOfAccount(std::int64_t account) const
{
    const auto found = m_store.read(settlementOfferScope(m_store, "accounts", m_tenant), account, m_context);
    return found ? number(*found, "companyId") : 0;
}

} // namespace localserver
