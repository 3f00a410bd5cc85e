/*
 * Differs from the plain list request only in the parser its results carry, which adds the
 * calendar items to the rows.
 */
#include "HttpTruckPlanningListRequest.h"

#include "HttpTruckPlanningListResultParser.h"

HttpTruckPlanningListRequest::HttpTruckPlanningListRequest(QObject *parent)
    : HttpListRequest(parent)
{ }

QSharedPointer<HttpResult> HttpTruckPlanningListRequest::createResult(QObject *parent) const
{
    // The custom deleter uses deleteLater, so the result is destroyed from the event loop and not
    // in the middle of a signal.
    return QSharedPointer<HttpResult>(
        new HttpResult(new HttpTruckPlanningListResultParser(parent), parent), &QObject::deleteLater);
}

#include "moc_HttpTruckPlanningListRequest.cpp"
