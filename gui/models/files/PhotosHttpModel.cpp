/*
 * Keeps a record's photos as rows of id and format and fills in the thumbnails afterwards.
 * handleResult() stores the rows and asks for a thumbnail wherever a row is too short to hold one;
 * handleThumbnail() puts the bytes into the row, from where data() hands them to the view. A
 * server event for this record's path fetches a thumbnail again. Uploads and deletes change
 * nothing locally but reload the list, and none of this starts while the path is empty.
 */
#include "PhotosHttpModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/db/ForeignKey.h"
#include "tools/files/FileHelper.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/ServerEventType.h"
#include "tools/http/lists/HttpListResultParser.h"
#include "tools/platform/DeviceFeatures.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

constexpr int firstRole = 257;

HttpRequest *photosHttpModelNewRequest()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    return request;
}

QString photosHttpModelLocalPath(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : url;
}

} // namespace

// Position 2 fits baseColumns(): the id is value 0, the format value 1, and the thumbnail is added
// behind them.
PhotosHttpModel::PhotosHttpModel(const QString &tableName, QObject *parent)
    : PhotosHttpModel(tableName, 2, parent)
{
    initColumns(baseColumns(this));
}

// Sets no columns itself, so a caller giving its own photo position also has to call
// initColumns().
PhotosHttpModel::PhotosHttpModel(const QString &tableName, int photoPosition, QObject *parent)
    : HttpTableListModel(tableName, parent)
    , m_photoPosition(photoPosition)
    , m_cameraFeature(DeviceFeatures::cameraAvailable())
{
    // The manager is shared, so events about other records arrive here too and handleEvents()
    // sorts them out.
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &PhotosHttpModel::handleEvents);
}

PhotosHttpModel::~PhotosHttpModel() = default;

ColumnsModel *PhotosHttpModel::baseColumns(QObject *parent)
{
    auto *columns = new ColumnsModel(parent);
    const auto attributes = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, tr("ID"), QStringLiteral("id"), 50,
        attributes, Qt::AlignLeft, SqlTableColumn::None, 2));
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, tr("Format"), QStringLiteral("format"), 50,
        attributes, Qt::AlignLeft, SqlTableColumn::None, 2));
    return columns;
}

void PhotosHttpModel::initColumns(ColumnsModel *columns)
{
    fieldNames = columns->listActiveColumns();
    setColumns(columns, tableName(), true);
    setTable(tableName());
    setLimitCount(25);
}

void PhotosHttpModel::setViewEnabled(bool enabled)
{
    if (m_viewEnabled == enabled)
        return;
    m_viewEnabled = enabled;
    Q_EMIT viewEnabledChanged();
}

void PhotosHttpModel::setForeignKeys(const QString &table, const QString &id)
{
    const DB::ForeignKey key(id);
    // An invalid id leaves the former path, key and counter in place.
    if (!key.isValid())
        return;
    m_foreignKey = key.toString();
    setPath(HttpPath::of(table, m_foreignKey) + QStringLiteral("/photos"));
    setCounterKey(QStringLiteral("photos"));
}

QVariant PhotosHttpModel::rowValue(int row, int position) const
{
    // Rows differ in length: until its thumbnail arrives, a row of id and format has no value at
    // position 2, and the photo role yields an empty variant instead of reading past the end.
    if (row < 0 || row >= dataSet.size() || position < 0 || position >= dataSet.at(row).size())
        return {};
    return dataSet.at(row).at(position);
}

QVariant PhotosHttpModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= dataSet.size())
        return {};
    switch (role) {
    case IdRole:
        return rowValue(index.row(), 0);
    case FormatRole:
        return rowValue(index.row(), 1);
    case PhotoRole:
        return rowValue(index.row(), m_photoPosition);
    case TypeRole:
        return int(OnlyPhoto);
    default:
        return HttpTableListModel::data(index, role);
    }
}

QHash<int, QByteArray> PhotosHttpModel::roleNames() const
{
    // These names replace those of the base model, so a delegate finds a photo's values under
    // them.
    return { { IdRole, "photoId" }, { FormatRole, "format" }, { PhotoRole, "photo" }, { TypeRole, "type" } };
}

bool PhotosHttpModel::isValidFormat(const QByteArray &data)
{
    // Judged by the content, not the file name: a text file renamed to .png is refused. The empty
    // suffix needs its own test, because contains() finds an empty string in every text.
    const QString suffix = QMimeDatabase().mimeTypeForData(data).preferredSuffix();
    return !suffix.isEmpty() && QStringLiteral("*.jpg *.jpeg *.png").contains(suffix);
}

// The list and its thumbnails ---------------------------------------------------------

void PhotosHttpModel::handleResult(const HttpResult &result)
{
    // The rows on show stay after a failure. rowsLoaded() is emitted all the same, so a view
    // waiting for it is released, and a select() held back meanwhile gets its turn.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        Q_EMIT rowsLoaded();
        processPendingSelect();
        return;
    }
    if (m_path.isEmpty())
        return;
    auto *list = qobject_cast<HttpListResultParser *>(result.parser);
    // A total of -1 leaves the current count alone.
    if (list && list->total != -1)
        setCount(list->total);
    // The rows are swapped as a whole between begin and end of the reset, so views drop their old
    // indexes before reading the new rows.
    beginResetModel();
    if (list)
        dataSet = list->rows;
    else
        dataSet.clear();
    // A row of two values (id and format) with the photo at position 2 gives 2 <= 2, so its
    // thumbnail is fetched. A row that already came with three values is left as it is.
    for (int row = 0; row < dataSet.size(); ++row)
        if (dataSet.at(row).size() <= m_photoPosition)
            fetchThumbnail(row, QString::number(dataSet.at(row).value(0).toLongLong()));
    resetTotalHeader();
    endResetModel();
    Q_EMIT rowsLoaded();
    processPendingSelect();
    m_skipCount = false;
}

void PhotosHttpModel::fetchThumbnail(int row, const QString &photoId)
{
    const QString resource = rowResource(photoId, QStringLiteral("photoThumb"));
    if (resource.isEmpty())
        return;
    auto *request = photosHttpModelNewRequest();
    // The photo's id travels with the row number, so the handler can tell whether the row still
    // shows that photo.
    connect(request, &HttpRequest::finished, this,
        [this, row, photoId](const HttpResult &result) { handleThumbnail(row, photoId, result); });
    request->getMedia(resource, true);
}

void PhotosHttpModel::handleThumbnail(int row, const QString &photoId, const HttpResult &result)
{
    // The list may have been reloaded or sorted since: the answer belongs to
    // its photo, not to the row number it was asked for.
    if (row >= dataSet.size() || dataSet.at(row).value(0).toString() != photoId)
        return;
    // A failed thumbnail is reported and the row keeps what it had; the cell is still announced as
    // changed below.
    if (!result.errorText.isEmpty()) {
        Q_EMIT error(result.errorText);
    } else {
        QList<QVariant> &values = dataSet[row];
        // Fills the gap so that the photo lands exactly at its position. With position 4 and a row
        // of two values, two empty ones are added and the bytes become value 4. A row that already
        // has a thumbnail gets it replaced.
        while (values.size() < m_photoPosition)
            values.append(QVariant());
        if (values.size() == m_photoPosition)
            values.append(result.file.content);
        else
            values[m_photoPosition] = result.file.content;
    }
    const QModelIndex cell = index(row, 0);
    // The role is counted from the position: for position 2 it is 2 + 257 = 259.
    Q_EMIT dataChanged(cell, cell, { m_photoPosition + firstRole });
}

void PhotosHttpModel::handleEvents(int action, const QVariantMap &data)
{
    // The empty path has to be ruled out here, since the contains() below would match it in any
    // address.
    if (action != int(ServerEventType::PhotoReady) || m_path.isEmpty())
        return;
    if (data.value(QStringLiteral("url")).toString().contains(m_path))
        updatePhoto(data.value(QStringLiteral("id")).toString());
}

void PhotosHttpModel::updatePhoto(const QString &id)
{
    // Looks the photo up by id and fetches it even if a thumbnail is present, because the event
    // announces a new one. An id not on this page matches no row and nothing is sent.
    for (int row = 0; row < dataSet.size(); ++row)
        if (dataSet.at(row).value(0).toString() == id)
            fetchThumbnail(row, id);
}

// Upload, delete, save ---------------------------------------------------------------

void PhotosHttpModel::addLocalPhoto(const QString &url)
{
    const QString path = photosHttpModelLocalPath(url);
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The size is tested before reading, so a huge file isn't loaded. A missing file falls through
    // to the open check below, which reports it.
    if (info.isFile() && info.size() > maximumUploadSize) {
        Q_EMIT error(tr("%1File size must be less than %2 Mb!")
                         .arg(name + QStringLiteral(": "), QStringLiteral("25")));
        return;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        Q_EMIT error(tr("Can not open file '%1'").arg(name));
        return;
    }
    addPhoto(name, file.readAll());
}

void PhotosHttpModel::addPhotos(const QList<QUrl> &urls)
{
    // Each photo is checked and uploaded on its own, so one refused file doesn't stop the others;
    // every successful upload reloads the list.
    for (const QUrl &url : urls)
        addLocalPhoto(url.isLocalFile() ? url.toLocalFile() : url.toString());
}

void PhotosHttpModel::addPhoto(const QString &fileName, const QByteArray &data)
{
    // The content is checked first, so an unsupported file is reported as such even if the record
    // isn't saved yet.
    if (!isValidFormat(data)) {
        Q_EMIT error(tr("Not supported photo format"));
        return;
    }
    if (m_path.isEmpty()) {
        Q_EMIT error(tr("Save the record first."));
        return;
    }
    auto *request = photosHttpModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        // Without a parser or an id in the answer, fileAdded() carries 0.
        const QVariantMap answer = result.parser ? result.parser->first() : QVariantMap();
        Q_EMIT fileAdded(answer.value(QStringLiteral("id")).toUInt());
        select();
    });
    request->multipart(m_path, { { FileHelper::safeFileName(fileName), data } }, HttpParams());
}

void PhotosHttpModel::deletePhoto(const QString &id)
{
    if (m_path.isEmpty()) {
        Q_EMIT error(tr("Save the record first."));
        return;
    }
    const QString resource = rowResource(id);
    if (resource.isEmpty())
        return;
    auto *request = photosHttpModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // The photo leaves the list only through the reload, so after a refusal it stays visible.
        if (result.isSuccess())
            select();
        else
            Q_EMIT error(result.errorText);
    });
    request->deleteResource(resource);
}

void PhotosHttpModel::savePhoto(const QString &id, const QString &fileName)
{
    if (m_path.isEmpty()) {
        Q_EMIT error(tr("Save the record first."));
        return;
    }
    // Asks for the "photo" resource, whereas the list uses "photoThumb": what is saved is not the
    // thumbnail held in the row.
    const QString resource = rowResource(id, QStringLiteral("photo"));
    if (resource.isEmpty())
        return;
    auto *request = photosHttpModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        // The target is written only after a download without an error text, so a failed one
        // leaves an existing file untouched.
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText);
        else if (!FileHelper::write(photosHttpModelLocalPath(fileName), result.file.content))
            Q_EMIT error(tr("Could not write the file to selected directory!"));
    });
    request->getMedia(resource, true);
}

#include "moc_PhotosHttpModel.cpp"
