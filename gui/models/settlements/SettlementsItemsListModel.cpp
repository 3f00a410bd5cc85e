/*
 * Keeps the payees of a pay run, approves them at the service and posts their settlements one
 * after the other. startRun() fills the queue, and scheduleProcess() first finds or makes a
 * scheduled job when the statements go out later. processNext() then takes one payee, loads its
 * model, posts it once loaded and comes back through payeeFinished() until the queue is empty and
 * endRun() closes the run. The queue, the model in hand, the job and the cancelled flag are shared
 * by these steps, which run between asynchronous answers, so cancel() mostly leaves marks for the
 * next step to act on.
 */
#include "SettlementsItemsListModel.h"

#include "SettlementsInterface.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpValueFormatter.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QJsonArray>
#include <QTimer>

#include <QUrlQuery>
#include <memory>

// Both dates start at the server's current date, and their setters ignore invalid dates, so
// requests built from them have a date from the start.
SettlementsItemsListModel::SettlementsItemsListModel(int settlementType, QObject *parent)
    : ListMenuItemsModel(parent)
    , m_cutoffDate(DateHelper::currentServerDate())
    , m_settlementDate(DateHelper::currentServerDate())
    , m_settlementType(settlementType)
    , m_scheduledSendModel(new ScheduleSendModel(this))
{ }

SettlementsItemsListModel::~SettlementsItemsListModel() = default;

void SettlementsItemsListModel::setRefreshEnabled(bool enabled)
{
    if (m_refreshEnabled == enabled)
        return;
    m_refreshEnabled = enabled;
    Q_EMIT refreshEnabledChanged();
}

void SettlementsItemsListModel::setCutoffDate(const QDate &date)
{
    if (!date.isValid() || date == m_cutoffDate)
        return;
    m_cutoffDate = date;
    Q_EMIT filterChanged();
}

// Unlike the cutoff date, this one does not emit filterChanged().
void SettlementsItemsListModel::setSettlementDate(const QDate &date)
{
    if (!date.isValid() || date == m_settlementDate)
        return;
    m_settlementDate = date;
}

void SettlementsItemsListModel::setInvoicingCompanyId(const QString &id)
{
    if (id == m_invoicingCompanyId)
        return;
    m_invoicingCompanyId = id;
    Q_EMIT filterChanged();
}

QString SettlementsItemsListModel::errorText() const
{
    return m_errors.join(QLatin1Char('\n'));
}

QString SettlementsItemsListModel::postedText() const
{
    return m_posted.join(QLatin1Char('\n'));
}

QString SettlementsItemsListModel::nameOf(const QString &id) const
{
    const int row = rowOf(id);
    return row >= 0 ? items.at(row).text : QString();
}

// Searches from the top and gives the first match, or -1. Rows are looked up anew after each
// asynchronous step, because the list may have changed since the id was stored.
int SettlementsItemsListModel::rowOf(const QString &id) const
{
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row).id == id)
            return row;
    return -1;
}

void SettlementsItemsListModel::check(const QString &id)
{
    approveOrUnapprove({ id }, true);
}

void SettlementsItemsListModel::uncheck(const QString &id)
{
    approveOrUnapprove({ id }, false);
}

void SettlementsItemsListModel::checkAll()
{
    approveOrUnapprove(getIdList(), true);
}

void SettlementsItemsListModel::uncheckAll()
{
    approveOrUnapprove(getIdList(), false);
}

// Sends all ids in one request and changes the check marks only when the service has accepted it;
// on failure the list stays as it was and error() is emitted.
void SettlementsItemsListModel::approveOrUnapprove(const QList<QString> &ids, bool approve)
{
    if (ids.isEmpty())
        return;
    HttpParams body;
    body.insert(QStringLiteral("ids"), QStringList(ids));
    body.insert(QStringLiteral("settlementType"), m_settlementType);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, ids, approve](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
            return;
        }
        for (const QString &id : ids)
            setChecked(id, approve);
        Q_EMIT approved(approve);
    });
    request->post(HttpPath::format(
                      u"settlements/%1", approve ? QStringLiteral("approve") : QStringLiteral("unapprove")),
        body);
}

// An id that is not listed falls back to the first row, or to -1 when the list is empty.
void SettlementsItemsListModel::changeCurrentItem(const QString &id)
{
    const int row = rowOf(id);
    if (row >= 0)
        Q_EMIT changeCurrentIndex(row);
    else
        Q_EMIT changeCurrentIndex(items.isEmpty() ? -1 : 0);
}

void SettlementsItemsListModel::initModelById(const QString &id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    // A model a run is posting with stays until its answer; the run lets it go.
    if (items.at(row).model && items.at(row).model != m_inHand.data())
        items.at(row).model->deleteLater();
    // deleteLater() destroys the old model only on a later turn of the event loop, so the row has
    // to let go of it here before initModel() fills it again.
    items[row].model = nullptr;
    initModel(row);
}

void SettlementsItemsListModel::setProgress(int value, int maximum)
{
    if (m_progressValue != value) {
        m_progressValue = value;
        Q_EMIT progressValueChanged();
    }
    if (m_progressMaximum != maximum) {
        m_progressMaximum = maximum;
        Q_EMIT progressMaximumChanged();
    }
}

// An empty id queues the checked payees; a given id queues that payee only if it is listed and
// checked. An empty queue still counts as a started run and ends at once. True means that the run
// was taken on, not that anything was posted: a send date in the past is reported through error()
// only.
bool SettlementsItemsListModel::startRun(const QString &id)
{
    // Refused while a run is on, also while the last payee of a run (or the
    // payee in hand of a cancelled one) waits for its answer: a second run
    // could post that payee again.
    if (m_running || !DB::ForeignKey(m_invoicingCompanyId).isValid())
        return false;
    m_processQueue.clear();
    if (id.isEmpty()) {
        m_processQueue = checkedIdList();
    } else {
        const int row = rowOf(id);
        if (row >= 0 && items.at(row).checked)
            m_processQueue.append(id);
    }
    m_errors.clear();
    m_posted.clear();
    // Neither value can be -1 in the setProgress() call below, so both signals go out even if the
    // last run ended on the same numbers.
    m_progressValue = -1;
    m_progressMaximum = -1;
    setProgress(0, int(m_processQueue.size()));
    // Must come before scheduleProcess(), which can end the run before it returns, for instance
    // with an empty queue; set afterwards, the flag would stay on with no run behind it.
    setRunning(true);
    scheduleProcess();
    return true;
}

// The model in hand is the one cancel() and initModelById() must not delete, as its post may still
// be waiting for an answer.
void SettlementsItemsListModel::setInHand(SettlementsInterface *model)
{
    m_inHand = model;
}

// An empty string stands for an empty queue, and processNext() takes it as the end of the run.
QString SettlementsItemsListModel::takeNext()
{
    return m_processQueue.isEmpty() ? QString() : m_processQueue.takeFirst();
}

// False both when nothing is to be sent and when sending is scheduled; in the second case the job
// id passed beside it carries the time.
bool SettlementsItemsListModel::sendImmediately() const
{
    return m_scheduledSendModel->send() && m_scheduledSendModel->sendTime() == ScheduleSendModel::Immediately;
}

void SettlementsItemsListModel::scheduleProcess()
{
    m_cancelled = false;
    m_currentScheduledJobId = DB::ForeignKey();
    // The run counts as the job's owner until the lookup finds one that already exists.
    m_ownsScheduledJob = true;
    // Without sending, or with sending at once, no job is needed and the first payee starts
    // directly.
    if (!m_scheduledSendModel->send() || m_scheduledSendModel->sendTime() == ScheduleSendModel::Immediately) {
        processNext();
        return;
    }
    const QDateTime date = m_scheduledSendModel->scheduledDate();
    // A custom choice without a date has no time to send at: refused like a past one.
    if (!date.isValid() || date < DateHelper::currentServerDateTime()) {
        m_processQueue.clear();
        setRunning(false);
        Q_EMIT error(tr("Settlement send date must be in the future"));
        return;
    }
    m_scheduling = true;
    const QVariant when = HttpValueFormatter::formatValue(date);
    auto *filter = HttpFilterFormatter::instance();
    // Looks for a job at exactly this time, with the same type and action as the one created
    // below, so that runs scheduled for the same moment share a job.
    const QString search = filter->formatCondition(HttpFilterFormatter::And,
        QStringList {
            filter->formatColumnFilter(QStringLiteral("scheduledDate"), HttpFilterFormatter::Equal, when),
            filter->formatColumnFilter(QStringLiteral("type"), HttpFilterFormatter::Equal, 1),
            filter->formatColumnFilter(QStringLiteral("action"), HttpFilterFormatter::Equal, 3),
            filter->formatColumnFilter(QStringLiteral("status"), HttpFilterFormatter::Equal, 1) });
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id") });
    HttpListRequest::bindSearch(query, { search });
    HttpListRequest::bindSort(
        query, { HttpListRequest::getSortParams(QStringLiteral("scheduledDate"), Qt::DescendingOrder) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *lookup = new HttpListRequest;
    lookup->setAutoDelete(true);
    // A failed lookup is treated like an empty one: both go on to create a job.
    connect(lookup, &HttpRequest::finished, this, [this, date](const HttpResult &found) {
        if (found.isSuccess() && found.parser) {
            const QVariantMap row = found.parser->first();
            if (!row.isEmpty()) {
                // Marks the job as one that was there before, which keeps the end or cancelling of
                // this run from deleting it.
                m_ownsScheduledJob = false;
                continueWithJob(row.value(QStringLiteral("id")).toUInt(), QString());
                return;
            }
        }
        HttpParams body;
        body.insert(QStringLiteral("scheduledDate"), date);
        body.insert(QStringLiteral("type"), 1);
        body.insert(QStringLiteral("action"), 3);
        body.insert(QStringLiteral("jobParams"),
            QVariantMap {
                { QStringLiteral("companyId"), QVariant::fromValue(DB::ForeignKey(m_invoicingCompanyId)) } });
        auto *create = new HttpRequest;
        create->setAutoDelete(true);
        connect(create, &HttpRequest::finished, this, [this](const HttpResult &made) {
            const QVariantMap row = made.parser ? made.parser->first() : QVariantMap();
            QString message = made.errorText;
            if (message.isEmpty() && made.status != 0)
                message = tr("The scheduled sending could not be created.");
            continueWithJob(row.value(QStringLiteral("id")).toUInt(), message);
        });
        create->post(QStringLiteral("scheduled-jobs"), body);
    });
    lookup->getList(QStringLiteral("scheduled-jobs"), query);
}

// Both ways of getting a job meet here. A message ends the run before any payee is posted;
// otherwise the first payee starts, unless cancel() was called during the wait. An id of 0, which
// toUInt() also gives for a missing value, becomes an invalid key.
void SettlementsItemsListModel::continueWithJob(quint32 jobId, const QString &message)
{
    m_scheduling = false;
    m_currentScheduledJobId = jobId ? DB::ForeignKey(jobId) : DB::ForeignKey();
    if (!message.isEmpty()) {
        m_processQueue.clear();
        setRunning(false);
        Q_EMIT error(message);
        return;
    }
    if (!m_cancelled) {
        processNext();
        return;
    }
    // Cancelled while the job was being found or made.
    setRunning(false);
    // This path does not pass through endRun(), so the job made for nothing is removed here, and
    // neither queueEmptied() nor finished() follows.
    if (m_ownsScheduledJob && m_currentScheduledJobId.isValid())
        deleteJob(m_currentScheduledJobId);
    m_currentScheduledJobId = DB::ForeignKey();
    m_ownsScheduledJob = true;
}

void SettlementsItemsListModel::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

// The id is written into the path before this returns, so callers passing m_currentScheduledJobId
// may reset it right after. The answer is not waited for; a failure only shows as error().
void SettlementsItemsListModel::deleteJob(const DB::ForeignKey &jobId)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText);
    });
    request->deleteResource(HttpPath::format(u"scheduled-jobs/%1", jobId.toString()));
}

void SettlementsItemsListModel::removeCurrentScheduledJob()
{
    // A job that existed before the run is never deleted.
    if (m_currentScheduledJobId.isValid() && m_ownsScheduledJob)
        deleteJob(m_currentScheduledJobId);
    // Forgotten even when it was not deleted, so a second call finds no valid key and does
    // nothing.
    m_currentScheduledJobId = DB::ForeignKey();
    m_ownsScheduledJob = true;
}

// Closes one payee's turn, whether or not it was posted. Only a success unchecks the payee, so a
// failed one stays checked and is queued again by the next run over the checked payees.
void SettlementsItemsListModel::payeeFinished(const QString &id, bool success)
{
    if (success) {
        m_anySucceeded = true;
        setChecked(id, false);
        payeePosted(id);
    }
    // cancel() spared this model because its answer was still due; now that it has come, the model
    // can go. The row is cleared only if it still holds this same model, since initModelById() may
    // have put a new one there meanwhile.
    if (m_cancelled && m_inHand) {
        const int row = rowOf(id);
        if (row >= 0 && items.at(row).model == m_inHand.data())
            items[row].model = nullptr;
        m_inHand->deleteLater();
    }
    m_inHand = nullptr;
    // Failures count too: with three payees queued and one failing, the progress still reaches 3
    // of 3.
    setProgress(m_progressValue + 1, m_progressMaximum);
    // Waits for the next turn of the event loop, so that the finished() handler which led here
    // returns before another payee starts.
    QTimer::singleShot(0, this, &SettlementsItemsListModel::processNext);
}

// Reached only from processNext() with an empty queue, after a full run as well as after a
// cancelled one; finished() is left out for the latter.
void SettlementsItemsListModel::endRun()
{
    // A job a settlement of this run is attached to stays.
    if (m_anySucceeded)
        m_anySucceeded = false;
    else
        removeCurrentScheduledJob();
    setRunning(false);
    if (!m_cancelled)
        Q_EMIT finished();
}

void SettlementsItemsListModel::cancel()
{
    // Stays set until the next scheduleProcess(); continueWithJob(), payeeFinished() and endRun()
    // read it to learn that the run was given up.
    m_cancelled = true;
    for (Item &item : items) {
        if (!item.model || item.model == m_inHand.data())
            continue;
        item.model->deleteLater();
        item.model = nullptr;
    }
    m_processQueue.clear();
    // The payee in hand finishes first (its answer unchecks it), the
    // scheduling answer decides about its job, and between two payees the
    // next turn ends the run: the end removes the job when nothing uses it.
    if (m_running)
        return;
    removeCurrentScheduledJob();
}

void SettlementsItemsListModel::processNext()
{
    const QString id = takeNext();
    if (id.isEmpty()) {
        // Called while the run still counts as running, before endRun() settles the job and emits
        // finished().
        queueEmptied();
        endRun();
        return;
    }
    const int row = rowOf(id);
    // The payee may have left the list since it was queued. It is passed over on a new turn of the
    // event loop rather than by a direct call, so a long row of such payees does not nest calls.
    if (row < 0) {
        QTimer::singleShot(0, this, &SettlementsItemsListModel::processNext);
        return;
    }
    // A model the row already has is used again, though select() below loads it afresh.
    if (!items.at(row).model)
        initModel(row);
    auto *model = qobject_cast<SettlementsInterface *>(items.at(row).model.data());
    if (!model) {
        QTimer::singleShot(0, this, &SettlementsItemsListModel::processNext);
        return;
    }
    setInHand(model);
    // The connection is kept in shared storage so that the handler can cut it on its first call.
    // Otherwise a later reload of the same model would emit selected() again and post the
    // settlement a second time.
    const auto selected = std::make_shared<QMetaObject::Connection>();
    *selected = connect(model, &SettlementsInterface::selected, this, [this, model, id, selected] {
        disconnect(*selected);
        // Cut after one answer for the same reason: a second finished() would count the payee
        // twice and start an extra processNext() beside the one under way.
        const auto done = std::make_shared<QMetaObject::Connection>();
        *done = connect(model, &SettlementsInterface::finished, this, [this, id, done](bool success) {
            disconnect(*done);
            payeeFinished(id, success);
        });
        model->process(currentScheduledJobId(), sendImmediately());
    });
    // Comes after the connection is made, so that selected() is not missed however soon the load
    // completes.
    model->select();
}

#include "moc_SettlementsItemsListModel.cpp"
