#include "common/SessionTestCase.h"
#include "models/maps/MovementDistanceCalculator.h"

#include <QSignalSpy>
#include <QTest>

// Saving an order's routes: the posted body, the outcome that arrives
// through finished() (a failed save is not silent), and a save that goes on
// when its owner is gone.
class TestMovementDistanceCalculator : public SessionTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void emptyListIsPostedAndAFailureReported()
    {
        QObject owner;
        MovementDistanceCalculator *calculator = MovementDistanceCalculator::saveMiles(987654, {}, &owner);
        QSignalSpy finished(calculator, &MovementDistanceCalculator::finished);
        QVERIFY(finished.wait());
        // There is no order 987654: the service's message comes back.
        QCOMPARE(finished.first().first().toString(), QStringLiteral("No orders record 987654."));
        const QVariantList log = server().requestLog(QStringLiteral("orders/987654/movements/save-miles"));
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().toMap().value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(log.first().toMap().value("body").toMap(), (QVariantMap { { "routes", QVariantList() } }));
    }

    void twoSavesAreIndependent()
    {
        QObject owner;
        auto *first = MovementDistanceCalculator::savePreplanningMiles(7001, {}, &owner);
        auto *second = MovementDistanceCalculator::savePreplanningMiles(7002, {}, &owner);
        QSignalSpy firstDone(first, &MovementDistanceCalculator::finished);
        QSignalSpy secondDone(second, &MovementDistanceCalculator::finished);
        QVERIFY(firstDone.wait());
        QTRY_COMPARE(secondDone.size(), 1);
        QCOMPARE(server().requestLog(QStringLiteral("orders/*/preplanning-miles")).size(), 2);
    }

    // The map that saved goes (its order window closed) before the request
    // is under way: the save still reaches the service, and its late answer
    // reaches nobody.
    void aSaveOutlivesItsOwner()
    {
        auto *owner = new QObject;
        MovementDistanceCalculator::saveMiles(987655, {}, owner);
        delete owner;
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("orders/987655/movements/save-miles")).size(), 1, 10000);
    }
};

QTEST_MAIN(TestMovementDistanceCalculator)
#include "tst_movementdistancecalculator.moc"
