/*
 * Validates the type, detail type and classification of a QuickBooks account against one constant
 * table, and fills in what can be derived from it. The strict path, for accounts being stored,
 * throws a QboFault on a bad type or detail type; the lenient path, for seeded accounts, only
 * fills gaps and never throws a fault. Both change the JSON account in place and look its type up
 * by exact name.
 */
#include "quickbooks/QboAccounts.h"

#include "quickbooks/QboFault.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace localserver::qboaccounts {
namespace {

// One row of the table. The views point at string literals, so they stay valid for the whole run.
// `subTypes` must never be empty, because its front() is taken as the default without a test.
struct AccountType
{
    std::string_view name;
    std::string_view classification;
    // The detail types QuickBooks offers for the type; the first is what an
    // account gets when it names none.
    std::vector<std::string_view> subTypes;
};

// Built once and never changed afterwards, which is why typeNamed can hand out pointers into it.
// The order of the types has no effect, but the first detail type of each is its default: putting
// another one first changes what new accounts get.
const std::vector<AccountType> &qboAccountsTypes()
{
    static const std::vector<AccountType> table {
        { "Bank", "Asset", { "CashOnHand", "Checking", "MoneyMarket", "Savings", "TrustAccounts" } },
        { "Other Current Asset", "Asset",
            { "EmployeeCashAdvances", "AllowanceForBadDebts", "Inventory", "LoansToOfficers", "LoansToOthers",
                "OtherCurrentAssets", "PrepaidExpenses", "UndepositedFunds" } },
        { "Fixed Asset", "Asset",
            { "FurnitureAndFixtures", "AccumulatedDepreciation", "Buildings", "Land", "MachineryAndEquipment",
                "OtherFixedAssets", "Vehicles" } },
        { "Other Asset", "Asset", { "Licenses", "Goodwill", "OtherLongTermAssets", "SecurityDeposits" } },
        { "Accounts Receivable", "Asset", { "AccountsReceivable" } },
        { "Equity", "Equity",
            { "OpeningBalanceEquity", "OwnersEquity", "PartnersEquity", "RetainedEarnings", "CommonStock" } },
        { "Expense", "Expense",
            { "Travel", "AdvertisingPromotional", "Auto", "BankCharges", "EquipmentRental", "Insurance",
                "OfficeGeneralAdministrativeExpenses", "OtherBusinessExpenses", "PayrollExpenses",
                "RepairMaintenance", "ShippingFreightDelivery", "SuppliesMaterials", "TaxesPaid",
                "Utilities" } },
        { "Other Expense", "Expense",
            { "Depreciation", "Amortization", "GasAndFuel", "OtherMiscellaneousExpense", "ParkingAndTolls",
                "PenaltiesSettlements", "Vehicle" } },
        { "Cost of Goods Sold", "Expense",
            { "CostOfLaborCos", "EquipmentRentalCos", "OtherCostsOfServiceCos", "ShippingFreightDeliveryCos",
                "SuppliesMaterialsCogs" } },
        { "Accounts Payable", "Liability", { "AccountsPayable" } },
        { "Credit Card", "Liability", { "CreditCard" } },
        { "Long Term Liability", "Liability",
            { "NotesPayable", "OtherLongTermLiabilities", "ShareholderNotesPayable" } },
        { "Other Current Liability", "Liability",
            { "OtherCurrentLiabilities", "DirectDepositPayable", "LineOfCredit", "LoanPayable",
                "PayrollClearing", "PayrollTaxPayable", "SalesTaxPayable" } },
        { "Income", "Revenue",
            { "OtherPrimaryIncome", "SalesOfProductIncome", "ServiceFeeIncome", "DiscountsRefundsGiven" } },
        { "Other Income", "Revenue",
            { "OtherInvestmentIncome", "DividendIncome", "InterestEarned", "OtherMiscellaneousIncome" } },
    };
    return table;
}

// A missing member and one that is not a string both read as empty, so callers have a single case
// to handle.
std::string qboAccountsTextOf(const nlohmann::json &account, const char *key)
{
    const auto it = account.find(key);
    return it != account.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The match is exact and case-sensitive: "bank" finds nothing, and neither does an empty name. The
// pointer is null when there is no match.
const AccountType *typeNamed(const std::string &name)
{
    const auto &table = qboAccountsTypes();
    const auto found = std::find_if(
        table.begin(), table.end(), [&](const AccountType &type) { return type.name == name; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

// Every refusal is thrown before the first assignment, so a refused account is left as it came.
void check(nlohmann::json &account, const nlohmann::json &previous)
{
    const std::string typeName = qboAccountsTextOf(account, "AccountType");
    // Only a new account gets the fault for a missing type; an update without one goes on to the
    // lookup below and is refused there as an invalid enumeration.
    if (typeName.empty() && !previous.is_object())
        throw QboFault { "2020", "Required param missing, need to supply the required value for the API",
            "Required parameter AccountType is missing in the request" };
    const AccountType *type = typeNamed(typeName);
    if (!type)
        throw QboFault { "2170", "Invalid Enumeration",
            "Invalid Enumeration : " + typeName + " is not a valid AccountType" };
    const std::string subType = qboAccountsTextOf(account, "AccountSubType");
    if (subType.empty()) {
        // The stored detail type is carried over only if the type stays the same. A Bank account
        // held as "Savings" keeps that when an update omits it; if the update turns it into an
        // Expense, "Savings" would not fit, and it becomes "Travel", the first of that type.
        const std::string held
            = previous.is_object() && qboAccountsTextOf(previous, "AccountType") == typeName
            ? qboAccountsTextOf(previous, "AccountSubType")
            : std::string();
        account["AccountSubType"] = held.empty() ? std::string(type->subTypes.front()) : held;
    } else if (std::find(type->subTypes.begin(), type->subTypes.end(), subType) == type->subTypes.end()) {
        throw QboFault { "2170", "Invalid Enumeration",
            "Invalid Enumeration : " + subType + " is not a valid AccountSubType for AccountType "
                + typeName };
    }
    // Overwrites whatever classification was sent, so it cannot disagree with the type: "Income"
    // always ends up as "Revenue".
    account["Classification"] = std::string(type->classification);
}

// Values already present are kept without being compared with the table, and an account whose type
// is unknown is left untouched.
void complete(nlohmann::json &account)
{
    const AccountType *type = typeNamed(qboAccountsTextOf(account, "AccountType"));
    if (!type)
        return;
    if (qboAccountsTextOf(account, "AccountSubType").empty())
        account["AccountSubType"] = std::string(type->subTypes.front());
    if (qboAccountsTextOf(account, "Classification").empty())
        account["Classification"] = std::string(type->classification);
}

} // namespace localserver::qboaccounts
