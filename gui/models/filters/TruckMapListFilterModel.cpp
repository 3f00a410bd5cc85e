/*
 * Filters trucks by text found anywhere in their name role.
 */
#include "TruckMapListFilterModel.h"

namespace {
constexpr int TruckMapListFilterModelTextRole = Qt::UserRole + 1;
} // namespace

TruckMapListFilterModel::TruckMapListFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

// Hides the base setter, which is not virtual: a call through a SearchFilterModel pointer skips
// both the comparison and the signal.
void TruckMapListFilterModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    SearchFilterModel::setSearchText(text);
    Q_EMIT searchTextChanged();
}

bool TruckMapListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceText(sourceRow, sourceParent, TruckMapListFilterModelTextRole)
        .toUpper()
        .contains(m_searchText.toUpper());
}

#include "moc_TruckMapListFilterModel.cpp"
