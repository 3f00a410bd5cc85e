/*
 * Holds one fixed table of charge type keys with their readable names, and answers from it whether
 * a key exists and what it is called. Both questions go through the same exact search.
 */
#include "orders/OrderChargeTypes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace localserver {
namespace {

using OrderChargeType = std::pair<std::string_view, std::string_view>;

// The size must match the entries: a larger one would leave pairs with an empty key, and an empty
// type would then count as known.
constexpr std::array<OrderChargeType, 31> orderChargeTypes { { { "Other", "Other" },
    { "Detention", "Detention" }, { "Lumper", "Lumper" }, { "ReDelivery", "Re-Delivery" }, { "TONU", "TONU" },
    { "AdditionalStops", "Additional Stops" }, { "AdvanceNotice", "Advance Notice" },
    { "AfterHoursDelivery", "After Hours Delivery" }, { "BlindShipment", "Blind Shipment" },
    { "Reconsignment", "Reconsignment" }, { "DriverLoadUnload", "Driver Load/Unload" },
    { "FuelSurcharge", "Fuel Surcharge" }, { "Layover", "Layover" }, { "Liftgate", "Liftgate" },
    { "PalletJack", "Pallet Jack" }, { "Tarps", "Tarps" }, { "Hazmat", "Hazmat" },
    { "LimitedAccess", "Limited Access" }, { "BOLCorrection", "BOL Correction" },
    { "ReclassReweigh", "Reclass/Reweigh" }, { "Tolls", "Tolls" }, { "SortSegregate", "Sort/Segregate" },
    { "OversizeOverweight", "Oversize/Overweight" }, { "Overlength", "Overlength" },
    { "SpecialEquipment", "Special Equipment" }, { "Storage", "Storage" },
    { "InsideDelivery", "Inside Delivery" }, { "Residential", "Residential" },
    { "MetroPickupDelivery", "Metro Pickup/Delivery" }, { "DiversionMiles", "Diversion Miles" },
    { "Deadhead", "Deadhead" } } };

// Compares exactly, case included, so "tonu" finds nothing. The pointer leads into the constant
// table and stays valid.
const OrderChargeType *orderChargeTypeOf(std::string_view key)
{
    const auto found = std::find_if(orderChargeTypes.begin(), orderChargeTypes.end(),
        [key](const OrderChargeType &type) { return type.first == key; });
    return found == orderChargeTypes.end() ? nullptr : &*found;
}

} // namespace

bool OrderChargeTypes::known(std::string_view key)
{
    return orderChargeTypeOf(key) != nullptr;
}

std::string OrderChargeTypes::nameOf(const std::string &key)
{
    const OrderChargeType *type = orderChargeTypeOf(key);
    // An unknown key comes back unchanged, so callers such as the driver part's description get a
    // text either way.
    return type ? std::string(type->second) : key;
}

} // namespace localserver
