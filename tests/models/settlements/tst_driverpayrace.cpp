#include "DriverPayTestCase.h"
#include "common/DemoAccounts.h"
#include "tools/http/HttpValueFormatter.h"

#include <QJsonObject>
#include <QJsonValue>

// A driver's pay run started while a table of the driver is still on its way
// from the local service posts what a clean preparation posts. Each case
// posts, and so settles, its own driver: Maria Lopez (her charges post
// 220 deducted and 350 earned, 50 of it her extra pay for the detention on
// NW-1010), Tom Becker and Dana Whitfield.
class TestDriverPayRace : public DriverPayTestCase
{
    Q_OBJECT

    // Runs the one driver and waits for the end of the run.
    static bool run(SettlementsDriversListModel &list, const QString &id)
    {
        QSignalSpy finished(&list, &SettlementsItemsListModel::finished);
        list.process(id);
        return finished.count() > 0 || finished.wait(20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        DriverPayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findDemoRecords();
        QVERIFY(!company.isEmpty() && !maria.isEmpty() && !tom.isEmpty() && !dana.isEmpty());
    }

    void aRunWhileAFetchIsOutPostsTheCleanBody_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("driverName");
        QTest::addColumn<QString>("delayedPath");
        // The movements shown again with their paid rows: that answer comes
        // back before the run's charges do.
        QTest::newRow("show marked as paid")
            << "showHidden" << "Lopez" << "settlements/%1/driver-prepare-movements";
        QTest::newRow("gross pay edit") << "grossPay" << "Becker" << "orders/*/movements/*/update-pay-unit";
        QTest::newRow("run while the driver loads")
            << "select" << "Whitfield" << "settlements/%1/driver-prepare-tolls";
    }

    void aRunWhileAFetchIsOutPostsTheCleanBody()
    {
        QFETCH(QString, action);
        QFETCH(QString, driverName);
        QFETCH(QString, delayedPath);
        const QString driver = idByName("drivers", driverName, "lastName");
        auto list = newList();
        QVERIFY(loadAll(*list));
        QVERIFY(approve(*list, { driver }));
        SettlementsDriverModel *model = prepared(*list, driver);
        QVERIFY(model);
        // What a clean preparation posts, in the form it travels.
        const QJsonObject clean
            = QJsonValue::fromVariant(HttpValueFormatter::formatData(model->settlementObject(false))).toObject();
        QVERIFY(clean.contains("driverCharges"));
        if (driver == maria) {
            QCOMPARE(clean.value("driverChargesDeductions").toDouble(), 220.0);
            // Her detention on NW Dedicated's load (50) is not this company's run's.
            QCOMPARE(clean.value("driverChargesEarnings").toDouble(), 300.0);
        }
        // A leg the driver drives himself: one he co-drives is another's
        // too, whose settlement may hold its gross pay already.
        QString leg;
        for (const PreparedMovement &movement : model->preparedMovements())
            if (leg.isEmpty() && !movement.isCoDriver)
                leg = QString::number(movement.movementId);
        QVERIFY(!leg.isEmpty());

        // The charges of the run come late, after the fetch started before it.
        server().armDelay(QStringLiteral("drivers/%1/recurring-charges/create-charges").arg(driver), 1500);
        server().armDelay(delayedPath.contains("%1") ? delayedPath.arg(driver) : delayedPath, 300);
        if (action == "showHidden") {
            model->setShowHiddenOrders(true);
        } else if (action == "grossPay") {
            model->setPayUnit(leg, model->payUnit(leg) + 25);
        } else {
            list->initModelById(driver);
            model = qobject_cast<SettlementsDriverModel *>(list->itemModel(driver));
            QVERIFY(model);
            model->select();
        }
        // While a table is on its way, the page offers no processing.
        QVERIFY(model->progressValue() < model->progressMaximum());
        const int before = int(bodies("settlements").size());
        QVERIFY(run(*list, driver));
        QCOMPARE(list->errorText(), QString());
        const QVariantList sent = bodies("settlements");
        QCOMPARE(sent.size(), before + 1);
        QJsonObject posted = QJsonObject::fromVariantMap(sent.last().toMap());
        QJsonObject expected = clean;
        if (action == "grossPay") {
            // The edit may move the paycheck: what follows it is compared.
            for (const char *moved : { "paycheck", "total" }) {
                posted.remove(moved);
                expected.remove(moved);
            }
        }
        QCOMPARE(posted, expected);
        QVERIFY(!isChecked(*list, driver));
    }
};

QTEST_MAIN(TestDriverPayRace)
#include "tst_driverpayrace.moc"
