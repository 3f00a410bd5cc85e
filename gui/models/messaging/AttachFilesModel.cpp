/*
 * Keeps a flat list of files and shows it to a view row by row. Files come in either with an id
 * and no bytes, or with bytes and id 0; both ways end in the same row insertion. Bytes are later
 * filled in by id and ids by file name, so these two fields act as the keys that join the halves
 * of an item.
 */
#include "AttachFilesModel.h"

#include "tools/files/FileHelper.h"

AttachFilesModel::AttachFilesModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int AttachFilesModel::rowCount(const QModelIndex &) const
{
    return int(files.size());
}

QVariant AttachFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= files.size())
        return {};
    const Item &item = files.at(index.row());
    switch (role) {
    case FileNameRole:
        return item.fileName;
    case IdRole:
        return item.id;
    case TypeRole:
        // The type is the text after the last dot: "scan.tar.gz" gives "gz", and a name without a
        // dot gives the whole name. Splitting yields at least one part even for an empty name, so
        // constLast() has an element to return.
        return item.fileName.split(QLatin1Char('.')).constLast();
    case FileDataRole:
        return item.fileData;
    default:
        return {};
    }
}

bool AttachFilesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= files.size())
        return false;
    // Bytes equal to those already held return false and send no signal, so the view is not
    // redrawn for them.
    if (data(index, role) == value)
        return false;
    if (role == FileDataRole)
        files[index.row()].fileData = value.toByteArray();
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> AttachFilesModel::roleNames() const
{
    return { { FileNameRole, "fileName" }, { TypeRole, "type" }, { FileDataRole, "fileData" } };
}

void AttachFilesModel::remove(const uint &idx)
{
    // Being unsigned, the index needs only the upper check; an index past the end is ignored.
    if (idx >= uint(files.size()))
        return;
    beginRemoveRows(QModelIndex(), int(idx), int(idx));
    files.removeAt(int(idx));
    endRemoveRows();
}

QStringList AttachFilesModel::idList() const
{
    QStringList ids;
    for (const Item &item : files)
        ids.append(QString::number(item.id));
    return ids;
}

void AttachFilesModel::append(uint id, const QString &fileName)
{
    append(Item { QByteArray(), id, fileName });
}

void AttachFilesModel::append(const QString &fileName, const QByteArray &data)
{
    append(Item { data, 0, FileHelper::uniqName(fileName, names()) });
}

void AttachFilesModel::append(const Item &item)
{
    const int row = int(files.size());
    beginInsertRows(QModelIndex(), row, row);
    files.append(item);
    endInsertRows();
}

QStringList AttachFilesModel::names() const
{
    QStringList list;
    for (const Item &item : files)
        list.append(item.fileName);
    return list;
}

// Goes through setData() so that the view hears of the new bytes; each row with this id gets them.
void AttachFilesModel::setDataById(uint id, const QByteArray &data)
{
    for (int row = 0; row < files.size(); ++row) {
        if (files.at(row).id == id)
            setData(index(row), data, FileDataRole);
    }
}

void AttachFilesModel::setIdByName(const QString &name, uint id)
{
    for (Item &item : files) {
        if (item.fileName == name)
            item.id = id;
    }
}

#include "moc_AttachFilesModel.cpp"
