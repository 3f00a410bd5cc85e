/*
 * Passes HttpOrigin's count of requests in flight on as signals and answers the other queries from
 * the static counters of the classes concerned.
 */
#include "TestRequests.h"

#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/http/HttpOrigin.h"
#include "tools/http/HttpRequest.h"

TestRequests::TestRequests(QObject *parent)
    : QObject(parent)
{
    HttpOrigin::watchAllInFlight([this](int count) {
        // Raised before both signals, so a slot that reads idleTimes() gets the new number.
        if (count == 0)
            ++m_idleTimes;
        Q_EMIT inFlightChanged();
        if (count == 0)
            Q_EMIT becameIdle();
    });
}

TestRequests::~TestRequests()
{
    // Replaces the watcher that captured this object.
    HttpOrigin::watchAllInFlight({});
}

int TestRequests::inFlight() const
{
    return HttpOrigin::allInFlight();
}

int TestRequests::analyticsPosts() const
{
    return GoogleAnalyticsTracker::postsUnderWay();
}

QStringList TestRequests::sendsInFlight() const
{
    return HttpRequest::sendsInFlight();
}

TestRequests *TestRequests::instance()
{
    static TestRequests requests;
    return &requests;
}
