#pragma once

#include <QObject>

class WebMapModel;

// Picks the map provider from the configuration and makes the matching map
// model for each map view, with its routing options set. The only place
// that creates GoogleWebMapModel and TrimbleWebMapModel.
class WebMapModelFactory : public QObject
{
    Q_OBJECT

public:
    explicit WebMapModelFactory(QObject *parent = nullptr);

    // A new model owned by `parent`; null when no known provider is configured.
    Q_INVOKABLE WebMapModel *model(QObject *parent) const;

private:
    static WebMapModel *create(QObject *parent);
};
