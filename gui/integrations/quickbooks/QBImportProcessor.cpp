/*
 * Reads a QuickBooks list page by page, then posts it to the service in one go. init starts a loop
 * between initPriv, which sends a page query, and pageAnswered, which collects the records and
 * passes the page's size back. When the loop ends, initialized announces the count. processList
 * then joins the records with the links in m_importMap, posts the rows, and importAnswered
 * finishes the run.
 */
#include "QBImportProcessor.h"

#include "QBRequestProcessor.h"
#include "QuickBooksConfig.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/IQBAddFieldRequest.h"
#include "tools/quickbooks/IQBQueryFieldRequest.h"

#include <QHash>
#include <QMetaEnum>

QBImportProcessor::QBImportProcessor(const QString &path, const QString &pagePattern, QObject *parent)
    : IQBProcessor(parent)
    , m_path(path)
    , m_pagePattern(pagePattern)
{ }

void QBImportProcessor::init()
{
    // QuickBooks counts positions from 1, so the pages start at 1, 101, 201 and so on.
    m_startPosition = 1;
    m_pageSize = pageSize;
    // The records of an earlier run stay children of the processor.
    m_records.clear();
    // Drops the handler of an earlier run, which would otherwise process each page a second time.
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    connect(m_requestProcessor, &QBRequestProcessor::finished, this, &QBImportProcessor::pageAnswered);
    initPriv(-1);
}

void QBImportProcessor::initPriv(int lastPageCount)
{
    // The first call always passes, as the position is still 1. With 250 records the pages bring
    // 100, 100 and 50, and 50 ends the loop; with exactly 200 a third, empty page is needed to end
    // it.
    if (m_startPosition > 1 && lastPageCount < m_pageSize) {
        Q_EMIT initialized(int(m_records.size()));
        return;
    }
    IQBQueryFieldRequest *query = pageQuery(m_startPosition, m_pageSize);
    m_startPosition += m_pageSize;
    m_requestProcessor->send(m_config, query);
}

void QBImportProcessor::pageAnswered(const QBResponseShared &answer)
{
    const QString error = m_requestProcessor->getErrorMessage();
    if (!error.isEmpty()) {
        // What the earlier pages brought is still imported.
        addError(m_pagePattern.arg(answer ? answer->getStatusCode() : QString(), error));
        // A count of 0 is below the page size and the position is already past 1, so this ends the
        // reading.
        initPriv(0);
        return;
    }
    const QList<IQBAddFieldRequest *> page = parse(answer);
    // The parser returns the records without an owner; from here the processor deletes them.
    for (IQBAddFieldRequest *record : page)
        record->setParent(this);
    m_records.append(page);
    initPriv(int(page.size()));
}

bool QBImportProcessor::keeps(const IQBAddFieldRequest *, uint serviceId) const
{
    // Linked records pass in every run type; unlinked ones are dropped only in an Existing run.
    return serviceId != 0 || m_type != Existing;
}

void QBImportProcessor::processList()
{
    if (m_records.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    // The service record of each QuickBooks id: of two records linked to
    // one id, the one whose id comes first as text.
    QHash<QString, uint> serviceIds;
    // Turns the map from service id to QuickBooks id around, so each record finds its link with
    // one lookup.
    for (auto it = m_importMap.constBegin(); it != m_importMap.constEnd(); ++it) {
        if (serviceIds.contains(it.value()))
            continue;
        bool ok = false;
        const uint id = it.key().toUInt(&ok, 10);
        // A key that is not a number is stored as 0, which makes its record count as not linked.
        serviceIds.insert(it.value(), ok ? id : 0);
    }
    QList<QVariant> rows;
    rows.reserve(m_records.size());
    for (const IQBAddFieldRequest *record : std::as_const(m_records)) {
        const uint serviceId = serviceIds.value(record->id, 0);
        if (!keeps(record, serviceId))
            continue;
        QVariantMap row = rowOf(record);
        // Without "id" the row stands for a new record, so 0 must not be sent as one.
        if (serviceId != 0)
            row.insert(QStringLiteral("id"), serviceId);
        rows.append(row);
    }
    auto *request = new HttpRequest(this);
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &QBImportProcessor::importAnswered);
    request->setUrlQueryItems(
        { { QStringLiteral("type"), QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(m_type)) } });
    request->postBulk(HttpPath::format(m_path, m_companyId), rows);
}

void QBImportProcessor::importAnswered(const HttpResult &result)
{
    // Even a successful POST can carry refusals of single rows, listed in the first object of the
    // answer.
    if (result.isSuccess()) {
        const QVariantMap first = result.parser ? result.parser->first() : QVariantMap();
        for (const QVariant &message : first.value(QStringLiteral("errorMessages")).toList())
            addError(message.toString());
    } else {
        // An error code without a text still counts as a failure.
        addError(result.errorText);
    }
    Q_EMIT finished();
}

#include "moc_QBImportProcessor.cpp"
