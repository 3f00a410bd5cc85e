/*
 * Sets up OrderModel objects and reads back what they derive: a colour from the ETA day and
 * status, the options of one row in the fields model, and the totals of the file, history and
 * photo tables. The colour tests need only setters, while the other two load the model and wait
 * for the server's answers. The configuration instance and the server's armed answers are shared
 * state, so the tests that change them put them back at their end.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/edit/EditFieldsModel.h"
#include "models/orders/OrderModel.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// What the order page shows beside the order's own values: the warning
// colour of its ETA or free day, the Seal Number setting the company's
// preference makes, and the counters of its tabs, against the local service.
class TestOrderPageState : public SessionTestCase
{
    Q_OBJECT

    int orders = 0;

    // Returns the new order's id, or 0 when the server added nothing, so callers check for a value
    // above 0. The counter gives each order its own number: PS-1, then PS-2.
    qint64 addOrder()
    {
        const QVariantList added = server().addRecords(tenant(), QStringLiteral("orders"),
            QVariantMap { { "orderNumber", QStringLiteral("PS-%1").arg(++orders) }, { "status", "Assigned" } });
        return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
    }

    // Finds the row by its displayed text and folds two role flags into one int, so a single
    // compare checks both. A result of -1 means no such row, as distinct from 0, a row with
    // neither flag.
    static int sealOptions(EditFieldsModel *fields)
    {
        for (int row = 0; row < fields->rowCount(); ++row) {
            const QModelIndex index = fields->index(row, 0);
            if (fields->data(index, EditFieldsModel::TextRole).toString() == QLatin1StringView("Seal Number"))
                return (fields->data(index, EditFieldsModel::EditableVisibleRole).toBool()
                           ? int(EditFieldsModel::EditableVisible)
                           : 0)
                    | (fields->data(index, EditFieldsModel::EditableRequiredRole).toBool()
                            ? int(EditFieldsModel::EditableRequired)
                            : 0);
        }
        return -1;
    }

private Q_SLOTS:
    // Stands in for the base class function of the same name, so it has to run that set-up itself
    // before signing in. If this fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void etaFreeDayColour_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<QString>("colour");
        const int assigned = int(OrderModel::Assigned);
        // Three days left gives yellow, two orange, one or fewer red, past days included; four
        // gives no colour. The status counts too: one day left is red when Assigned but has no
        // colour when InProgress.
        QTest::newRow("three days") << assigned << 3 << "#ffff00";
        QTest::newRow("two days") << assigned << 2 << "#ff9933";
        QTest::newRow("one day") << assigned << 1 << "#eb5858";
        QTest::newRow("today") << assigned << 0 << "#eb5858";
        QTest::newRow("past") << assigned << -2 << "#eb5858";
        QTest::newRow("four days") << assigned << 4 << "";
        QTest::newRow("unassigned") << int(OrderModel::Unassigned) << 2 << "#ff9933";
        QTest::newRow("in progress") << int(OrderModel::InProgress) << 1 << "";
    }
    void etaFreeDayColour()
    {
        QFETCH(int, status);
        QFETCH(int, daysLeft);
        QFETCH(QString, colour);
        OrderModel order;
        order.setStatus(OrderModel::Status(status));
        // The status is set first because the colour is worked out when the day is set. The spy
        // starts after it, so the one signal counted is the day's.
        QSignalSpy changed(&order, &OrderModel::etaFreeDayChanged);
        order.setEtaFreeDay(DateHelper::currentServerDate().addDays(daysLeft));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(order.property("etaFreeDayColor").toString(), colour);
    }

    // The same day again recomputes nothing, even after the status moved.
    void sameDayKeepsItsColour()
    {
        OrderModel order;
        order.setStatus(OrderModel::Assigned);
        const QDate day = DateHelper::currentServerDate().addDays(1);
        order.setEtaFreeDay(day);
        QCOMPARE(order.property("etaFreeDayColor").toString(), QStringLiteral("#eb5858"));
        order.setStatus(OrderModel::InProgress);
        // A fresh day one ahead would get no colour under InProgress, so the red that stays below
        // shows the setter stopped at the equal date.
        QSignalSpy changed(&order, &OrderModel::etaFreeDayChanged);
        order.setEtaFreeDay(day);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(order.property("etaFreeDayColor").toString(), QStringLiteral("#eb5858"));
        // An invalid date differs from the stored day, so this call does go through and the old
        // red is gone.
        order.setEtaFreeDay(QDate());
        QCOMPARE(order.property("etaFreeDayColor").toString(), QString());
    }

    // "Seal Number" may be hidden unless the company requires it.
    void sealNumberFollowsTheCompanySetting_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("options");
        // With the setting on, the row loses EditableVisible and keeps EditableRequired; with it
        // off, it has both.
        QTest::newRow("required by the company") << true << int(EditFieldsModel::EditableRequired);
        QTest::newRow("not required")
            << false << int(EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired);
    }
    void sealNumberFollowsTheCompanySetting()
    {
        QFETCH(bool, required);
        QFETCH(int, options);
        auto *config = ConfigurationManager::getInstance();
        // Set before the model exists, so the value is in place whether the constructor or the
        // load reads it.
        config->setTemporaryValue(ConfigurationManager::OrderSealNumberRequired, required ? "1" : "0");
        OrderModel order;
        order.setTableName(QStringLiteral("orders"));
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.load(QString());
        // wait() only notices signals emitted while it runs, so one that came during load() has to
        // be looked for first.
        QVERIFY(!loaded.isEmpty() || loaded.wait(10000));
        QVERIFY(order.fieldsModel());
        QCOMPARE(sealOptions(order.fieldsModel()), options);
        config->setTemporaryValue(ConfigurationManager::OrderSealNumberRequired, "0");
    }

    // One answer fills every tab's counter; a tab the answer leaves out
    // counts 0.
    void tabCountersFromOneAnswer()
    {
        const qint64 id = addOrder();
        QVERIFY(id > 0);
        const QString counters = QStringLiteral("orders/%1/counters").arg(id);
        // Every counters request of the order gets this answer (its tables
        // may ask for their own counts too).
        QVERIFY(server().armFault(counters, 200, 50,
            { { "body", QVariantMap { { "files", 3 }, { "history", 7 } } } }));
        OrderModel order;
        order.setTableName(QStringLiteral("orders"));
        order.load(QString::number(id));
        // The answer arrives some time after load(), so the first total is polled. The others come
        // from the same answer and can be compared at once.
        QTRY_COMPARE_WITH_TIMEOUT(order.filesModel()->totalCount(), 3, 10000);
        QCOMPARE(order.historyModel()->totalCount(), 7);
        QCOMPARE(order.photosModel()->totalCount(), 0);
        QVERIFY(server().clearFaults());
    }
};

QTEST_MAIN(TestOrderPageState)
#include "tst_orderpagestate.moc"
