/*
 * Refuses, with a 400 error, an account whose class, type and parent do not fit together. check()
 * looks the class up in a fixed table, then the type within that class, and last reads the parent
 * from the store. It changes nothing in the write.
 */
#include "accounting/AccountKindRules.h"

#include "http/HttpError.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace localserver {
namespace {

// The types of each class of the chart of accounts.
const std::map<std::string, std::vector<std::string>> &accountRulesClassTypes()
{
    static const std::map<std::string, std::vector<std::string>> types {
        { "None", { "None" } },
        { "Asset", { "OtherCurrentAsset", "FixedAsset", "OtherAsset", "Bank", "AccountsReceivable" } },
        { "Equity", { "Equity" } },
        { "Expense", { "Expense", "OtherExpense", "CostOfGoodsSold" } },
        { "Liability", { "LongTermLiability", "OtherCurrentLiability", "AccountsPayable", "CreditCard" } },
        { "Revenue", { "Income", "OtherIncome" } },
    };
    return types;
}

// Reads an id from a number or a text; a fraction is cut off, so 12.0 gives 12. Other values give
// 0, which check() takes as no parent.
std::int64_t accountRulesIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        return std::int64_t(value.get<double>());
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// A text field as the chart reads it: none is None, another value its text.
std::string accountRulesKeyOf(const nlohmann::json &value)
{
    if (value.is_null())
        return "None";
    // A number or other value that is not text gives an empty string, which matches no class or
    // type and is refused.
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace

void AccountKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const std::string accountClass = accountRulesKeyOf(write.valueOf("accountClass"));
    const std::string accountType = accountRulesKeyOf(write.valueOf("accountType"));
    const auto types = accountRulesClassTypes().find(accountClass);
    if (types == accountRulesClassTypes().end())
        throw HttpError::badRequest("\"accountClass\" names no account class: \"" + accountClass + "\".");
    // The type is judged within its class: "Bank" passes under Asset but not under Equity.
    if (std::find(types->second.begin(), types->second.end(), accountType) == types->second.end())
        throw HttpError::badRequest(
            "\"accountType\" " + accountType + " is no type of the class " + accountClass + ".");
    if (const std::int64_t parent = accountRulesIdOf(write.valueOf("parentId"))) {
        // An account naming itself is refused too. Both company ids go through the same reading,
        // so their JSON forms may differ.
        const auto other = write.store.read(write.scope, parent, write.context);
        if (!other || parent == write.id
            || accountRulesIdOf(other->value("companyId", nlohmann::json()))
                != accountRulesIdOf(write.valueOf("companyId")))
            throw HttpError::badRequest("\"parentId\" names no other account of the company.");
    }
}

} // namespace localserver
