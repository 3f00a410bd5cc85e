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

void ScheduledShortListModel::select()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("type"), QString::number(int(m_type)) },
        { QStringLiteral("action"), QString::number(int(m_action)) } });
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText);
            return;
        }
        if (!result.isSuccess() || !result.parser)
            return;
        QList<Job> jobs;
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            Job job;
            job.id = row.value(QStringLiteral("id")).toUInt();
            job.message = HtmlSanitizer::withoutRemoteResources(row.value(QStringLiteral("message")).toString());
            job.scheduledDate = row.value(QStringLiteral("scheduledDate")).toDateTime();
            job.status = ScheduledJobManager::Status(row.value(QStringLiteral("status")).toUInt());
            jobs.append(job);
        }
        // An empty answer keeps what is shown.
        if (jobs.isEmpty())
            return;
        beginResetModel();
        m_jobs = jobs;
        endResetModel();
    });
    request->get(QStringLiteral("scheduled-jobs/short-list"));
}
