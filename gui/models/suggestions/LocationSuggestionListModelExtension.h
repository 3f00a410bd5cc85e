#pragma once

#include "models/suggestions/LocationSuggestionListModel.h"

// The location suggestions of a location search field: a row's "itemId" is
// the saved location's id, or "Trimble" for a map place, and a saved
// location always keeps its name.
class LocationSuggestionListModelExtension : public LocationSuggestionListModel
{
    Q_OBJECT

public:
    explicit LocationSuggestionListModelExtension(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QString formatNameByType(const QVariantMap &row, LocationDetailLevels flags) const override;
};
