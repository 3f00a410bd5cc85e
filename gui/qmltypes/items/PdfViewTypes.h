#pragma once

#include "quickitems/pdf/PdfDocumentKeeper.h"
#include "quickitems/pdf/PdfViewHelper.h"

#include <QQmlEngine>

// Each PDF view makes one of its own.
struct PdfViewHelperForeign
{
    Q_GADGET
    QML_FOREIGN(PdfViewHelper)
    QML_NAMED_ELEMENT(PdfViewHelper)
};

// The documents of closed PDF views, kept while the engine's image reader
// may still draw from them; one keeper per engine.
struct PdfDocumentKeeperForeign
{
    Q_GADGET
    QML_FOREIGN(PdfDocumentKeeper)
    QML_NAMED_ELEMENT(PdfDocumentKeeper)
    QML_SINGLETON

public:
    static PdfDocumentKeeper *create(QQmlEngine *engine, QJSEngine *) { return new PdfDocumentKeeper(engine); }
};
