#include "common/DemoWalkRecords.h"

#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QVariantMap>

namespace demowalk {
namespace {

// Windows whose model opens the record a service path under another record
// names: "<owner>/<owner id>/<path>/<id>", the owner's id set through the
// model's `property`. Windows of comments and files come from the window
// table itself (their entry names the owner).
struct SubRecords
{
    const char *window;
    const char *owner;
    const char *path;
    const char *property;
};

// clang-format off
constexpr SubRecords subRecords[] = {
    { "carrier_contacts", "carriers", "contacts", "carrierId" },
    { "carrier_insurance", "carriers", "insurance", "carrierId" },
    { "claim_contacts", "claims", "contacts", "claimId" },
    { "claim_files", "claims", "files", "foreignKey" },
    { "customer_contacts", "customers", "contacts", "customerId" },
    { "driver_pto", "drivers", "pto", "driverId" },
    { "driver_inventory", "drivers", "inventory", "driverId" },
    { "truck_inventory", "trucks", "inventory", "truckId" },
    { "truck_odometers", "trucks", "odometers", "truckId" },
    { "trailer_engine_hours", "trailers", "engine-hours", "trailerId" },
    { "order_stop", "orders", "stops", "orderId" },
    { "movements", "orders", "movements", "orderId" },
    { "order_charges", "orders", "charges", "orderId" },
    { "order_bids", "orders", "bids", "orderId" },
    { "order_files", "orders", "files", "foreignKey" },
    { "inspections_violations", "inspections", "violations", "inspectionId" },
    { "truck_inspections", "trucks", "inspections", "truckId" },
    { "trailer_inspections", "trailers", "inspections", "trailerId" },
    { "carrier_charges", "carriers", "charges", "carrierId" },
    { "driver_charges", "drivers", "charges", "driverId" },
    { "driver_recurring_charges", "drivers", "recurring-charges", "driverId" },
    { "truck_charges", "trucks", "charges", "truckId" },
    { "truck_recurring_charges", "trucks", "recurring-charges", "truckId" },
    { "trailer_charges", "trailers", "charges", "trailerId" },
    { "trailer_recurring_charges", "trailers", "recurring-charges", "trailerId" },
    { "user_charges", "users", "charges", "userId" },
    { "user_recurring_charges", "users", "recurring-charges", "userId" },
};
// clang-format on

// Windows with a page that keep no record of their own: they make new
// records or act on another window's record.
const QStringList noRecordOfTheirOwn {
    QStringLiteral("orders_quote"), // a stored quote opens as an order
    QStringLiteral("rate_conf_parse_preview"),
    QStringLiteral("saint_john"), // the parameters of one factoring submission
    // An order's dispatch and an empty move after a movement: walked for
    // every demo order and movement (dispatchWindows, emptyMoveWindows).
    QStringLiteral("dispatch_empty_move"),
    QStringLiteral("order_dispatch"),
    QStringLiteral("changes_log"),
    QStringLiteral("driver_pay_method"), // a driver's pay on a movement
    QStringLiteral("config"),            // the company's preferences, saved by their own tests
    QStringLiteral("post_truck_dat"),    // a truck's posting on the DAT board, opened by the truck
    // Readings are only added: their windows open new ones.
    QStringLiteral("truck_odometers"),
    QStringLiteral("trailer_engine_hours"),
};

QJsonObject get(const QString &path, bool *ok, QString *why)
{
    HttpRequest request;
    QSignalSpy done(&request, &HttpRequest::finished);
    request.get(path);
    *ok = done.wait(10000);
    if (!*ok) {
        *why = QStringLiteral("no answer");
        return {};
    }
    const HttpResult result = done.first().at(0).value<HttpResult>();
    *ok = result.isSuccess();
    *why = QStringLiteral("%1 %2").arg(result.status).arg(result.errorText);
    return result.document.object();
}

} // namespace

QStringList ids(const QString &listPath, QString *error, bool underOwner)
{
    bool ok = false;
    QString why;
    const QJsonObject reply = get(listPath + QStringLiteral("/list?fields=id&limit=1000"), &ok, &why);
    // An owner whose kind keeps no such records under it.
    if (!ok && underOwner && why.startsWith(QLatin1StringView("404")))
        return {};
    if (!ok)
        *error = QStringLiteral("the list %1 did not answer: %2").arg(listPath, why);
    QStringList out;
    for (const QJsonValue row : reply.value(QLatin1String("items")).toArray())
        out.append(QString::number(row.toObject().value(QLatin1String("id")).toInteger()));
    return out;
}

QStringList windows()
{
    QStringList out;
    for (const QString &window : editfactory::names())
        if (EditFactory::hasPage(window) && !noRecordOfTheirOwn.contains(window))
            out.append(window);
    return out;
}

QList<Record> records(const QString &window, QString *error)
{
    QString owner;
    QString path;
    QByteArray property = "foreignKey";
    const editfactory::Entry *entry = editfactory::find(window);
    if (entry && entry->owner) {
        owner = QString::fromLatin1(entry->owner);
        path = window.section(QLatin1Char('_'), -1);
    }
    for (const SubRecords &sub : subRecords)
        if (window == QLatin1StringView(sub.window)) {
            owner = QString::fromLatin1(sub.owner);
            path = QString::fromLatin1(sub.path);
            property = sub.property;
        }
    QList<Record> out;
    if (owner.isEmpty()) {
        // The load boards' and QuickBooks providers' window names are
        // older than their service paths, the message history lives
        // under the texts' own path and the tenders under the EDI tenders'.
        const QString kind = window == QLatin1StringView("loadboard_providers")
            ? QStringLiteral("load-board-providers")
            : window == QLatin1StringView("qb_providers") ? QStringLiteral("quickbooks-providers")
            : window == QLatin1StringView("sms_history")  ? QStringLiteral("text-messages")
            : window == QLatin1StringView("tenders")
            ? QStringLiteral("edi-tenders")
            : QString(window).replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString &id : ids(kind, error))
            out.append({ kind + QLatin1Char('/') + id, id, {}, {} });
        return out;
    }
    for (const QString &ownerId : ids(owner, error)) {
        const QString under = QStringLiteral("%1/%2/%3").arg(owner, ownerId, path);
        for (const QString &id : ids(under, error, true))
            out.append({ under + QLatin1Char('/') + id, id, ownerId, property });
        if (!error->isEmpty())
            break;
    }
    return out;
}

QPair<int, int> shardOf(const char *variable)
{
    const QStringList given = qEnvironmentVariable(variable).split(QLatin1Char('/'));
    bool kOk = false, nOk = false;
    const int k = given.value(0).toInt(&kOk), n = given.value(1).toInt(&nOk);
    if (given.size() != 2 || !kOk || !nOk || n < 1 || k < 1 || k > n)
        return { 0, 1 };
    return { k - 1, n };
}

QVariantList recordsForQml(const QString &window)
{
    QString error;
    QVariantList out;
    for (const Record &record : records(window, &error))
        out.append(QVariantMap { { QStringLiteral("path"), record.path }, { QStringLiteral("id"), record.id },
            { QStringLiteral("ownerId"), record.ownerId },
            { QStringLiteral("ownerProperty"), QString::fromLatin1(record.ownerProperty) } });
    if (!error.isEmpty())
        return { QVariantMap { { QStringLiteral("error"), error } } };
    return out;
}

} // namespace demowalk
