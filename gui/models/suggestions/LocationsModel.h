#pragma once

#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>

// The saved locations offered for one outside address (read only).
class LocationsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Candidate
    {
        DB::ForeignKey id;
        QString name;
        QString country;
        QString city;
        QString state;
        QString zip;
        QString address;
    };

    enum Roles {
        NameRole = Qt::UserRole + 1, // 257 "name"
        FullAddressRole,             // 258 "fullAddress": "ID: <id>, <one-line address>"
        IdRole,                      // 259 "id"
    };

    explicit LocationsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the candidates by the location maps ("id", "name", "country",
    // "city", "state", "zip", "address").
    void setLocations(const QVariantList &locations);
    const QList<Candidate> &candidates() const { return m_candidates; }

private:
    QList<Candidate> m_candidates;
};
