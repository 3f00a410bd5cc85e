/*
 * Shows sync items by step kind and name. The type starts at 0, so nothing shows until setType()
 * is called with another kind.
 */
#include "QuickBooksItemsFilterModel.h"

namespace {
constexpr int QuickBooksItemsFilterModelNameRole = Qt::UserRole + 1;
constexpr int ListIdRole = Qt::UserRole + 3;

// The kinds of sync step that decide which items show.
constexpr int TypeNone = 0;
constexpr int TypeNew = 1;
constexpr int TypeAll = 3;
} // namespace

QuickBooksItemsFilterModel::QuickBooksItemsFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

void QuickBooksItemsFilterModel::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    invalidateFilter();
    Q_EMIT typeChanged();
}

bool QuickBooksItemsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_type == TypeNone)
        return false;
    // A shortcut that spares reading the name, since an empty search matches every item.
    if (m_type == TypeAll && m_searchText.isEmpty())
        return true;
    if (!sourceText(sourceRow, sourceParent, QuickBooksItemsFilterModelNameRole)
             .toUpper()
             .contains(m_searchText.toUpper()))
        return false;
    if (m_type == TypeAll)
        return true;
    // The list id decides for the remaining kinds: an item without one shows for type 1, an item
    // with one shows for type 2.
    const bool inQuickBooks = !sourceText(sourceRow, sourceParent, ListIdRole).isEmpty();
    return m_type == TypeNew ? !inQuickBooks : inQuickBooks;
}

#include "moc_QuickBooksItemsFilterModel.cpp"
