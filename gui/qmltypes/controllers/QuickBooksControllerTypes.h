#pragma once

#include "integrations/quickbooks/QuickBooks.h"
#include "integrations/quickbooks/QuickBooksItemsModel.h"

#include <QQmlEngine>

// The QuickBooks page's controller: its loads, its steps and their progress.
struct QuickBooksForeign
{
    Q_GADGET
    QML_FOREIGN(QuickBooks)
    QML_NAMED_ELEMENT(QuickBooksController)
};

// One of the controller's checkable item lists (label, selectable, setType,
// checkAll, setCheckedRange), for a page that casts a list to it.
struct QuickBooksItemsModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuickBooksItemsModel)
    QML_NAMED_ELEMENT(QuickBooksItemsModel)
    QML_UNCREATABLE("The item lists come with their QuickBooks controller.")
};
