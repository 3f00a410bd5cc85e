#pragma once

#include "models/tenders/RejectReasonsModel.h"

#include <QQmlEngine>

// The reason codes a reject dialog's field suggests; each field makes its own.
struct RejectReasonsModelForeign
{
    Q_GADGET
    QML_FOREIGN(RejectReasonsModel)
    QML_NAMED_ELEMENT(RejectReasonsModel)
};

#include "models/tenders/PartnerShipsDialogModel.h"

// The partnerships a tenders window's reset dialog offers; loads when made.
struct PartnerShipsDialogModelForeign
{
    Q_GADGET
    QML_FOREIGN(PartnerShipsDialogModel)
    QML_NAMED_ELEMENT(PartnerShipsDialogModel)
};
