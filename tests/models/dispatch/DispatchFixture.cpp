/*
 * Sets up the data of the dispatch tests on a local service and hands back record ids as text,
 * with an empty string standing for failure. start() comes first: it opens the session and creates
 * the places and the truck that later calls refer to. Places, trucks and planned miles are posted
 * over HTTP as a client would do it, while orders and their stops are put straight into the
 * service's records. The HTTP helpers wait for the answer, so a test can use the result at once.
 */
#include "DispatchFixture.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

bool DispatchFixture::start()
{
    m_session = std::make_unique<SessionFixture>();
    if (!m_session->start())
        return false;
    // The position here is the index a stop's "place" refers to: 0 is Gary Yard and 3 is Depot.
    // Reordering the list changes the stops of the tests that use it.
    places = { place(QStringLiteral("Gary Yard"), 41.58, -87.33, QStringLiteral("46402")),
        place(QStringLiteral("Toledo Dock"), 41.6528, -83.5379, QStringLiteral("43604")),
        place(QStringLiteral("Akron Lot"), 41.08, -81.52, QStringLiteral("44308")),
        place(QStringLiteral("Depot"), 40.0, -75.0, QStringLiteral("19103")) };
    // Created before the truck, which stores the trailer's id.
    const QString trailer = create(QStringLiteral("trailers"), { { "unitNumber", "DW-T1" } });
    truck = create(QStringLiteral("trucks"),
        { { "unitNumber", "DW-101" }, { "trailerId", trailer.toUInt() }, { "locationId", places[0].toUInt() },
            { "locationDate", "2026-03-01T08:00:00Z" } });
    // A refused record leaves an empty id, so one empty entry among the places is enough to fail
    // the start.
    return !truck.isEmpty() && !places.contains(QString());
}

QString DispatchFixture::create(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.post(path, fields);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess())
        qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
    return result.isSuccess() && result.parser ? result.parser->first().value("id").toString() : QString();
}

QString DispatchFixture::place(const QString &name, double lat, double lng, const QString &zip)
{
    return create(QStringLiteral("locations"),
        { { "name", name }, { "latitude", lat }, { "longitude", lng }, { "zip", zip },
            { "dropAndHook", name == QLatin1String("Gary Yard") } });
}

// Returns an empty string if the order or any of its stops was not stored. In the second case the
// order record itself stays in the service.
QString DispatchFixture::order(const QVariantMap &fields, const QVariantList &stops)
{
    // Stored as a record, so that any status can be set up.
    const QVariantList stored = server().addRecords(m_session->tenant(), QStringLiteral("orders"), fields);
    const QString id = stored.isEmpty() ? QString() : stored.first().toMap().value("id").toString();
    if (id.isEmpty())
        return id;
    QVariantList items;
    int priority = 0;
    for (const QVariant &item : stops) {
        QVariantMap stop = item.toMap();
        // take() removes "place" while reading it, so only locationId is sent. A first stop {
        // "place": 1 } becomes the id of Toledo Dock with priority 0.
        if (stop.contains("place"))
            stop.insert("locationId", places.value(stop.take("place").toInt()).toUInt());
        // Numbers the stops from 0 in list order and overwrites a priority given by the caller;
        // stopIds() sorts by this field.
        stop.insert("priority", priority++);
        items.append(stop);
    }
    // The stops too, in any status and with the links the service sets (an LTL order's).
    if (items.isEmpty())
        return id;
    const QVariantList added
        = server().addRecords(m_session->tenant(), QStringLiteral("orders/%1/stops").arg(id), items);
    if (added.size() != items.size())
        qWarning("stops refused");
    return added.size() == items.size() ? id : QString();
}

QStringList DispatchFixture::stopIds(const QString &orderId)
{
    HttpRequest request;
    // The sort makes the ids line up with the stops passed to order(), so index 0 is the first
    // stop.
    request.setUrlQueryItems({ { "fields", "id" }, { "sort", "priority||ASC" } });
    request.get(QStringLiteral("orders/%1/stops/list").arg(orderId));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    QStringList ids;
    if (!result.parser)
        return ids;
    for (const QVariant &row : result.parser->first().value("items").toList())
        ids.append(row.toMap().value("id").toString());
    return ids;
}

bool DispatchFixture::plan(const QString &orderId, const QVariantList &routes)
{
    HttpRequest request;
    request.post(
        QStringLiteral("orders/%1/preplanning-miles").arg(orderId), HttpParams { { "routes", routes } });
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess())
        qWarning("planned miles refused: %s", qPrintable(result.errorText));
    return result.isSuccess();
}
