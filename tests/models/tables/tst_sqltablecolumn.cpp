/*
 * Checks one column object in three settings: built by its full constructor, built blank, and
 * added to a ColumnsModel. Attribute numbers go in as plain integers, so the tests pin the bit
 * values as well as the names. The model test then shows which of a column's ID, indexes and
 * parent change on adding. The last test fixes the numbers behind the enum names, since a
 * renumbering would compile without complaint.
 */
#include "ColumnSet.h"

#include <QMetaEnum>
#include <QTest>

class TestSqlTableColumn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<unsigned>("sortOrder");
        QTest::addColumn<bool>("sortable");
        QTest::addColumn<bool>("hidden");
        // One expected value serves two checks: the SortedColumn attribute and defaultSorted()
        // must agree.
        QTest::addColumn<bool>("sorted");

        // Bit 1 alone makes a column sortable. Without bit 8 the constructor adds Hidden, so the
        // expected hidden value is true although the number doesn't carry that attribute.
        QTest::newRow("1: sortable, hidden until chosen") << 1 << 0u << true << true << false;
        QTest::newRow("9: sortable and shown") << 9 << 0u << true << false << false;
        // 137 is 128 + 8 + 1: sorted, shown and sortable. The direction is not in the bits but in
        // the separate sortOrder argument, 0 for ascending and 1 for descending.
        QTest::newRow("137: shown, sorted ascending") << 137 << 0u << true << false << true;
        QTest::newRow("137: shown, sorted descending") << 137 << 1u << true << false << true;
        // 141 is 137 + 4, the required bit. Taking 128 away gives the 13 of the next row, which
        // must no longer count as sorted.
        QTest::newRow("141: required ID, sorted") << 141 << 1u << true << false << true;
        QTest::newRow("13: required ID, not sorted") << 13 << 0u << true << false << false;
        QTest::newRow("0: nothing") << 0 << 0u << false << true << false;
    }

    void construction()
    {
        QFETCH(int, attributes);
        QFETCH(unsigned, sortOrder);
        const SqlTableColumn column(4, QStringLiteral("Rate"), QStringLiteral("rate"), 90,
            SqlTableColumn::Attributes(attributes), Qt::AlignRight, SqlTableColumn::Money, 3,
            QStringLiteral("Rate per mile"), sortOrder);

        QTEST(column.hasAttribute(SqlTableColumn::Sortable), "sortable");
        QTEST(column.hasAttribute(SqlTableColumn::Hidden), "hidden");
        QTEST(column.hasAttribute(SqlTableColumn::SortedColumn), "sorted");
        QTEST(column.defaultSorted(), "sorted");
        QCOMPARE(column.sortOrder(), int(sortOrder));
        QCOMPARE(column.defaultSortOrder(), int(sortOrder));
        // Only Hidden is ever added to what the creator gave.
        QCOMPARE(int(column.attributes()) & ~int(SqlTableColumn::Hidden),
            attributes & ~int(SqlTableColumn::Hidden));
        // The ID given to the constructor also fills both indexes until a model assigns real ones.
        QCOMPARE(column.id(), 4);
        QCOMPARE(column.baseIndex(), 4);
        QCOMPARE(column.visualIndex(), 4);
        QCOMPARE(column.width(), 90);
        QCOMPARE(column.defaultWidth(), 90);
        QCOMPARE(column.precision(), 3);
        QCOMPARE(column.type(), SqlTableColumn::Money);
        QCOMPARE(column.alignment(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(column.toolTip(), QStringLiteral("Rate per mile"));
        QVERIFY(!column.parent());
    }

    // A blank column has attributes 0 without Hidden, unlike the full constructor given 0, which
    // adds it.
    void qmlConstructionIsBlank()
    {
        const SqlTableColumn column;
        QCOMPARE(int(column.attributes()), 0);
        QCOMPARE(column.width(), 0);
        QCOMPARE(column.id(), 0);
        QVERIFY(column.title().isEmpty());
    }

    void addingGivesTheRowAsIndexes()
    {
        ColumnsModel model;
        SqlTableColumn *first = ColumnSet::column(SqlTableColumn::AUTO_ID, QStringLiteral("A"), 9);
        SqlTableColumn *second = ColumnSet::column(7, QStringLiteral("B"), 9);
        SqlTableColumn *third = ColumnSet::column(SqlTableColumn::AUTO_ID, QStringLiteral("C"), 9);
        // The placeholder stays in place until the column is added, so the ID can't be relied on
        // before that.
        QCOMPARE(first->id(), SqlTableColumn::AUTO_ID);
        for (SqlTableColumn *column : { first, second, third })
            model.addColumn(column);

        // AUTO_ID is replaced by the row: 0 for the first column and 2 for the third. The explicit
        // 7 is kept and doesn't shift the numbering, so the third is 2 and not 8.
        QCOMPARE(first->id(), 0);
        QCOMPARE(second->id(), 7);
        QCOMPARE(third->id(), 2);
        QCOMPARE(second->baseIndex(), 1);
        QCOMPARE(second->visualIndex(), 1);
        QCOMPARE(third->baseIndex(), 2);
        QCOMPARE(third->visualIndex(), 2);
        // Adding makes the model the parent, which is why the test never deletes the three
        // columns.
        QCOMPARE(second->parent(), &model);
        QCOMPARE(model.indexById(7), 1);
        QCOMPARE(model.indexById(2), 2);
        QCOMPARE(model.indexById(-1), -1);
    }

    void selectableBitAlone_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::newRow("shown") << 9;
        QTest::newRow("hidden") << 1;
        // 0xFCD has many bits set but not 0x020, so a setter that touched a neighbouring bit would
        // show up here.
        QTest::newRow("many bits") << 0xFCD;
        QTest::newRow("already not selectable") << 0x029;
    }

    void selectableBitAlone()
    {
        QFETCH(int, attributes);
        SqlTableColumn column(0, QStringLiteral("A"), QStringLiteral("a"), 10,
            SqlTableColumn::Attributes(attributes), Qt::AlignLeft, SqlTableColumn::None, 2);
        // Read back from the column rather than from the test data, because the constructor may
        // have added Hidden. For 0x029 this gives 0x009.
        const int before = int(column.attributes()) & ~0x020;
        column.setSelectableColumn(false);
        // The stored bit means "not selectable", so false sets it and true clears it.
        QCOMPARE(int(column.attributes()), before | 0x020);
        column.setSelectableColumn(true);
        QCOMPARE(int(column.attributes()), before);
    }

    // Table views and search editors choose by these numbers, in C++ and QML.
    void typeNumbers()
    {
        const QMetaEnum types = QMetaEnum::fromType<SqlTableColumn::Type>();
        // With 94 keys and each value equal to its position, the numbers run from 0 to 93 without
        // a gap. A type put in the middle would move the ones after it.
        QCOMPARE(types.keyCount(), 94);
        for (int i = 0; i < types.keyCount(); ++i)
            QCOMPARE(types.value(i), i);
        // The loop alone would still pass if two names changed places; these fixed pairs would
        // not.
        QCOMPARE(types.keyToValue("YesNo"), 2);
        QCOMPARE(types.keyToValue("Percent"), 24);
        QCOMPARE(types.keyToValue("TimeZone"), 86);
        QCOMPARE(types.keyToValue("AccountClass"), 93);
        QCOMPARE(QMetaEnum::fromType<SqlTableColumn::Attribute>().keyToValue("NotExportable"), 0x800);
    }
};

QTEST_GUILESS_MAIN(TestSqlTableColumn)
#include "tst_sqltablecolumn.moc"
