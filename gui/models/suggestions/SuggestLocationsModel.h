#pragma once

#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

class LocationsModel;

// Addresses from outside (the stops of a booked load or of a parsed rate
// confirmation), each with the saved locations that resemble it and the one
// the user chose for it, or the choice to create it as entered.
class SuggestLocationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool locationsSelected READ locationsSelected NOTIFY locationsSelectedChanged)

public:
    struct Entry
    {
        LocationsModel *suggestedLocationsModel = nullptr; // a child of this model; null without candidates
        DB::ForeignKey currentLocationId;
        QString addressName; // the given address: the name written on the stop,
        QString country;
        QString city;
        QString state;
        QString zip;
        QString address; // and the street line
        QString name;    // the entry's display name
        uint key = 0;
        bool originalLocationVisible = true;
        bool createAsEntered = false;
    };

    enum Roles {
        NameRole = Qt::UserRole + 1, // 257 "name"
        OriginalAddressRole,         // 258
        SuggestedLocationsModelRole, // 259
        CurrentLocationIdRole,       // 260
        OriginalLocationVisibleRole, // 261
        SuggestedIdsRole,            // 262
        CreateAsEnteredRole,         // 263
    };

    explicit SuggestLocationsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds one address with its candidates; the first candidate is chosen.
    void append(uint key, const QString &name, const QVariantMap &address, const QVariantList &suggestions);
    // The first candidate whose street line, city, state, zip and country
    // equal the address's (blanks at both ends and letter case aside), or
    // an empty map.
    static QVariantMap matchedLocation(const QVariantMap &address, const QVariantList &suggestions);
    // Removes every entry; their candidate models are deleted later.
    void clear();
    DB::ForeignKey getCurrentLocationByKey(uint key) const;
    bool locationsSelected() const;

    Q_INVOKABLE QString fullAddress(const QString &addr, const QString &city, const QString &state,
        const QString &zip, const QString &country, const QString &name = QString()) const;

Q_SIGNALS:
    void locationsSelectedChanged();

private:
    QList<Entry> m_entries;
};
