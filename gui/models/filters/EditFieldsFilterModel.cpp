#include "EditFieldsFilterModel.h"

namespace {
// The role of the source list that the search reads.
constexpr int EditFieldsFilterModelTextRole = Qt::UserRole + 1;
} // namespace

EditFieldsFilterModel::EditFieldsFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

bool EditFieldsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return wordStartsWith(sourceText(sourceRow, sourceParent, EditFieldsFilterModelTextRole), m_searchText);
}

#include "moc_EditFieldsFilterModel.cpp"
