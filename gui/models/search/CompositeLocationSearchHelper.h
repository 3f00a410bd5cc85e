#pragma once

#include "models/search/SearchTextFieldHelper.h"
#include "models/suggestions/LocationSuggestionListModel.h"

#include <QVariantMap>

class LocationAddressFilter;
class LocationSuggestionListModelExtension;

// The helper of a location field that must end up holding a saved
// location: while the user types it suggests saved locations and (with
// Trimble maps) places; picking a saved location selects it, picking a place
// creates a location from it (after asking for a name when the place has
// none) and selects the new record. Creation failures come as error().
class CompositeLocationSearchHelper : public SearchTextFieldHelper
{
    Q_OBJECT

public:
    static constexpr unsigned suggestionLimit = 10;

    explicit CompositeLocationSearchHelper(QObject *parent = nullptr);

    // Creates the pending place after the user completed it (the name
    // dialog); the map's keys replace the parts they name.
    Q_INVOKABLE void completeLocationCreation(QVariantMap updatedData = QVariantMap());

    QVariantMap locationToMap(const LocationSuggestionListModel::Location &location) const;
    void updateLocationFromMap(LocationSuggestionListModel::Location &location, const QVariantMap &map);
    void handleLocationCreation(const LocationSuggestionListModel::Location &location);

    LocationSuggestionListModelExtension *locationSuggestions() const { return m_suggestions; }
    bool creating() const { return m_creating; }

    // Not a slot of its own: QML reaches the list as the helper's
    // suggestionsModel property, which a slot of the same name would hide.
    QAbstractItemModel *suggestionsModel() const override;

public Q_SLOTS:
    void initSuggestions() override;
    void setIdByIndex(int row) override;

Q_SIGNALS:
    // A place without a name: the field asks the user to complete it.
    void requestLocationEdit(QVariantMap data);

protected:
    void outdateSuggestions() override;

private:
    void create();

    LocationSuggestionListModelExtension *m_suggestions = nullptr;
    LocationAddressFilter *m_filter = nullptr;
    LocationSuggestionListModel::Location m_pending;
    bool m_hasPending = false;
    bool m_creating = false;
};
