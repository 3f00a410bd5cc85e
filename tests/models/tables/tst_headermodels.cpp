#include "ColumnSet.h"

#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/HeaderTableModel.h"

#include <QSignalSpy>
#include <QTest>

// The shown columns and the one-row header over them.
class TestHeaderModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerWithoutModel()
    {
        HeaderTableModel header;
        QCOMPARE(header.rowCount(), 1);
        QCOMPARE(header.columnCount(), 0);
        QCOMPARE(header.data(header.index(0, 0), ColumnsModel::TitleRole), QVariant(0));
        QVERIFY(!header.setData(header.index(0, 0), 120, ColumnsModel::WidthRole));
        QVERIFY(header.roleNames().isEmpty());
    }

    // Columns A, B (hidden), C: the header has A and C, in the columns' order.
    void headerCellsAreTheShownColumns()
    {
        ColumnsModel columns;
        ColumnSet::add(columns, { "A" });
        ColumnSet::add(columns, { "B" }, 1);
        ColumnSet::add(columns, { "C" });
        ActiveColumnsModel active;
        active.setSourceModel(&columns);
        HeaderTableModel header;
        QSignalSpy changed(&header, &HeaderTableModel::modelChanged);
        QSignalSpy reset(&header, &QAbstractItemModel::modelReset);
        header.setModel(&active);
        header.setModel(&active);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(header.columnCount(), 2);
        QCOMPARE(header.columnCount(header.index(0, 0)), 0);
        QCOMPARE(header.index(0, 1).data(ColumnsModel::TitleRole), QVariant("C"));
        QCOMPARE(header.index(0, 0).data(ColumnsModel::HiddenRole), QVariant(false));
        QCOMPARE(header.roleNames(), columns.roleNames());

        // Writes go to the column model: a width, then a hide.
        QVERIFY(header.setData(header.index(0, 1), 160, ColumnsModel::WidthRole));
        QCOMPARE(columns.index(2).data(ColumnsModel::WidthRole), QVariant(160));
        QSignalSpy removed(&header, &QAbstractItemModel::columnsRemoved);
        QVERIFY(header.setData(header.index(0, 0), true, ColumnsModel::HiddenRole));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(header.columnCount(), 1);
        QCOMPARE(header.index(0, 0).data(ColumnsModel::TitleRole), QVariant("C"));

        // Showing B again puts it back in its place.
        columns.setData(columns.index(1), false, ColumnsModel::HiddenRole);
        QCOMPARE(header.columnCount(), 2);
        QCOMPARE(header.index(0, 0).data(ColumnsModel::TitleRole), QVariant("B"));
        // A move of the columns is a new layout of the header.
        columns.move(2, 0, 1);
        QCOMPARE(header.index(0, 0).data(ColumnsModel::TitleRole), QVariant("C"));
        QCOMPARE(active.index(0, 0).data(ColumnsModel::TitleRole), QVariant("C"));

        header.setModel(nullptr);
        QCOMPARE(header.columnCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHeaderModels)
#include "tst_headermodels.moc"
