#pragma once

#include "quickitems/controls/SharedItem.h"

#include <QQmlEngine>

// SharedItem: an item that the holders of one scope show one at a time, as
// the bars below the tables of a record's tabs.
struct SharedItemForeign
{
    Q_GADGET
    QML_FOREIGN(SharedItem)
    QML_NAMED_ELEMENT(SharedItem)
};
