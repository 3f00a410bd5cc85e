#include "drivers/DriverRules.h"

#include "http/HttpError.h"

#include <algorithm>
#include <string>
#include <vector>

namespace localserver::DriverRules {
namespace {

struct KeySet
{
    const char *field;
    std::vector<std::string> keys;
};

const std::vector<KeySet> &enumerations()
{
    static const std::vector<KeySet> sets = {
        { "type", { "None", "Company", "Owner", "Lease" } },
        { "payMethod",
            { "None", "Miles", "Percent", "FlatSalary", "LoadedMiles", "MovementFlat", "GuaranteedMiles" } },
        { "fuelCardDeducted", { "None", "Driver", "Owner" } },
        { "deductTolls", { "None", "Driver", "Owner" } },
        { "fuelDiscountType", { "Empty", "None", "TransactionAmount", "FuelProviderDiscount", "PerGallon" } },
        { "gender", { "None", "Male", "Female" } },
        { "taxForm", { "None", "F1099", "W2" } },
    };
    return sets;
}

const std::vector<KeySet> &codeLists()
{
    static const std::vector<KeySet> sets = {
        { "cdlClassifications", { "A", "B", "C" } },
        { "licenseTypes", { "F", "A", "V", "S", "X", "H", "N", "P", "T" } },
        { "licenseRestrictions",
            { "3", "B", "C", "D", "E", "F", "G", "K", "L", "M", "N", "O", "P", "U", "V", "W", "X", "Z" } },
    };
    return sets;
}

constexpr const char *financialKeys[] = { "taxForm", "payMethod", "payToOwnerId", "payValueOwner", "payValue",
    "payToId", "payValue2", "ssn", "stopFeeRate", "fuelDiscount", "fuelDiscountType", "stopFeeTypes" };

constexpr int stopTypes[] = { 1, 2, 3, 4, 6, 7, 9 };

bool driverRulesUnchanged(const nlohmann::json &body, const nlohmann::json &stored, const char *field)
{
    return stored.is_object() && stored.contains(field) && stored[field] == body[field];
}

} // namespace

void check(const nlohmann::json &body, const nlohmann::json &stored)
{
    for (const KeySet &set : enumerations()) {
        if (!body.contains(set.field) || driverRulesUnchanged(body, stored, set.field))
            continue;
        const nlohmann::json &value = body[set.field];
        if (!value.is_string()
            || std::find(set.keys.begin(), set.keys.end(), value.get<std::string>()) == set.keys.end())
            throw HttpError::badRequest(
                "The field \"" + std::string(set.field) + "\" names no value: " + value.dump() + ".");
    }
    for (const KeySet &set : codeLists()) {
        if (!body.contains(set.field) || body[set.field].is_null()
            || driverRulesUnchanged(body, stored, set.field))
            continue;
        const nlohmann::json &value = body[set.field];
        if (!value.is_array())
            throw HttpError::badRequest(
                "The field \"" + std::string(set.field) + "\" must be a list of codes.");
        for (const auto &code : value)
            if (!code.is_string()
                || std::find(set.keys.begin(), set.keys.end(), code.get<std::string>()) == set.keys.end())
                throw HttpError::badRequest("The field \"" + std::string(set.field)
                    + "\" holds an unknown code: " + code.dump() + ".");
    }
    if (body.contains("stopFeeTypes") && !body["stopFeeTypes"].is_null()
        && !driverRulesUnchanged(body, stored, "stopFeeTypes")) {
        const nlohmann::json &value = body["stopFeeTypes"];
        if (!value.is_array())
            throw HttpError::badRequest("The field \"stopFeeTypes\" must be a list of stop types.");
        for (const auto &type : value)
            if (!type.is_number_integer()
                || std::find(std::begin(stopTypes), std::end(stopTypes), type.get<int>())
                    == std::end(stopTypes))
                throw HttpError::badRequest(
                    "The field \"stopFeeTypes\" holds no stop type: " + type.dump() + ".");
    }
}

const std::vector<const char *> &financialFields()
{
    static const std::vector<const char *> fields(std::begin(financialKeys), std::end(financialKeys));
    return fields;
}

} // namespace localserver::DriverRules
