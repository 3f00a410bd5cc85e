/*
 * Changes the base model at two points: what "itemId" reads as, and which name is stored while an
 * answer is turned into rows.
 */
#include "LocationSuggestionListModelExtension.h"

LocationSuggestionListModelExtension::LocationSuggestionListModelExtension(QObject *parent)
    : LocationSuggestionListModel(parent)
{ }

QVariant LocationSuggestionListModelExtension::data(const QModelIndex &index, int role) const
{
    if (role != ItemIdRole)
        return LocationSuggestionListModel::data(index, role);
    // A row outside the list gives a default Location and so an empty id. The base's
    // getLocationById still expects a row number, not this value.
    const Location location = getLocationByIndex(index.row());
    return location.source == QLatin1String("places") ? QStringLiteral("Trimble") : location.id;
}

QString LocationSuggestionListModelExtension::formatNameByType(
    const QVariantMap &row, LocationDetailLevels flags) const
{
    const QString name = row.value(QStringLiteral("name")).toString();
    const bool saved = row.value(QStringLiteral("source")).toString() == QLatin1String("locations");
    return flags.testFlag(Name) || saved ? name : QString();
}

#include "moc_LocationSuggestionListModelExtension.cpp"
