/*
 * Decides whether one settlement or pay run may take a given item, and words the reason when it
 * may not. The constructor reduces the settlement to a cutoff day, a company, a side and the
 * driver's record, and each check then reads those. Checks run in a fixed order and the first
 * failure is the answer; an empty text means the item is accepted. Legs are judged through their
 * order, other kinds by their own fields and their expense account. Account lookups are remembered
 * for the life of the object.
 */
#include "settlements/SettlementOffer.h"

#include "records/KindRegistry.h"
#include "records/ListEngine.h"
#include "settlements/DriverPayValues.h"
#include "util/TimeZone.h"

namespace localserver {

using namespace driverpay;

namespace {

ListScope settlementOfferScope(RecordStore &store, const char *path, const std::string &tenant)
{
    return { &store.kinds().get(path), tenant, {}, 0 };
}

} // namespace

// Members are initialised in the order the class declares them: dayOf needs m_context for the
// cutoff, and m_runs needs m_tenant because the parameter has been moved from. With neither
// cutoffDate nor date the cutoff stays empty and the date checks are skipped.
SettlementOffer::SettlementOffer(
    RecordStore &store, const ListContext &context, std::string tenant, const nlohmann::json &settlement)
    : m_store(store)
    , m_context(context)
    , m_tenant(std::move(tenant))
    // A settlement stored with no cutoff takes what was due by its date,
    // never every item of the future.
    , m_cutoff(dayOf(text(settlement, text(settlement, "cutoffDate").empty() ? "date" : "cutoffDate")))
    , m_company(number(settlement, "invoicingCompanyId"))
    , m_owner(text(settlement, "type") == "Owner")
    , m_driver(number(settlement, "driverId") != 0)
    , m_runs(store.database(), m_tenant)
{
    // A driver that cannot be read leaves an empty record, which counts as "None" for fuel cards
    // and tolls, so both are then refused.
    if (m_driver)
        if (const auto driver = m_store.read(settlementOfferScope(m_store, "drivers", m_tenant),
                number(settlement, "driverId"), m_context))
            m_driverRecord = *driver;
}

// The side is checked only for a driver's or owner's settlement, and not for legs, which carry no
// side here.
std::string SettlementOffer::refusal(const std::string &kind, const nlohmann::json &item) const
{
    std::string why = runRefusal(kind, item);
    if (why.empty() && m_driver && kind != "movements")
        why = sideRefusal(ownerSide(kind, item, m_driverRecord));
    return why;
}

// For example, kind "money-codes", id 12 and refusal "void." give "The money-codes record 12 is
// void."
std::string SettlementOffer::sentence(const std::string &kind, std::int64_t id, const std::string &refusal)
{
    return "The " + kind + " record " + std::to_string(id) + " is " + refusal;
}

bool SettlementOffer::ownerSide(
    const std::string &kind, const nlohmann::json &item, const nlohmann::json &driver)
{
    if (kind == "charges")
        return flag(item, "ownerCharge", false);
    if (flag(item, "payToOwner", false))
        return true;
    if (!number(driver, "payToOwnerId"))
        return false;
    // Other kinds have no such setting and stay with the driver unless marked. With payToOwnerId 7
    // and deductTolls "Owner", an unmarked toll is the owner's.
    const char *deducted = kind == "tolls" ? "deductTolls"
        : kind == "fuel-card-transactions" ? "fuelCardDeducted"
                                           : nullptr;
    return deducted && text(driver, deducted) == "Owner";
}

// A missing setting reads as "None", and a value other than "Driver" or "Owner" counts as not
// deducted too.
bool SettlementOffer::deducted(const std::string &kind, const nlohmann::json &driver)
{
    if (kind != "fuel-card-transactions" && kind != "tolls")
        return true;
    const std::string who = text(driver, kind == "tolls" ? "deductTolls" : "fuelCardDeducted", "None");
    return who == "Driver" || who == "Owner";
}

// A leg without a status counts as loaded: at an order rate of 1500 it lists 1500, an "Empty" one
// 0.
double SettlementOffer::legRate(const nlohmann::json &leg, const nlohmann::json &order)
{
    return text(leg, "status", "Loaded") == "Empty" ? 0.0 : real(order, "rate", 0);
}

std::string SettlementOffer::runRefusal(const std::string &kind, const nlohmann::json &item) const
{
    if (kind == "movements")
        return movementRefusal(item);
    // A driver's fuel rows and tolls that his pay does not bear.
    if (m_driver && !deducted(kind, m_driverRecord))
        return std::string("deducted from nobody's pay (the driver's \"")
            + (kind == "tolls" ? "Tolls deducted" : "Fuel cards deducted") + "\" is None).";
    const char *dateField = kind == "charges" ? "date"
        : kind == "money-codes"               ? "issuedDate"
                                              : "transactionDate";
    // Days are compared as text, which follows the calendar because the year comes first. With
    // cutoff 2024-03-08 an item of that day passes, one of 2024-03-09 is refused, and so is an
    // undated one.
    const std::string date = dayOf(text(item, dateField));
    if (!m_cutoff.empty() && (date.empty() || date > m_cutoff))
        return (date.empty() ? std::string("undated") : "dated " + date) + ", not up to the cutoff "
            + m_cutoff + ".";
    if (kind == "charges") {
        // A charge's invoicing company is its expense account's, else its
        // own; one booked for no company is any run's.
        const std::int64_t account = number(item, "accountId");
        // Once an account is named, the charge's own companyId is not looked at, even if the
        // account has no company.
        const std::int64_t company = account ? companyOfAccount(account) : number(item, "companyId");
        if (m_company && company && company != m_company)
            return "booked for another invoicing company.";
        return {};
    }
    if (kind == "money-codes") {
        if (flag(item, "void", false))
            return "void.";
        const std::int64_t account = number(item, "accountId");
        // Stricter than for charges: an account of no company gives 0, which differs from the
        // run's company and refuses the code.
        if (m_company && account && companyOfAccount(account) != m_company)
            return "booked on an expense account of another invoicing company.";
    }
    return {};
}

std::string SettlementOffer::movementRefusal(const nlohmann::json &leg) const
{
    const auto order
        = m_store.read(settlementOfferScope(m_store, "orders", m_tenant), number(leg, "orderId"), m_context);
    if (!order)
        return "of no order.";
    return legRefusal(leg, *order);
}

// Unlike a charge, an order of no company is refused when the run names one. Past that check the
// order's company equals the run's, so the status and hold rules are asked for the right company
// even when the run names none.
std::string SettlementOffer::legRefusal(const nlohmann::json &leg, const nlohmann::json &order) const
{
    const std::int64_t company = number(order, "invoicingCompanyId");
    if (m_company && company != m_company)
        return "of an order of another invoicing company.";
    if (!m_runs.pays(order, company))
        return "of an order its runs do not pay (" + text(order, "status")
            + (flag(order, "hold", false) || !text(order, "holdReason").empty() ? ", on hold" : "") + ").";
    // Delivered when the leg ended, else when its order was delivered.
    std::string delivered = text(leg, "dateTo");
    if (delivered.empty())
        delivered = text(order, "deliveryDate");
    delivered = dayOf(delivered);
    if (!m_cutoff.empty() && (delivered.empty() || delivered > m_cutoff))
        return (delivered.empty() ? std::string("not delivered") : "delivered " + delivered)
            + ", not up to the cutoff " + m_cutoff + ".";
    return {};
}

// Empty stays empty, so callers can tell an undated item from a dated one.
std::string SettlementOffer::dayOf(const std::string &value) const
{
    return value.empty() ? value : TimeZone::dayOf(value, m_context.codec.zone());
}

std::string SettlementOffer::sideRefusal(bool toOwner) const
{
    if (toOwner == m_owner)
        return {};
    return toOwner ? "the owner's, not the driver's." : "the driver's, not the owner's.";
}

std::int64_t SettlementOffer::companyOfAccount(std::int64_t account) const
{
    // A run reads each account once, whatever the number of its charges.
    const auto known = m_accountCompanies.find(account);
    if (known != m_accountCompanies.end())
        return known->second;
    const auto found = m_store.read(settlementOfferScope(m_store, "accounts", m_tenant), account, m_context);
    // An account that is not found is remembered as 0 as well, so it is not read again.
    return m_accountCompanies[account] = found ? number(*found, "companyId") : 0;
}

} // namespace localserver
