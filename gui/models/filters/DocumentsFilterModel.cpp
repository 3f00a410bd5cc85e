#include "DocumentsFilterModel.h"

namespace {
// The role of the source list that the search reads.
constexpr int DocumentsFilterModelNameRole = Qt::UserRole + 1;
} // namespace

DocumentsFilterModel::DocumentsFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

bool DocumentsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QString name = sourceText(sourceRow, sourceParent, DocumentsFilterModelNameRole);
    return name.toUpper().startsWith(m_searchText.toUpper());
}

#include "moc_DocumentsFilterModel.cpp"
