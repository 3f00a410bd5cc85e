#include "TruckModel.h"

#include <QCoreApplication>

#include <array>

namespace {
struct FuelType
{
    const char *key;
    const char *name;
};

// The fuel types a truck can run on, in the order the truck page offers them.
constexpr std::array<FuelType, 13> fuelTypes { {
    { "diesel", QT_TRANSLATE_NOOP("TruckModel", "Diesel") },
    { "gasoline", QT_TRANSLATE_NOOP("TruckModel", "Gasoline") },
    { "propane", QT_TRANSLATE_NOOP("TruckModel", "Propane") },
    { "lng", QT_TRANSLATE_NOOP("TruckModel", "LNG") },
    { "cng", QT_TRANSLATE_NOOP("TruckModel", "CNG") },
    { "ethanol", QT_TRANSLATE_NOOP("TruckModel", "Ethanol") },
    { "methanol", QT_TRANSLATE_NOOP("TruckModel", "Methanol") },
    { "e85", QT_TRANSLATE_NOOP("TruckModel", "E-85") },
    { "m85", QT_TRANSLATE_NOOP("TruckModel", "M-85") },
    { "a55", QT_TRANSLATE_NOOP("TruckModel", "A55") },
    { "biodiesel", QT_TRANSLATE_NOOP("TruckModel", "Biodiesel") },
    { "gasohol", QT_TRANSLATE_NOOP("TruckModel", "Gasohol") },
    { "other", QT_TRANSLATE_NOOP("TruckModel", "Other") },
} };

// The figure a truck without a usable one of its own is reckoned with.
constexpr double defaultMpg = 5.5;
} // namespace

QString TruckModel::getStatusName(Status status)
{
    switch (status) {
    case Available:
        return QCoreApplication::translate("TruckModel", "Available");
    case InProgress:
        return QCoreApplication::translate("TruckModel", "In Progress");
    }
    return {};
}

QString TruckModel::getFuelTypeName(const QString &key)
{
    for (const FuelType &type : fuelTypes) {
        if (key == QLatin1String(type.key))
            return QCoreApplication::translate("TruckModel", type.name);
    }
    return {};
}

double TruckModel::getMpg(double mpg, double gallons, double miles)
{
    if (gallons > 0)
        return miles / gallons;
    return mpg < 1.0 ? defaultMpg : mpg;
}
