#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Database;

// The pictures an invoicing company keeps for its papers, as the accounting
// preferences store them: "company-logo" (printed on the invoice, the rate
// confirmation and the bill of lading), "invoice-logo" (the factoring
// notice) and "direct-invoice-logo".
class CompanyPictures
{
public:
    struct Picture
    {
        std::string name;  // its file name
        std::string bytes; // the PNG
    };

    // The company's picture of that kind; nothing when it keeps none.
    static std::optional<Picture> read(
        Database &db, const std::string &tenantId, std::int64_t companyId, const std::string &kind);
};

} // namespace localserver
