/*
 * Exercises MacropointOrderModel from C++ alone: values go in through its setters or a binding,
 * and results are read from its getters, its signals and the map that params() builds. Each test
 * makes its own model, so nothing carries over between rows inside the model itself. What the
 * tests do share is the process-wide clock of DateHelper and the settings of ConfigurationManager,
 * which is why cleanup() runs after every row. The session opened at the start serves the customer
 * search, whose rows come from a fetch and have to be waited for.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

#include <QSignalSpy>
#include <QTest>
#include <climits>

// The tracking request of an order: the start kept on its quarter hour,
// what params() sends, the start's lock on the program's clock, the
// company's Macropoint switch, and the customers it can e-mail (the demo's
// O'Brien Hauling and Lone Star Steel have an address, Great Lakes Paper and
// Gulf Coast Chemicals none).
class TestMacropointOrderModel : public SessionTestCase
{
    Q_OBJECT

    static QDateTime at(const QString &time)
    {
        // ISODateWithMs reads both "09:00:00" and "09:30:00.250", so one helper serves rows with
        // and without milliseconds. The result is in local time, on a fixed date.
        return QDateTime(QDate(2031, 3, 10), QTime::fromString(time, Qt::ISODateWithMs));
    }

private Q_SLOTS:
    // This slot hides the base class's slot of the same name, so the base set-up has to be called
    // explicitly, and before the sign-in that relies on it.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Qt Test calls this after each data row as well as after each plain test, even when the row
    // failed. The fixed time and the switched-off Macropoint setting are global and would
    // otherwise leak into the next test.
    void cleanup()
    {
        DateHelper::setFixedDateTime(QDateTime());
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::MacropointEnabled, true, 0);
    }

    // The start is cut down to the quarter hour already begun, not rounded to the nearest:
    // 09:59:59 is one second from 10:00 and still becomes 09:45. A time whose minutes and seconds
    // already lie on a quarter is left alone, so 09:30:00.250 keeps its milliseconds.
    void startIsKeptOnItsQuarterHour_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept");
        QTest::newRow("on the hour") << "09:00:00"
                                     << "09:00:00.000";
        QTest::newRow("half a minute past") << "09:00:30"
                                            << "09:00:00.000";
        QTest::newRow("a second before the hour") << "09:59:59"
                                                  << "09:45:00.000";
        QTest::newRow("milliseconds on a quarter hour") << "09:30:00.250"
                                                        << "09:30:00.250";
        QTest::newRow("between quarters") << "14:37:20"
                                          << "14:30:00.000";
    }

    // The same pair of times is tried by both ways in: the setter, whose result must be right at
    // once, and a property binding, whose result may come later.
    void startIsKeptOnItsQuarterHour()
    {
        QFETCH(QString, written);
        QFETCH(QString, kept);
        MacropointOrderModel tracking;
        tracking.setStartTracking(at(written));
        QCOMPARE(tracking.startTracking(), at(kept));
        // A value a binding gives is aligned once the binding is done.
        QProperty<QDateTime> source(at(written));
        tracking.bindableStartTracking().setBinding([&] { return source.value(); });
        // The retrying compare runs the event loop until the value matches or its timeout ends. A
        // plain compare here could still see the raw 14:37:20 instead of 14:30.
        QTRY_COMPARE(tracking.startTracking(), at(kept));
    }

    void params_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("filled");
        QTest::newRow("not available, asked for") << false << true << true;
        QTest::newRow("available, not asked for") << true << false << true;
        QTest::newRow("available, the defaults") << true << true << false;
        QTest::newRow("available, filled in") << true << true << true;
    }

    void params()
    {
        QFETCH(bool, available);
        QFETCH(bool, create);
        QFETCH(bool, filled);
        MacropointOrderModel tracking;
        // A new model asks for a tracking order by default; the company switch test below leans on
        // this when it expects params() to be empty.
        QVERIFY(tracking.createOrder());
        tracking.setMacropointAvailable(available);
        tracking.setCreateOrder(create);
        if (filled) {
            tracking.setStartTracking(at("08:15:00"));
            tracking.setTrackingDuration(24);
            tracking.setTrackingInterval(30);
            tracking.setDriverName(QStringLiteral("Ann Lee"));
            tracking.setTruckUnitNumber(QStringLiteral("101"));
            tracking.setCustomers({ { QStringLiteral("O'Brien Hauling"), QStringLiteral("7") } });
        }
        const HttpParams params = tracking.params();
        // Availability and the wish for an order must both hold. If either is false the result has
        // no key at all, even with every field filled in, so nothing about tracking is added to a
        // request.
        if (!available || !create) {
            QVERIFY(params.isEmpty());
            return;
        }
        QCOMPARE(params.keys(), QStringList { "macropointOrder" });
        const QVariantMap order = params.value("macropointOrder").toMap();
        // Ten keys go out even when nothing was filled in: the six compared by value here and the
        // four texts in the loop below. Unset numbers are sent as 0 and unset texts as empty
        // strings.
        QCOMPARE(order.size(), 10);
        QCOMPARE(order.value("startTracking").toDateTime(), filled ? at("08:15:00") : QDateTime());
        QCOMPARE(order.value("trackingDuration").toUInt(), filled ? 24u : 0u);
        QCOMPARE(order.value("trackingInterval").toUInt(), filled ? 30u : 0u);
        // The customer was set as a pair of name and text id "7"; only the id is sent, as a number
        // in a list.
        QCOMPARE(order.value("emailToIds").toList(), filled ? QVariantList { 7u } : QVariantList());
        QCOMPARE(order.value("driverName").toString(), filled ? QStringLiteral("Ann Lee") : QString());
        QCOMPARE(order.value("truckUnitNumber").toString(), filled ? QStringLiteral("101") : QString());
        for (const char *text :
            { "trailerUnitNumber", "driverPhoneNumber", "coDriverPhoneNumber", "coDriverName" }) {
            // The key is checked first because value() on a missing key also converts to an empty
            // string, so the compare alone would pass for a field that was left out.
            QVERIFY2(order.contains(text), text);
            QCOMPARE(order.value(text).toString(), QString());
        }
    }

    // The start is given in minutes from the fixed 15:00. It locks once it is no longer in the
    // future and an order is wanted: 0 minutes locks, 15 does not, and -15 stays editable because
    // no order is asked for. The minimum follows the duration but never drops below 1, so 0 gives
    // 1 and 48 gives 48.
    void constraintsOnTheProgramClock_data()
    {
        QTest::addColumn<int>("startAfterNow"); // minutes
        QTest::addColumn<bool>("create");
        QTest::addColumn<uint>("duration");
        QTest::addColumn<bool>("startEditable");
        QTest::addColumn<uint>("minimum");
        QTest::newRow("starting now") << 0 << true << 0u << false << 1u;
        QTest::newRow("starting in a quarter hour") << 15 << true << 48u << true << 48u;
        QTest::newRow("started, no tracking order") << -15 << false << 12u << true << 12u;
        QTest::newRow("no start") << INT_MIN << true << 0u << true << 1u;
    }

    void constraintsOnTheProgramClock()
    {
        QFETCH(int, startAfterNow);
        QFETCH(bool, create);
        QFETCH(uint, duration);
        QFETCH(bool, startEditable);
        QFETCH(uint, minimum);
        // 15:00 lies on a quarter hour, so the starts derived from it, 15:15 and 14:45, pass
        // through the setter's alignment unchanged.
        DateHelper::setFixedDateTime(QDateTime(QDate(2031, 3, 10), QTime(15, 0), Qt::UTC));
        MacropointOrderModel tracking;
        // INT_MIN marks the row without a start. It must not reach the multiplication by 60, which
        // would overflow an int.
        if (startAfterNow != INT_MIN)
            tracking.setStartTracking(DateHelper::currentServerDateTime().addSecs(startAfterNow * 60));
        tracking.setCreateOrder(create);
        tracking.setTrackingDuration(duration);
        // The spy is created after the setters, so the single signal expected is the one from
        // updateConstraints() and not one caused by the preparation.
        QSignalSpy changed(&tracking, &MacropointOrderModel::constraintsChanged);
        tracking.updateConstraints();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(tracking.startTrackingEnabled(), startEditable);
        QCOMPARE(tracking.minTrackingDuration(), minimum);
    }

    void followsTheCompanySwitch()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::MacropointEnabled, true, 0);
        MacropointOrderModel tracking;
        QVERIFY(tracking.macropointAvailable());
        QSignalSpy changed(&tracking, &MacropointOrderModel::macropointAvailableChanged);
        // A change to a different setting must leave the model as it is. The count of one signal
        // at the end also covers this step.
        config->setTemporaryValue(ConfigurationManager::FourkitesEnabled, false, 0);
        QVERIFY(tracking.macropointAvailable());
        config->setTemporaryValue(ConfigurationManager::MacropointEnabled, false, 0);
        // Read straight after the setting changes, with no event loop in between, so the model has
        // to follow the switch synchronously.
        QVERIFY(!tracking.macropointAvailable());
        QCOMPARE(changed.size(), 1);
        QVERIFY(tracking.params().isEmpty());
    }

    void resetKeepsTheRequestKindAndTheMinimum()
    {
        MacropointOrderModel tracking;
        tracking.setCreateOrder(false);
        tracking.setTrackingDuration(36);
        // Raises the minimum to the duration just set, 36. After the reset the duration is 0 again
        // while the minimum stays 36, because resetModel() does not recompute the constraints.
        tracking.updateConstraints();
        tracking.setCustomers({ { QStringLiteral("Lone Star Steel"), QStringLiteral("3") } });
        tracking.setDriverName(QStringLiteral("Ann Lee"));
        tracking.setProcessing(true);
        tracking.resetModel();
        // False is the opposite of a new model's value, so this proves that the reset kept the
        // choice and did not merely restore the default.
        QVERIFY(!tracking.createOrder());
        QCOMPARE(tracking.minTrackingDuration(), 36u);
        QCOMPARE(tracking.trackingDuration(), 0u);
        QCOMPARE(tracking.driverName(), QString());
        QVERIFY(!tracking.processing());
        QVERIFY(!tracking.startTracking().isValid());
        QVERIFY(tracking.customersModel()->checkedValues().isEmpty());
        QCOMPARE(tracking.customersModel()->rowCount(), 0);
    }

    void customerSearchOffersOnlyCustomersWithAnEmail()
    {
        MacropointOrderModel tracking;
        SearchMultiComboBoxModel *customers = tracking.customersModel();
        QCOMPARE(customers->tableName(), QStringLiteral("customers"));
        QSignalSpy fetching(customers, &SearchMultiComboBoxModel::isFetchingChanged);
        // All four customer names checked below contain an "e". The two that must be missing are
        // therefore left out by the e-mail condition and not by the search text.
        customers->setSearchText(QStringLiteral("e"));
        customers->search(true);
        // Not fetching is also the state before the search begins, so the test waits for two
        // changes of the flag, on and off again, before it reads the rows.
        QTRY_VERIFY_WITH_TIMEOUT(fetching.size() >= 2 && !customers->isFetching(), 10000);
        QStringList names;
        for (int row = 0; row < customers->rowCount(); ++row)
            names.append(customers->index(row, 0).data(MultiComboBoxModel::NameRole).toString());
        // Joined into one string so that a failed check prints the whole list that was offered.
        const QString shown = names.join('|');
        QVERIFY2(shown.contains("Lone Star Steel"), qPrintable(shown));
        QVERIFY2(shown.contains("O'Brien Hauling"), qPrintable(shown));
        QVERIFY2(!shown.contains("Great Lakes Paper"), qPrintable(shown));
        QVERIFY2(!shown.contains("Gulf Coast Chemicals"), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(TestMacropointOrderModel)
#include "tst_macropointordermodel.moc"
