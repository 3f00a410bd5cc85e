// ImportTableModel: the bulk save in chunks and its summary.
#include "ImportTableModel.h"

#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {
// A field that is missing or no number counts as 0, so a partial reply still adds up.
int count(const QVariantMap &reply, const char *name)
{
    bool ok = false;
    const int value = reply.value(QString::fromLatin1(name)).toInt(&ok);
    return ok ? value : 0;
}

void appendTexts(
    QStringList &to, const QVariant &list, const std::function<QString(const QString &)> &numbered)
{
    for (const QVariant &text : list.toList())
        to.append(numbered(text.toString()));
}
} // namespace

QVariantList ImportTableModel::dataToSave() const
{
    return itemsToSave;
}

QUrlQuery ImportTableModel::extraQueryParameters() const
{
    return {};
}

QList<std::pair<QString, QString>> ImportTableModel::extraQueryItems() const
{
    return {};
}

// Starts the chain: the first chunk goes out here, each later one from processBulkResult.
// itemsToSave and the chunk size have to hold still until the last reply, as a chunk is cut from
// them only when its turn comes.
void ImportTableModel::save()
{
    prepareSaveRequest();
    if (itemsToSave.isEmpty()) {
        setProcessing(false);
        Q_EMIT error(tr("There is nothing to import."));
        return;
    }
    processNextChunk();
}

void ImportTableModel::prepareSaveRequest()
{
    setProcessing(true);
    // A new save runs whole, even after an earlier one was stopped.
    terminateRequested = false;
    // The ticks are read before numbering and counting, which both work on the final list. A
    // preview without ticks sends the list as the parse left it, and dataToSave is not asked.
    if (checkable())
        itemsToSave = dataToSave();
    numberSentRecords();
    // Rounds up: 2500 records at 1000 give 3499 / 1000 = 3 chunks, 2000 give 2. setChunkSize keeps
    // the divisor above zero.
    chunkCount = int((itemsToSave.size() + m_chunkSize - 1) / m_chunkSize);
    currentChunk = 0;
    bulkResponse.clear();
}

// Finds each record's place in the preview through the row number. Say an earlier parse used up 1
// to 10 and the table now shows 13, 12, 11: shownAt puts 13 at 1, 12 at 2 and 11 at 3, the lowest
// number is 11, the records go out as 11, 12, 13, and m_sentNumbers becomes 3, 2, 1.
void ImportTableModel::numberSentRecords()
{
    m_sentNumbers.clear();
    if (m_rowNumberCell < 0)
        return; // the records as parsed, in the file's order
    // Where the preview shows each row now, from 1, by the row's number.
    const QList<QList<QVariant>> &rows = m_table->rows();
    QHash<qint64, qint64> shownAt;
    qint64 first = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const qint64 number = rows.at(i).value(m_rowNumberCell).toLongLong();
        shownAt.insert(number, i + 1);
        if (first < 0 || number < first)
            first = number;
    }
    QList<qint64> numbers;
    if (checkable()) {
        // dataToSave has to return its records in the order of checkedItems, since only the two
        // sizes are compared below.
        for (const QList<QVariant> &row : m_table->checkedItems())
            numbers.append(row.value(m_rowNumberCell).toLongLong());
    } else {
        // Every record is sent as parsed, in the file's order, each shown
        // in the row numbered in that order.
        for (qsizetype i = 0; i < itemsToSave.size(); ++i)
            numbers.append(first + i);
    }
    // On a mismatch the list stays empty, and numberedAsShown falls back to the place in the
    // sending order.
    if (numbers.size() != itemsToSave.size())
        return;
    for (const qint64 number : std::as_const(numbers)) {
        const auto it = shownAt.constFind(number);
        if (it == shownAt.cend()) {
            m_sentNumbers.clear();
            return; // a record the preview does not show: numbered as sent
        }
        m_sentNumbers.append(*it);
    }
}

// Needs currentChunk to be still the chunk that was answered. In chunk 1 at size 1000, "Record 5:
// " means index 1 * 1000 + 5 - 1 = 1004; the row stored there replaces the 5, or 1005 does when
// m_sentNumbers is empty.
QString ImportTableModel::numberedAsShown(const QString &message) const
{
    static const QRegularExpression record(QStringLiteral("^Record (\\d{1,9}): "));
    const QRegularExpressionMatch match = record.match(message);
    if (!match.hasMatch())
        return message;
    const qint64 inChunk = match.captured(1).toLongLong();
    const qint64 index = qint64(currentChunk) * m_chunkSize + inChunk - 1;
    // A number outside the chunk, such as 1200 at size 1000, stays as the service wrote it.
    if (inChunk < 1 || inChunk > m_chunkSize || index >= itemsToSave.size())
        return message;
    return QStringLiteral("Record %1: ").arg(m_sentNumbers.value(index, index + 1))
        + message.mid(match.capturedLength());
}

// Of 2500 records at 1000, chunk 2 is the last 500; chunk 3 would start past the end and is empty.
QVariantList ImportTableModel::getChunks(uint index) const
{
    const qsizetype from = qsizetype(index) * m_chunkSize;
    if (from >= itemsToSave.size())
        return {};
    const qsizetype to = std::min<qsizetype>(from + m_chunkSize, itemsToSave.size());
    return itemsToSave.mid(from, to - from);
}

void ImportTableModel::processNextChunk()
{
    const QVariantList chunk = getChunks(uint(currentChunk));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    const auto items = extraQueryItems();
    if (!items.isEmpty())
        request->setUrlQueryItems(items);
    connect(request, &HttpRequest::finished, this, &ImportTableModel::processBulkResult);
    request->postBulk(m_resourcePath, chunk, extraQueryParameters());
}

// Sends the next chunk only once a reply is in, so a single request is out at a time. A failed
// chunk is noted and the following ones still go.
void ImportTableModel::processBulkResult(const HttpResult &result)
{
    if (!result.isSuccess()) {
        // A chunk refused whole may name the record that refused it.
        bulkResponse.errors.append(numberedAsShown(result.errorText));
    } else {
        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
        const int errors = count(reply, "errorCount");
        const int skipped = count(reply, "skippedCount");
        const int updated = count(reply, "updatedCount");
        const int inserted = count(reply, "insertedCount");
        const auto numbered = [this](const QString &text) { return numberedAsShown(text); };
        // A success without a parser or without counts also comes out as four zeros and is
        // reported the same way.
        if (errors == 0 && skipped == 0 && updated == 0 && inserted == 0) {
            bulkResponse.errors.append(tr("Duplicate entry."));
        } else {
            if (errors > 0 || skipped > 0) {
                if (skipped > 0)
                    bulkResponse.skippedCount += skipped;
                appendTexts(
                    bulkResponse.skippedMessages, reply.value(QStringLiteral("skippedMessages")), numbered);
                if (errors > 0)
                    bulkResponse.errorCount += errors;
                appendTexts(
                    bulkResponse.errorMessages, reply.value(QStringLiteral("errorMessages")), numbered);
            }
            if (updated > 0)
                bulkResponse.updatedCount += updated;
            if (inserted > 0)
                bulkResponse.insertedCount += inserted;
        }
    }
    // Moves on only after the texts above are renumbered, as they need the old value.
    ++currentChunk;
    if (currentChunk < chunkCount) {
        if (!terminateRequested)
            processNextChunk();
        return;
    }
    finishSave();
    setProcessing(false);
}

// Skipped records count too, so a save that stored part of its rows ends in error(), its summary
// naming both.
bool ImportTableModel::saveFailed() const
{
    return bulkResponse.errorCount != 0 || bulkResponse.skippedCount != 0 || !bulkResponse.errors.isEmpty();
}

void ImportTableModel::finishSave()
{
    if (saveFailed())
        Q_EMIT error(errorText());
    else
        Q_EMIT success(m_displayName);
}

QString ImportTableModel::errorText() const
{
    // The window shows the summary as rich text: what the service wrote
    // stays text.
    const QString name = m_displayName.toHtmlEscaped();
    QStringList lines;
    for (const QString &line : bulkResponse.errors)
        lines.append(QStringLiteral("<b>%1</b>").arg(line.toHtmlEscaped()));
    // The count is filled in first, so a percent sign in the name cannot be taken for a
    // placeholder.
    if (bulkResponse.updatedCount > 0)
        lines.append(QStringLiteral("<b>%1 %2 were updated successfully.</b>")
                         .arg(bulkResponse.updatedCount)
                         .arg(name));
    if (bulkResponse.insertedCount > 0)
        lines.append(QStringLiteral("<b>%1 %2 were imported successfully.</b>")
                         .arg(bulkResponse.insertedCount)
                         .arg(name));
    if (bulkResponse.skippedCount > 0) {
        lines.append(QStringLiteral("<b>%1 entries were skipped</b>").arg(bulkResponse.skippedCount));
        for (const QString &line : bulkResponse.skippedMessages)
            lines.append(line.toHtmlEscaped());
    }
    if (bulkResponse.errorCount > 0) {
        lines.append(QStringLiteral("<b>%1 unexpected errors:</b>").arg(bulkResponse.errorCount));
        for (const QString &line : bulkResponse.errorMessages)
            lines.append(line.toHtmlEscaped());
    }
    return lines.join(QStringLiteral("<br>"));
}
