/*
 * Registers the three factories as QML singletons, so pages call them by name without declaring an
 * object. Each create() runs when an engine first needs its singleton, and a second engine would
 * get separate objects.
 */
#pragma once

#include "catalogue/EditFactory.h"
#include "catalogue/ImportFactory.h"
#include "catalogue/TablesFactory.h"

#include <QQmlEngine>

// EditFactory, ImportFactory and TablesFactory: stateless, one object for the engine.
struct EditFactoryForeign
{
    Q_GADGET
    QML_FOREIGN(EditFactory)
    QML_NAMED_ELEMENT(EditFactory)
    QML_SINGLETON

public:
    // The object has no parent; the engine takes ownership of it.
    static EditFactory *create(QQmlEngine *, QJSEngine *) { return new EditFactory; }
};

struct TablesFactoryForeign
{
    Q_GADGET
    QML_FOREIGN(TablesFactory)
    QML_NAMED_ELEMENT(TablesFactory)
    QML_SINGLETON

public:
    static TablesFactory *create(QQmlEngine *, QJSEngine *) { return new TablesFactory; }
};

struct ImportFactoryForeign
{
    Q_GADGET
    QML_FOREIGN(ImportFactory)
    QML_NAMED_ELEMENT(ImportFactory)
    QML_SINGLETON

public:
    static ImportFactory *create(QQmlEngine *, QJSEngine *) { return new ImportFactory; }
};
