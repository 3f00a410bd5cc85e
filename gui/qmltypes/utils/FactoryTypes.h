#pragma once

#include "tools/factories/EditFactory.h"
#include "tools/factories/TablesFactory.h"

#include <QQmlEngine>

// EditFactory and TablesFactory: stateless, one object for the engine.
struct EditFactoryForeign
{
    Q_GADGET
    QML_FOREIGN(EditFactory)
    QML_NAMED_ELEMENT(EditFactory)
    QML_SINGLETON

public:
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
