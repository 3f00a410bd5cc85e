#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class HttpResult;

// The one GET of a list that fills itself from the service when it is made.
// The request has no parent and deletes itself once it has reported; the
// answer reaches `onRows` only while `context` lives, once per row of the
// reply (a failed request has no rows and leaves one warning in the log).
namespace ServiceListRequest {

enum class Delivery {
    Direct, // in the request's signal
    Queued, // from the event loop, after the signal
};

void send(const QString &path, QObject *context, Delivery delivery,
    const std::function<void(const HttpResult &result)> &onReply);

// Calls `row` for every row of the result, from the first to the first empty one.
void forEachRow(
    const QString &path, const HttpResult &result, const std::function<void(const QVariantMap &)> &row);

} // namespace ServiceListRequest
