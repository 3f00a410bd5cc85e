// The folder export of FilesListHttpModel: every file of the record, one
// download at a time, into free names inside the chosen folder.

#include "FilesListHttpModel.h"

#include "models/tables/ColumnsModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/files/FileHelper.h"
#include "tools/files/FileWriter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Each row of the columns model describes one column, so the search runs over rows. Without a
// model the answer is false, and exportFiles() then ends at once.
bool hasColumn(const ColumnsModel *columns, const QString &key)
{
    if (!columns)
        return false;
    for (int row = 0; row < columns->rowCount(); ++row)
        if (columns->index(row, 0).data(ColumnsModel::NameRole).toString() == key)
            return true;
    return false;
}

// Writes the bytes to a free name beside target, never over an existing file.
bool writeNew(const QString &target, const QByteArray &content)
{
    // The chosen folder is made when missing.
    if (content.isEmpty() || !FileWriter::makeFolderFor(target))
        return false;
    // A name found free can be taken before the file is opened, so up to three names are tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QFile file(FileHelper::freePath(target));
        // NewOnly makes the open fail if the file exists, which closes the gap between choosing
        // the name and creating the file. If the file is there after the failure, the name was
        // taken; otherwise the folder refuses writing and another name would not help.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue; // taken meanwhile: the next free name
            return false;
        }
        // write() may only fill a buffer; flush() brings out errors such as a full disk, and a
        // partly written file is then removed.
        if (file.write(content) == content.size() && file.flush())
            return true;
        file.remove();
        return false;
    }
    return false;
}

} // namespace

void FilesListHttpModel::exportFiles(const QString &dir)
{
    // Makes the answers of an earlier export recognisable as old. The canceled flag alone can't do
    // that, because it is reset below for the new run.
    ++m_exportGeneration;
    m_exportErrors.clear();
    m_queue.clear();
    setProgressValue(0);
    if (!hasColumn(columns(), QStringLiteral("name")) || rowCount() == 0 || m_path.isEmpty()) {
        // finishExport() does nothing unless an export is running, so the flag is raised just to
        // let finished() reach the caller when there is nothing to export.
        m_exporting = true;
        finishExport();
        return;
    }
    m_canceled = false;
    m_exporting = true;
    const QString folder = QUrl(dir).isLocalFile() ? QUrl(dir).toLocalFile() : dir;

    // The record's every file, not only the page on show.
    auto *request = new HttpListRequest();
    request->setAutoDelete(true);
    const quint64 generation = m_exportGeneration;
    connect(request, &HttpRequest::finished, this, [this, generation, folder](const HttpResult &result) {
        // Both tests are needed: the number rejects the list of an earlier export, the flag that
        // of this one after cancel().
        if (generation == m_exportGeneration && !m_canceled)
            handleExportList(result, folder);
    });
    // The order matters: handleExportList() reads the id at position 0 and the name at position 1.
    const QStringList fields { QStringLiteral("id"), QStringLiteral("name") };
    request->fields = fields;
    QUrlQuery query;
    HttpListRequest::bindPageAndLimit(query, 1, 0);
    HttpListRequest::bindFields(query, fields);
    // Files are fetched in the order the list on screen is sorted by.
    if (!m_sortColumnName.isEmpty())
        HttpListRequest::bindSort(query, { HttpListRequest::getSortParams(m_sortColumnName, sortOrder()) });
    request->getList(m_path, query);
}

void FilesListHttpModel::handleExportList(const HttpResult &result, const QString &dir)
{
    if (!result.isSuccess() || !result.parser) {
        m_exportErrors.append(result.errorText);
        finishExport();
        return;
    }
    for (const QList<QVariant> &row : result.parser->rows) {
        const QString id = row.value(0).toString();
        const QString name = row.value(1).toString();
        m_queue.append({ name, dir + QLatin1Char('/') + FileHelper::safeFileName(name, id), id });
    }
    // Set before the first download, since handleExportDownload() compares against it to find the
    // end. An empty list gives 0, and downloadNext() then finishes at once.
    setProgressMaximum(int(m_queue.size()));
    downloadNext();
}

void FilesListHttpModel::downloadNext()
{
    // The progress value doubles as the index of the next entry. With three files, entries 0, 1
    // and 2 are fetched, and at 3 the export ends.
    if (m_progressValue >= m_queue.size() || m_canceled) {
        finishExport();
        return;
    }
    const ExportEntry entry = m_queue.at(m_progressValue);
    if (!DB::ForeignKey(entry.id).isValid()) {
        // A listed file without its id is no file to fetch: named, skipped.
        m_exportErrors.append(tr("%1: the file has no identifier.").arg(entry.name));
        setProgressValue(m_progressValue + 1);
        downloadNext();
        return;
    }
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    const quint64 generation = m_exportGeneration;
    connect(request, &HttpRequest::finished, this, [this, generation, entry](const HttpResult &result) {
        handleExportDownload(generation, entry, result);
    });
    request->getMedia(fileAddress(entry.id), true);
}

void FilesListHttpModel::handleExportDownload(
    quint64 generation, const ExportEntry &entry, const HttpResult &result)
{
    // Taken before writing. A download already under way when the export is canceled or restarted
    // is still saved, but must not move the new run's progress or start another download in it.
    const bool counted = generation == m_exportGeneration && !m_canceled;
    const bool downloaded = result.errorText.isEmpty();
    const bool written = downloaded && writeNew(entry.target, result.file.content);
    if (!counted)
        return; // written all the same, reported to nobody
    // Failed files count as well: an error is collected for the final report and the export goes
    // on with the next entry.
    setProgressValue(m_progressValue + 1);
    if (!downloaded)
        m_exportErrors.append(result.errorText);
    else if (!written)
        m_exportErrors.append(tr("%1: error opening file for writing with ID %2.").arg(entry.name, entry.id));
    if (m_progressValue >= m_progressMaximum)
        finishExport();
    else
        downloadNext();
}

void FilesListHttpModel::finishExport()
{
    if (!m_exporting)
        return;
    // Lowered before the signals, so a handler that calls cancel() can't end the same export
    // twice.
    m_exporting = false;
    if (!m_exportErrors.isEmpty())
        Q_EMIT exportFilesError(m_exportErrors.join(QLatin1Char('\n')));
    Q_EMIT finished();
}

void FilesListHttpModel::cancel()
{
    if (!m_exporting)
        return;
    // Set before finishing, so the answer still awaited is no longer counted. Errors collected so
    // far are reported and finished() follows.
    m_canceled = true;
    finishExport();
}
