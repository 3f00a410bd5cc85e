// HttpTableListModel: deleting a row's record and exporting the list, both
// carried out by the service.
#include "HttpTableListModel.h"
#include "tools/files/FileWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "ColumnsModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpResult.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/logging/Logging.h"
#include "tools/rights/RightsChecker.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

bool HttpTableListModel::removeRow(int row, const QModelIndex &)
{
    QString id;
    if (!idFromColumn(row, &id)) {
        // Without its id column a row only knows its number, which names
        // some other record.
        Q_EMIT error(tr("The row has no identifier."));
        return false;
    }
    if (!DB::ForeignKey(id).isValid())
        return false;

    removeResource(id, HttpPath::of(deletePath(), id));
    return true;
}

QString HttpTableListModel::deletePath() const
{
    const qsizetype slash = m_path.indexOf(u'/');
    const qsizetype end = slash < 0 ? m_path.size() : slash;
    return m_path.left(end).replace(u'_', u'-') + m_path.mid(end);
}

QString HttpTableListModel::rowResource(const QString &id, const QString &tail)
{
    if (!DB::ForeignKey(id).isValid()) {
        Q_EMIT error(tr("No record is chosen."));
        return QString();
    }
    const QString path = HttpPath::of(m_path, id);
    return tail.isEmpty() ? path : path + QLatin1Char('/') + tail;
}

void HttpTableListModel::removeResource(const QString &id, const QString &resource)
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, id](const HttpResult &result) { handleRemoveResult(id, result); }, Qt::QueuedConnection);
    request->deleteResource(resource);
}

void HttpTableListModel::handleRemoveResult(const QString &id, const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    QTimer::singleShot(0, this, [this, id] {
        Q_EMIT removed(id);
        select();
    });
}

void HttpTableListModel::bindExportFields(QUrlQuery &query) const
{
    if (!columns())
        return;
    HttpListRequest::bindFields(query, columns()->listActiveColumnsInVisualOrder());
    // The file's headers read as the table's.
    const QStringList titles = columns()->listActiveTitlesInVisualOrder();
    query.addQueryItem(QStringLiteral("titles"),
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(titles)).toJson(QJsonDocument::Compact)));
    // A document writes the numbers as the table shows them, and the totals
    // its header shows (of the file's rows).
    const QStringList formats = columns()->listActiveFormatsInVisualOrder();
    query.addQueryItem(QStringLiteral("formats"),
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(formats)).toJson(QJsonDocument::Compact)));
    const QStringList totaled
        = hasTotalHeader() && RightsChecker::getInstance()->hasRight(RightsChecker::GeneralTableTotal)
        ? columns()->listActiveTotaledInVisualOrder()
        : QStringList();
    query.addQueryItem(QStringLiteral("totals"),
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(totaled)).toJson(QJsonDocument::Compact)));
}

void HttpTableListModel::httpExport(const QUrl &fileUrl, int itemsToExport, int startPage,
    const QString &fileType, const QString &fileName, const QString &title)
{
    if (tableName().isEmpty() || m_path.isEmpty() || !m_useHttpExport)
        return;

    auto *request = new HttpListRequest();
    request->setAutoDelete(true);
    exportRequest = request;

    QUrlQuery query = extraQueryParameters();
    HttpListRequest::bindPageAndLimit(query, startPage, itemsToExport > 0 ? itemsToExport : 0);
    bindSkipCount(query);
    bindExportFields(query);
    bindSort(query);
    bindSearch(query);
    HttpListRequest::bindShowToolTipsAndColors(query, true);
    HttpListRequest::bindIdName(query, rowIdName());
    HttpListRequest::bindDistinct(query, m_distinct);
    // A document's title: the list's, not the file's name.
    if (!title.isEmpty())
        query.addQueryItem(QStringLiteral("title"), title);

    connect(request, &QObject::destroyed, this, [this, request] {
        // Only its own end: an older export ending must not orphan this one.
        if (exportRequest == request)
            exportRequest = nullptr;
    });
    connect(request, &HttpRequest::jobProgressChanged, this, &HttpTableListModel::exportProgressChanged);
    connect(request, &HttpRequest::finished, this,
        [this, fileUrl](const HttpResult &result) { handleExportResult(fileUrl, result); });

    request->fields = rowFieldNames();
    request->getListExport(m_path, fileType, fileName, query);
}

namespace {
QString httpTableListModelExportLocalPath(const QUrl &url)
{
    return url.isLocalFile() || url.scheme().isEmpty() ? (url.isLocalFile() ? url.toLocalFile() : url.path())
                                                       : QString();
}
} // namespace

void HttpTableListModel::handleExportResult(const QUrl &fileUrl, const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT exportError(result.errorText);
        return;
    }
    const QString path = httpTableListModelExportLocalPath(fileUrl);
    // No bytes: the job made an empty file; the user's file stays as it was.
    if (result.file.content.isEmpty()) {
        Q_EMIT exportFinished(path);
        return;
    }
    // Written beside the target and moved over it when complete, so a failed
    // or short write leaves an earlier file of that name as it was.
    // The chosen folder is made when missing.
    if (!FileWriter::save(path, result.file.content)) {
        qCWarning(lcExport) << "Unable to write the export of" << tableName() << "to" << path;
        Q_EMIT exportError(tr("Unable to write the file %1").arg(path));
        return;
    }
    Q_EMIT exportFinished(path);
}

void HttpTableListModel::cancelExport()
{
    if (exportRequest && exportRequest->isInProgress())
        exportRequest->cancelJob(true);
}

void HttpTableListModel::openFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HttpTableListModel::showFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
