#pragma once

#include "quickitems/controls/LayoutRefresher.h"

#include <QQmlEngine>

// LayoutRefresher: lays the layouts of a record page out again when one
// comes back into view (a tab switch, a row shown again).
struct LayoutRefresherForeign
{
    Q_GADGET
    QML_FOREIGN(LayoutRefresher)
    QML_NAMED_ELEMENT(LayoutRefresher)
};
