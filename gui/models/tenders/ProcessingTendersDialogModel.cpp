/*
 * Keeps the progress of a batch of tenders as list rows that a view can follow. Rows enter through
 * append() with status None, and later changes to them run through setData(), which notifies views
 * only when a value differs. Callers reach a row either by tender id, which finds the first match,
 * or by row number, which is needed when an id occurs twice.
 */
#include "ProcessingTendersDialogModel.h"

ProcessingTendersDialogModel::ProcessingTendersDialogModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ProcessingTendersDialogModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ProcessingTendersDialogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const Row &row = rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case LoadNumberRole:
        return row.loadNumber;
    case StatusRole:
        return row.status;
    case ErrorsRole:
        return row.errors;
    case WarningsRole:
        return row.warnings;
    default:
        return {};
    }
}

bool ProcessingTendersDialogModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rows.size())
        return false;
    Row &row = rows[index.row()];
    switch (role) {
    case StatusRole:
        // An equal value returns before the signal, so repeating a status causes no repaint. A
        // value that is no number reads as 0, which is None.
        if (row.status == value.toUInt())
            return false;
        row.status = value.toUInt();
        break;
    case ErrorsRole:
        if (row.errors == value.toStringList())
            return false;
        row.errors = value.toStringList();
        break;
    case WarningsRole:
        if (row.warnings == value.toStringList())
            return false;
        row.warnings = value.toStringList();
        break;
    default:
        return false;
    }
    // Only the written role is named, so views need not read the others again.
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> ProcessingTendersDialogModel::roleNames() const
{
    return { { IdRole, "id" }, { LoadNumberRole, "loadNumber" }, { StatusRole, "status" },
        { ErrorsRole, "errors" }, { WarningsRole, "warnings" } };
}

void ProcessingTendersDialogModel::append(uint id, const QString &loadNumber)
{
    // The new row's number is the old size: with 3 rows, row 3 is announced. The announcement must
    // come before the list grows.
    const int at = int(rows.size());
    beginInsertRows({}, at, at);
    rows.append({ id, loadNumber, None, {}, {} });
    endInsertRows();
}

int ProcessingTendersDialogModel::getIndexById(uint id) const
{
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).id == id)
            return row;
    return -1;
}

int ProcessingTendersDialogModel::waitingRowOf(uint id) const
{
    // With two rows of id 0, the first Finished and the second None, this gives 1 where
    // getIndexById(0) gives 0. Once a row leaves None it is no longer found, so keep its number
    // for later writes.
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).id == id && rows.at(row).status == None)
            return row;
    return -1;
}

void ProcessingTendersDialogModel::setStatusAt(int row, ProcessingTenderStatus status)
{
    // The check lets a caller pass on the -1 of a failed lookup unharmed.
    if (row >= 0 && row < rows.size())
        setData(index(row), uint(status), StatusRole);
}

void ProcessingTendersDialogModel::setErrorsAt(int row, const QStringList &errors)
{
    if (row >= 0 && row < rows.size())
        setData(index(row), errors, ErrorsRole);
}

void ProcessingTendersDialogModel::setWarningsAt(int row, const QStringList &warnings)
{
    if (row >= 0 && row < rows.size())
        setData(index(row), warnings, WarningsRole);
}

void ProcessingTendersDialogModel::write(uint id, const QVariant &value, int role)
{
    // With duplicate ids only the first row is written; use the At methods to reach the others.
    const int row = getIndexById(id);
    if (row >= 0)
        setData(index(row), value, role);
}

void ProcessingTendersDialogModel::setStatus(uint id, ProcessingTenderStatus status)
{
    write(id, uint(status), StatusRole);
}

void ProcessingTendersDialogModel::setErrors(uint id, const QStringList &errors)
{
    write(id, errors, ErrorsRole);
}

void ProcessingTendersDialogModel::setWarnings(uint id, const QStringList &warnings)
{
    write(id, warnings, WarningsRole);
}

void ProcessingTendersDialogModel::markIncompleteAsCanceled()
{
    // Rows already Processing keep their status, as their answer may still come: statuses 2, 1, 0,
    // 0 become 2, 1, 5, 5.
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).status == None)
            setData(index(row), uint(Canceled), StatusRole);
}

void ProcessingTendersDialogModel::clear()
{
    // A reset makes views drop their indexes; row numbers kept by callers are stale afterwards.
    beginResetModel();
    rows.clear();
    endResetModel();
}

#include "moc_ProcessingTendersDialogModel.cpp"
