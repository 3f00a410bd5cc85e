/*
 * Fetches a short list of scheduled jobs for one type and action and shows it as a read-only list.
 * select() sends the request, applyReply() turns the answer into rows, and data() serves them by
 * role. Type and action must be set before select(), since setting them loads nothing.
 */
#include "ScheduledShortListModel.h"

#include "tools/converters/HtmlSanitizer.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

ScheduledShortListModel::ScheduledShortListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ScheduledShortListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_jobs.size());
}

QVariant ScheduledShortListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_jobs.size())
        return {};
    const Job &job = m_jobs.at(index.row());
    switch (role) {
    case MessageRole:
        return job.message;
    case DateRole:
        return job.scheduledDate;
    case IdRole:
        return job.id;
    case StatusRole:
        return ScheduledJobManager::getStatusName(job.status);
    default:
        return {};
    }
}

QHash<int, QByteArray> ScheduledShortListModel::roleNames() const
{
    return {
        { MessageRole, "message" },
        { DateRole, "date" },
        { IdRole, "id" },
        { StatusRole, "status" },
    };
}

void ScheduledShortListModel::clear()
{
    // An empty list would make the last row -1, which is no valid range for beginRemoveRows().
    if (m_jobs.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_jobs.size()) - 1);
    m_jobs.clear();
    endRemoveRows();
}

void ScheduledShortListModel::select()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("type"), QString::number(int(m_type)) },
        { QStringLiteral("action"), QString::number(int(m_action)) } });
    // Each request remembers its own number: after two quick calls m_selection is 2, so the answer
    // carrying 1 is ignored.
    const quint64 selection = ++m_selection;
    connect(request, &HttpRequest::finished, this, [this, selection](const HttpResult &result) {
        if (selection == m_selection)
            applyReply(result);
    });
    request->get(QStringLiteral("scheduled-jobs/short-list"));
}

void ScheduledShortListModel::applyReply(const HttpResult &result)
{
    // A failure with a text is reported; one without a text ends silently below. In both cases the
    // rows shown so far stay.
    if (!result.errorText.isEmpty()) {
        Q_EMIT error(result.errorText);
        return;
    }
    if (!result.isSuccess())
        return;
    QList<Job> jobs;
    if (result.parser) {
        // The parser hands out one row at a time, and an empty row marks the end.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            Job job;
            job.id = row.value(QStringLiteral("id")).toUInt();
            job.message = HtmlSanitizer::withoutRemoteResources(row.value(QStringLiteral("message")).toString());
            job.scheduledDate = row.value(QStringLiteral("scheduledDate")).toDateTime();
            // A status the program does not know shows as none.
            const uint status = row.value(QStringLiteral("status")).toUInt();
            // Relies on Canceled having the highest number of the statuses; one added after it
            // would show as None until this bound is moved.
            job.status = status <= uint(ScheduledJobManager::Status::Canceled) ? ScheduledJobManager::Status(status)
                                                                               : ScheduledJobManager::Status::None;
            jobs.append(job);
        }
    }
    // A successful answer without jobs means there are none any more.
    beginResetModel();
    // The new rows were built aside, so the views see the change only as one reset.
    m_jobs = jobs;
    endResetModel();
}

#include "moc_ScheduledShortListModel.cpp"
