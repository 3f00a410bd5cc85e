#include "quickbooks/QuickBooksLinkKindRules.h"

#include "http/HttpError.h"

#include <array>
#include <string>

namespace localserver {
namespace {

// The kind of record a link's item type names, by the type's number.
constexpr std::array<std::string_view, 15> quickBooksItemKinds { "", "companies", "customers", "drivers",
    "orders", "accounts", "settlements", "carriers", "parts", "services", "stock-orders", "work-orders",
    "work-orders", "vendors", "users" };

} // namespace

std::string_view QuickBooksLinkKindRules::itemKindOf(std::int64_t itemType)
{
    return itemType > 0 && itemType < std::int64_t(quickBooksItemKinds.size())
        ? quickBooksItemKinds[std::size_t(itemType)]
        : std::string_view();
}

void QuickBooksLinkKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    if (!write.creating() && !write.changes("itemType") && !write.changes("itemId")
        && !write.changes("companyId"))
        return;
    const std::int64_t type = KindWrite::idOf(write.valueOf("itemType"), 0);
    // The item's type says which kind its id names.
    if (itemKindOf(type).empty())
        throw HttpError::badRequest("The field \"itemType\" names no type of item.");
    // A link names records of the caller's own company, as every id field does.
    const struct
    {
        const char *field;
        std::string_view path;
    } named[] = { { "itemId", itemKindOf(type) }, { "companyId", "companies" } };
    for (const auto &[field, path] : named) {
        const std::int64_t id = KindWrite::idOf(write.valueOf(field), 0);
        if (path.empty() || id <= 0 || !write.companyHas(std::string(path), id))
            throw HttpError::badRequest(std::string("The field \"") + field + "\" names no "
                + (path.empty() ? std::string("such") : std::string(path)) + " record of this company.");
    }
}

} // namespace localserver
