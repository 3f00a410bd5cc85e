/*
 * Tests the list of order numbers on its own, without a service. Text goes in through addItem,
 * which keeps it only if it is a usable number and not yet in the list; allOrders and
 * checkedOrders give the numbers back in the order added. Changes of the check marks are followed
 * through the count of checkedListChanged.
 */
#include "models/accounting/OrdersToSuspendModel.h"

#include <QSignalSpy>
#include <QTest>

// The TAFS dialog's list of orders to resubmit with the default debtor.
class TestOrdersToSuspend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adding_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QList<uint>>("orders");
        QTest::newRow("one order") << QStringList { "12" } << QList<uint> { 12 };
        QTest::newRow("twice the same") << QStringList { "12", "12" } << QList<uint> { 12 };
        QTest::newRow("in the order added") << QStringList { "15", "12" } << QList<uint> { 15, 12 };
        QTest::newRow("zero") << QStringList { "0" } << QList<uint> {};
        QTest::newRow("letters before") << QStringList { "x12" } << QList<uint> {};
        QTest::newRow("empty") << QStringList { "" } << QList<uint> {};
        // Digits only: QString::toUInt on its own would accept "+12" and " 12", so the model has
        // to be stricter than the conversion.
        QTest::newRow("a sign") << QStringList { "+12", "-12" } << QList<uint> {};
        QTest::newRow("blanks") << QStringList { " 12", "12 " } << QList<uint> {};
        // 4294967295 is the largest 32-bit unsigned number; one more must be refused and not wrap
        // round to 0.
        QTest::newRow("largest") << QStringList { "4294967295" } << QList<uint> { 4294967295u };
        QTest::newRow("too large") << QStringList { "4294967296" } << QList<uint> {};
    }

    void adding()
    {
        QFETCH(QStringList, added);
        QFETCH(QList<uint>, orders);
        OrdersToSuspendModel model;
        for (const QString &text : added)
            model.addItem(text);
        QCOMPARE(model.allOrders(), orders);
        QCOMPARE(model.rowCount(), int(orders.size()));
        // New orders start unchecked.
        QCOMPARE(model.checkedOrders(), QList<uint> {});
    }

    void checking()
    {
        OrdersToSuspendModel model;
        for (const char *id : { "12", "15", "17" })
            model.addItem(QString::fromLatin1(id));
        QSignalSpy changed(&model, &OrdersToSuspendModel::checkedListChanged);
        QVERIFY(!model.isItemsChecked());
        model.check(QStringLiteral("15"));
        QVERIFY(model.isItemsChecked());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.checkedOrders(), QList<uint> { 15 });
        // Some checked: all get checked; all checked: all get unchecked.
        model.checkAll();
        QCOMPARE(model.checkedOrders(), (QList<uint> { 12, 15, 17 }));
        // One signal came from check() and three from checkAll(), 1 + 3 = 4: each of the three
        // rows counts, even 15, which was checked before.
        QCOMPARE(changed.size(), 4);
        model.checkAll();
        QCOMPARE(model.checkedOrders(), QList<uint> {});
        QVERIFY(!model.isItemsChecked());
        // Unchecking all three rows adds three more signals, 4 + 3 = 7.
        QCOMPARE(changed.size(), 7);
        // A change without the check role is no change of the checked list.
        Q_EMIT model.dataChanged(model.index(0), model.index(0), {});
        QCOMPARE(changed.size(), 7);
    }
};

QTEST_MAIN(TestOrdersToSuspend)
#include "tst_orderstosuspend.moc"
