#include "orders/OrderGroupKindRules.h"

#include "http/HttpError.h"

#include <algorithm>
#include <cctype>

namespace localserver {

void OrderGroupKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const auto name = write.body.find("name");
    if (name == write.body.end() || !name->is_string())
        return; // the store asks a create for it and checks its type
    const std::string &text = name->get_ref<const std::string &>();
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        throw HttpError::badRequest("The field \"name\" is required.");
}

} // namespace localserver
