/*
 * Pushes events through the local server and blocks until HttpManager signals them, using a signal
 * spy to record what arrives.
 */
#include "ServerEvents.h"

#include "LocalServer.h"
#include "tools/http/HttpManager.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <algorithm>

namespace ServerEvents {
namespace {
constexpr int probeIntervalMs = 100;

bool hasAction(const QSignalSpy &events, int action)
{
    return std::any_of(events.cbegin(), events.cend(),
        [action](const QList<QVariant> &arguments) { return arguments.at(0).toInt() == action; });
}
} // namespace

bool waitForStream(LocalServer &server, const QString &tenantId, int timeoutMs)
{
    QSignalSpy events(HttpManager::instance(), &HttpManager::newEvent);
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Until the stream is open on the server a probe is lost, and the
        // next one is pushed.
        if (server.pushEvent(tenantId, probeEvent) == 0)
            return false;
        // Any event ends this wait early. With a 250 ms timeout and none arriving, probes go out
        // at about 0, 100 and 200 ms and the call fails near 300.
        events.wait(probeIntervalMs);
        if (hasAction(events, probeEvent))
            return true;
    }
    return false;
}

bool deliver(LocalServer &server, const QString &tenantId, int action, const QVariantMap &data, int timeoutMs)
{
    // The spy must exist before the push to catch the event. It is pushed only once, so the stream
    // should already be open.
    QSignalSpy events(HttpManager::instance(), &HttpManager::newEvent);
    if (server.pushEvent(tenantId, action, data) == 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // Events of other actions end a wait too, so the time left is taken anew: 1200 ms into 5000,
    // 3800 remain.
    while (!hasAction(events, action) && !deadline.hasExpired())
        events.wait(int(std::max<qint64>(1, deadline.remainingTime())));
    return hasAction(events, action);
}

} // namespace ServerEvents
