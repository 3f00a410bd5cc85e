#pragma once

#include "models/companies/CompanyModel.h"
#include "models/vendors/VendorModel.h"

#include <QQmlEngine>

// The company records made by the edit factory: vendors and the tenant's
// invoicing companies.
struct VendorModelForeign
{
    Q_GADGET
    QML_FOREIGN(VendorModel)
    QML_NAMED_ELEMENT(VendorModel)
    QML_UNCREATABLE("made by the edit factory")
};

struct CompanyModelForeign
{
    Q_GADGET
    QML_FOREIGN(CompanyModel)
    QML_NAMED_ELEMENT(CompanyModel)
    QML_UNCREATABLE("made by the edit factory")
};
