/*
 * Stops the clock of DateHelper, stores a rule in the shared HighligtsManager and checks which
 * colour and signals an item gives for a date. The rule has to be stored before the date is set,
 * because the item works out its colour at that moment. Rules stay in the manager between tests,
 * so each test writes the one it uses.
 */
#include "models/edit/HighlightDateFieldItem.h"
#include "tools/converters/DateHelper.h"
#include "tools/highlights/HighligtsManager.h"

#include <QSignalSpy>
#include <QTest>

// The warning colours of a record's dates on a stopped clock: thresholds
// ahead for deadlines, ago for things done, inactive rules and disabled
// highlighting.
class TestHighlightDateFieldItem : public QObject
{
    Q_OBJECT

private:
    // The stopped clock is set to this same day, so every offset in the tests counts from it.
    const QDate today { 2026, 3, 10 };

    // The thresholds are texts, in days; an empty one means that there is no such threshold, which
    // differs from "0".
    static void setRule(
        HighligtsManager::HighlightName name, const QString &warn, const QString &early, bool active = true)
    {
        HighligtsManager::HighlightData data;
        data.warnValue = warn;
        data.earlyWarnValue = early;
        data.active = active;
        HighligtsManager::getInstance()->setData(name, data);
    }

private Q_SLOTS:
    // Noon leaves hours on either side before the date changes, so a conversion to a nearby time
    // zone keeps the day.
    void initTestCase() { DateHelper::setFixedDateTime(QDateTime(today, QTime(12, 0), Qt::UTC)); }
    void cleanupTestCase() { DateHelper::setFixedDateTime(QDateTime()); }

    // With expiration true a date is measured ahead of today, otherwise ago. Positive days lie in
    // the future, so -400 is 400 days ago, which reaches 365 and is red.
    void colours_data()
    {
        QTest::addColumn<bool>("expiration");
        QTest::addColumn<QString>("warn");
        QTest::addColumn<QString>("early");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("days"); // from today
        QTest::addColumn<QString>("color");
        const QString red = QStringLiteral("Red");
        const QString orange = QStringLiteral("#ff9933");
        QTest::newRow("20 ahead of 30/60") << true << "30"
                                           << "60" << true << 20 << red;
        // The limit itself belongs to the warning: exactly 30 days ahead of 30 is red already.
        QTest::newRow("30 ahead of 30/60") << true << "30"
                                           << "60" << true << 30 << red;
        // 45 is beyond 30 but within 60, so the early colour applies.
        QTest::newRow("45 ahead of 30/60") << true << "30"
                                           << "60" << true << 45 << orange;
        QTest::newRow("90 ahead of 30/60") << true << "30"
                                           << "60" << true << 90 << QString();
        QTest::newRow("past of 30/60") << true << "30"
                                       << "60" << true << -5 << red;
        QTest::newRow("400 ago of 365") << false << "365"
                                        << "" << true << -400 << red;
        QTest::newRow("100 ago of 365") << false << "365"
                                        << "" << true << -100 << QString();
        // Zero is a real threshold: a deadline warns on the day itself and not the day before.
        QTest::newRow("deadline today of 0") << true << "0"
                                             << "" << true << 0 << red;
        QTest::newRow("deadline tomorrow of 0") << true << "0"
                                                << "" << true << 1 << QString();
        QTest::newRow("done today of 0") << false << "0"
                                         << "" << true << 0 << red;
        // Tomorrow is -1 days ago, which does not reach 0.
        QTest::newRow("done tomorrow of 0") << false << "0"
                                            << "" << true << 1 << QString();
        QTest::newRow("inactive") << true << "30"
                                  << "60" << false << -5 << QString();
        // If the empty text were read as 0, a deadline five days past would turn red here.
        QTest::newRow("no thresholds") << true << ""
                                       << "" << true << -5 << QString();
    }

    void colours()
    {
        QFETCH(bool, expiration);
        QFETCH(QString, warn);
        QFETCH(QString, early);
        QFETCH(bool, active);
        QFETCH(int, days);
        QFETCH(QString, color);
        setRule(HighligtsManager::DriverLicenseExpirationDays, warn, early, active);
        // The same rule name serves both directions; the second argument decides how the days are
        // counted.
        HighlightDateFieldItem item(HighligtsManager::DriverLicenseExpirationDays, expiration);
        QSignalSpy colorChanged(&item, &HighlightDateFieldItem::colorChanged);
        QSignalSpy dateChanged(&item, &HighlightDateFieldItem::dateChanged);
        // The assignment operator must store the date and signal as setDate does.
        item = today.addDays(days);
        QCOMPARE(item.color(), color);
        QCOMPARE(item.date(), today.addDays(days));
        // Rows without a colour expect the signal as well, so an item that stays silent when no
        // colour results would fail.
        QCOMPARE(colorChanged.count(), 1);
        QCOMPARE(dateChanged.count(), 1);
        // The same date again: nothing.
        item.setDate(today.addDays(days));
        QCOMPARE(colorChanged.count(), 1);
        QCOMPARE(dateChanged.count(), 1);
    }

    void invalidDateHasNoColour()
    {
        setRule(HighligtsManager::TruckExpirationDays, "30", "60");
        HighlightDateFieldItem item(HighligtsManager::TruckExpirationDays, true);
        // A deadline today is red first, so that the invalid date has a colour to clear.
        item.setDate(today);
        QCOMPARE(item.color(), "Red");
        item.setDate(QDate());
        QCOMPARE(item.color(), QString());
    }

    void disabledHighlightingHidesTheColour()
    {
        setRule(HighligtsManager::DriverDateReviewDays, "365", "");
        HighlightDateFieldItem item(HighligtsManager::DriverDateReviewDays, false);
        item.setHighlightEnabled(false);
        // 400 days ago passes 365, so the colour is red underneath while the item reports none.
        item.setDate(today.addDays(-400));
        QCOMPARE(item.color(), QString());
        // Enabling shows the colour of the last setDate, without reading the rule again.
        setRule(HighligtsManager::DriverDateReviewDays, "", "", false);
        QSignalSpy colorChanged(&item, &HighlightDateFieldItem::colorChanged);
        item.setHighlightEnabled(true);
        QCOMPARE(item.color(), "Red");
        QCOMPARE(colorChanged.count(), 1);
        // Enabling twice changes nothing, so the count stays at one.
        item.setHighlightEnabled(true);
        QCOMPARE(colorChanged.count(), 1);
    }
};

QTEST_MAIN(TestHighlightDateFieldItem)
#include "tst_highlightdatefielditem.moc"
