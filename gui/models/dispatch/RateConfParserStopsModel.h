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
// location data until a stored location is chosen for it.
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
        TypeRole, // 266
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
        OrderStopModel::Type type = OrderStopModel::Type::Stop;
        QString stopNumber;
        DB::ForeignKey locationId;
    };

    explicit RateConfParserStopsModel(QObject *parent = nullptr);

    QAbstractListModel *typesModel() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the stops from the parsed maps ("name", "address1", "city",
    // "state", "zip", "country", "dateFrom", "dateTo", "phone", "type" as a
    // stop type key, "stopNumber").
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
