#pragma once

#include "tools/quickbooks/QBTypes.h"

#include <QQmlEngine>

// QBTypes: the classes and types of accounts (QBTypes.Asset, QBTypes.Bank, ...).
struct QBTypesForeign
{
    Q_GADGET
    QML_FOREIGN(QBTypes)
    QML_NAMED_ELEMENT(QBTypes)
    QML_UNCREATABLE("Error: only enums")
};
