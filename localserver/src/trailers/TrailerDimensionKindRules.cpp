#include "trailers/TrailerDimensionKindRules.h"

#include "http/HttpError.h"

namespace localserver {

void TrailerDimensionKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    if (body.contains("rearDoorType") && !body["rearDoorType"].is_null()) {
        const auto &door = body["rearDoorType"];
        if (!door.is_string() || (door != "" && door != "Swing" && door != "RollUp"))
            throw HttpError::badRequest("\"rearDoorType\" must be empty, \"Swing\" or \"RollUp\".");
    }
}

} // namespace localserver
