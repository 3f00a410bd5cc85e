#pragma once

#include "models/suggestions/SuggestionsListModel.h"

#include <QFlags>
#include <QGeoLocation>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

class HttpResult;

// Matches for a typed location name or address from up to three sources
// the service searches: the map provider's places (only for companies on
// Trimble maps), the company's saved locations and ZIP codes. Each row
// keeps the whole match (Location) for the caller to read back when picked.
// Only the answer to the latest search is applied; a failed one leaves the
// list empty.
class LocationSuggestionListModel : public SuggestionsListModel
{
    Q_OBJECT
    Q_PROPERTY(bool placesSearchAllowed READ placesSearchAllowed CONSTANT)

public:
    enum SearchSource { Places = 0, Locations = 1, Zips = 2 };
    enum LocationDetailLevel { Name = 1, Address = 2 };
    Q_DECLARE_FLAGS(LocationDetailLevels, LocationDetailLevel)

    struct Location
    {
        QGeoLocation location; // the address and the coordinate
        QString id;
        QString text;
        QString name;
        QString source; // "places", "locations" or "zips"
        bool isValid = true;
    };

    enum Roles {
        TextRole = Qt::UserRole + 1, // 257 "text"
        ItemIdRole,                  // 258 "itemId": the row number
        IsValidRole,                 // 259 "isValid"
    };

    static constexpr int generalMinimumLength = 5;
    static constexpr int zipMinimumLength = 3;
    static constexpr int locationMinimumLength = 1;

    explicit LocationSuggestionListModel(QObject *parent = nullptr);

    bool placesSearchAllowed() const { return m_placesSearchAllowed; }

    // Searches the sources for the text; a text below the sources' minimum
    // length, or no source left, empties the list and sends nothing.
    void fillSuggestion(const QString &text, LocationDetailLevels flags, QSet<SearchSource> sources);
    // The answers of the searches under way fill nothing: their text is gone.
    void outdateSearches() { ++m_search; }
    void clear();
    static QString getSearchSource(SearchSource source);

    Location getLocationById(const QString &id) const;
    // Whether the id, read as a whole number (0 when it is none), names a
    // row of a valid record.
    bool isValidId(const QString &id) const;
    Location getLocationByIndex(int row) const;
    // The address text of the row's record; empty for an id that names no row.
    Q_INVOKABLE QString getNameById(const QString &itemId) const;
    void addLocation(const Location &location);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual QString formatTextByType(const QVariantMap &row, LocationDetailLevels flags) const;
    virtual QString formatNameByType(const QVariantMap &row, LocationDetailLevels flags) const;

    // The street line, city, state and zip that hold more than blanks, joined by ", ".
    static QString addressLine(const QVariantMap &row);

private:
    void handleAnswer(const HttpResult &result, LocationDetailLevels flags);
    static const QList<std::pair<LocationDetailLevel, QString>> &fieldNames();

    QList<Location> m_locations;
    bool m_placesSearchAllowed = false;
    quint64 m_search = 0; // the number of the latest search
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LocationSuggestionListModel::LocationDetailLevels)
