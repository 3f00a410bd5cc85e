#pragma once

#include "models/edit/EditModel.h"

#include <QString>

// The record of one stop of an order. Its two enumerations are the one
// source of stop type and status texts for every table, list and report
// that shows stops; both travel to and from the service as their keys.
class OrderStopModel : public EditModel
{
    Q_OBJECT

public:
    enum class Type {
        None = 0,
        Pickup = 1,
        Delivery = 2,
        SplitPickup = 3,
        SplitDrop = 4,
        LTLPickup = 6,
        LTLDelivery = 7,
        Stop = 9,
        OrderPickup = 10,
        OrderDelivery = 11,
        EmptyMove = 12,
    };
    Q_ENUM(Type)

    enum class Status {
        InProgress = 0,
        Dispatched = 1,
        Available = 2,
        CheckedIn = 3,
    };
    Q_ENUM(Status)

    explicit OrderStopModel(QObject *parent = nullptr);

    // Display texts; a value without one gives the empty text.
    static QString getTypeName(const Type &type);
    static QString getStatusName(const Status &status);
    // Whether a stop of that type may be copied into a new one.
    static bool isCloneableType(const Type &type);
};
