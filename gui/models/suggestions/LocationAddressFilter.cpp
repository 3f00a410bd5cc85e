#include "LocationAddressFilter.h"

#include "models/suggestions/LocationSuggestionListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QGeoAddress>

LocationAddressFilter::LocationAddressFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_addressRequired(ConfigurationManager::getInstance()
                            ->getValue(ConfigurationManager::OrderLocationAddressRequired, 0)
                            .toBool())
{ }

bool LocationAddressFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto *suggestions = qobject_cast<const LocationSuggestionListModel *>(sourceModel());
    if (!suggestions || !m_addressRequired)
        return true;
    // The address text is made from the other parts when the street text is
    // empty: only a record without any address part is hidden.
    return !suggestions->getLocationByIndex(sourceRow).location.address().text().isEmpty();
}

#include "moc_LocationAddressFilter.cpp"
