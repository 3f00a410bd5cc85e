#include "ScheduledJobsListModel.h"

ScheduledJobsListModel::ScheduledJobsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("scheduled_jobs"), parent)
{ }
