#pragma once

#include <QString>

// What the rest of the program needs to know about trucks: the names of
// their status and fuel type, and the miles per gallon of a period.
class TruckModel
{
public:
    enum Status : int { Available = 1, InProgress = 2 };

    // "Available" or "In Progress"; empty text for any other value.
    static QString getStatusName(Status status);
    // The shown name of a fuel-type key ("lng" gives "LNG"); the key must
    // match exactly, anything else gives empty text.
    static QString getFuelTypeName(const QString &key);
    // Miles per gallon of a period: miles / gallons when fuel was bought,
    // else the truck's own figure (5.5 when that is below 1).
    static double getMpg(double mpg, double gallons, double miles);
};
