#pragma once

#include <QObject>
#include <QString>

// The service addresses of the map of a single place, for MapPlugin.
class MapPluginSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tileHost READ tileHost CONSTANT)
    Q_PROPERTY(QString routingHost READ routingHost CONSTANT)
    Q_PROPERTY(QString geocodingHost READ geocodingHost CONSTANT)

public:
    using QObject::QObject;

    static QString tileHost();
    static QString routingHost();
    static QString geocodingHost();
};
