#include "ColumnsFilterModel.h"

namespace {
// The role of the source list that the search reads.
constexpr int TitleRole = Qt::UserRole + 1;
} // namespace

ColumnsFilterModel::ColumnsFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

bool ColumnsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return wordStartsWith(sourceText(sourceRow, sourceParent, TitleRole), m_searchText);
}

#include "moc_ColumnsFilterModel.cpp"
