#pragma once

#include "models/providers/EdiPartnershipModel.h"

#include <QQmlEngine>

// The edit model of one EDI partnership of a customer.
struct EdiPartnershipModelForeign
{
    Q_GADGET
    QML_FOREIGN(EdiPartnershipModel)
    QML_NAMED_ELEMENT(EdiPartnershipModel)
};
