/*
 * The tests fetch the demo orders as raw JSON and compare them with what OrderModel loads and what
 * the counters of each order say. Each test starts from demoOrders(), which asks the service
 * again, so no results are shared between tests. The status arrives as a key and goes through
 * enumFromKey() before it is compared. Signing in as the demo admin in initTestCase() has to come
 * before any of these requests.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// The Northwind demo orders as the order page reads them: every status of
// the order has an order, every order a truck or carrier has taken has its
// stops and movements, and the orders not yet picked up lie ahead.
class TestDemoOrders : public SessionTestCase
{
    Q_OBJECT

    static QJsonObject getJson(const QString &path, const QUrlQuery &query = {})
    {
        // The spy is connected before get(), so a reply cannot finish unnoticed. A timeout and a
        // refusal both give an empty object, in which every later lookup reads as 0, "" or an
        // empty array.
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        QUrl url(path);
        url.setQuery(query);
        request.get(url.toString());
        if (!done.wait(10000))
            return {};
        const HttpResult result = done.first().at(0).value<HttpResult>();
        return result.isSuccess() ? result.document.object() : QJsonObject();
    }

    // The Northwind demo orders NW-1001 to NW-1024 by number: id and status key.
    static QList<QJsonObject> demoOrders()
    {
        // One exact search per number. A number with no match, or with more than one, is left out,
        // so the list gets shorter; the comparison of the numbers in
        // everyStatusHasAnOrderThatLoadsWithIt() is what notices this.
        QList<QJsonObject> orders;
        for (int number = 1001; number <= 1024; ++number) {
            QUrlQuery query;
            query.addQueryItem("fields", "id,orderNumber,status");
            query.addQueryItem("search",
                QString::fromUtf8(QJsonDocument(
                    QJsonObject {
                        { "orderNumber", QJsonObject { { "$eq", QStringLiteral("NW-%1").arg(number) } } } })
                                      .toJson(QJsonDocument::Compact)));
            const QJsonArray items = getJson("orders/list", query).value("items").toArray();
            if (items.size() == 1)
                orders.append(items.first().toObject());
        }
        return orders;
    }

    static bool loadAndWait(OrderModel &order, const QString &id)
    {
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.load(id);
        // The signal may already have come during load(); waiting for another one would then run
        // into the timeout, so the count is looked at first. After it, the loading flag still has
        // to drop before the fields are read.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&order] { return !order.loading(); }, 10000);
    }

    static bool takenByATruck(OrderModel::Status status)
    {
        // Only these three statuses mean that nobody drives the order. A status added to the enum
        // counts as taken until it is listed here.
        switch (status) {
        case OrderModel::Quote:
        case OrderModel::Unassigned:
        case OrderModel::Void:
            return false;
        default:
            return true;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, so the base setup has to be called by hand,
        // and before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void everyStatusHasAnOrderThatLoadsWithIt()
    {
        const QList<QJsonObject> orders = demoOrders();
        // Each of the named demo orders is there.
        QStringList found;
        QStringList named;
        for (const QJsonObject &o : orders)
            found << o.value("orderNumber").toString();
        for (int number = 1001; number <= 1024; ++number)
            named << QStringLiteral("NW-%1").arg(number);
        // The order counts too: both lists run upwards from NW-1001 to NW-1024.
        QCOMPARE(found, named);
        const QMetaEnum statuses = QMetaEnum::fromType<OrderModel::Status>();
        // Going through the meta enum makes a newly added status fail here until a demo order has
        // it.
        for (int i = 0; i < statuses.keyCount(); ++i) {
            const auto status = OrderModel::Status(statuses.value(i));
            const auto found = std::find_if(orders.begin(), orders.end(), [&](const QJsonObject &o) {
                return enumFromKey<OrderModel::Status>(o.value("status").toString()) == status;
            });
            // On failure this leaves the test before the end iterator is dereferenced below, and
            // names the status that has no order.
            QVERIFY2(found != orders.end(), statuses.key(i));
            // The order page reads the same status.
            auto order = std::make_unique<OrderModel>();
            order->setTableName(QStringLiteral("orders"));
            QVERIFY(loadAndWait(*order, QString::number(found->value("id").toInteger())));
            QCOMPARE(order->status(), status);
        }
    }

    void ordersFromAssignedOnHaveStopsAndMovements()
    {
        for (const QJsonObject &o : demoOrders()) {
            const auto status = enumFromKey<OrderModel::Status>(o.value("status").toString());
            const QJsonObject counters
                = getJson(QStringLiteral("orders/%1/counters").arg(o.value("id").toInteger()));
            const QByteArray number = o.value("orderNumber").toString().toUtf8();
            // Quotes need their two stops as well; only the movements depend on the status. If the
            // counters cannot be read, stops is 0 and this check fails.
            QVERIFY2(counters.value("stops").toInt() >= 2, number.constData());
            if (takenByATruck(status))
                QVERIFY2(counters.value("movements").toInt() >= 1, number.constData());
            else
                QVERIFY2(counters.value("movements").toInt() == 0, number.constData());
        }
    }

    void openOrdersLieAhead()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const QJsonObject &o : demoOrders()) {
            const auto status = enumFromKey<OrderModel::Status>(o.value("status").toString());
            // Quote, Unassigned and Assigned need both dates ahead, InProgress only the delivery,
            // and the other statuses are skipped.
            const bool notPickedUp = status == OrderModel::Quote || status == OrderModel::Unassigned
                || status == OrderModel::Assigned;
            if (!notPickedUp && status != OrderModel::InProgress)
                continue;
            OrderModel order;
            order.setTableName(QStringLiteral("orders"));
            QVERIFY(loadAndWait(order, QString::number(o.value("id").toInteger())));
            const QByteArray number = o.value("orderNumber").toString().toUtf8();
            // An order on its way was picked up already; its delivery is still ahead.
            if (notPickedUp)
                QVERIFY2(order.pickupFrom() > now, number.constData());
            QVERIFY2(order.deliveryFrom() > now, number.constData());
        }
    }
};

QTEST_MAIN(TestDemoOrders)
#include "tst_demoorders.moc"
