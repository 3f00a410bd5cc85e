#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class HttpRequest;
class HttpResult;
class QObject;

// The add-all requests of the report item lists ("trucks/short-list" and
// the like) and the checks of a picked item.
namespace ReportShortList {

// Sends GET `path` with the query; `done` gets the answer on the GUI thread
// while `context` lives. A newer send through the same `slot` drops the
// answer of the one still running, so the list holds only the newer one.
void send(QObject *context, QPointer<HttpRequest> &slot, const QString &path,
    const QList<std::pair<QString, QString>> &query, std::function<void(const HttpResult &)> done);

// A record id as a picker hands it: a decimal number from 1 to 4294967295.
bool isRecordId(const QString &id);

// An unchecked list item of that id and text.
ListMenuItemsModel::Item item(const QString &id, const QString &text);

// The ("id", "name") rows of an answer, in order.
QList<std::pair<QString, QString>> rowsOf(const HttpResult &result);

} // namespace ReportShortList
