/*
 * Runs a report from its inputs to its export. A fetch builds one request, remembers it in
 * m_request and passes the answer to the subclass's handleResponse(); a callback whose request is
 * no longer m_request does nothing. Exports take their content from the subclass through
 * reportToPdf() or reportToXlsx() and keep exportEnabled off until they end. Cancelling stops the
 * request alone, while resetReport() also drops the summary and the shown result.
 */
#include "ReportsModel.h"

#include "models/reports/ReportShortList.h"
#include "models/tables/HtmlReportBuilder.h"
#include "tools/converters/FileConverter.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QFile>
#include <QFileInfo>

ReportsModel::ReportsModel(QObject *parent)
    : ListMenuItemsModel(parent)
{ }

ReportsModel::~ReportsModel()
{
    // In a destructor the virtual call reaches this class's cancel(), not a subclass's override.
    // The summary file has its automatic removal switched off, so it would stay on disk without
    // the second call.
    cancel();
    removeSummaryFile();
}

QStringList ReportsModel::items() const
{
    return getIdList();
}

QObject *ReportsModel::reportBuilder() const
{
    return m_builder;
}

void ReportsModel::setProgress(int value)
{
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void ReportsModel::prepareRequest(
    QList<std::pair<QString, QString>> &queryItems, HttpParams &params, bool idsAsText)
{
    // One report request at a time: the answer of an older one would fill
    // the tables for inputs the page no longer shows.
    cancel();
    // This follows cancel(), which sets the progress to -1 when it stops a job. The value -1 means
    // that no report is running.
    setProgress(0);
    m_smartSummary = QString();
    m_summaryEnabled = false;

    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    m_request = request;
    if (sendItemIds) {
        const QStringList ids = items();
        // The ids take one of three forms: ids 7 and 12 become the text "[7,12]" for a multipart
        // form, up to 500 ids become repeated query items, and 501 or more go into `params` as a
        // list. The caller must then send `params`, or the list is lost.
        if (idsAsText)
            params.insert(QStringLiteral("ids"), QStringLiteral("[%1]").arg(ids.join(QLatin1Char(','))));
        else if (ids.size() > maxQueryIds)
            params.insert(QStringLiteral("ids"), ids);
        else
            for (const QString &id : ids)
                queryItems.append({ QStringLiteral("ids"), id });
    }
    request->setUrlQueryItems(queryItems);
    connect(request, &HttpRequest::jobProgressChanged, this, [this, request](int value) {
        if (m_request == request)
            setProgress(value);
    });
    connect(request, &HttpRequest::finished, this, [this, request](const HttpResult &result) {
        if (m_request != request)
            return;
        // The answer is handled before the progress returns to -1, so a page that waits for -1
        // finds the model already updated. Failed answers come this way too, and handleResponse()
        // has to deal with them.
        handleResponse(result);
        setProgress(-1);
    });
}

QVariantMap ReportsModel::reportObject(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return {};
    }
    return result.parser ? result.parser->first() : QVariantMap();
}

void ReportsModel::fetch(const QString &reportPath, QList<std::pair<QString, QString>> &queryItems)
{
    HttpParams params;
    prepareRequest(queryItems, params, false);
    const QString path = QStringLiteral("reports/%1").arg(reportPath);
    // This must stay the same test as in prepareRequest(): with 501 ids they are in `params`, and
    // a GET would leave them out. With sendItemIds off the request is a GET however long the list
    // is.
    if (sendItemIds && items().size() > maxQueryIds)
        m_request->post(path, params, 0);
    else
        m_request->get(path);
}

void ReportsModel::fetchMultipart(const QString &reportPath, const QString &filePath,
    QList<std::pair<QString, QString>> &queryItems, const QString &fieldName)
{
    // The file is opened before prepareRequest(), so a file that cannot be read leaves the running
    // request and the shown summary as they were.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        Q_EMIT error(tr("Unable to open file!"));
        return;
    }
    HttpParams params;
    prepareRequest(queryItems, params, true);
    // Only the file's own name travels: the folders stay on this machine.
    QVariantMap files;
    files.insert(QFileInfo(filePath).fileName(), file.readAll());
    file.close();
    m_request->multipart(QStringLiteral("reports/%1").arg(reportPath), files, params, true, fieldName);
}

void ReportsModel::cancel()
{
    cancelJob();
}

void ReportsModel::cancelJob()
{
    // A request that has already ended is left alone, and the progress keeps its value.
    if (!m_request || !m_request->isInProgress())
        return;
    HttpRequest *request = m_request;
    // Cleared before the job is cancelled, so a callback that still ran would find another request
    // in m_request and return.
    m_request = nullptr;
    // Nothing of this request reaches the model any more, also when the
    // service names its job only later.
    disconnect(request, nullptr, this, nullptr);
    request->cancelJob(true);
    setProgress(-1);
}

void ReportsModel::resetReport()
{
    cancel();
    if (m_summarizing) {
        // The new number makes the pending callbacks of the dropped summary return early. It has
        // to change before the printing is cancelled, since that may call them.
        ++m_summaryRun;
        if (m_builder)
            m_builder->cancelPdfPrinting();
        removeSummaryFile();
        m_summarizing = false;
    }
    clearReport();
    m_smartSummary = QString();
    m_summaryEnabled = false;
    m_exportEnabled = false;
}

void ReportsModel::initHtmlReportBuilder(std::function<void(bool)> done)
{
    // Deleted later rather than at once, because the old builder may still be in the middle of
    // emitting a signal.
    if (m_builder)
        m_builder->deleteLater();
    auto *builder = new HtmlReportBuilder(this);
    m_builder = builder;
    // Connected before startPdfPrinting() is emitted, so even a print that ends at once reaches
    // `done`.
    connect(builder, &HtmlReportBuilder::pdfPrintingFinished, this, [done](bool success) { done(success); });
    builder->usePdfTitle = !m_summarizing;
    Q_EMIT startPdfPrinting();
}

void ReportsModel::reportToPdf(const QUrl &, std::function<void(bool)>, bool)
{ }

QByteArray ReportsModel::reportToXlsx()
{
    return {};
}

void ReportsModel::exportToFile(const QUrl &fileUrl)
{
    exportToFile(fileUrl, QString());
}

void ReportsModel::exportToFile(const QUrl &fileUrl, const QString &format)
{
    // Export stays off until the write ends. A given format wins over the name: "loads.pdf" with
    // format "xlsx" is written as XLSX. A type that is neither turns export back on and writes
    // nothing.
    m_exportEnabled = false;
    const QString named = format.isEmpty() ? fileUrl.toLocalFile() : format;
    if (named.endsWith(QLatin1String("pdf"), Qt::CaseInsensitive))
        exportPdf(fileUrl);
    else if (named.endsWith(QLatin1String("xlsx"), Qt::CaseInsensitive))
        exportXlsx(fileUrl);
    else
        m_exportEnabled = true;
}

void ReportsModel::exportPdf(const QUrl &fileUrl)
{
    // Both lambdas share this flag, which outlives the function. It tells a print the user
    // cancelled, which ends without a message, from one that failed.
    auto cancelled = std::make_shared<bool>(false);
    reportToPdf(
        fileUrl,
        [this, cancelled](bool success) {
            m_exportEnabled = true;
            if (!success && !*cancelled)
                Q_EMIT error(tr("Could not export the report to PDF!"));
        },
        false);
    // Connected after reportToPdf(), so that a builder made during that call is the one being
    // watched.
    if (m_builder)
        connect(m_builder, &HtmlReportBuilder::pdfPrintingCancelRequested, this,
            [cancelled] { *cancelled = true; });
    else
        m_exportEnabled = true; // a report that prints nothing
}

void ReportsModel::exportXlsx(const QUrl &fileUrl)
{
    const QByteArray bytes = reportToXlsx();
    // Empty bytes count as a failure, which is also what a subclass without an XLSX form gets from
    // the default reportToXlsx().
    if (bytes.isEmpty()) {
        m_exportEnabled = true;
        Q_EMIT error(tr("Could not write the file to selected directory!"));
        return;
    }
    FileConverter::writeFileAsync(fileUrl, bytes, this, [this](bool written) {
        m_exportEnabled = true;
        if (!written)
            Q_EMIT error(tr("Could not write the file to selected directory!"));
    });
}

void ReportsModel::listAllItems(const QString &path, const QList<std::pair<QString, QString>> &query,
    std::function<void(Item &item, const QVariantMap &row)> each)
{
    ReportShortList::send(this, m_shortList, path, query, [this, each](const HttpResult &result) {
        // A failed answer leaves the old list in place, since the reset starts only below.
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        beginResetModel();
        // The class name is needed here: in this class plain `items` means the method that returns
        // the ids, which hides the base's list.
        ListMenuItemsModel::items.clear();
        if (result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                ListMenuItemsModel::items.append(
                    ReportShortList::item(row.value(QStringLiteral("id")).toString(),
                        row.value(QStringLiteral("name")).toString()));
                // The reference points into the list and holds only until the next append, so
                // `each` must neither keep it nor change the list.
                if (each)
                    each(ListMenuItemsModel::items.last(), row);
            }
        }
        endResetModel();
    });
}

#include "moc_ReportsModel.cpp"
