/*
 * Filters contacts by two tests that both have to pass, one on the text and one on the kind. Each
 * setter ignores an unchanged value; otherwise it stores the new one, runs the filter again and
 * then signals, so listeners find the rows already updated.
 */
#include "ContactsFilterModel.h"

ContactsFilterModel::ContactsFilterModel(QObject *parent)
    : SearchFilterModel(parent)
    , m_filterOptions(new ComboBoxListModel(this))
{
    m_filterOptions->addItem(tr("All"), All);
    m_filterOptions->addItem(tr("Direct"), Direct);
    m_filterOptions->addItem(tr("Channels"), Channels);
    m_filterOptions->addItem(tr("Unread"), Unread);
}

void ContactsFilterModel::setContainsSearch(bool contains)
{
    if (m_containsSearch == contains)
        return;
    m_containsSearch = contains;
    invalidateFilter();
    Q_EMIT containsSearchChanged();
}

void ContactsFilterModel::setFilter(uint filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    invalidateFilter();
    Q_EMIT filterChanged();
}

void ContactsFilterModel::setCurrentChannel(uint channel)
{
    if (m_currentChannel == channel)
        return;
    m_currentChannel = channel;
    invalidateFilter();
    Q_EMIT currentChannelChanged();
}

// An empty search passes every row. With "12" typed, unit number "4123" passes when containsSearch
// is on and fails when it is off, since it does not start with the text.
bool ContactsFilterModel::acceptText(const QModelIndex &sourceIndex) const
{
    const QString search = m_searchText.toUpper();
    const QString name = sourceIndex.data(NameRole).toString().toUpper();
    const QString unitNumber = sourceIndex.data(UnitNumberRole).toString().toUpper();
    if (m_containsSearch)
        return name.contains(search) || unitNumber.contains(search);
    return name.startsWith(search) || unitNumber.startsWith(search);
}

bool ContactsFilterModel::acceptType(const QModelIndex &sourceIndex) const
{
    switch (m_filter) {
    case All:
        return true;
    case Direct:
        return sourceIndex.data(TypeRole).toString() == QLatin1String("DM");
    case Channels:
        return sourceIndex.data(TypeRole).toString() == QLatin1String("Channel");
    // The current channel stays listed even with no unread messages, so it does not vanish once
    // its count drops to 0. This is why setCurrentChannel() has to run the filter again.
    case Unread:
        return sourceIndex.data(UnreadCountRole).toInt() > 0
            || sourceIndex.data(IdentifiersRole).toUInt() == m_currentChannel;
    default:
        return false;
    }
}

bool ContactsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty() && m_filter == All)
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return acceptText(row) && acceptType(row);
}

#include "moc_ContactsFilterModel.cpp"
