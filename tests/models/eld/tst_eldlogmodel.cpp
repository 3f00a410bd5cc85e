#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "models/eld/EldLog.h"
#include "models/eld/EldLogModel.h"

#include <QSignalSpy>
#include <QTest>

// The hours of service beside a truck: truck 101's clocks from its
// Samsara account, no record for no truck, and only the answer to the
// latest request applied.
class TestEldLogModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<RecordFixture> records;
    uint truck101 = 0;
    uint otherTruck = 0;

    bool waitForLog(EldLogModel &model, bool present)
    {
        QSignalSpy changed(&model, &EldLogModel::eldLogChanged);
        return changed.wait(10000) && (model.eldLog() != nullptr) == present;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        records = std::make_unique<RecordFixture>(*session);
        for (const QVariant &row : records->list(QStringLiteral("trucks"), { "id", "unitNumber" })) {
            const QVariantMap truck = row.toMap();
            if (truck.value("unitNumber").toString() == QLatin1String("101"))
                truck101 = truck.value("id").toUInt();
        }
        QVERIFY(truck101 > 0);
        // A truck of its own without an ELD provider.
        otherTruck = records->addRecord(QStringLiteral("trucks"), { { "unitNumber", "HOS-0" } }).toUInt();
        QVERIFY(otherTruck > 0);
    }

    void truck101ShowsItsClocks()
    {
        EldLogModel model;
        model.initEldLog(truck101);
        QVERIFY(waitForLog(model, true));
        const EldLog *log = model.eldLog();
        QVERIFY(log->hasHOS());
        QVERIFY(log->hasLocation());
        // Parked at the Chicago Cross-Dock, where its page says it stands.
        QCOMPARE(log->status(), QStringLiteral("Off Duty"));
        QCOMPARE(log->driveTime(), QStringLiteral("11:00"));
        QCOMPARE(log->shiftTime(), QStringLiteral("14:00"));
        // Her week's cycle less the NW-1010 trip, its empty run to Peoria included.
        QCOMPARE(log->cycleTime(), QStringLiteral("61:30"));
        QCOMPARE(log->breakTime(), QStringLiteral("08:00"));
        QCOMPARE(log->location(), QStringLiteral("Chicago Cross-Dock, 2200 S Halsted St, Chicago, IL 60608"));
    }

    void truckZeroClearsTheRecord()
    {
        EldLogModel model;
        model.initEldLog(truck101);
        QVERIFY(waitForLog(model, true));
        session->server().clearRequestLog();
        QSignalSpy changed(&model, &EldLogModel::eldLogChanged);
        model.initEldLog(0);
        // At once, and without asking the service.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.eldLog());
        QVERIFY(session->server().requestLog(QStringLiteral("eld-providers/hos-status")).isEmpty());
        // Nothing to clear: nothing signalled.
        model.initEldLog(0);
        QCOMPARE(changed.count(), 1);
    }

    void anOlderDelayedAnswerIsDropped()
    {
        EldLogModel model;
        // Truck 101's answer is held back; the other truck's comes first.
        QVERIFY(session->server().armFault(QStringLiteral("eld-providers/hos-status"), 0, 1,
            { { "delayMs", 600 }, { "query", QVariantMap { { "truckId", QString::number(truck101) } } } }));
        model.initEldLog(truck101);
        model.initEldLog(otherTruck);
        QVERIFY(waitForLog(model, false));
        // The late answer of truck 101 reaches the model and changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(session->server().armedFaults().isEmpty(), 10000);
        QSignalSpy changed(&model, &EldLogModel::eldLogChanged);
        QVERIFY(!changed.wait(1500));
        QVERIFY(!model.eldLog());

        // The same race with a truck switched off in between.
        QVERIFY(session->server().armFault(QStringLiteral("eld-providers/hos-status"), 0, 1,
            { { "delayMs", 300 }, { "query", QVariantMap { { "truckId", QString::number(truck101) } } } }));
        model.initEldLog(truck101);
        model.initEldLog(0);
        QVERIFY(!changed.wait(1500));
        QVERIFY(!model.eldLog());
    }
};

QTEST_GUILESS_MAIN(TestEldLogModel)
#include "tst_eldlogmodel.moc"
