/*
 * Builds the request body shapes for splitting one driver's charge and for giving one recurring
 * charge to a group of drivers. The members take their domains from the stored kinds by path, and
 * the group shape adds a check across members that refuses whatever needs one particular driver's
 * equipment.
 */
#include "charges/ChargeBodies.h"

#include "charges/ChargeEnums.h"
#include "http/HttpError.h"

#include <string>

namespace localserver::chargebodies {

BodyShape split()
{
    return BodyShape::of({ body::required("splitRate", body::field("drivers/charges.rate")) });
}

BodyShape groupRecurring()
{
    using namespace body;
    const auto of = [](const char *name) { return field(std::string("drivers/recurring-charges.") + name); };
    std::vector<BodyMember> members { required("selection", whole(2, 5)) };
    for (const char *name : { "rateLimit", "countLimit", "dateFrom", "collectDataFrom", "dateTo", "recurring",
             "deductionDay", "description", "type", "accountId", "subtype", "fixedCharge", "ratePerMile",
             "chargesCodeId", "showBalanceInSettlement", "ownerCharge", "rate", "pauseDuringPto" })
        members.push_back(optional(name, of(name)));
    // The page sends the equipment empty unless the subtype counts it.
    members.push_back(optional("truckId", id("trucks").orNull()));
    members.push_back(optional("trailerId", id("trailers").orNull()));
    return BodyShape::of(std::move(members)).checking([](const nlohmann::json &charge, const std::string &) {
        // The check works on a one-member copy, so the body keeps the subtype as it was sent while
        // the comparison sees its key name: 3 becomes "EquipmentLeasingOdometer" and is refused, 1
        // becomes "EquipmentLeasingMiles" and passes.
        nlohmann::json subtype = { { "subtype", charge.value("subtype", nlohmann::json()) } };
        chargeenum::normalise(subtype, "subtype", chargeenum::Field::Subtype);
        const nlohmann::json &key = subtype["subtype"];
        if (key == "EquipmentLeasingOdometer" || key == "Reefer")
            throw HttpError::badRequest("The member \"subtype\" is refused: a charge of a group of drivers "
                                        "cannot count a truck's or trailer's readings.");
        // Null, 0, "0" and empty text all count as no equipment; anything else, such as 12, is
        // refused.
        for (const char *equipment : { "truckId", "trailerId" }) {
            const nlohmann::json named = charge.value(equipment, nlohmann::json());
            if (!named.is_null() && named != 0 && named != "0" && named != "")
                throw HttpError::badRequest("The member \"" + std::string(equipment)
                    + "\" is refused: a charge of a group of drivers counts no one driver's equipment.");
        }
    });
}

} // namespace localserver::chargebodies
