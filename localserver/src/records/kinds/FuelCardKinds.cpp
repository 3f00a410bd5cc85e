#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> fuelCardKinds()
{
    std::vector<RecordKind> kinds;

    // A card or transponder is free, on a truck (truckId), on a driver
    // (driverId), or both. truckId is a plain number, not a relation: the
    // demo seeds cards before the fleet and points them at it afterwards.
    RecordKind cards;
    cards.path = "fuel-cards";
    cards.fields = { indexed(required(text("cardNumber", "Card number"))), text("rfid", "RFID"),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    cards.relations = { { "driver", "drivers", "driverId" } };
    cards.defaultSort = { "cardNumber||ASC" };
    kinds.push_back(std::move(cards));

    RecordKind transponders;
    transponders.path = "transponders";
    transponders.fields = { indexed(required(text("transponderNumber", "Transponder"))), text("provider", "Provider"),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    transponders.relations = { { "driver", "drivers", "driverId" } };
    transponders.defaultSort = { "transponderNumber||ASC" };
    kinds.push_back(std::move(transponders));

    return kinds;
}

} // namespace localserver
