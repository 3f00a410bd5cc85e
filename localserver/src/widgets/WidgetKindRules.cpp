/*
 * Vets a write to a widget setting before it is stored, throwing a 400 for a widget name or user
 * type the dashboard does not know.
 */
#include "widgets/WidgetKindRules.h"

#include "http/HttpError.h"

#include <set>
#include <sstream>
#include <string>

namespace localserver {

void WidgetKindRules::check(KindWrite &write)
{
    // A removal carries no values to check.
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    static const std::set<std::string> names = { "DriversAndEquipment", "Dispatch", "Orders", "QuickAccess",
        "DailyGross", "TopTenRoutes", "TopTenCustomers" };
    const nlohmann::json &body = write.body;
    // An update without "name" passes; a creation without one reads as empty text and is refused.
    if (write.creating() || body.contains("name")) {
        const auto name = body.find("name");
        const std::string text
            = name != body.end() && name->is_string() ? name->get<std::string>() : std::string();
        if (!names.count(text))
            throw HttpError::badRequest("The field \"name\" of widgets holds \"" + text + "\", which is not a dashboard widget.");
    }
    const auto types = body.find("userTypes");
    if (types == body.end() || types->is_null())
        return;
    if (!types->is_string())
        throw HttpError::badRequest("\"userTypes\" must be user types joined by \",\".");
    std::stringstream parts(types->get<std::string>());
    // Each part must be one digit: "4,6,5" passes, while "10", "4, 6" and "4,,6" are refused.
    // Empty text has no parts and passes.
    for (std::string part; std::getline(parts, part, ',');)
        // 0 is the custom users' type: the dashboard shows them widgets too.
        if (part.size() != 1 || part[0] < '0' || part[0] > '8')
            throw HttpError::badRequest("\"" + part + "\" is not a user type (0 to 8).");
}

} // namespace localserver
