#pragma once

#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QGeoLocation>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The stops of one EDI load tender in route order, as the customer sent
// them: "Pickup: Dock 4", the company's saved location, the place with its
// one-line address and coordinate, and the window. loadModel() reads them
// again from the service and announces the route (startRoutesChanging,
// addRoute with one location per stop, routesChanged) for the map.
class TenderStopsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString tenderId READ tenderId WRITE setTenderId NOTIFY tenderIdChanged)

public:
    enum Roles {
        NameRole = Qt::UserRole + 1, // "Pickup: Dock 4"
        LocationRole,                // the saved location's id
        AddressRole,
        DateFromRole,
        DateToRole,
    };
    Q_ENUM(Roles)

    explicit TenderStopsModel(QObject *parent = nullptr);

    QString tenderId() const { return m_tenderId.toString(); }
    // Empty for an empty text or 0; never loads.
    void setTenderId(const QString &id);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empties the list and asks for the tender's stops; only the answer to
    // the latest call fills it.
    void loadModel();
    void clear();

    static QGeoLocation parseGeoLocation(const QVariantMap &row);
    static QString parseStopName(const QVariantMap &row);

Q_SIGNALS:
    void tenderIdChanged();
    void error(const QString &text);
    void addRoute(const QList<QVariant> &routes);
    void startRoutesChanging();
    void routesChanged();

private:
    struct TenderStop
    {
        QString name;
        DB::ForeignKey locationId;
        QGeoLocation location;
        QDateTime dateFrom;
        QDateTime dateTo;
    };
    QList<TenderStop> stops;
    DB::ForeignKey m_tenderId;
    // Counts the loads; an answer to an older one is dropped.
    quint64 m_load = 0;
};
