#pragma once

#include "models/customers/CustomerModel.h"

#include <QQmlEngine>

// Customer: the enumerations of CustomerModel (Customer.Net30, ...).
struct CustomerModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerModel)
    QML_NAMED_ELEMENT(Customer)
    QML_UNCREATABLE("Error: only enums")
};
