#include "settlements/SettlementHold.h"

namespace localserver {

const char *SettlementHold::markOf(std::string_view link)
{
    if (link == "driverSettlementId")
        return "settlementDriverSkipped";
    if (link == "coDriverSettlementId")
        return "settlementCoDriverSkipped";
    if (link == "carrierSettlementId")
        return "settlementCarrierSkipped";
    return "settlementSkipped";
}

nlohmann::json SettlementHold::change(const char *link, const nlohmann::json &settlement)
{
    const bool held = !settlement.is_null();
    return { { link, settlement }, { markOf(link), held ? "Paid" : "NoSkip" } };
}

bool SettlementHold::locks(std::string_view mark)
{
    return mark == "Paid" || mark == "Hidden";
}

} // namespace localserver
