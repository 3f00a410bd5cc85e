#pragma once

#include "common/LocalServer.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Records the order-leg tests make on the local service through the client.
namespace OrderLegsFixture {

// POSTs the record and answers its id ("" when the service refused).
QString create(const QString &path, const QVariantMap &fields);
// POSTs an action of a record (an order's "invoice", "complete"); whether
// the service took it.
bool act(const QString &path, const QVariantMap &fields = {});
// Creates the records through "<path>/bulk" as the signed-in user writes
// them; their ids in order.
QStringList seed(const QString &path, const QVariantList &records);
// The record as the service has it now.
QVariantMap read(const QString &path);
// The JSON body of the last logged request to the path.
QVariantMap lastBody(LocalServer &server, const QString &pathPattern);

} // namespace OrderLegsFixture
