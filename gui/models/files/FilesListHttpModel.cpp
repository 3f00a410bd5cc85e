/*
 * Lists the files attached to one record, sends the requests that upload, delete, save or look up
 * one of them, and hands bytes to the printer. setForeignKeys() builds the path the requests start
 * from, and checkPath() stops an operation while that path is empty. Each request is a fresh
 * object whose answer arrives later in a lambda; that lambda reports through a signal and, after a
 * successful upload or delete, calls select() to reload the rows. The progress values are driven
 * by the folder export, which shares this class.
 */
#include "FilesListHttpModel.h"

#include "models/tables/ColumnsModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/files/FileHelper.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/platform/DeviceFeatures.h"
#include "tools/printing/PrintEngine.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// A request that deletes itself once it has reported; its answer reaches
// `handler` only while `owner` lives.
template<class Handler> HttpRequest *filesListHttpModelNewRequest(QObject *owner, Handler handler)
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    QObject::connect(request, &HttpRequest::finished, owner, handler);
    return request;
}

QString filesListHttpModelLocalPath(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : url;
}

} // namespace

FilesListHttpModel::FilesListHttpModel(const QString &tableName, QObject *parent)
    : HttpTableListModel(tableName, parent)
    , m_printerAvailable(DeviceFeatures::printerAvailable())
    , m_cameraFeature(DeviceFeatures::cameraAvailable())
{ }

FilesListHttpModel::~FilesListHttpModel() = default;

void FilesListHttpModel::setViewEnabled(bool enabled)
{
    // Returning on an unchanged value keeps two-way bindings from signalling each other in
    // circles.
    if (m_viewEnabled == enabled)
        return;
    m_viewEnabled = enabled;
    Q_EMIT viewEnabledChanged();
}

void FilesListHttpModel::setPrintEnabled(bool enabled)
{
    if (m_printEnabled == enabled)
        return;
    m_printEnabled = enabled;
    Q_EMIT printEnabledChanged();
}

void FilesListHttpModel::setWaitForFile(bool wait)
{
    if (m_waitForFile == wait)
        return;
    m_waitForFile = wait;
    Q_EMIT waitForFileChanged();
}

// Signals even when the value stays the same, unlike the switches above, so an export starting at
// 0 is announced although the value already was 0.
void FilesListHttpModel::setProgressValue(int value)
{
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

void FilesListHttpModel::setProgressMaximum(int value)
{
    m_progressMaximum = value;
    Q_EMIT progressMaximumChanged();
}

void FilesListHttpModel::initColumns(ColumnsModel *columns)
{
    setColumns(columns, tableName(), true);
    setDefaultSort(QStringLiteral("date"), Qt::DescendingOrder);
    setTable(tableName());
    setLimitCount(25);
}

void FilesListHttpModel::setForeignKeys(const QString &table, const QString &id)
{
    // An id that is no valid key leaves the path, the key and the counter as they were.
    const DB::ForeignKey key(id);
    if (!key.isValid())
        return;
    m_foreignKey = key.toString();
    setPath(HttpPath::of(table, m_foreignKey) + QStringLiteral("/files"));
    setCounterKey(QStringLiteral("files"));
}

bool FilesListHttpModel::checkPath()
{
    if (!m_path.isEmpty())
        return true;
    Q_EMIT error(tr("Save the record first."));
    return false;
}

QString FilesListHttpModel::fileAddress(const QString &id)
{
    // An id that names no file is already reported in here, so callers simply return on an empty
    // address.
    return rowResource(id, QStringLiteral("file"));
}

// Upload -----------------------------------------------------------------------------

void FilesListHttpModel::addLocalFile(const QString &url)
{
    const QString path = filesListHttpModelLocalPath(url);
    const QFileInfo info(path);
    const QString name = info.fileName();
    // isFile() is false for a folder as well as for a missing path, so both end here.
    if (!info.isFile()) {
        Q_EMIT error(tr("Can not open file '%1'").arg(name));
        return;
    }
    // Checked before reading, so an oversized file is not loaded into memory. The limit is 25 *
    // 1024 * 1024 = 26214400 bytes: a file of exactly that size passes, one byte more is refused.
    if (info.size() > maximumUploadSize) {
        // The 25 in the message is plain text and has to be changed together with
        // maximumUploadSize. Size and upload failures use fileUploadError(), unreadable files use
        // error(), so a page needs to listen to both.
        Q_EMIT fileUploadError(tr("%1File size must be less than %2 Mb!")
                                   .arg(name + QStringLiteral(": "), QStringLiteral("25")));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Q_EMIT error(tr("Can not open file '%1'").arg(name));
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    addFile(name, data, HttpParams());
}

void FilesListHttpModel::addFile(const QString &fileName, const QByteArray &data)
{
    addFile(fileName, data, HttpParams());
}

void FilesListHttpModel::addFile(
    const QString &fileName, const QByteArray &data, const HttpParams &extraParams)
{
    if (!checkPath())
        return;
    // The service stores the part's name as the file's: the user's folders stay here.
    const QString name = FileHelper::safeFileName(fileName);
    auto *request = filesListHttpModelNewRequest(this, [this, name](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT fileUploadError(tr("%1: %2").arg(name, result.errorText));
            return;
        }
        // An answer without a parser or without an id gives 0 here, and fileAdded(0) is still
        // emitted because the upload itself succeeded.
        const QVariantMap answer = result.parser ? result.parser->first() : QVariantMap();
        Q_EMIT fileAdded(answer.value(QStringLiteral("id")).toUInt());
        select();
    });
    request->multipart(m_path, { { name, data } }, extraParams);
}

// Delete, download, print, e-mail -----------------------------------------------------

void FilesListHttpModel::deleteFile(const QString &id)
{
    if (!checkPath())
        return;
    const QString resource = rowResource(id);
    if (resource.isEmpty())
        return;
    auto *request = filesListHttpModelNewRequest(this, [this](const HttpResult &result) {
        // The row is not removed locally: the list changes only through the reload, so a refused
        // delete leaves it as it was.
        if (result.isSuccess())
            select();
        else
            Q_EMIT error(result.errorText);
    });
    request->deleteResource(resource);
}

void FilesListHttpModel::saveFile(const QString &id, const QString &fileName)
{
    if (!checkPath())
        return;
    const QString address = fileAddress(id);
    if (address.isEmpty())
        return;
    auto *request = filesListHttpModelNewRequest(this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText);
            return;
        }
        // The target may be a file URL from a dialog, hence the conversion before writing.
        if (!FileHelper::write(filesListHttpModelLocalPath(fileName), result.file.content))
            Q_EMIT error(tr("Could not write the file to selected directory!"));
    });
    request->getMedia(address, true);
}

void FilesListHttpModel::printFile(const QByteArray &fileData)
{
    // Printing is blocked until the engine answers for this task.
    setPrintEnabled(false);
    PrintEngine *engine = PrintEngine::instance();
    const uint task = engine->print(fileData);
    // Drops the handlers of an earlier print, which would otherwise pile up on the shared engine;
    // from here on only the newest task can change printEnabled or report a failure.
    disconnect(engine, nullptr, this, nullptr);
    // The engine is shared, so its signals may concern another task; the id decides.
    connect(engine, &PrintEngine::started, this, [this, task](uint id) {
        if (id == task)
            setPrintEnabled(true);
    });
    connect(engine, &PrintEngine::finished, this, [this, task](uint id, bool success) {
        if (id != task)
            return;
        // Also needed when the task fails before it starts, since started() would then not have
        // enabled printing again.
        setPrintEnabled(true);
        if (!success)
            Q_EMIT error(tr("Printing failed!"));
    });
}

void FilesListHttpModel::sendFile(const QString &id)
{
    if (!checkPath())
        return;
    const QString url = fileAddress(id);
    if (url.isEmpty())
        return;
    // Raised before the request goes out and lowered at the end of its handler on both outcomes,
    // so a page waiting on this flag is released after a failure too.
    setWaitForFile(true);
    auto *request = filesListHttpModelNewRequest(this, [this, url](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText);
        else
            Q_EMIT addUrl(result.file.fileName, url, result.file.size);
        setWaitForFile(false);
    });
    // HEAD brings the headers without the content: the e-mail page needs just the name and size,
    // and receives the same address to refer to the file.
    request->head(url);
}

#include "moc_FilesListHttpModel.cpp"
