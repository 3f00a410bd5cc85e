#pragma once

#include "integrations/quickbooks/IQBProcessor.h"
#include "models/edit/EditModel.h"

#include <QQmlEngine>

// QBEnabled: the QuickBooks operations a record offers (QBEnabled.QBUpdate, ...).
struct EditModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(EditModel)
    QML_NAMED_ELEMENT(QBEnabled)
    QML_UNCREATABLE("Error: only enums")
};

// QBProcessType: what a QuickBooks step processes (QBProcessType.New, ...).
struct QBProcessorEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(IQBProcessor)
    QML_NAMED_ELEMENT(QBProcessType)
    QML_UNCREATABLE("Error: only enums")
};
