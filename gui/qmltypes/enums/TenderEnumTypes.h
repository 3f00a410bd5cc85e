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
