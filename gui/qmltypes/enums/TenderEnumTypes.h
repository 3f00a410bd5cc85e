#pragma once

#include "models/tenders/TenderModel.h"

#include <QQmlEngine>

// TenderModel: the states of an EDI tender (TenderModel.Updated, ...).
struct TenderModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TenderModel)
    QML_NAMED_ELEMENT(TenderModel)
    QML_UNCREATABLE("Error: only enums")
};

#include "models/tenders/ProcessingTendersDialogModel.h"
#include "models/tenders/TendersListModel.h"

// The states the tenders list shows (TenderFilters.Available, ...).
struct TenderFiltersForeign
{
    Q_GADGET
    QML_FOREIGN(TendersListModel)
    QML_NAMED_ELEMENT(TenderFilters)
    QML_UNCREATABLE("Error: only enums")
};

// How far a tender of a batch has come (ProcessingTenderStatus.Finished, ...).
struct ProcessingTenderStatusForeign
{
    Q_GADGET
    QML_FOREIGN(ProcessingTendersDialogModel)
    QML_NAMED_ELEMENT(ProcessingTenderStatus)
    QML_UNCREATABLE("Error: only enums")
};
