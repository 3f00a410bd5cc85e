#pragma once

#include <QString>
#include <QVariantMap>

class LocalServer;

// Server events for client tests: pushed through the local service's hook
// and received by the client's own event stream (HttpManager::newEvent).
namespace ServerEvents {

// An event code that no part of the client acts on.
inline constexpr int probeEvent = 9;

// Waits until the client's stream is open on the server, so that an event
// pushed now reaches it: pushes probe events until one arrives. False when
// none arrived in time.
bool waitForStream(LocalServer &server, const QString &tenantId, int timeoutMs = 10000);

// Pushes one event and waits until the client has emitted it, with every
// listener having acted on it. False when it did not arrive in time.
bool deliver(LocalServer &server, const QString &tenantId, int action, const QVariantMap &data = {},
    int timeoutMs = 10000);

} // namespace ServerEvents
