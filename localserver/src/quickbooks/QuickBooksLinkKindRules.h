#pragma once

#include "records/KindRules.h"

#include <string_view>

namespace localserver {

// The rules of a QuickBooks link ("quickbooks": a record of the company and
// the QuickBooks list id it was exported as), on every write of one (the
// link road, the plain and bulk writes):
// - values: the item type is one the export knows, and `itemId` and
//   `companyId` name records of the caller's own company, of the kind the
//   type names (400).
class QuickBooksLinkKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;

    // The kind of record an item type names by its number ("customers" for
    // 2); empty for a number no export links.
    static std::string_view itemKindOf(std::int64_t itemType);
};

} // namespace localserver
