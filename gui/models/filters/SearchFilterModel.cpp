/*
 * Holds the source list and search text for the derived proxies and gives them helpers for their
 * row tests.
 */
#include "SearchFilterModel.h"

SearchFilterModel::SearchFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void SearchFilterModel::setModel(QAbstractListModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    setSourceModel(model);
    Q_EMIT modelChanged();
}

void SearchFilterModel::setSearchText(const QString &text)
{
    m_searchText = text;
    invalidateFilter();
}

QString SearchFilterModel::sourceText(int sourceRow, const QModelIndex &sourceParent, int role) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(role).toString();
}

// A blank is what begins a further word: "yo" finds "New York" through " YO", while "jones" does
// not find "Smith-Jones".
bool SearchFilterModel::wordStartsWith(const QString &text, const QString &search)
{
    const QString upperText = text.toUpper();
    const QString upperSearch = search.toUpper();
    return upperText.startsWith(upperSearch) || upperText.contains(QLatin1Char(' ') + upperSearch);
}

#include "moc_SearchFilterModel.cpp"
