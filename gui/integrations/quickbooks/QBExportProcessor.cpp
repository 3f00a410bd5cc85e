/*
 * Runs an export in two stages. init empties the queue and fetches the rows of its kind, and
 * handleResponse turns them into requests and announces how many wait. Each processList call then
 * sends one request, or reports the end once the queue is empty.
 */
#include "QBExportProcessor.h"

#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/IQBFieldRequest.h"

QBExportProcessor::QBExportProcessor(const QString &kind, ItemType itemType, QObject *parent)
    : IQBProcessor(parent)
    , m_kind(kind)
    , m_itemType(itemType)
{ }

void QBExportProcessor::unlink(uint companyId, const QString &id)
{
    IQBProcessor::unlink(companyId, id, m_itemType);
}

void QBExportProcessor::init()
{
    m_pending.clear();
    fetch(m_kind);
}

void QBExportProcessor::handleResponse(const HttpResult &result)
{
    if (result.parser) {
        // The parser signals its end with an empty map. Without a parser the run goes on with 0
        // records.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            m_pending.insert(recordId(row), makeRequest(row));
    }
    Q_EMIT initialized(int(m_pending.size()));
}

void QBExportProcessor::processList()
{
    if (m_pending.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    // Key and request are copied out before the erase, which invalidates the iterator.
    const auto first = m_pending.begin();
    const uint id = first.key();
    IQBFieldRequest *request = first.value();
    m_pending.erase(first);
    sendItem(request, id, m_itemType);
}

QString QBExportProcessor::text(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toString();
}

qint64 QBExportProcessor::integer(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toLongLong();
}

uint QBExportProcessor::recordId(const QVariantMap &row)
{
    return row.value(QStringLiteral("id")).toUInt();
}

#include "moc_QBExportProcessor.cpp"
