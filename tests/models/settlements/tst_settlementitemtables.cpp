/*
 * Checks, with no service involved, how the item tables turn row flags into colours and tool tips
 * and how the static helpers format ids, names and addresses. The items case appends a marked and
 * an unmarked row and follows the mark through checking, signals and clearing; the orders case
 * fills a fresh table for each data row and refills it. The remaining slots come in pairs, where a
 * _data slot supplies inputs and expected results to the slot of the same name. Every case builds
 * what it needs, so none depends on another having run.
 */
#include "models/settlements/SettlementItemsListModel.h"
#include "models/settlements/SettlementOrdersListModel.h"
#include "models/settlements/SettlementsDriverColumns.h"
#include "models/settlements/SettlementsInterface.h"

#include <QSignalSpy>
#include <QTest>

// The preparation tables of a pay run and the helpers every payee's
// preparation shares: paid marks, not-billed and hold colours with their
// tool tips, padded payee ids, document-type names and the post's address.
class TestSettlementItemTables : public QObject
{
    Q_OBJECT

    static QList<QVariant> row(int id) { return { id, "2026-12-01", "Deduction" }; }

private Q_SLOTS:
    void paidMarkLeavesWhenChecked()
    {
        SettlementItemsListModel table;
        table.setColumns(SettlementsDriverColumns::charges(&table));
        table.setCheckable(true);
        // Colour and tool tip are asked by the row position that appendRow returns, while isHidden
        // is asked by record id: 41 and 42 are the first cells of the two rows.
        const int paid = table.appendRow(row(41), true);
        const int plain = table.appendRow(row(42), false);
        QCOMPARE(table.rowColor(paid), QString("#787878"));
        QCOMPARE(table.rowToolTip(paid), QString("Marked As Paid"));
        QCOMPARE(table.rowColors().value(paid), QString("#787878"));
        QVERIFY(table.isHidden(41));
        QCOMPARE(table.rowColor(plain), QString());

        // Unchecking never marks; checking takes the mark away at once.
        table.setChecked(plain, false);
        QVERIFY(!table.isHidden(42));
        // The spies start after the uncheck, so they count only what checking the marked row
        // emits.
        QSignalSpy colors(&table, &TableModel::rowColorsChanged);
        QSignalSpy tips(&table, &QAbstractItemModel::dataChanged);
        table.setChecked(paid, true);
        QVERIFY(!table.isHidden(41));
        QCOMPARE(table.rowColor(paid), QString());
        QCOMPARE(table.rowToolTip(paid), QString());
        QCOMPARE(table.rowColors().value(paid), QString());
        QVERIFY(colors.count() > 0);
        // Exactly one dataChanged, carrying only the tool tip role, is expected; the colour is
        // announced by its own signal.
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.first().at(2).value<QList<int>>(), QList<int> { Qt::ToolTipRole });

        // Lookups outside the table answer with the neutral value: 999 was not appended, position
        // 7 lies past the two rows and -1 before them.
        QVERIFY(!table.isHidden(999));
        QCOMPARE(table.rowColor(7), QString());
        QCOMPARE(table.rowToolTip(-1), QString());
        table.clear();
        QVERIFY(!table.isHidden(41));
        QCOMPARE(SettlementItemsListModel::skipMarkFromKey("Paid"), 1);
        // A key that names no mark gives -1, which keeps it apart from the 1 of "Paid".
        QCOMPARE(SettlementItemsListModel::skipMarkFromKey("Later"), -1);
    }

    void orderColoursAndToolTips_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("unbilled");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("plain") << false << false << false << ""
                               << ""
                               << "";
        QTest::newRow("not billed") << false << true << false << ""
                                    << "#eb5858"
                                    << "Order is not billed yet";
        // Both causes share one colour, and their texts are joined by a line break with the
        // billing text first.
        QTest::newRow("not billed and on hold")
            << false << true << true << "Late"
            << "#eb5858"
            << "Order is not billed yet\nThis Order is on Hold. Reason - Late";
        // The paid colour wins over the hold colour, yet the hold text is still added below the
        // paid text.
        QTest::newRow("paid and on hold") << true << true << true << "Late"
                                          << "#787878"
                                          << "Marked As Paid\nThis Order is on Hold. Reason - Late";
        QTest::newRow("on hold without a reason") << false << false << true << ""
                                                  << "#eb5858"
                                                  << "This Order is on Hold. Reason - ";
        // The flag decides, not the reason: a reason left on a row that is not on hold shows
        // nothing.
        QTest::newRow("a reason but not on hold") << false << false << false << "Late"
                                                  << ""
                                                  << "";
    }

    void orderColoursAndToolTips()
    {
        QFETCH(bool, paid);
        QFETCH(bool, unbilled);
        QFETCH(bool, hold);
        QFETCH(QString, reason);
        SettlementOrdersListModel table;
        table.setColumns(SettlementsDriverColumns::orders(&table));
        const int at = table.appendRow({ 7, 1001 }, paid, unbilled, hold, reason);
        QTEST(table.rowColor(at), "color");
        QTEST(table.rowToolTip(at), "toolTip");
        // A new fill without the hold forgets it.
        table.clear();
        // The same cells are appended again, so a hold remembered by id 7 or by row position would
        // show up here.
        const int again = table.appendRow({ 7, 1001 }, false, false, false, QString());
        QCOMPARE(table.rowColor(again), QString());
        QCOMPARE(table.rowToolTip(again), QString());
    }

    void payeeIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("shown");
        // Ids are filled with zeros on the left up to four characters and longer ones are kept
        // whole: "7" becomes "0007", "12345" stays.
        QTest::newRow("empty") << ""
                               << "0000";
        QTest::newRow("one digit") << "7"
                                   << "0007";
        QTest::newRow("three digits") << "123"
                                      << "0123";
        QTest::newRow("four digits") << "1234"
                                     << "1234";
        QTest::newRow("five digits") << "12345"
                                     << "12345";
    }

    void payeeIds()
    {
        QFETCH(QString, id);
        QTEST(SettlementsInterface::getPayeeId(id), "shown");
    }

    void orderFileNames_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("names");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("empty parts") << QStringList { "", "" } << "";
        QTest::newRow("POD and BOL") << QStringList { "1", "3" } << "POD, BOL";
        // Empty parts are dropped before joining, so "3", "", "5" gives two names and one comma.
        QTest::newRow("a gap between") << QStringList { "3", "", "5" } << "BOL, Receipt";
        QTest::newRow("repeated") << QStringList { "2", "2" } << "RC, RC";
        // Text that is no number yields NONE, unlike an empty part, which vanishes.
        QTest::newRow("no number") << QStringList { "x" } << "NONE";
    }

    void orderFileNames()
    {
        QFETCH(QStringList, types);
        QTEST(SettlementsInterface::getOrderFilesNames(types), "names");
    }

    void postAddress_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("now");
        QTest::addColumn<QString>("url");
        // Job "0" and an empty job both leave jobId out of the address; 9 is written ahead of
        // sendImmediately, whose flag becomes 0 or 1.
        QTest::newRow("job 0") << "0" << false << "settlements?sendImmediately=0";
        QTest::newRow("no job") << "" << true << "settlements?sendImmediately=1";
        QTest::newRow("job 9") << "9" << false << "settlements?jobId=9&sendImmediately=0";
    }

    void postAddress()
    {
        QFETCH(QString, job);
        QFETCH(bool, now);
        QTEST(SettlementsInterface::settlementsProcessUrl(DB::ForeignKey(job), now), "url");
    }
};

QTEST_GUILESS_MAIN(TestSettlementItemTables)
#include "tst_settlementitemtables.moc"
