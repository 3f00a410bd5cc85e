#pragma once

#include "quickitems/pdf/PdfViewHelper.h"

#include <QQmlEngine>

// Each PDF view makes one of its own.
struct PdfViewHelperForeign
{
    Q_GADGET
    QML_FOREIGN(PdfViewHelper)
    QML_NAMED_ELEMENT(PdfViewHelper)
};
