/*
 * Signs a fixture in as an administrator, changes the tenant's Maps account through an edit model,
 * and checks that the map model the fixture already holds takes over the new settings. The test
 * only reads that map model: its new values must arrive by way of the server's event stream. So
 * the stream has to be open before the account is saved.
 */
#include "MapViewFixture.h"
#include "common/ServerEvents.h"
#include "models/maps/TrimbleWebMapModel.h"
#include "models/providers/ServiceProviderModel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

// An open map follows the company's Maps account: Blue Canyon's Trimble map
// routes "Shortest" until the account is saved as "Fastest" and without
// tolls (by its administrator, who keeps the company's settings), which the
// service announces to the signed-in program.
class TestMapAccountChange : public QObject
{
    Q_OBJECT

    MapViewFixture fixture;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(fixture.start(DemoAccounts::blueCanyonAdmin), qPrintable(fixture.error()));
        // An account saved before the stream is open could be announced to nobody, and the poll at
        // the end would then time out.
        QVERIFY(ServerEvents::waitForStream(fixture.server(), fixture.session().tenant()));
    }

    void savedAccountReachesTheOpenMap()
    {
        auto *model = qobject_cast<TrimbleWebMapModel *>(fixture.model());
        QVERIFY(model);
        QCOMPARE(model->routingType, 1u); // Shortest
        QVERIFY(!model->avoidTolls);

        const QVariantList accounts = fixture.read(QStringLiteral("service-providers/list?fields=id,type"))
                                          .value(QStringLiteral("items"))
                                          .toList();
        QString maps;
        for (const QVariant &row : accounts)
            if (row.toMap().value("type").toString() == QLatin1String("Maps"))
                maps = row.toMap().value("id").toString();
        // The id stays empty when no row has the type Maps, so the test stops here instead of
        // loading a blank id.
        QVERIFY(!maps.isEmpty());
        ServiceProviderModel account;
        QSignalSpy loaded(&account, &EditModel::loaded);
        account.load(maps);
        QVERIFY(loaded.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!account.loading(), 10000);
        QCOMPARE(account.mapsRoutingType(), ServiceProviderModel::Shortest);
        account.setMapsRoutingType(ServiceProviderModel::Fastest);
        account.setMapsAvoidTolls(true);
        QSignalSpy saved(&account, &EditModel::saved);
        account.save();
        QVERIFY(saved.wait(10000));
        // The signal's first argument tells success from failure, so its arrival alone proves
        // nothing.
        QVERIFY2(saved.first().first().toBool(), qPrintable(account.errorText()));
        // The announcement travels apart from the save's own answer, hence the poll. Tolls are
        // then read just once, so both values must be in place together.
        QTRY_COMPARE_WITH_TIMEOUT(model->routingType, 2u, 10000);
        QVERIFY(model->avoidTolls);
    }
};

int main(int argc, char *argv[])
{
    // Qt requires this call before the application object exists.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestMapAccountChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mapaccountchange.moc"
