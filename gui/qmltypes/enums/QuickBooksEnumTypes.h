#pragma once

#include "tools/quickbooks/QBTypes.h"

#include <QQmlEngine>

// QBTypes: the classes and types of accounts (QBTypes.AccountClass.Asset,
// QBTypes.AccountType.Bank, ...).
namespace QBTypesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(QBTypes)
QML_NAMED_ELEMENT(QBTypes)
QML_UNCREATABLE("Error: only enums")
} // namespace QBTypesForeign
