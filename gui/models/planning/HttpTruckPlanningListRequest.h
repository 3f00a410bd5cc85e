#pragma once

#include "tools/http/lists/HttpListRequest.h"

// The truck planning list: each truck with the items of its planning calendar.
class HttpTruckPlanningListRequest : public HttpListRequest
{
    Q_OBJECT

public:
    explicit HttpTruckPlanningListRequest(QObject *parent = nullptr);

protected:
    QSharedPointer<HttpResult> createResult(QObject *parent) const override;
};
