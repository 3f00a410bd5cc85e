#pragma once

#include "models/orders/OrderStopModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QStringList>
#include <QVariantList>

class ComboBoxListModel;

// The stops a rate confirmation was parsed into, for review before the order
// is made: the first pickup is the shipper, the last delivery after it the
// consignee (an empty one of each is added when missing). A stop keeps its
// location data until a stored location is chosen for it. The user adds,
// removes and reorders stops; the page keeps the shipper and consignee.
class RateConfParserStopsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *typesModel READ typesModel CONSTANT)

public:
    enum Roles {
        NameRole = Qt::UserRole + 1, // 257
        AddressRole,
        CityRole,
        StateRole,
        ZipRole,
        CountryRole,
        DateFromRole,
        DateToRole,
        PhoneRole,
        TypeRole,     // 266
        LatitudeRole, // 267, not named: no view shows it
        LongitudeRole,
    };
    Q_ENUM(Roles)

    struct Stop
    {
        QString name;
        QString address;
        QString city;
        QString state;
        QString zip;
        QString country;
        QDateTime dateFrom;
        QDateTime dateTo;
        QString phone;
        // An OrderStopModel::Type value, -1 for a parsed type with no key.
        int type = int(OrderStopModel::Type::Stop);
        QString latitude;
        QString longitude;
        DB::ForeignKey locationId;
    };

    explicit RateConfParserStopsModel(QObject *parent = nullptr);

    QAbstractListModel *typesModel() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void removeStop(int index);
    // Inserts an empty ordinary stop at index (0 to rowCount()).
    Q_INVOKABLE void addStop(int index);
    // Moves n rows from `from` so that they start at `to`.
    Q_INVOKABLE void move(int from, int to, int n);

    // Replaces the stops from the parsed maps ("name", "address1", "city",
    // "state", "zip", "country", "dateFrom", "dateTo", "phone", "type" as a
    // stop type key, "stopNumber"). The stop numbers are appended to the
    // lists of earlier fills.
    void fill(const QVariantList &stops);
    // The stops as an order's create body takes them.
    QVariantList toVariantList() const;
    // "Shipper", "Consignee" or the stop type's text; empty out of range.
    Q_INVOKABLE QString getTypeName(uint row) const;
    void setLocationId(uint row, const DB::ForeignKey &id);

    // The non-empty stop numbers of the pickups and of the deliveries, in stop order.
    QStringList pickupNumbers() const { return m_pickupNumbers; }
    QStringList deliveryNumbers() const { return m_deliveryNumbers; }
    const QList<Stop> &stops() const { return m_stops; }

private:
    QList<Stop> m_stops;
    QStringList m_pickupNumbers;
    QStringList m_deliveryNumbers;
    ComboBoxListModel *m_typesModel;
};
