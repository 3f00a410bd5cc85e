/*
 * Maps the property names of a query statement to the values they compare. `property` looks a name
 * up in a fixed table, ignoring case, and returns the spelling the table uses; `valueOf` then
 * follows that spelling into a stored record. `valueOf` matches member names exactly, so a name
 * typed by a client has to pass through `property` first. Neither function keeps state between
 * calls beyond the constant table.
 */
#include "quickbooks/QboQueryable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace localserver::qboqueryable {
namespace {

struct Entity
{
    // Compared exactly, so a lookup needs the entity's own spelling, "PurchaseOrder" and not
    // "purchaseorder".
    std::string_view name;
    std::initializer_list<std::string_view> properties;
};

// The filterable properties of each entity the stand-in holds, as
// QuickBooks Online's reference lists them; every entity also filters on
// Id and its MetaData times.
const std::array<Entity, 10> &entities()
{
    static const std::array<Entity, 10> all { {
        { "Customer",
            { "DisplayName", "GivenName", "MiddleName", "FamilyName", "CompanyName", "PrintOnCheckName",
                "FullyQualifiedName", "PrimaryEmailAddr", "Active", "Balance", "Job", "ParentRef" } },
        { "Vendor",
            { "DisplayName", "GivenName", "MiddleName", "FamilyName", "CompanyName", "PrintOnCheckName",
                "PrimaryEmailAddr", "Active", "Balance", "Vendor1099" } },
        { "Employee",
            { "DisplayName", "GivenName", "MiddleName", "FamilyName", "PrintOnCheckName", "PrimaryEmailAddr",
                "Active", "EmployeeNumber", "HiredDate", "ReleasedDate" } },
        { "Account",
            { "Name", "SubAccount", "ParentRef", "Description", "Active", "Classification",
                "FullyQualifiedName", "AccountType", "AccountSubType", "AcctNum", "CurrentBalance",
                "CurrentBalanceWithSubAccounts" } },
        { "Term", { "Name", "Active", "Type", "DueDays", "DiscountPercent", "DiscountDays" } },
        { "Invoice",
            { "DocNumber", "TxnDate", "DueDate", "CustomerRef", "TotalAmt", "Balance", "EmailStatus",
                "PrintStatus", "DepartmentRef" } },
        { "Bill", { "DocNumber", "TxnDate", "DueDate", "VendorRef", "TotalAmt", "Balance", "APAccountRef" } },
        { "Item",
            { "Name", "Active", "Type", "Sku", "FullyQualifiedName", "ParentRef", "SubItem", "Taxable",
                "UnitPrice", "QtyOnHand" } },
        { "PurchaseOrder", { "DocNumber", "TxnDate", "VendorRef", "TotalAmt", "POStatus", "APAccountRef" } },
        { "TaxCode", { "Name", "Active", "Taxable", "TaxGroup" } },
    } };
    return all;
}

constexpr std::array<std::string_view, 3> everyEntity { "Id", "MetaData.CreateTime", "MetaData.LastUpdatedTime" };

// Sizes are compared first because this form of std::equal takes no end for `b` and would read
// past a shorter one.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

std::string property(const std::string &entity, const std::string &name)
{
    // "metadata.createtime" gives "MetaData.CreateTime" whatever the entity is, even one the table
    // lacks.
    for (const std::string_view common : everyEntity)
        if (sameName(common, name))
            return std::string(common);
    for (const Entity &described : entities())
        if (described.name == entity)
            for (const std::string_view property : described.properties)
                if (sameName(property, name))
                    return std::string(property);
    return {};
}

nlohmann::json valueOf(const nlohmann::json &record, const std::string &property)
{
    const nlohmann::json *value = &record;
    std::size_t start = 0;
    // "MetaData.CreateTime" takes two rounds: the dot at 8 gives the key "MetaData" and start 9,
    // then no further dot gives "CreateTime" and ends the walk.
    while (start <= property.size()) {
        const std::size_t dot = property.find('.', start);
        const std::string key = property.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // A missing member and a step into something that is no object end alike, as a missing
        // value.
        if (!value->is_object() || !value->contains(key)) {
            value = nullptr;
            break;
        }
        value = &(*value)[key];
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    // Must come before the test for a missing value below, since a record without "Active" counts
    // as active and not as blank.
    if (property == "Active") {
        if (!value || value->is_null())
            return true;
        if (value->is_string()) {
            std::string text = value->get<std::string>();
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text == "true";
        }
        return *value;
    }
    if (!value)
        return nullptr;
    // A reference compares its id; an e-mail its address.
    if (value->is_object() && value->contains("value"))
        return (*value)["value"];
    // An object with neither "value" nor "Address" is returned whole.
    if (value->is_object() && value->contains("Address"))
        return (*value)["Address"];
    return *value;
}

} // namespace localserver::qboqueryable
