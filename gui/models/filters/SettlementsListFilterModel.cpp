/*
 * Filters payees by name or id and translates between list rows and shown rows. Both translations
 * return the row unchanged while the search is empty, as the proxy then hides nothing and sets no
 * order of its own.
 */
#include "SettlementsListFilterModel.h"

namespace {
constexpr int SettlementsListFilterModelTextRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 3;
} // namespace

SettlementsListFilterModel::SettlementsListFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

void SettlementsListFilterModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    SearchFilterModel::setSearchText(text);
    Q_EMIT searchTextChanged();
}

int SettlementsListFilterModel::originalIndex(int row) const
{
    // Without a search the rows are the list's own, shown or not yet.
    if (m_searchText.isEmpty())
        return row;
    // A row out of range gives an invalid index, whose row is -1.
    return mapToSource(index(row, 0)).row();
}

int SettlementsListFilterModel::shownRow(int sourceRow) const
{
    // Has to come before the empty-search shortcut, which would hand any negative row back as it
    // is.
    if (sourceRow < 0)
        return -1;
    if (m_searchText.isEmpty())
        return sourceRow;
    const QAbstractItemModel *source = sourceModel();
    if (!source || sourceRow >= source->rowCount())
        return -1;
    // A payee hidden by the search maps to an invalid index, hence -1.
    return mapFromSource(source->index(sourceRow, 0)).row();
}

bool SettlementsListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return true;
    // Compared in place: upper-casing every name per keystroke cost more
    // than the filtering itself.
    return sourceText(sourceRow, sourceParent, SettlementsListFilterModelTextRole)
               .startsWith(m_searchText, Qt::CaseInsensitive)
        || sourceText(sourceRow, sourceParent, IdRole).startsWith(m_searchText);
}

#include "moc_SettlementsListFilterModel.cpp"
