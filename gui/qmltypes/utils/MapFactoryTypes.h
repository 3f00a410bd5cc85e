#pragma once

#include "models/maps/WebMapModelFactory.h"

#include <QQmlEngine>

// WebMapModelFactory: stateless, one object for the engine, without a parent.
struct WebMapModelFactoryForeign
{
    Q_GADGET
    QML_FOREIGN(WebMapModelFactory)
    QML_NAMED_ELEMENT(WebMapModelFactory)
    QML_SINGLETON

public:
    static WebMapModelFactory *create(QQmlEngine *, QJSEngine *) { return new WebMapModelFactory; }
};
