#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QGeoLocation>

// The places the distance calculator routes through, in the order the user
// added them: a display name, an address line and the place as a
// QGeoLocation. Lives only in memory; locationsChanged() tells the page to
// route again.
class MapLocationsListModel : public ListMenuItemsModel
{
    Q_OBJECT

public:
    explicit MapLocationsListModel(QObject *parent = nullptr);

    // A typed address: no coordinate, the map looks it up.
    Q_INVOKABLE void addAddress(const QString &address);
    // A place that already has its location; announces nothing.
    Q_INVOKABLE void addLocation(const QString &name, const QString &address, const QGeoLocation &location);
    // A saved location record of the service, a stop at its coordinate.
    Q_INVOKABLE void addLocation(const QString &address, const QString &city, const QString &state,
        const QString &zip, const QString &country, double latitude, double longitude, const QString &name,
        const QString &fullAddress);

    // The main line falls back to the address line, and the address line is
    // left empty rather than repeat the main line.
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void locationsChanged();

private:
    void append(const QString &name, const QString &address, const QGeoLocation &location);
};
