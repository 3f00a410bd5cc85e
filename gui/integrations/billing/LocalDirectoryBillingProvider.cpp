/*
 * Works through a queue of order ids, one order at a time, and writes each finished document into
 * directoryPath. sendFiles() takes the first id and hands prepareOrderFiles() a ready callback;
 * the list answer then passes through listed(), fileArrived() and store() to complete(), which
 * calls ready with the PDF, while an order that is given up calls it with nothing. The callback
 * writes the file, drops the id and schedules sendFiles() again until the queue is empty. Each
 * asynchronous answer carries the number of the order it was started for and is ignored once
 * currentOrder has moved on.
 */
#include "LocalDirectoryBillingProvider.h"

#include "models/orders/OrderFileModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/converters/FileConverter.h"
#include "tools/files/FileWriter.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/timing/Timing.h"

#include <QTimer>
#include <QUrlQuery>

LocalDirectoryBillingProvider::LocalDirectoryBillingProvider(QObject *parent)
    : IBillingProvider(parent)
{ }

void LocalDirectoryBillingProvider::process(QList<uint> ids)
{
    // A cancelled run leaves this set, and isCurrent() would then reject every answer of the new
    // run.
    canceled = false;
    errorList.clear();
    if (ids.isEmpty()) {
        // Reported from the event loop, so finished() comes after process() has returned even when
        // there is nothing to do.
        QTimer::singleShot(Timing::ms(emptyRunDelayMs), this, &LocalDirectoryBillingProvider::finish);
        return;
    }
    orderIds = ids;
    sendFiles();
}

void LocalDirectoryBillingProvider::cancel()
{
    canceled = true;
    // Moving the number on keeps answers still under way stale even after the next process() has
    // reset canceled.
    ++currentOrder;
    orderIds.clear();
    Q_EMIT finished(errorList.isEmpty());
}

void LocalDirectoryBillingProvider::finish()
{
    Q_EMIT finished(errorList.isEmpty());
}

void LocalDirectoryBillingProvider::sendFiles()
{
    if (canceled)
        return;
    if (orderIds.isEmpty()) {
        Q_EMIT finished(errorList.isEmpty());
        return;
    }
    const uint orderId = orderIds.first();
    orderFiles.clear();
    // The number goes up here and again when ready runs: the first order of a new object works
    // under 1 and leaves 2 behind, so the next one works under 3.
    const quint64 order = ++currentOrder;
    prepareOrderFiles(orderId, [this, orderId, order](const QByteArray &pdf) {
        if (!isCurrent(order))
            return;
        ++currentOrder; // later answers of this order are stale
        // An empty document means there is nothing to write; the order still counts as handled and
        // the run goes on.
        if (!pdf.isEmpty())
            writeOrder(orderId, pdf);
        Q_EMIT handled(orderId);
        // A slot connected to handled() may call cancel(), which empties the queue, so
        // removeFirst() needs this check.
        if (!orderIds.isEmpty())
            orderIds.removeFirst();
        // Going through the event loop lets the current callback unwind before the next order
        // clears orderFiles.
        QTimer::singleShot(0, this, &LocalDirectoryBillingProvider::sendFiles);
    });
}

// A failed write only adds an error: later orders still run, and finished() reports false at the
// end.
void LocalDirectoryBillingProvider::writeOrder(uint orderId, const QByteArray &pdf)
{
    const QString name = QStringLiteral("%1.pdf").arg(orderId);
    // Written beside the target and renamed at the end: a failed write or
    // commit leaves no partial file behind.
    if (!FileWriter::writeAll(QStringLiteral("%1/%2").arg(directoryPath, name), pdf))
        errorList.append(tr("Could not create file %1").arg(name));
}

void LocalDirectoryBillingProvider::prepareOrderFiles(uint orderId, const Ready &ready)
{
    // sendFiles() has just raised currentOrder, so this is the same number its ready callback
    // checks.
    const quint64 order = currentOrder;
    auto *request = new HttpListRequest(this);
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, orderId, order, ready](const HttpResult &result) {
            if (!isCurrent(order))
                return;
            if (!result.isSuccess()) {
                errorList.append(result.errorText);
                ready({});
                return;
            }
            // Without a parser or rows the list stays empty, and listed() ends the order with no
            // file and no error.
            QList<QVariantMap> files;
            if (result.parser)
                for (auto row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                    files.append(row);
            listed(orderId, order, files, ready);
        },
        Qt::QueuedConnection);
    QUrlQuery query;
    HttpListRequest::bindFields(
        query, { QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("type") });
    HttpListRequest::bindSort(
        query, { HttpListRequest::getSortParams(QStringLiteral("date"), Qt::AscendingOrder) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    request->getList(HttpPath::format(u"orders/%1/files", orderId), query);
}

void LocalDirectoryBillingProvider::listed(
    uint orderId, quint64 order, const QList<QVariantMap> &files, const Ready &ready)
{
    // pendingDownloads counts answers, good or bad, while filesToStore counts down only for files
    // that reach store(). With three files and one failed download the first gets to 0 and the
    // second stops at 1 or more, so complete() never runs and fileAnswered() gives the order up
    // instead.
    pendingDownloads = filesToStore = unsigned(files.size());
    orderErrors.clear();
    if (files.isEmpty()) {
        ready({});
        return;
    }
    // The downloads run side by side and may be answered in any order; between files of different
    // types the priority decides the place, not the arrival.
    for (const QVariantMap &file : files) {
        auto *request = new HttpRequest(this);
        request->setAutoDelete(true);
        connect(request, &HttpRequest::finished, this,
            [this, orderId, order, file, ready](
                const HttpResult &result) { fileArrived(orderId, order, file, result, ready); });
        request->getMedia(HttpPath::format(u"orders/%1/files/%2/file", orderId,
                              file.value(QStringLiteral("id")).toString()),
            true);
    }
}

void LocalDirectoryBillingProvider::fileArrived(
    uint orderId, quint64 order, const QVariantMap &file, const HttpResult &result, const Ready &ready)
{
    if (!isCurrent(order))
        return;
    const QString fileId = file.value(QStringLiteral("id")).toString();
    if (!result.isSuccess()) {
        // Held in orderErrors until the last download has answered, so that each failing file gets
        // its line before the order is given up.
        orderErrors.append(tr("Order %1: Unable to get file with ID %2.").arg(orderId).arg(fileId));
        fileAnswered(order, ready);
        return;
    }
    const int priority = OrderFileModel::typePriority(
        enumFromKey<OrderFileModel::Type>(file.value(QStringLiteral("type")).toString()));
    const QByteArray &bytes = result.file.content;
    const QString name = fileNameOf(file);
    if (FileConverter::fileType(bytes) == FileConverter::PDF) {
        // Counted before storing: if this is the last answer and another file failed,
        // fileAnswered() ends the order and store() then finds its number stale.
        fileAnswered(order, ready);
        store(orderId, order, priority, { bytes, name }, ready);
        return;
    }
    fileAnswered(order, ready);
    FileConverter::convertFileToPdf(
        bytes, this, [this, orderId, order, fileId, name, priority, ready](const QVariant &converted) {
            // A conversion can end after the order was given up because of another file.
            if (!isCurrent(order))
                return;
            const QByteArray pdf = converted.toByteArray();
            // The document goes out without the file, but the run says so.
            if (pdf.isEmpty())
                errorList.append(tr("Order %1: Unable to convert file with ID %2.").arg(orderId).arg(fileId));
            // An empty result is passed on too, because store() must count the file or the order
            // would never complete.
            store(orderId, order, priority, { pdf, name }, ready);
        });
}

// The file's name as the order's files list gives it, else its id.
QString LocalDirectoryBillingProvider::fileNameOf(const QVariantMap &file)
{
    const QString name = file.value(QStringLiteral("name")).toString();
    return name.isEmpty() ? tr("ID %1").arg(file.value(QStringLiteral("id")).toString()) : name;
}

void LocalDirectoryBillingProvider::fileAnswered(quint64 order, const Ready &ready)
{
    if (pendingDownloads > 0)
        --pendingDownloads;
    if (pendingDownloads == 0 && !orderErrors.isEmpty() && isCurrent(order)) {
        errorList.append(orderErrors);
        orderErrors.clear();
        ready({});
    }
}

void LocalDirectoryBillingProvider::store(
    uint orderId, quint64 order, int priority, const Document &document, const Ready &ready)
{
    if (!isCurrent(order))
        return;
    // Among files of one type the one stored last comes first.
    if (!document.pdf.isEmpty())
        orderFiles.insert(priority, document);
    if (filesToStore > 0 && --filesToStore == 0)
        complete(orderId, ready);
}

// The order's documents in one PDF. A document the merge passes over is
// left out and named; a merge that gives nothing, or nothing but passed
// over documents, writes no file and names every document.
void LocalDirectoryBillingProvider::complete(uint orderId, const Ready &ready)
{
    // values() runs from the lowest priority number up. pdfs keeps the same order, so an index in
    // skipped is also an index into documents: 1 names the second one.
    const QList<Document> documents = orderFiles.values();
    if (documents.isEmpty()) {
        ready({});
        return;
    }
    // A single document is written as it is, without going through the merge.
    if (documents.size() == 1) {
        ready(documents.first().pdf);
        return;
    }
    QList<QByteArray> pdfs;
    pdfs.reserve(documents.size());
    for (const Document &document : documents)
        pdfs.append(document.pdf);
    QList<int> skipped;
    const QByteArray merged = FileConverter::mergePdfFiles(pdfs, &skipped);
    // With three documents, one skipped still gives a file made of the other two, while three
    // skipped give none.
    if (merged.isEmpty() || skipped.size() >= documents.size()) {
        for (const Document &document : documents)
            errorList.append(tr("Order %1: Unable to merge file %2 into the order's document.")
                                 .arg(orderId)
                                 .arg(document.fileName));
        ready({});
        return;
    }
    for (const int index : std::as_const(skipped))
        errorList.append(tr("Order %1: File %2 could not be read and was left out of the order's document.")
                             .arg(orderId)
                             .arg(documents.at(index).fileName));
    ready(merged);
}

#include "moc_LocalDirectoryBillingProvider.cpp"
