#pragma once

#include "models/vendors/VendorModel.h"

#include <QQmlEngine>

// Company: the vendor and company types of VendorModel (Company.Driver, Company.LLC, ...).
struct VendorModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(VendorModel)
    QML_NAMED_ELEMENT(Company)
    QML_UNCREATABLE("Error: only enums")
};
