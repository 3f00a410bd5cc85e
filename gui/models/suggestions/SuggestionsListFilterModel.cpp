/*
 * Narrows a suggestion list to the rows that match the typed text, and looks entries up by
 * identifier. Each setter stores its value, refilters and then signals, so a listener already sees
 * the new rows. Lookups walk the unfiltered list through m_model, so their row numbers do not fit
 * this proxy's own index().
 */
#include "SuggestionsListFilterModel.h"

#include "SuggestionsListModel.h"

#include <QAbstractListModel>

SuggestionsListFilterModel::SuggestionsListFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void SuggestionsListFilterModel::setModel(QAbstractListModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    setSourceModel(model);
    Q_EMIT modelChanged();
}

void SuggestionsListFilterModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    // Cleared before the refilter, so that one pass applies the new text; setting the same text
    // again returns above and leaves showAll as it was.
    m_showAll = false;
    invalidateFilter();
    Q_EMIT searchTextChanged();
}

void SuggestionsListFilterModel::setShowAll(bool showAll)
{
    if (m_showAll == showAll)
        return;
    m_showAll = showAll;
    invalidateFilter();
    Q_EMIT showAllChanged();
}

bool SuggestionsListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_showAll || m_searchText.isEmpty())
        return true;
    const QString text
        = sourceModel()
              ->data(sourceModel()->index(sourceRow, 0, sourceParent), SuggestionsListModel::TextRole)
              .toString();
    // Compared in place: no upper-case copy of every row on every key.
    return text.contains(m_searchText, Qt::CaseInsensitive);
}

int SuggestionsListFilterModel::sourceRowOf(const QString &itemId) const
{
    // Without this test an empty identifier would find the first entry stored with an empty one.
    if (itemId.isEmpty() || !m_model)
        return -1;
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (m_model->data(m_model->index(row, 0), SuggestionsListModel::ItemIdRole).toString() == itemId)
            return row;
    }
    return -1;
}

QString SuggestionsListFilterModel::getNameById(const QString &itemId) const
{
    const int row = sourceRowOf(itemId);
    if (row < 0)
        return QString();
    return m_model->data(m_model->index(row, 0), SuggestionsListModel::TextRole).toString();
}

int SuggestionsListFilterModel::getIndexById(const QString &itemId) const
{
    return sourceRowOf(itemId);
}

#include "moc_SuggestionsListFilterModel.cpp"
