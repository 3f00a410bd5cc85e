/*
 * Extends the photo rows with a comment: the constructor adds a third column, data() answers roles
 * from fixed positions in the row, and setData() writes an edited comment into the local dataSet.
 */
#include "VehicleInspectionPhotosModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

// The thumbnail position is 3 because ID, Format and Comments take positions 0 to 2; it has to
// move along if a column is added.
VehicleInspectionPhotosModel::VehicleInspectionPhotosModel(QObject *parent)
    : PhotosHttpModel(QStringLiteral("vehicle_inspections_photos"), 3, parent)
{
    ColumnsModel *columns = baseColumns(this);
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, tr("Comments"), QStringLiteral("comments"),
        200, SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault, Qt::AlignLeft, SqlTableColumn::None,
        2));
    initColumns(columns);
}

QVariant VehicleInspectionPhotosModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case IdRole:
        return rowValue(index.row(), 0);
    case FormatRole:
        return rowValue(index.row(), 1);
    case CommentRole:
        return rowValue(index.row(), 2);
    case PhotoRole:
        return rowValue(index.row(), photoPosition());
    case TypeRole:
        return int(PhotoWithComment);
    default:
        // Skips PhotosHttpModel::data() because the role numbers differ: 259 is the comment here
        // but the photo there.
        return HttpTableListModel::data(index, role);
    }
}

bool VehicleInspectionPhotosModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == CommentRole && index.isValid() && index.row() < dataSet.size()
        && value != data(index, role)) {
        QList<QVariant> &values = dataSet[index.row()];
        // A row may hold fewer values than the column needs, so it is padded with invalid values
        // before the write.
        while (values.size() <= index.column())
            values.append(QVariant());
        values[index.column()] = value;
        Q_EMIT dataChanged(index, index, { CommentRole });
        return true;
    }
    return HttpTableListModel::setData(index, value, role);
}

QHash<int, QByteArray> VehicleInspectionPhotosModel::roleNames() const
{
    return { { IdRole, "photoId" }, { FormatRole, "format" }, { CommentRole, "comment" },
        { PhotoRole, "photo" }, { TypeRole, "type" } };
}

#include "moc_VehicleInspectionPhotosModel.cpp"
