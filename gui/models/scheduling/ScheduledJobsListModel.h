#pragma once

#include "models/tables/HttpTableListModel.h"

// The jobs the service runs at a set time (settlements, invoicing).
class ScheduledJobsListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit ScheduledJobsListModel(QObject *parent = nullptr);
};
