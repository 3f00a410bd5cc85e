#pragma once

#include "models/claims/ClaimFileModel.h"
#include "models/codes/ChargesCodeModel.h"
#include "models/codes/WireCodeModel.h"
#include "models/companies/CompanyModel.h"
#include "models/jobs/ScheduledJobModel.h"
#include "models/vendors/VendorModel.h"

#include <QQmlEngine>

// The company records made by the edit factory: vendors, the tenant's
// invoicing companies, charges codes, wire codes and claim files (their
// types read as ClaimFileModel.ClaimReport) and scheduled jobs.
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

struct ChargesCodeModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChargesCodeModel)
    QML_NAMED_ELEMENT(ChargesCodeModel)
    QML_UNCREATABLE("made by the edit factory")
};

struct WireCodeModelForeign
{
    Q_GADGET
    QML_FOREIGN(WireCodeModel)
    QML_NAMED_ELEMENT(WireCodeModel)
    QML_UNCREATABLE("made by the edit factory")
};

struct ClaimFileModelForeign
{
    Q_GADGET
    QML_FOREIGN(ClaimFileModel)
    QML_NAMED_ELEMENT(ClaimFileModel)
    QML_UNCREATABLE("made by the edit factory")
};

struct ScheduledJobModelForeign
{
    Q_GADGET
    QML_FOREIGN(ScheduledJobModel)
    QML_NAMED_ELEMENT(ScheduledJobModel)
    QML_UNCREATABLE("made by the edit factory")
};
