/*
 * Refuses an inspection write whose "type" is a value outside a fixed set of keys. The text is
 * compared exactly, so "PMI" passes and "pmi" is refused; an absent or null type passes.
 */
#include "trucks/TruckInspectionKindRules.h"

#include "http/HttpError.h"

#include <set>
#include <string>

namespace localserver {

void TruckInspectionKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    static const std::set<std::string> types = { "", "None", "AI", "PMI", "QI", "TreadWear", "OnTheRoad" };
    if (const auto it = write.body.find("type"); it != write.body.end() && !it->is_null()
        && (!it->is_string() || !types.count(it->get<std::string>())))
        throw HttpError::badRequest("\"type\" must be one of None, AI, PMI, QI, TreadWear and OnTheRoad.");
}

} // namespace localserver
