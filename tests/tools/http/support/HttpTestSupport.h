#pragma once

#include "common/LocalServer.h"
#include "tools/http/HttpRequest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

// What the REST client tests share: signing in against the local service as
// the sign-in page does, and waiting for a request's report.
namespace HttpTestSupport {

// The local service for client tests. Its event streams stay busy: a quiet
// stream would be cut by the transfer time-out, which the test timing
// shortens along with every other delay.
std::unique_ptr<LocalServer> startService();

// Points the client at the server and signs in with a demo account: the
// tokens go to HttpManager, the tenant to the configuration and the media
// cache. False when the service refused.
bool signIn(LocalServer &server, const char *email, const char *tenant = nullptr);

// The "user" the last successful sign-in answered, which a test hands over
// as the program does (the service's staff sign in as user 0, whatever their
// token names); empty before one.
QJsonObject signedInUser();

// The company settings the last successful sign-in answered ("config"),
// which a test may hand to the configuration as the sign-in page does.
QJsonArray signedInConfig();

// The one report of a send started by `send`, waited for on its signal; an
// empty result with the text "no report" when none came in time. The limit
// only names a failure: a busy machine answers in its own time.
HttpResult waitForResult(HttpRequest &request, int timeoutMs = 60000);

// The entries of the server's request log for one path, oldest first.
QVariantList requestsTo(LocalServer &server, const QString &path);

// A header as the server received it; empty when it was not sent.
QString header(const QVariant &logEntry, const QString &name);

} // namespace HttpTestSupport
