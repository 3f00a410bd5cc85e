/*
 * Works out what a fuel transaction counts for in a settlement, with its fees or its discount left
 * out where the rule says so. of() builds the rule from the company's switches and the driver,
 * ofSettlement() from what a settlement stored through kept() and keep(). Both lead to charged(),
 * which prefers stored figures to computing them anew.
 */
#include "settlements/FuelAmount.h"

#include "settlements/DriverPayValues.h"
#include "settlements/StatementPreferences.h"

#include <cmath>

namespace localserver {

using driverpay::real;
using driverpay::text;

FuelAmount FuelAmount::of(
    Database &db, const std::string &tenantId, std::int64_t companyId, const nlohmann::json &driver)
{
    FuelAmount rule;
    rule.m_withoutFees = accountingSwitch(db, tenantId, "SettlementsNotIncludeFuelFees", companyId);
    // A driver's own fuel discount is given whatever the company's switch.
    const std::string ownDiscount = text(driver, "fuelDiscountType", "Empty");
    // The company's switch is asked only when the driver has no discount type of his own; a
    // missing type reads as "Empty".
    rule.m_withoutDiscount = (ownDiscount.empty() || ownDiscount == "Empty")
        && accountingSwitch(db, tenantId, "SettlementsFuelWithoutDiscount", companyId);
    return rule;
}

FuelAmount FuelAmount::ofSettlement(const nlohmann::json &settlement)
{
    // Only a stored true excludes anything, so a settlement without these members counts fees and
    // discount in full.
    const auto kept = [&](const char *key) {
        const auto it = settlement.find(key);
        return it != settlement.end() && it->is_boolean() && it->get<bool>();
    };
    FuelAmount rule;
    rule.m_withoutFees = kept("fuelFeesExcluded");
    rule.m_withoutDiscount = kept("fuelDiscountExcluded");
    if (const auto rows = settlement.find("fuelCharged"); rows != settlement.end() && rows->is_object())
        rule.m_kept = *rows;
    return rule;
}

// Returns the rows with this transaction added or replaced under its id, the key charged() looks
// up.
nlohmann::json FuelAmount::keep(nlohmann::json kept, const nlohmann::json &transaction) const
{
    if (!kept.is_object())
        kept = nlohmann::json::object();
    const Charged c = charged(transaction);
    kept[std::to_string(driverpay::number(transaction, "id"))]
        = { { "amount", c.amount }, { "fees", c.fees }, { "discount", c.discount }, { "total", c.total } };
    return kept;
}

FuelAmount::Charged FuelAmount::chargedOf(const nlohmann::json &kept)
{
    return { real(kept, "amount", 0), real(kept, "fees", 0), real(kept, "discount", 0),
        real(kept, "total", 0) };
}

nlohmann::json FuelAmount::kept() const
{
    return { { "fuelFeesExcluded", m_withoutFees }, { "fuelDiscountExcluded", m_withoutDiscount } };
}

FuelAmount::Charged FuelAmount::charged(const nlohmann::json &t) const
{
    // Stored figures win, even if the transaction or the switches have changed since.
    if (const auto kept = m_kept.find(std::to_string(driverpay::number(t, "id")));
        kept != m_kept.end() && kept->is_object())
        return chargedOf(*kept);
    Charged out;
    const double fees = real(t, "fees", 0), discount = real(t, "discount", 0);
    out.amount = real(t, "amount", 0);
    // What was paid for it: its total, else its amount with the fees, less
    // the discount.
    const auto stored = t.find("total");
    const double paid
        = stored != t.end() && stored->is_number() ? stored->get<double>() : out.amount + fees - discount;
    out.fees = m_withoutFees ? 0 : fees;
    out.discount = m_withoutDiscount ? 0 : discount;
    // Corrects the paid total only by what is left out. With amount 400, fees 5 and discount 20,
    // 385 was paid: without fees 380, without discount 405, without both 400.
    out.total = std::round((paid - (fees - out.fees) + (discount - out.discount)) * 100) / 100;
    return out;
}

// Overwrites only members the row already has, so none is added, and leaves its amount alone.
nlohmann::json FuelAmount::shown(nlohmann::json row, const nlohmann::json &transaction) const
{
    if (!row.is_object())
        return row;
    const Charged c = charged(transaction);
    for (const auto &[key, value] : { std::pair { "fees", c.fees }, std::pair { "discount", c.discount },
             std::pair { "total", c.total } })
        if (row.contains(key))
            row[key] = value;
    return row;
}

} // namespace localserver
