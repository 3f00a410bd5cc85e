/*
 * Reads and saves ServicesModel records against the local service and checks the model's fields
 * together with the requests behind them. An armed body can take the place of the stored record
 * for one GET, which shows how odd replies are read. A record loaded with id "0" is new: its first
 * successful save is a POST that gives it an id, and the next save is a PUT to that id.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/shop/ServicesModel.h"

#include <QSignalSpy>
#include <QTest>

// One entry of the shop's service catalogue against the local service: its
// reading, what a reply without a record gives, and the saves with all
// three keys. Demo record named: the service "Brake inspection".
class TestServicesModel : public EditRecordTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void oneReadOfTheRecord()
    {
        const QString id = idByName("services", "Brake inspection");
        QVERIFY(!id.isEmpty());
        ServicesModel model;
        QSignalSpy changed(&model, &EditModel::dataChanged);
        // Cleared after the name lookup, so that only the load is counted.
        server().clearRequestLog();
        QVERIFY(load(model, id));
        QCOMPARE(server().requestCount("services/" + id, "GET"), 1);
        QVERIFY(server().requestLog("services/" + id).first().toMap().value("query").toString().isEmpty());
        QCOMPARE(model.name(), QStringLiteral("Brake inspection"));
        QCOMPARE(model.price(), 120.0);
        // Name and price arrive together, and the views are told once, not once per field.
        QCOMPARE(changed.count(), 1);
    }

    void replies_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<double>("price");
        QTest::newRow("an empty object") << QVariantMap() << "Not found!" << 5.0;
        QTest::newRow("a price as text")
            << QVariantMap { { "id", 1 }, { "name", "Wash" }, { "price", "12.5" } } << "" << 12.5;
        QTest::newRow("no price") << QVariantMap { { "id", 1 }, { "name", "Wash" } } << "" << 0.0;
    }
    void replies()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(QString, error);
        QFETCH(double, price);
        ServicesModel model;
        // The 5 set before the load tells an untouched model from a cleared one: the empty object
        // leaves 5 and reports an error, while a record without a price sets 0.
        model.setPrice(5);
        const QString id = idByName("services", "Brake inspection");
        server().armFault("services/" + id, 200, 1, { { "method", "GET" }, { "body", reply } });
        QVERIFY(load(model, id));
        QCOMPARE(model.errorText(), error);
        QCOMPARE(model.price(), price);
    }

    // A create posts the three keys, then saves put them, changed or not.
    void createThenUpdate()
    {
        ServicesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setName(QStringLiteral("Alignment %1").arg(QDateTime::currentMSecsSinceEpoch()));
        model.setPrice(150.5);
        server().clearRequestLog();
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QVERIFY(!model.isNew());
        QCOMPARE(server().requestCount("services", "POST"), 1);
        // Only the description changes here, yet the second body must carry name and price as
        // well.
        model.setDescription(QStringLiteral("Three axles"));
        QVERIFY(save(model, &ok));
        QVERIFY(ok);
        // The trailing star takes in both the POST to the list and the PUT to the single record.
        const QVariantList bodies = saves("services*");
        QCOMPARE(bodies.size(), 2);
        for (const QVariant &body : bodies) {
            // A QVariantMap returns its keys sorted, so the expected list is alphabetical.
            QCOMPARE(body.toMap().keys(), (QStringList { "description", "name", "price" }));
            QCOMPARE(body.toMap().value("price").toDouble(), 150.5);
        }
        QCOMPARE(server().requestCount("services/" + model.itemId(), "PUT"), 1);
        // The same name again changes nothing.
        QSignalSpy changed(&model, &EditModel::dataChanged);
        model.setName(model.name());
        QCOMPARE(changed.count(), 0);
    }

    void aRefusedCreateStaysNew()
    {
        ServicesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // Starts as true, so that false can only come from the refused save.
        bool ok = true;
        QVERIFY(save(model, &ok)); // no name
        QVERIFY(!ok);
        QVERIFY(model.isNew());
        QCOMPARE(model.errorText(), QStringLiteral("\"name\" is required."));
    }
};

QTEST_MAIN(TestServicesModel)
#include "tst_servicesmodel.moc"
