#include "ColumnSet.h"

#include "models/tables/ActiveColumnsModel.h"

#include <QSignalSpy>
#include <QTest>

#include <utility>

// A table's shown columns follow its column list as the user hides, shows,
// resizes and moves columns: rows go and come where they stand, other
// changes pass through, and indexes held across a move keep their column.
class TestColumnFilterModel : public QObject
{
    Q_OBJECT

    static QStringList titles(const QAbstractItemModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.index(row, 0).data(ColumnsModel::TitleRole).toString());
        return result;
    }

    static void hide(ColumnsModel &columns, const QString &title, bool hidden)
    {
        const int row = int(ColumnSet::titles(columns).indexOf(title));
        QVERIFY(row >= 0);
        QVERIFY(columns.setData(columns.index(row), hidden, ColumnsModel::HiddenRole));
    }

private Q_SLOTS:
    void hiddenColumnsGoAndComeWhereTheyStand()
    {
        ColumnsModel columns;
        ColumnSet::add(columns, { "A", "B", "C", "D", "E" });
        ActiveColumnsModel active;
        active.setSourceModel(&columns);
        QCOMPARE(titles(active), QStringList({ "A", "B", "C", "D", "E" }));
        const QPersistentModelIndex last = active.index(4, 0);
        QSignalSpy removed(&active, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&active, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&active, &QAbstractItemModel::modelReset);

        // (title, hidden, the shown columns after, the row removed or inserted)
        const struct {
            const char *title;
            bool hidden;
            QStringList shown;
            int row;
        } steps[] = {
            { "B", true, { "A", "C", "D", "E" }, 1 },
            { "D", true, { "A", "C", "E" }, 2 },
            { "B", false, { "A", "B", "C", "E" }, 1 },
            { "A", true, { "B", "C", "E" }, 0 },
            { "D", false, { "B", "C", "D", "E" }, 2 },
        };
        for (const auto &step : steps) {
            removed.clear();
            inserted.clear();
            hide(columns, QString::fromLatin1(step.title), step.hidden);
            QCOMPARE(titles(active), step.shown);
            QSignalSpy &spy = step.hidden ? removed : inserted;
            QCOMPARE(removed.count() + inserted.count(), 1);
            QCOMPARE(spy.first().at(1).toInt(), step.row);
            QCOMPARE(spy.first().at(2).toInt(), step.row);
            for (int row = 0; row < active.rowCount(); ++row)
                QCOMPARE(active.mapFromSource(active.mapToSource(active.index(row, 0))).row(), row);
        }
        QCOMPARE(reset.count(), 0);
        QCOMPARE(last.data(ColumnsModel::TitleRole).toString(), QStringLiteral("E"));
        // A hidden column has no shown row.
        QVERIFY(!active.mapFromSource(columns.index(0)).isValid());
    }

    // The table's "Hide Column" sets the hidden flag through the shown
    // columns; a width set there reaches the column list and comes back as
    // a change of that one row.
    void changesThroughTheShownColumnsReachTheList()
    {
        ColumnsModel columns;
        ColumnSet::add(columns, { "A", "B", "C" });
        ActiveColumnsModel active;
        active.setSourceModel(&columns);
        hide(columns, "A", true);
        QSignalSpy changed(&active, &QAbstractItemModel::dataChanged);
        QVERIFY(active.setData(active.index(1, 0), 140, ColumnsModel::WidthRole));
        QCOMPARE(columns.index(2).data(ColumnsModel::WidthRole).toInt(), 140);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        // A change of a hidden column tells the shown ones nothing.
        changed.clear();
        QVERIFY(columns.setData(columns.index(0), 90, ColumnsModel::WidthRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(active.setData(active.index(0, 0), true, ColumnsModel::HiddenRole));
        QCOMPARE(titles(active), QStringList({ "C" }));
        QVERIFY(!active.setData(active.index(5, 0), true, ColumnsModel::HiddenRole));
    }

    // Moving a column is a layout change: the shown columns take the new
    // order, and an index held on a column stays on it.
    void aMovedColumnKeepsItsIndexes()
    {
        ColumnsModel columns;
        ColumnSet::add(columns, { "A", "B", "C", "D" });
        ActiveColumnsModel active;
        active.setSourceModel(&columns);
        hide(columns, "B", true);
        const QPersistentModelIndex c = active.index(1, 0);
        QCOMPARE(c.data(ColumnsModel::TitleRole).toString(), QStringLiteral("C"));
        QSignalSpy layout(&active, &QAbstractItemModel::layoutChanged);
        columns.move(2, 0, 1);
        QCOMPARE(ColumnSet::titles(columns), QStringList({ "C", "A", "B", "D" }));
        QCOMPARE(titles(active), QStringList({ "C", "A", "D" }));
        QCOMPARE(layout.count(), 1);
        QCOMPARE(c.row(), 0);
        QCOMPARE(c.data(ColumnsModel::TitleRole).toString(), QStringLiteral("C"));
    }

    // A model told of a shown column may hide or show another at once (the
    // trucks' planning list turns its calendar columns on as one comes in):
    // the shown columns still end as the list's.
    void aChangeMadeWhileTold()
    {
        ColumnsModel columns;
        ColumnSet::add(columns, { "A", "B", "C", "D" });
        hide(columns, "B", true);
        hide(columns, "D", true);
        ActiveColumnsModel active;
        active.setSourceModel(&columns);
        bool once = false;
        connect(&active, &QAbstractItemModel::rowsInserted, this, [&] {
            if (!std::exchange(once, true))
                hide(columns, "D", false);
        });
        connect(&active, &QAbstractItemModel::rowsRemoved, this, [&] { hide(columns, "C", false); });
        hide(columns, "B", false);
        QCOMPARE(titles(active), QStringList({ "A", "B", "C", "D" }));
        hide(columns, "C", true);
        QCOMPARE(titles(active), QStringList({ "A", "B", "C", "D" }));
    }

    // Columns added to the list show where they stand; a list that goes
    // leaves no row behind.
    void addedColumnsAndAListThatGoes()
    {
        auto *columns = new ColumnsModel;
        ColumnSet::add(*columns, { "A" });
        ActiveColumnsModel active;
        active.setSourceModel(columns);
        QSignalSpy inserted(&active, &QAbstractItemModel::rowsInserted);
        ColumnSet::add(*columns, { "B" });
        QCOMPARE(titles(active), QStringList({ "A", "B" }));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        delete columns;
        QCOMPARE(active.rowCount(), 0);
        QVERIFY(!active.sourceModel());
    }
};

QTEST_GUILESS_MAIN(TestColumnFilterModel)
#include "tst_columnfiltermodel.moc"
