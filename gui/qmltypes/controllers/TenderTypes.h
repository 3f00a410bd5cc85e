#pragma once

#include "models/tenders/Tenders.h"

#include <QQmlEngine>

// The EDI tenders window's controller, made by the page and gone with it.
struct TendersForeign
{
    Q_GADGET
    QML_FOREIGN(Tenders)
    QML_NAMED_ELEMENT(Tenders)
};
