/*
 * Drives a run as a loop through the event queue. process() resets the run and loads the
 * configuration, and configLoaded() calls the subclass's init(), which can read the records with
 * fetch(). Once initialized() is emitted, processList() takes over; a record sent with sendItem()
 * ends with handled(), which calls processList() again until the subclass emits finished(). Failed
 * records add to m_errors without stopping the loop, but a configuration that fails to load ends
 * the run before init().
 */
#include "IQBProcessor.h"

#include "QBRequestProcessor.h"
#include "QuickBooksConfig.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/quickbooks/IQBFieldRequest.h"

#include <QMetaEnum>
#include <QUrlQuery>

const QString IQBProcessor::m_emptyListId = QStringLiteral("-1");

namespace {

// Either sign is enough: a failure may come with a status and no text, which is why fetch() has a
// text of its own to fall back on.
bool iqbProcessorFailed(const HttpResult &result)
{
    return result.status != 0 || !result.errorText.isEmpty();
}

uint numberOf(const QString &text)
{
    // The whole text must be a decimal number that fits a uint: "12" gives 12, while "12a", "-1"
    // and an empty text give 0.
    bool ok = false;
    const uint number = text.toUInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

IQBProcessor::IQBProcessor(QObject *parent)
    : QBRecordProcessor(parent)
    , m_requestProcessor(new QBRequestProcessor(this))
    , m_config(new QuickBooksConfig(this))
{
    // Both connections are queued so that one record's handler returns before the next record
    // starts; direct calls would nest deeper with each record.
    connect(this, &IQBProcessor::initialized, this, &IQBProcessor::processList, Qt::QueuedConnection);
    connect(this, &IQBProcessor::handled, this, &IQBProcessor::processList, Qt::QueuedConnection);
    connect(m_config, &QuickBooksConfig::finished, this, &IQBProcessor::configLoaded, Qt::QueuedConnection);
}

QString IQBProcessor::itemTypeKey(ItemType itemType)
{
    // valueToKey() returns null for a value outside the enum, which becomes an empty string here.
    return QString::fromLatin1(QMetaEnum::fromType<ItemType>().valueToKey(itemType));
}

void IQBProcessor::process(uint companyId, const QString &id)
{
    process(companyId, QList<QString> { id });
}

// With no ids finished() is emitted before this returns, so callers must connect first.
// m_storedListIds is not reset: a second run on the same object adds to the links of the first.
void IQBProcessor::process(uint companyId, const QList<QString> &ids)
{
    m_type = None;
    m_companyId = companyId;
    m_ids = ids;
    m_errors.clear();
    m_importMap.clear();
    if (ids.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    m_config->init(companyId);
}

void IQBProcessor::process(uint companyId, const QMap<QString, QString> &map, Type type)
{
    m_type = type;
    m_companyId = companyId;
    m_importMap = map;
    m_errors.clear();
    m_ids.clear();
    // Only an Existing import ends at once on an empty map; the other types still load the
    // configuration and go on.
    if (map.isEmpty() && type == Existing) {
        Q_EMIT finished();
        return;
    }
    m_config->init(companyId);
}

void IQBProcessor::readConfigAndInit()
{
    m_config->init(m_companyId);
}

void IQBProcessor::configLoaded(const QString &errorText)
{
    if (errorText.isEmpty()) {
        init();
        return;
    }
    m_errors.append(errorText);
    Q_EMIT finished();
}

void IQBProcessor::unlink(uint companyId, const QString &)
{
    Q_UNUSED(companyId)
    Q_EMIT finished();
}

void IQBProcessor::unlink(uint companyId, const QString &id, ItemType itemType)
{
    m_errors.clear();
    if (itemType == NONE) {
        Q_EMIT finished();
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // The first line tells the record window how it went: empty is success.
            m_errors.append(result.errorText);
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("quickbooks/remove-item"),
        HttpParams { { QStringLiteral("itemType"), itemTypeKey(itemType) },
            { QStringLiteral("itemId"), numberOf(id) }, { QStringLiteral("companyId"), companyId } });
}

void IQBProcessor::handleResponse(const HttpResult &)
{ }

void IQBProcessor::fetch(const QString &kind)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    m_fetchRequest = request;
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // A fetch that failed has no rows; its text tells why nothing was sent.
        if (iqbProcessorFailed(result))
            m_errors.append(
                result.errorText.isEmpty() ? tr("The records could not be read.") : result.errorText);
        // Called after a failure too, so that the subclass can still emit initialized() and let
        // processList() end the run.
        handleResponse(result);
    });
    const QString path = HttpPath::format(u"quickbooks/%1-export/%2", kind, m_companyId);
    if (m_ids.size() > maximumQueryIds) {
        request->post(path, HttpParams { { QStringLiteral("ids"), QVariant(QStringList(m_ids)) } }, 0);
        return;
    }
    // The key is repeated for each id, as in ids=4&ids=9.
    QList<std::pair<QString, QString>> items;
    for (const QString &id : std::as_const(m_ids))
        items.append({ QStringLiteral("ids"), id });
    request->setUrlQueryItems(items);
    request->get(path);
}

void IQBProcessor::sendItem(IQBFieldRequest *request, uint id, ItemType itemType)
{
    // The request processor is shared by all records of the run. Without this, handlers of earlier
    // records would run again on each answer and report their old ids.
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    connect(m_requestProcessor, &QBRequestProcessor::finished, this,
        [this, request, id, itemType](const QBResponseShared &answer) {
            const QString error = m_requestProcessor->getErrorMessage();
            if (!error.isEmpty()) {
                const QString code = answer ? answer->getStatusCode() : QString();
                // One arg() call fills all three places together, so a "%1" inside the error text
                // is left as it is.
                m_errors.append(m_itemPattern.arg(QString::number(id), code, error));
                Q_EMIT handled(id);
                return;
            }
            const QString listId = answer ? answer->getId() : QString();
            // An empty id in the request means QuickBooks has just created the record, so the
            // answered Id must be stored, and handled() waits until that request ends. An update
            // goes straight on to handled().
            if (request->id.isEmpty() && !listId.isEmpty()) {
                storeQuickBooksItem(listId, id, itemType, m_companyId);
                return;
            }
            Q_EMIT handled(id);
        });
    m_requestProcessor->send(m_config, request);
}

void IQBProcessor::storeQuickBooksItem(
    const QString &qbListId, uint itemId, ItemType itemType, uint companyId)
{
    // Noted before the service answers, so exportDependencies() can pass the Id on even if the
    // link request fails.
    m_storedListIds.insert(itemId, qbListId);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, itemId](const HttpResult &result) {
            // Without the link the next export would create the record again.
            if (iqbProcessorFailed(result))
                m_errors.append(m_itemPattern.arg(QString::number(itemId), QString(), result.errorText));
            Q_EMIT handled(itemId);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("quickbooks"),
        HttpParams { { QStringLiteral("itemType"), itemTypeKey(itemType) },
            { QStringLiteral("itemId"), itemId }, { QStringLiteral("companyId"), companyId },
            { QStringLiteral("qbListId"), qbListId } },
        0);
}

void IQBProcessor::exportDependencies(IQBProcessor *exporter, const QList<QString> &ids,
    QHash<uint, QString> &listIds, const std::function<void()> &resolved)
{
    // listIds is captured by reference and must outlive the exporter's run. The connection has to
    // precede process(), which emits finished() at once for empty ids.
    connect(exporter, &IQBProcessor::finished, this, [this, exporter, &listIds, resolved] {
        m_errors.append(exporter->errors());
        const QHash<uint, QString> stored = exporter->storedListIds();
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            listIds.insert(it.key(), it.value());
        // resolved reads listIds, so it runs after the loop above and before processList() returns
        // to the waiting record.
        resolved();
        // The exporter is still emitting finished() here, so it can't be deleted directly.
        exporter->deleteLater();
        processList();
    });
    exporter->process(m_companyId, ids);
}

#include "moc_IQBProcessor.cpp"
