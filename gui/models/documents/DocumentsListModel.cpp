/*
 * Shows the document types of one record, each with the first file filed under it, and changes
 * them through the server. setForeignKeys() needs a valid id before select(), saveFile() or
 * refreshFile() can address the record. Types live under path and the record's files under
 * recordFilesPath. Each call sends its request through newRequest(), and rows change only when a
 * successful reply arrives. countHidden also counts hidden types that rows leaves out while
 * showHidden is false.
 */
#include "DocumentsListModel.h"
#include "tools/files/FileWriter.h"

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

#include <QSaveFile>
#include <QUrl>

namespace {

// Gives an empty map when the reply has no parser, so callers test for emptiness and not for null.
QVariantMap documentsListModelFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

} // namespace

DocumentsListModel::DocumentsListModel(const QString &path, QObject *parent)
    : QAbstractListModel(parent)
    , path(path)
{ }

void DocumentsListModel::setForeignKeys(const QString &table, const QString &id)
{
    // An invalid id changes nothing: a key and path set earlier stay in use.
    if (!DB::ForeignKey(id).isValid())
        return;
    foreignKey = id;
    recordFilesPath = HttpPath::of(table, id, "files");
}

int DocumentsListModel::rowCount(const QModelIndex &) const
{
    return int(rows.size());
}

QVariant DocumentsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return {};
    const DocumentsListItem &item = rows.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case DocumentTypeIdRole:
        return item.documentTypeId;
    case ExpirationDateRole:
        return item.expirationDate;
    case IssuedDateRole:
        return item.issuedDate;
    case FileIdRole:
        return item.fileId;
    case FileNameRole:
        return item.fileName;
    case HiddenRole:
        return item.hidden;
    default:
        return {};
    }
}

bool DocumentsListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return false;
    DocumentsListItem &item = rows[index.row()];
    // Compared after conversion: a date text equal to the stored date changes nothing.
    auto store = [&](auto &field, const auto &converted) {
        if (field == converted)
            return false;
        field = converted;
        return true;
    };
    // The result is true only for a real change. Hiding and showing a type rely on that to count
    // each one once.
    bool changed = false;
    switch (role) {
    case NameRole:
        changed = store(item.name, value.toString());
        break;
    case ExpirationDateRole:
        changed = store(item.expirationDate, value.toDate());
        break;
    case IssuedDateRole:
        changed = store(item.issuedDate, value.toDate());
        break;
    case FileIdRole:
        changed = store(item.fileId, value.toUInt());
        break;
    case FileNameRole:
        changed = store(item.fileName, value.toString());
        break;
    case HiddenRole:
        changed = store(item.hidden, value.toBool());
        break;
    default: // the type id is never changed
        return false;
    }
    if (changed)
        Q_EMIT dataChanged(index, index, { role });
    return changed;
}

QHash<int, QByteArray> DocumentsListModel::roleNames() const
{
    return { { NameRole, "name" }, { DocumentTypeIdRole, "documentTypeId" },
        { ExpirationDateRole, "expirationDate" }, { IssuedDateRole, "issuedDate" }, { FileIdRole, "fileId" },
        { FileNameRole, "fileName" }, { HiddenRole, "hidden" } };
}

void DocumentsListModel::setCountHidden(uint count)
{
    if (countHidden == count)
        return;
    countHidden = count;
    Q_EMIT countHiddenChanged();
}

void DocumentsListModel::setShowHidden(bool show)
{
    if (showHidden == show)
        return;
    showHidden = show;
    Q_EMIT showHiddenChanged();
}

QStringList DocumentsListModel::filesIdList() const
{
    QStringList ids;
    // Types without a file have the id 0 and are left out, so the list can be shorter than rows.
    for (const DocumentsListItem &item : rows)
        if (item.fileId != 0)
            ids.append(QString::number(item.fileId));
    return ids;
}

int DocumentsListModel::getIndexById(uint id) const
{
    // Searched from the end: if an id occurs twice, the later row is found.
    for (qsizetype row = rows.size() - 1; row >= 0; --row)
        if (rows.at(row).documentTypeId == id)
            return int(row);
    return -1;
}

// Sends no model signals itself, so the caller has to wrap it in a reset or a row insert, as
// handleList() and createDocumentType() do. An empty map adds nothing.
void DocumentsListModel::appendItem(const QVariantMap &map)
{
    if (map.isEmpty())
        return;
    DocumentsListItem item;
    item.documentTypeId = map.value(QStringLiteral("id")).toUInt();
    item.name = map.value(QStringLiteral("name")).toString();
    item.hidden = map.value(QStringLiteral("hidden")).toBool();
    const QVariantList files = map.value(QStringLiteral("files")).toList();
    // Only the first file is used; a type without files keeps the id 0 and empty dates.
    if (!files.isEmpty()) {
        const QVariantMap file = files.first().toMap();
        item.fileId = file.value(QStringLiteral("id")).toUInt();
        item.fileName = file.value(QStringLiteral("name")).toString();
        item.expirationDate = file.value(QStringLiteral("expiration")).toDate();
        item.issuedDate = file.value(QStringLiteral("issued")).toDate();
    }
    rows.append(item);
}

// Copies a file's data into a row through setData(), so each field that differs sends its own
// dataChanged(). A missing key counts as empty: an empty map sets the file id to 0 and clears the
// name and both dates.
void DocumentsListModel::updateItem(const QVariantMap &map, int row)
{
    if (row < 0 || row >= rows.size())
        return;
    const QModelIndex at = index(row);
    setData(at, map.value(QStringLiteral("expiration")), ExpirationDateRole);
    setData(at, map.value(QStringLiteral("issued")), IssuedDateRole);
    setData(at, map.value(QStringLiteral("id")), FileIdRole);
    setData(at, map.value(QStringLiteral("name")), FileNameRole);
}

HttpRequest *DocumentsListModel::newRequest(std::function<void(const HttpResult &)> handler)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With this model as the receiver, the handler is dropped when the model is destroyed first.
    // It is connected before the request is returned, so the caller only has to send it.
    connect(request, &HttpRequest::finished, this, std::move(handler));
    return request;
}

void DocumentsListModel::select()
{
    if (foreignKey.isEmpty()) { // no record yet: nothing to list
        Q_EMIT finished(false);
        return;
    }
    newRequest([this](const HttpResult &result) {
        handleList(result);
    })->get(HttpPath::of(path, foreignKey, "documents", "list"));
}

void DocumentsListModel::handleList(const HttpResult &result)
{
    // A failure leaves the rows of the last good listing in place.
    if (!result.isSuccess()) {
        qCWarning(lcLists) << "Documents list failed:" << result.status << result.errorText;
        Q_EMIT finished(false);
        return;
    }
    beginResetModel();
    rows.clear();
    // Counted anew over the whole reply, shown or not: with 5 types, 2 of them hidden and
    // showHidden false, rows gets 3 and countHidden becomes 2.
    countHidden = 0;
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const bool hidden = row.value(QStringLiteral("hidden")).toBool();
            if (hidden)
                ++countHidden;
            if (!hidden || showHidden)
                appendItem(row);
        }
    }
    endResetModel();
    // The count was written directly, so its signal is sent here by hand, even if the number is
    // the same, and only after the reset is closed.
    Q_EMIT countHiddenChanged();
    Q_EMIT finished(true);
}

void DocumentsListModel::saveFile(const QString &url, uint id)
{
    // 0 stands for a type without a file, so there is nothing to fetch.
    if (id == 0)
        return;
    newRequest([this, url](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        // An empty body is not written, so a file already at the target stays.
        if (!result.file.content.isEmpty())
            writeFile(url, result.file.content);
    })->getMedia(HttpPath::of(recordFilesPath, id, "file"), true);
}

void DocumentsListModel::writeFile(const QString &url, const QByteArray &body)
{
    const QUrl asUrl(url);
    const QString local = asUrl.isLocalFile() ? asUrl.toLocalFile() : url;
    // Written beside the target and moved over it at the end: a failed
    // write leaves the previous file as it was.
    // The chosen folder is made when missing.
    if (!FileWriter::save(local, body)) {
        qCWarning(lcLists) << "Could not write" << local;
        Q_EMIT error(tr(writeErrorText));
    }
}

void DocumentsListModel::createDocumentType(const QString &name)
{
    if (name.isEmpty())
        return;
    newRequest([this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        const QVariantMap created = documentsListModelFirstRow(result);
        // Has to be tested before the insert begins: appendItem() would add nothing for an empty
        // map, and views would be told of a row that does not exist.
        if (created.isEmpty())
            return;
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size()));
        appendItem(created);
        endInsertRows();
    })->post(path, HttpParams { { QStringLiteral("name"), name } }, 0);
}

// Shared end of the requests that change one type. The row is looked up by id when the reply
// comes, not when the request is sent, because rows can be added, removed or reloaded in between.
void DocumentsListModel::onTypeReply(
    const HttpResult &result, uint id, const std::function<void(int)> &change)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    const int row = getIndexById(id);
    if (row >= 0) // else the list was reloaded meanwhile
        change(row);
}

// Does not check the row, so callers must pass one that exists; here they get it from
// onTypeReply().
void DocumentsListModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    rows.removeAt(row);
    endRemoveRows();
}

void DocumentsListModel::editDocumentType(uint id, const QString &name)
{
    newRequest([this, id](const HttpResult &result) {
        onTypeReply(result, id, [&](int row) {
            // The name shown is the one the server returned, not the one that was sent.
            setData(index(row), documentsListModelFirstRow(result).value(QStringLiteral("name")), NameRole);
        });
    })->put(HttpPath::of(path, id), HttpParams { { QStringLiteral("name"), name } });
}

void DocumentsListModel::removeDocumentType(uint id)
{
    newRequest([this, id](const HttpResult &result) {
        onTypeReply(result, id, [this](int row) {
            // Read before the removal, since afterwards the same number means the next row or
            // none.
            const bool hidden = rows.at(row).hidden;
            removeRow(row);
            // The count is passed as unsigned, so going below 0 would turn it into a huge number.
            if (hidden && countHidden > 0)
                setCountHidden(countHidden - 1);
        });
    })->deleteResource(HttpPath::of(path, id));
}

void DocumentsListModel::hideDocumentType(uint id)
{
    newRequest([this, id](const HttpResult &result) {
        onTypeReply(result, id, [this](int row) {
            // The flag is set before the row may go, because setData() needs the row. With three
            // visible types and showHidden false, hiding one raises the count from 0 to 1 and
            // leaves two rows.
            if (setData(index(row), true, HiddenRole))
                setCountHidden(countHidden + 1);
            if (!showHidden)
                removeRow(row);
        });
    })->post(HttpPath::of(path, id, "hide"), HttpParams(), 0);
}

void DocumentsListModel::showDocumentType(uint id)
{
    newRequest([this, id](const HttpResult &result) {
        onTypeReply(result, id, [this](int row) {
            // The row stays in the list either way. A type that is not listed has no row, so its
            // reply changes nothing here.
            if (setData(index(row), false, HiddenRole) && countHidden > 0)
                setCountHidden(countHidden - 1);
        });
    })->post(HttpPath::of(path, id, "show"), HttpParams(), 0);
}

void DocumentsListModel::showOrHideHiddenDocumentType()
{
    // Flipped before the request, because handleList() filters by this flag when the reply
    // arrives.
    showHidden = !showHidden;
    select();
    Q_EMIT showHiddenChanged();
}

// Reads one file again and puts it into row idx, which is a position and not a type id.
// updateItem() ignores a row outside the list, and a failed request leaves the row as it was
// without a signal.
void DocumentsListModel::refreshFile(uint id, int idx)
{
    newRequest([this, idx](const HttpResult &result) {
        if (result.isSuccess())
            updateItem(documentsListModelFirstRow(result), idx);
    })->get(HttpPath::of(recordFilesPath, id));
}

#include "moc_DocumentsListModel.cpp"
