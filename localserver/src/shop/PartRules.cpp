/*
 * Checks a part's own values before it is written and refuses a bad one with 400. A member that is
 * missing or null passes, so a partial write need not repeat them.
 */
#include "shop/PartRules.h"

#include "http/HttpError.h"

#include <regex>

namespace localserver {
namespace {

// The whole text must match: "2.5.6." passes, while "2.5.6" and "1.2.3.4." do not.
bool partRulesCategoryForm(const std::string &text)
{
    static const std::regex form(R"((\d+\.){1,3})");
    return text.empty() || std::regex_match(text, form);
}

} // namespace

void PartRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    if (const auto it = body.find("category"); it != body.end() && !it->is_null()
        && (!it->is_string() || !partRulesCategoryForm(it->get<std::string>())))
        throw HttpError::badRequest("\"category\" must be a category id such as 2.5.6.");
    // 12.0 is refused, as JSON reads it as a fraction and not as an integer.
    if (const auto it = body.find("warranty"); it != body.end() && !it->is_null()
        && (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 65535))
        throw HttpError::badRequest("\"warranty\" must be a whole number of months from 0 to 65535.");
    // Sent back as the part was read, it is no change.
    const auto quantity = body.find("quantity");
    // A new part may give null or 0; a stored one may only repeat the value it has.
    if (quantity != body.end()
        && (write.creating() ? !(quantity->is_null() || (quantity->is_number() && quantity->get<double>() == 0))
                             : write.changes("quantity")))
        throw HttpError::badRequest("\"quantity\" is the sum of the part's stock and cannot be written.");
}

} // namespace localserver
