#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class Database;

// What a driver (or the owner he is paid to) is charged for a fuel-card
// transaction, the one count of it every road reads: the pay run's rows and
// totals, its post, a stored settlement's figures and its fuel tab, and the
// statement with its preview. A transaction's total is its amount with its
// fees, less its discount; Preferences -> Accounting of the settlement's
// invoicing company may take part of it off the driver's price:
//   "Not include Fuel Fees": the fees are not charged to the driver;
//   "Fuel Without Discount": the driver pays without the discount, unless
//     the driver has a fuel discount of his own (Drivers -> "Fuel
//     Discount"), which stands instead of the company's.
class FuelAmount
{
public:
    // The rule of a settlement of `companyId` paying `driver`'s rows.
    static FuelAmount of(
        Database &db, const std::string &tenantId, std::int64_t companyId, const nlohmann::json &driver);
    // How a stored settlement charges its rows: each row as it was counted
    // when the settlement took it, kept with the settlement
    // ("fuelCharged", keep()), by the rule it was posted by (kept()). A
    // later change of the switches or of the driver's discount changes no
    // posted settlement (every settlement keeps them: SettlementLedger).
    static FuelAmount ofSettlement(const nlohmann::json &settlement);
    // The settlement's members that keep the rule.
    nlohmann::json kept() const;

    // A transaction as the driver is charged it: the amount before fees and
    // discount, the fees and the discount he bears, and his total (in cents).
    struct Charged
    {
        double amount = 0;
        double fees = 0;
        double discount = 0;
        double total = 0;
    };
    // A transaction's "id" finds what a stored settlement kept of it.
    Charged charged(const nlohmann::json &transaction) const;
    // The settlement's "fuelCharged" with `transaction` kept as charged now.
    nlohmann::json keep(nlohmann::json kept, const nlohmann::json &transaction) const;
    double total(const nlohmann::json &transaction) const { return charged(transaction).total; }
    // A row of `transaction` with those of its "fees", "discount" and
    // "total" that it holds as charged.
    nlohmann::json shown(nlohmann::json row, const nlohmann::json &transaction) const;

    bool withoutFees() const { return m_withoutFees; }
    bool withoutDiscount() const { return m_withoutDiscount; }

private:
    static Charged chargedOf(const nlohmann::json &kept);

    nlohmann::json m_kept = nlohmann::json::object();
    bool m_withoutFees = false;
    bool m_withoutDiscount = false;
};

} // namespace localserver
