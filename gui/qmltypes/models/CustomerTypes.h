#pragma once

#include "models/customers/CustomerContactModel.h"
#include "models/customers/CustomerModel.h"

#include <QQmlEngine>

// The customer record and its contacts, made by the edit factory.
struct CustomerModelForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerModel)
    QML_NAMED_ELEMENT(CustomerModel)
};

struct CustomerContactModelForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerContactModel)
    QML_NAMED_ELEMENT(CustomerContactModel)
};
