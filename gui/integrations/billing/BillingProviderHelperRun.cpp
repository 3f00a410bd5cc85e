/*
 * Drives a billing run as a chain of steps around submitProcess(), which picks the next step from
 * the order lists that still hold ids. Each step empties its list and leads back there when its
 * answer arrives, until nothing is left and the run ends or waits for the TAFS choice. Failures
 * are collected in m_errorList and do not stop the later steps. suspendOrders() resumes a run
 * waiting for that choice, and cancel() sets a flag that submitProcess() checks before each step.
 */
#include "BillingProviderHelper.h"

#include "LocalDirectoryBillingProvider.h"
#include "models/accounting/OrderIdText.h"
#include "models/accounting/OrdersToSuspendModel.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonObject>

#include <utility>

// One run: the factoring batch, then the direct batch (or the local folder),
// then the TAFS choice when TAFS did not match some debtors.

namespace {

// sortOutUnmatchedDebtors() looks for this exact text in the service's error lines, so it must not
// be translated or reworded on its own.
constexpr const char *defaultDebtorMarker = "Skipped order. Default debtor provided.";

// Texts that yield the id 0 are dropped, so the result can be shorter than the input or empty.
QList<uint> orderIdsOf(const QStringList &texts)
{
    QList<uint> ids;
    for (const QString &text : texts)
        if (const uint id = orderIdFromText(text))
            ids.append(id);
    return ids;
}

} // namespace

// Also runs before a resubmission in suspendOrders(), so it leaves m_errorList and m_scheduledJobs
// alone: the errors and the scheduled jobs of the first pass still belong to the run. Weights of
// 1.0 let a resubmitted batch fill the whole progress range.
void BillingProviderHelper::prepareProcess()
{
    m_directOrderIds.clear();
    m_factoringOrderIds.clear();
    m_progress = 0;
    m_directProgressBase = 0;
    m_progressMaximum = 0;
    m_skippedCount = 0;
    m_factoringWeight = 1.0;
    m_directWeight = 1.0;
    m_canceled = false;
    setDownloadingFiles(false);
    Q_EMIT progressValueChanged();
}

void BillingProviderHelper::process(
    const QStringList &directOrders, const QStringList &factoringOrders, const QString &localDirectory)
{
    m_errorList.clear();
    m_scheduledJobs.clear();
    // submitProcess() offers the TAFS choice only while no model exists, so one left from an
    // earlier run would suppress it.
    if (m_ordersToSuspendModel) {
        delete m_ordersToSuspendModel;
        m_ordersToSuspendModel = nullptr;
        Q_EMIT ordersToSuspendModelChanged();
    }
    prepareProcess();
    // Factoring orders without a provider or a folder end the run here only if there are no direct
    // orders. Otherwise the run goes on, and submitProcess() lists them as an error.
    if (directOrders.isEmpty()
        && (factoringOrders.isEmpty() || (m_factoringProviderType == 0 && localDirectory.isEmpty()))) {
        Q_EMIT finished(false);
        return;
    }
    m_factoringOrderIds = orderIdsOf(factoringOrders);
    m_directOrderIds = orderIdsOf(directOrders);
    const qsizetype all = m_factoringOrderIds.size() + m_directOrderIds.size();
    // Guards against dividing by zero when none of the texts held an id. Three factoring orders
    // and one direct order give the weights 0.75 and 0.25.
    if (all > 0) {
        m_factoringWeight = double(m_factoringOrderIds.size()) / double(all);
        m_directWeight = double(m_directOrderIds.size()) / double(all);
    }
    submitProcess(localDirectory);
}

// Entered again after each batch, so a list must be emptied before the next call or its batch
// would be sent twice. The later calls pass no directory, which keeps them out of the folder
// branch.
void BillingProviderHelper::submitProcess(const QString &localDirectory)
{
    if (m_canceled) {
        Q_EMIT finished(false);
        return;
    }
    if (!localDirectory.isEmpty() && (!m_factoringOrderIds.isEmpty() || !m_directOrderIds.isEmpty())) {
        m_localDirectoryProvider->setDirectoryPath(localDirectory);
        setDownloadingFiles(true);
        // The folder run counts orders, not percent: handled() adds 1 for each, so the maximum is
        // the number of orders.
        m_progressMaximum = int(m_factoringOrderIds.size() + m_directOrderIds.size());
        Q_EMIT progressMaximumChanged();
        m_localDirectoryProvider->process(m_factoringOrderIds + m_directOrderIds);
        m_factoringOrderIds.clear();
        m_directOrderIds.clear();
        return;
    }
    if (!m_factoringOrderIds.isEmpty()) {
        // Without a provider the factoring orders become one error message, and the direct orders
        // still get their turn.
        if (m_factoringProviderType == FactoringProvidersModel::Empty) {
            QStringList ids;
            for (const uint id : std::as_const(m_factoringOrderIds))
                ids.append(QString::number(id));
            m_errorList.append(tr("Files cannot be processed. Check the Accounting Preferences: Order(s) %1.")
                                   .arg(ids.join(QLatin1Char(','))));
            m_factoringOrderIds.clear();
            submitProcess({});
            return;
        }
        m_factoringRequest
            = prepareAndSentToFactoring(m_factoringOrderIds, OrderModel::BillingType::Factoring);
        return;
    }
    if (!m_directOrderIds.isEmpty()) {
        // The direct batch continues where the factoring batch stopped. With weights of 0.75 and
        // 0.25, factoring at 100 leaves 75, and direct at 40 then shows 40 * 0.25 + 75 = 85.
        m_directProgressBase = m_progress;
        m_directRequest = prepareAndSentToFactoring(m_directOrderIds, OrderModel::BillingType::Direct);
        return;
    }
    // An existing model means the choice was already offered in this run, so errors of the
    // resubmission do not bring it up again. The true passed to finished() says that the run
    // reached its end; failures are read from errorText().
    if (m_factoringProviderType == FactoringProvidersModel::TAFS && !m_errorList.isEmpty()
        && !m_ordersToSuspendModel)
        sortOutUnmatchedDebtors();
    else
        Q_EMIT finished(true);
}

// orderIds refers to the member list itself, and clearing it is what moves submitProcess() on to
// the next step. Returns null when the send date is refused; by then the nested submitProcess()
// call has already carried the run further.
HttpRequest *BillingProviderHelper::prepareAndSentToFactoring(
    QList<uint> &orderIds, OrderModel::BillingType type)
{
    m_progressMaximum = 100;
    Q_EMIT progressMaximumChanged();
    HttpParams body;
    body.insert(QStringLiteral("companyId"), m_companyId);
    QStringList ids;
    for (const uint id : std::as_const(orderIds))
        ids.append(QString::number(id));
    body.insert(QStringLiteral("orderIds"), ids);
    body.insert(QStringLiteral("billingType"),
        type == OrderModel::BillingType::Factoring ? QStringLiteral("Factoring") : QStringLiteral("Direct"));
    const bool later = sendsLater();
    if (later) {
        const QDateTime when = m_scheduledSendModel->scheduledDate();
        // "Custom" without a date has no time to send at: refused like a past one.
        if (!when.isValid() || when < DateHelper::currentServerDateTime()) {
            m_errorList.append(tr("Invoice send date must be in the future"));
            // Cleared before the nested call, which would otherwise pick the same batch and be
            // refused again without end.
            orderIds.clear();
            submitProcess({});
            return nullptr;
        }
        body.insert(QStringLiteral("scheduledDate"), when);
    }
    for (auto it = m_extraParams.cbegin(); it != m_extraParams.cend(); ++it)
        body.insert(it.key(), it.value());

    // Not a child: the request deletes itself once it has reported.
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setIsSheduledJob(later);
    const bool factoring = type == OrderModel::BillingType::Factoring;
    connect(request, &HttpRequest::jobProgressChanged, this, [this, factoring](int progress) {
        setProgress(
            factoring ? progress * m_factoringWeight : progress * m_directWeight + m_directProgressBase);
    });
    connect(request, &HttpRequest::jobCanceled, this, [this] { Q_EMIT finished(false); });
    connect(request, &HttpRequest::finished, this, &BillingProviderHelper::batchFinished);
    request->post(QStringLiteral("orders-accounting/factoring"), body, 0);
    orderIds.clear();
    // Cleared so that the parameters of this batch, such as useDefaultDebtor, do not leak into the
    // next one.
    m_extraParams.clear();
    return request;
}

void BillingProviderHelper::batchFinished(const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_errorList.append(result.errorText);
    } else if (sendsLater()) {
        // A batch for later is a job the service holds until its time.
        const QJsonObject job = result.document.object();
        // Going through QVariant accepts the id as a number or as a string. A missing field gives
        // an empty string, and such a job is not recorded for withdrawal.
        const QString id = job.value(QLatin1String("jobId")).toVariant().toString();
        const QString queue = job.value(QLatin1String("queueName")).toVariant().toString();
        if (!id.isEmpty() && !queue.isEmpty())
            m_scheduledJobs.append(HttpPath::format(u"jobs/%1/%2", queue, id));
    }
    submitProcess({});
}

void BillingProviderHelper::initProvider(IBillingProvider *provider)
{
    if (!provider)
        return;
    // Queued, so that a provider emitting finished() from within process() cannot re-enter
    // submitProcess() before that has cleared its order lists.
    connect(
        provider, &IBillingProvider::finished, this,
        [this, provider](bool) {
            m_errorList.append(provider->getErrorList());
            submitProcess({});
        },
        Qt::QueuedConnection);
    connect(
        provider, &IBillingProvider::handled, this, [this](uint) { setProgress(m_progress + 1); },
        Qt::QueuedConnection);
    connect(
        provider, &IBillingProvider::suspendProcess, this, [this](uint) { Q_EMIT suspendProcess(); },
        Qt::QueuedConnection);
}

// Splits the collected errors into orders the user may resubmit and lines that stay errors. "Order
// 512 Skipped order. Default debtor provided." puts 512 into the model and leaves the error list.
void BillingProviderHelper::sortOutUnmatchedDebtors()
{
    setOrdersToSuspendModel(new OrdersToSuspendModel(this));
    const QStringList entries = m_errorList;
    m_errorList.clear();
    for (const QString &entry : entries) {
        for (const QString &line : entry.split(QLatin1Char('\n'))) {
            // "Order <id> Skipped order. ...": a line whose second word names
            // no order stays an error, or it would vanish from the run.
            const QStringList words = line.split(QLatin1Char(' '));
            const QString id = words.size() > 1 ? words.at(1) : QString();
            if (line.contains(QLatin1String(defaultDebtorMarker)) && orderIdFromText(id))
                m_ordersToSuspendModel->addItem(id);
            else
                m_errorList.append(line);
        }
    }
    // With orders to choose from, the run stays open without finished() until suspendOrders() is
    // called.
    if (m_ordersToSuspendModel->rowCount() > 0)
        Q_EMIT suspendProcess();
    else
        Q_EMIT finished(true);
}

void BillingProviderHelper::suspendOrders()
{
    if (m_factoringProviderType == FactoringProvidersModel::TAFS && m_ordersToSuspendModel
        && !m_ordersToSuspendModel->checkedOrders().isEmpty()) {
        prepareProcess();
        const QList<uint> checked = m_ordersToSuspendModel->checkedOrders();
        // Set after prepareProcess(), which resets the count. Five orders offered and three
        // checked make two skipped.
        m_skippedCount = int(m_ordersToSuspendModel->allOrders().size() - checked.size());
        m_factoringOrderIds = checked;
        m_extraParams.insert(QStringLiteral("useDefaultDebtor"), true);
        m_factoringRequest
            = prepareAndSentToFactoring(m_factoringOrderIds, OrderModel::BillingType::Factoring);
        return;
    }
    // Nothing was checked, so all offered orders count as skipped, and the run succeeds only if no
    // other error remains.
    if (m_ordersToSuspendModel)
        m_skippedCount = int(m_ordersToSuspendModel->allOrders().size());
    Q_EMIT finished(m_errorList.isEmpty());
}

void BillingProviderHelper::cancel()
{
    // Set before the requests are cancelled, so that an answer arriving from now on ends the run
    // in submitProcess() instead of starting the next batch.
    m_canceled = true;
    // A batch still being submitted is cancelled once the service names its
    // job, whether it was to go out now or later.
    for (HttpRequest *request : { m_factoringRequest.data(), m_directRequest.data() })
        if (request && request->isInProgress())
            request->cancelJob(true);
    // A batch the service already holds for later is withdrawn too: a
    // cancelled run leaves nothing to go out at its time.
    withdrawScheduledJobs();
    if (m_downloadingFiles)
        m_localDirectoryProvider->cancel();
}

void BillingProviderHelper::withdrawScheduledJobs()
{
    // The list is emptied as it is taken over, so a second cancel() does not delete the same jobs
    // again.
    const QStringList jobs = std::exchange(m_scheduledJobs, {});
    for (const QString &job : jobs) {
        // Not a child: the request deletes itself once it has reported.
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
            if (!result.isSuccess())
                Q_EMIT error(tr("The orders scheduled to be sent later could not be withdrawn (%1): they "
                                "are still on the Scheduled Jobs page.")
                                 .arg(result.errorText));
        });
        request->deleteResource(job);
    }
}
