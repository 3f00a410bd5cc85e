/*
 * Keeps the header filters of a widget as rows that a view reads by role. Each row pairs a
 * property name with a choice list, so the view can build the control and bind it to that
 * property.
 */
#include "WidgetFiltersModel.h"

#include "models/lists/ComboBoxListModel.h"

WidgetFiltersModel::WidgetFiltersModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void WidgetFiltersModel::addFilter(
    WidgetFilterType type, const QString &filterProperty, ComboBoxListModel *model)
{
    if (!model)
        return;
    const int row = int(filters.size());
    // Views must be told before the append; the new row goes last, so header order is call order.
    beginInsertRows(QModelIndex(), row, row);
    filters.append({ model, filterProperty, type });
    endInsertRows();
}

int WidgetFiltersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(filters.size());
}

QVariant WidgetFiltersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= filters.size())
        return {};
    const Filter &filter = filters.at(index.row());
    switch (role) {
    case TypeRole:
        return int(filter.type);
    case FilterPropertyRole:
        return filter.filterProperty;
    case FilterModelRole:
        // The list is held by a guarded pointer, so a row whose choice list was destroyed yields a
        // null pointer, not a dangling one.
        return QVariant::fromValue(filter.model.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> WidgetFiltersModel::roleNames() const
{
    return { { TypeRole, "type" }, { FilterPropertyRole, "filterProperty" },
        { FilterModelRole, "filterModel" } };
}

#include "moc_WidgetFiltersModel.cpp"
