#pragma once

#include <QObject>
#include <QString>

#include <functional>

class HttpResult;

// The one road of the message transformers: GET of a template path by a
// self-deleting request whose answer reaches `context` from the event loop
// (queued; dropped when the context is gone). `done` gets the "message" of
// the reply's first record, or the empty text on any failure.
namespace MessageTemplateRequest {
void send(const QString &path, QObject *context, std::function<void(const QString &)> done);
// The message of a result: empty unless it succeeded.
QString message(const HttpResult &result);
} // namespace MessageTemplateRequest
