/*
 * Links the list of scheduled jobs to a second table that shows the records of the chosen job.
 * Choosing a job and removing an item each send a request, and both answers go through
 * applyJobReply(), which takes the record ids out of the job and hands them to resetFilters().
 * Answers are matched by job id against the current choice, since the choice can change while a
 * request is under way.
 */
#include "ScheduledJobsListModel.h"

#include "models/tables/NamedTables.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

ScheduledJobsListModel::ScheduledJobsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("scheduled_jobs"), parent)
{ }

void ScheduledJobsListModel::setItemsTable(const QString &name)
{
    if (name == m_itemsTable)
        return;
    m_itemsTable = name;
    // The new model must be in place before the signal, because receivers read itemsTableModel()
    // in response.
    initItemsTableModel();
    Q_EMIT itemsTableChanged();
}

void ScheduledJobsListModel::initItemsTableModel()
{
    // Deletion waits for the event loop, so code still running in the old model can finish first.
    if (m_itemsModel)
        m_itemsModel->deleteLater();
    m_itemsFilter = nullptr;
    m_itemsModel = m_itemsTable.isEmpty() ? nullptr : NamedTables::model(m_itemsTable, this);
    if (m_itemsModel)
        m_itemsModel->select();
}

void ScheduledJobsListModel::setSelectedJobId(const QString &id)
{
    if (id == m_selectedJob.toString())
        return;
    // Kept for the answer: if it fails, the choice goes back to this job.
    const DB::ForeignKey previous = m_selectedJob;
    m_selectedJob = DB::ForeignKey(id);
    if (!m_selectedJob.isValid())
        return;
    const QString job = m_selectedJob.toString();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, job, previous](const HttpResult &result) {
            // Only the answer for the job still chosen narrows the items.
            if (job != m_selectedJob.toString())
                return;
            // The items still show the previous job after a failure:
            // choosing this one again asks once more. The waiting page opens
            // the items in either case.
            if (!applyJobReply(result))
                m_selectedJob = previous;
            Q_EMIT selectedJobIdChanged();
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"scheduled-jobs/%1", job));
}

void ScheduledJobsListModel::removeItem(const QString &itemId)
{
    const DB::ForeignKey item(itemId);
    if (!item.isValid() || !m_selectedJob.isValid())
        return;
    const QString job = m_selectedJob.toString();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, job](const HttpResult &result) {
            // The user may have chosen another job meanwhile; this answer would then narrow the
            // items to the wrong job's records.
            if (job == m_selectedJob.toString())
                applyJobReply(result);
        },
        Qt::QueuedConnection);
    request->deleteResource(HttpPath::format(u"scheduled-jobs/%1/remove-item/%2", job, item.toString()));
}

// True only when the answer was applied. False comes without a message when there is no items
// table, and after the error signals when the request failed.
bool ScheduledJobsListModel::applyJobReply(const HttpResult &result)
{
    // Without an items table there is nothing to narrow.
    if (!m_itemsModel)
        return false;
    if (!result.isSuccess()) {
        const QString text = result.errorText.isEmpty() ? tr("Not found!") : result.errorText;
        Q_EMIT m_itemsModel->error(text);
        // The jobs' own window shows it: the items have no window yet.
        Q_EMIT error(text);
        return false;
    }
    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
    // The answer holds the job as a record with its ids nested under "jobParams". An empty list
    // here leaves the items table empty.
    resetFilters(HttpRecordPath::value(row, QStringLiteral("jobParams.ids")).toList());
    return true;
}

void ScheduledJobsListModel::resetFilters(const QVariantList &ids)
{
    // Null when there is no items model or when it is of another kind; there is then nothing to
    // filter.
    auto *table = qobject_cast<HttpTableListModel *>(m_itemsModel.data());
    if (!table)
        return;
    QStringList texts;
    for (const QVariant &id : ids)
        texts.append(id.toString());
    auto *filter = new TableFilterModel(table);
    // For the ids 7 and 9 this is the condition ID IN with the texts "7" and "9".
    filter->add(new TableFilterColumn(
        QStringLiteral("ID"), texts, QStringLiteral("IN"), QStringLiteral("AND"), false));
    // The filter has to be set before select(), which loads the rows through it.
    table->setFilterModel(filter);
    m_itemsFilter = filter;
    // An empty "IN" is left out of a filter and would list every record.
    if (texts.isEmpty())
        table->clear();
    else
        table->select();
}

#include "moc_ScheduledJobsListModel.cpp"
