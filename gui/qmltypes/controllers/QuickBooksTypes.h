#pragma once

#include "integrations/quickbooks/QuickBooksConfig.h"

#include <QQmlEngine>

// A company's QuickBooks settings and its company file on this computer.
struct QuickBooksConfigForeign
{
    Q_GADGET
    QML_FOREIGN(QuickBooksConfig)
    QML_NAMED_ELEMENT(QuickBooksConfiguration)
};
