/*
 * Checks the model that holds a table's column list: what its roles read, which writes it takes or
 * refuses, how blocks of columns move, and how the list resets or toggles as a whole. Views are
 * told through dataChanged and rowsMoved, while stateChanged carries the layout as text to be
 * saved. The tests depend on its timing: setData() leaves stateChanged to a later turn of the
 * event loop, but move() and reset() emit it before they return. Results are compared as titles,
 * hidden flags or that saved text.
 */
#include "ColumnSet.h"

#include <QSignalSpy>
#include <QTest>

using ColumnSet::titles;
using ColumnSet::values;

namespace {
using Bools = QList<bool>;

// Columns "A", "B", ... with the given attributes.
void fill(ColumnsModel &model, const QList<int> &attributes)
{
    // Titles follow the position in the list, so { 9, 1 } gives a shown "A" and a hidden "B". The
    // letters run out after 26 columns.
    for (int i = 0; i < attributes.size(); ++i)
        model.addColumn(
            ColumnSet::column(SqlTableColumn::AUTO_ID, QString(QLatin1Char('A' + i)), attributes.at(i)));
}

// Gives the flags as a plain list, so that an expected state can be written as one literal: {
// true, false, true } means that just the middle column of three is shown.
Bools hidden(const ColumnsModel &model)
{
    Bools result;
    for (const QVariant &value : values(model, ColumnsModel::HiddenRole))
        result.append(value.toBool());
    return result;
}
} // namespace

// Test functions build their own models on the stack, so no case depends on the order in which the
// others run. A function ending in _data supplies the rows for the function of the same name.
class TestColumnsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roles_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        // A QVariant column lets one table expect texts, numbers and flags, and also an invalid
        // value where the model must answer nothing.
        QTest::addColumn<QVariant>("expected");

        // Row 1: "Rate", id 5, shown, required, searched, sorted descending,
        // no total, not exportable, money with 3 decimals, right-aligned.
        QTest::newRow("title") << 1 << int(ColumnsModel::TitleRole) << QVariant(QStringLiteral("Rate"));
        QTest::newRow("name") << 1 << int(ColumnsModel::NameRole) << QVariant(QStringLiteral("rate"));
        QTest::newRow("width") << 1 << int(ColumnsModel::WidthRole) << QVariant(90);
        QTest::newRow("hidden") << 1 << int(ColumnsModel::HiddenRole) << QVariant(false);
        QTest::newRow("type") << 1 << int(ColumnsModel::TypeRole) << QVariant(int(SqlTableColumn::Money));
        QTest::newRow("precision") << 1 << int(ColumnsModel::PrecisionRole) << QVariant(3);
        QTest::newRow("required") << 1 << int(ColumnsModel::RequiredRole) << QVariant(true);
        QTest::newRow("selectable") << 1 << int(ColumnsModel::SelectableRole) << QVariant(true);
        QTest::newRow("id") << 1 << int(ColumnsModel::IdRole) << QVariant(5);
        QTest::newRow("sortable") << 1 << int(ColumnsModel::SortableRole) << QVariant(true);
        QTest::newRow("tool tip") << 1 << int(ColumnsModel::ToolTipRole)
                                  << QVariant(QStringLiteral("Per mile"));
        // The column was added second and has not been moved, so its base index equals its row.
        QTest::newRow("base index") << 1 << int(ColumnsModel::BaseIndexRole) << QVariant(1);
        QTest::newRow("search") << 1 << int(ColumnsModel::SearchRole) << QVariant(true);
        QTest::newRow("sorted") << 1 << int(ColumnsModel::SortedColumnRole) << QVariant(true);
        // The order is held as an int: 1 is Qt::DescendingOrder, 0 is Qt::AscendingOrder.
        QTest::newRow("sort order") << 1 << int(ColumnsModel::SortOrderRole) << QVariant(1);
        QTest::newRow("searchable") << 1 << int(ColumnsModel::SearchableRole) << QVariant(true);
        // The SortedColumn attribute and the descending order given at construction set both the
        // current sort and the default one, which is why these two rows expect the same as the two
        // sort rows above.
        QTest::newRow("default sorted") << 1 << int(ColumnsModel::DefaultSortedColumnRole) << QVariant(true);
        QTest::newRow("default order") << 1 << int(ColumnsModel::DefaultSortOrderRole) << QVariant(1);
        QTest::newRow("total") << 1 << int(ColumnsModel::ShowTotal) << QVariant(false);
        QTest::newRow("average") << 1 << int(ColumnsModel::ShowAverage) << QVariant(true);
        QTest::newRow("exportable") << 1 << int(ColumnsModel::ExportableRole) << QVariant(false);
        QTest::newRow("alignment") << 1 << int(Qt::TextAlignmentRole) << QVariant(int(Qt::AlignRight));
        // Row 0: "Notes", hidden, not selectable, not searchable, no average.
        QTest::newRow("hidden column") << 0 << int(ColumnsModel::HiddenRole) << QVariant(true);
        QTest::newRow("not selectable") << 0 << int(ColumnsModel::SelectableRole) << QVariant(false);
        QTest::newRow("not searchable") << 0 << int(ColumnsModel::SearchableRole) << QVariant(false);
        QTest::newRow("no average") << 0 << int(ColumnsModel::ShowAverage) << QVariant(false);
        // Totals and averages are on unless an attribute turns them off, so a column without
        // NoTotal reads true here.
        QTest::newRow("total shown") << 0 << int(ColumnsModel::ShowTotal) << QVariant(true);
        QTest::newRow("not sortable") << 0 << int(ColumnsModel::SortableRole) << QVariant(false);
        QTest::newRow("centred") << 0 << int(Qt::TextAlignmentRole) << QVariant(int(Qt::AlignCenter));
        // The title is served under TitleRole alone; the standard display role stays empty.
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << QVariant();
        // ExportableRole is the highest role, so one more is the first number the model does not
        // know.
        QTest::newRow("role past the last") << 0 << int(ColumnsModel::ExportableRole) + 1 << QVariant();
        // The model has two columns, so row 2 is the first one outside it.
        QTest::newRow("row past the last") << 2 << int(ColumnsModel::TitleRole) << QVariant();
    }

    void roles()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        ColumnsModel model;
        // 0x320 shares no bit with 9, the value used elsewhere for a shown, sortable column, so
        // this column starts hidden and not sortable. AUTO_ID leaves the id to the model, while
        // the next column brings its own id, 5, which differs from its row and so shows that
        // IdRole does not simply return the row.
        model.addColumn(
            new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Notes"), QStringLiteral("notes"), 200,
                SqlTableColumn::Attributes(0x320), Qt::AlignCenter, SqlTableColumn::None, 0));
        model.addColumn(new SqlTableColumn(5, QStringLiteral("Rate"), QStringLiteral("rate"), 90,
            SqlTableColumn::Sortable | SqlTableColumn::Required | SqlTableColumn::VisibleByDefault
                | SqlTableColumn::SearchColumn | SqlTableColumn::SortedColumn | SqlTableColumn::NoTotal
                | SqlTableColumn::NotExportable,
            Qt::AlignRight, SqlTableColumn::Money, 3, QStringLiteral("Per mile"), Qt::DescendingOrder));

        const QVariant value = model.data(model.index(row, 0), role);
        QCOMPARE(value, expected);
        // Validity is compared on its own, so that an unknown role or row must give an invalid
        // variant and not just one that compares equal to it.
        QCOMPARE(value.isValid(), expected.isValid());
    }

    void rolesOfWrongIndexes()
    {
        ColumnsModel model;
        ColumnSet::add(model, { QStringLiteral("A"), QStringLiteral("B") });
        const QModelIndex first = model.index(0);
        // The columns form a flat list: a child of a row and a second column are both outside it,
        // as is the root index.
        QVERIFY(!model.data(model.index(0, 0, first), ColumnsModel::TitleRole).isValid());
        QVERIFY(!model.data(model.index(0, 1), ColumnsModel::TitleRole).isValid());
        QVERIFY(!model.data(QModelIndex(), ColumnsModel::TitleRole).isValid());
        ColumnsModel other;
        ColumnSet::add(other, { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z") });
        // This index is valid, but in a model of three rows. Row 2 does not exist in the two-row
        // model, which must answer nothing instead of reading past its end.
        QVERIFY(!model.data(other.index(2), ColumnsModel::TitleRole).isValid());

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowCount(first), 0);
        // Editable is the whole set of flags: a row is neither enabled nor selectable as far as
        // the flags tell. An exact comparison makes an added flag fail here.
        QCOMPARE(model.flags(first), Qt::ItemFlags(Qt::ItemIsEditable));
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
    }

    void roleNamesForQml()
    {
        // QML delegates bind to these names, so renaming one breaks them without a compile error.
        // The whole hash is compared: a role such as NameRole or IdRole, which has no name here,
        // must stay without one.
        const QHash<int, QByteArray> expected {
            { ColumnsModel::TitleRole, "title" },
            { ColumnsModel::WidthRole, "columnWidth" },
            { ColumnsModel::HiddenRole, "hidden" },
            { ColumnsModel::TypeRole, "columnType" },
            { ColumnsModel::RequiredRole, "required" },
            { ColumnsModel::SelectableRole, "selectable" },
            { ColumnsModel::ToolTipRole, "toolTip" },
            { ColumnsModel::BaseIndexRole, "baseIndex" },
            { ColumnsModel::SearchRole, "searchRole" },
            { ColumnsModel::SortedColumnRole, "sorted" },
            { ColumnsModel::SortOrderRole, "sortOrder" },
            { ColumnsModel::SearchableRole, "searchable" },
        };
        QCOMPARE(ColumnsModel().roleNames(), expected);
        // The first role is Qt::UserRole + 1. Pinning both ends makes the test fail when a role is
        // inserted or removed between them, which would shift the numbers after it.
        QCOMPARE(int(ColumnsModel::TitleRole), 257);
        QCOMPARE(int(ColumnsModel::ExportableRole), 277);
    }

    void hidingRule_data()
    {
        QTest::addColumn<QList<int>>("attributes");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Bools>("hiddenAfter");
        // Counts dataChanged separately from the return value, because setData() returns false in
        // two different cases: a refused hide is announced once, a hide that changes nothing is
        // not announced.
        QTest::addColumn<int>("announced");

        // 13 is 9 plus the bit 4 that makes the column required. The other column is shown too, so
        // the refusal comes from that bit and not from the rule on the last shown column.
        QTest::newRow("required column stays shown")
            << QList<int> { 13, 9 } << 0 << true << false << Bools { false, false } << 1;
        QTest::newRow("last shown column stays shown")
            << QList<int> { 9, 1, 1 } << 0 << true << false << Bools { false, true, true } << 1;
        // Together with the next row this shows that the last-column rule counts the shown columns
        // wherever they stand: with two shown, either may go.
        QTest::newRow("second of two shown is hidden")
            << QList<int> { 1, 9, 9 } << 2 << true << true << Bools { true, false, true } << 1;
        QTest::newRow("first of two shown is hidden")
            << QList<int> { 9, 9, 1 } << 0 << true << true << Bools { true, false, true } << 1;
        QTest::newRow("showing always works")
            << QList<int> { 9, 1 } << 1 << false << true << Bools { false, false } << 1;
        QTest::newRow("hiding a hidden column is no change")
            << QList<int> { 9, 9, 1 } << 2 << true << false << Bools { false, false, true } << 0;
    }

    void hidingRule()
    {
        QFETCH(QList<int>, attributes);
        QFETCH(int, row);
        QFETCH(bool, hide);
        QFETCH(int, announced);
        ColumnsModel model;
        fill(model, attributes);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy saved(&model, &ColumnsModel::stateChanged);

        // QTEST compares with the value of the named data column in the current row.
        QTEST(model.setData(model.index(row), hide, ColumnsModel::HiddenRole), "accepted");
        QTEST(hidden(model), "hiddenAfter");
        // A refused hide is announced all the same, so that a check box
        // bound to the row shows the state the model holds again.
        QCOMPARE(changed.count(), announced);
        if (announced) {
            QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(row));
            // The third argument of dataChanged lists the changed roles. It must hold HiddenRole
            // alone, so a view need not read the row's other roles again.
            QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int> { ColumnsModel::HiddenRole });
        }
        // Only a change is saved, after the event loop had its turn.
        QCOMPARE(saved.count(), 0);
        // Delivers the delayed stateChanged. Without this turn of the event loop the count would
        // still be 0 for an accepted change.
        QCoreApplication::processEvents();
        QFETCH(bool, accepted);
        QCOMPARE(saved.count(), accepted ? 1 : 0);
    }

    void setDataCases_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        // Number of stateChanged signals expected after one turn of the event loop; an accepted
        // change need not cause one, as the name row shows.
        QTest::addColumn<int>("saves");
        // The saved text has one entry per column in row order, separated by semicolons: id,
        // position, width, hidden, searched, sorted, sort order. So 0:0:100:0:1:1:1 is column 0 at
        // position 0, 100 wide, shown, searched and sorted descending.
        QTest::addColumn<QString>("stateAfter");
        // What the same role reads after the call, whether the write was taken or not.
        QTest::addColumn<QVariant>("held");

        // Rows A (sorted descending, searched), B, C; all shown, width 100.
        const QString before = QStringLiteral("0:0:100:0:1:1:1;1:1:100:0:0:0:0;2:2:100:0:0:0:0");
        QTest::newRow("equal width") << 0 << int(ColumnsModel::WidthRole) << QVariant(100) << false << 0
                                     << before << QVariant(100);
        QTest::newRow("new width") << 1 << int(ColumnsModel::WidthRole) << QVariant(140) << true << 1
                                   << QStringLiteral("0:0:100:0:1:1:1;1:1:140:0:0:0:0;2:2:100:0:0:0:0")
                                   << QVariant(140);
        QTest::newRow("invalid row") << 5 << int(ColumnsModel::WidthRole) << QVariant(140) << false << 0
                                     << before << QVariant();
        // Writing the search role makes the row the search column whatever the value says. Even
        // false leaves A searched, and the call still counts as a change and is saved.
        QTest::newRow("search: the value is not read")
            << 0 << int(ColumnsModel::SearchRole) << QVariant(false) << true << 1 << before << QVariant(true);
        // Just one column is searched at a time: setting C clears the fifth field of A in the
        // text.
        QTest::newRow("search moves")
            << 2 << int(ColumnsModel::SearchRole) << QVariant(true) << true << 1
            << QStringLiteral("0:0:100:0:0:1:1;1:1:100:0:0:0:0;2:2:100:0:1:0:0") << QVariant(true);
        // The sort leaves A, whose order falls back from 1 to 0. B takes the sort with its own
        // order, 0, and does not inherit A's descending one.
        QTest::newRow("sort moves, the old one ascending")
            << 1 << int(ColumnsModel::SortedColumnRole) << QVariant(true) << true << 1
            << QStringLiteral("0:0:100:0:1:0:0;1:1:100:0:0:1:0;2:2:100:0:0:0:0") << QVariant(true);
        // The order belongs to the column and not to the sort: B keeps a descending order while A
        // remains the sorted column.
        QTest::newRow("sort order") << 1 << int(ColumnsModel::SortOrderRole) << QVariant(1) << true << 1
                                    << QStringLiteral("0:0:100:0:1:1:1;1:1:100:0:0:0:1;2:2:100:0:0:0:0")
                                    << QVariant(1);
        QTest::newRow("name, not saved")
            << 1 << int(ColumnsModel::NameRole) << QVariant(QStringLiteral("rate")) << true << 0 << before
            << QVariant(QStringLiteral("rate"));
        // This flag has no field in the saved text, so stateChanged is emitted with the same text
        // as before. The default sort in the next row behaves alike.
        QTest::newRow("not selectable") << 1 << int(ColumnsModel::SelectableRole) << QVariant(0) << true << 1
                                        << before << QVariant(false);
        QTest::newRow("default sorted") << 2 << int(ColumnsModel::DefaultSortedColumnRole) << QVariant(true)
                                        << true << 1 << before << QVariant(true);
    }

    void setDataCases()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(int, saves);
        ColumnsModel model;
        // A gets id 0 explicitly; B and C, added next, come out as ids 1 and 2 in the expected
        // texts.
        model.addColumn(ColumnSet::column(0, QStringLiteral("A"),
            9 | SqlTableColumn::SearchColumn | SqlTableColumn::SortedColumn, 100, Qt::DescendingOrder));
        ColumnSet::add(model, { QStringLiteral("B"), QStringLiteral("C") });
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy saved(&model, &ColumnsModel::stateChanged);

        QTEST(model.setData(model.index(row), value, role), "accepted");
        QFETCH(bool, accepted);
        if (!accepted)
            QCOMPARE(changed.count(), 0);
        else
            QCOMPARE(changed.last().at(0).toModelIndex(), model.index(row));
        // For the invalid row this reads through an invalid index, which gives the invalid value
        // that the row expects.
        QTEST(model.index(row).data(role), "held");
        QCoreApplication::processEvents();
        QCOMPARE(saved.count(), saves);
        QTEST(ColumnSet::state(model), "stateAfter");
    }

    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("order");

        const QStringList unchanged { "A", "B", "C" };
        QTest::newRow("first to last") << 0 << 2 << 1 << QStringList { "B", "C", "A" };
        QTest::newRow("last to first") << 2 << 0 << 1 << QStringList { "C", "A", "B" };
        // The target is the row where the block starts after the move, not the row it is put
        // before. A and B moved to 1 leave C at 0 and give C, A, B.
        QTest::newRow("two down") << 0 << 1 << 2 << QStringList { "C", "A", "B" };
        QTest::newRow("two up") << 1 << 0 << 2 << QStringList { "B", "C", "A" };
        QTest::newRow("onto itself") << 1 << 1 << 1 << unchanged;
        // Two columns starting at row 2 would need rows 2 and 3, but the last row is 2. The move
        // is dropped as a whole, not shortened.
        QTest::newRow("block past the end") << 0 << 2 << 2 << unchanged;
        QTest::newRow("nothing to move") << 0 << 2 << 0 << unchanged;
        QTest::newRow("negative from") << -1 << 1 << 1 << unchanged;
        QTest::newRow("negative to") << 1 << -1 << 1 << unchanged;
        QTest::newRow("negative count") << 2 << 0 << -1 << unchanged;
        QTest::newRow("from past the end") << 3 << 0 << 1 << unchanged;
    }

    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, count);
        QFETCH(QStringList, order);
        ColumnsModel model;
        ColumnSet::add(model, { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy saved(&model, &ColumnsModel::stateChanged);

        model.move(from, to, count);
        QCOMPARE(titles(model), order);
        // Positions are renumbered with each move, so they match the rows whatever the order of
        // the columns.
        QCOMPARE(ColumnSet::visualIndexes(model), (QList<int> { 0, 1, 2 }));
        const bool changed = order != QStringList { "A", "B", "C" };
        // Saved at once, not on the next turn of the event loop.
        QCOMPARE(saved.count(), changed ? 1 : 0);
        // A block is announced as one move, even when it holds two columns.
        QCOMPARE(moved.count(), changed ? 1 : 0);
        // The tag is a C string, so it is compared through QByteArray to match its text and not
        // its address. The expected text shows that ids travel with their columns while positions
        // are counted anew: A, id 0, ends at position 2.
        if (QTest::currentDataTag() == QByteArray("first to last"))
            QCOMPARE(saved.at(0).at(0).toString(),
                QStringLiteral("1:0:100:0:0:0:0;2:1:100:0:0:0:0;0:2:100:0:0:0:0"));
    }

    void resetReturnsToTheDefaults()
    {
        ColumnsModel model;
        model.addColumn(ColumnSet::column(SqlTableColumn::AUTO_ID, QStringLiteral("A"), 9, 100));
        model.addColumn(ColumnSet::column(SqlTableColumn::AUTO_ID, QStringLiteral("B"), 1, 80));
        // 137 is 9 plus 128, the bit that makes C the sorted column; the text taken from the fresh
        // model ends in 1:1 for it.
        model.addColumn(
            ColumnSet::column(SqlTableColumn::AUTO_ID, QStringLiteral("C"), 137, 120, Qt::DescendingOrder));
        const QString fresh = ColumnSet::state(model);
        // The first move gives C, A, B and the second C, B, A. In the calls below row 1 is
        // therefore B and row 2 is A.
        model.move(2, 0, 1);
        model.move(2, 1, 1);
        QCOMPARE(titles(model), (QStringList { "C", "B", "A" }));
        model.setData(model.index(1), false, ColumnsModel::HiddenRole);
        model.setData(model.index(2), 300, ColumnsModel::WidthRole);
        model.setData(model.index(2), true, ColumnsModel::SortedColumnRole);
        model.setData(model.index(2), 1, ColumnsModel::SortOrderRole);
        model.setData(model.index(1), true, ColumnsModel::SearchRole);
        // Delivers the delayed saves of the changes above before the list of events starts to
        // listen, so that it holds just what reset() emits.
        QCoreApplication::processEvents();

        QStringList events;
        connect(&model, &ColumnsModel::stateChanged, this,
            [&events](const QString &text) { events.append(QStringLiteral("stateChanged ") + text); });
        connect(&model, &ColumnsModel::resetSort, this,
            [&events] { events.append(QStringLiteral("resetSort")); });
        // No event loop runs between this call and the comparison of events, so both signals must
        // come from within reset(), the state first and the sort after it.
        model.reset();

        QCOMPARE(titles(model), (QStringList { "A", "B", "C" }));
        QCOMPARE(ColumnSet::visualIndexes(model), (QList<int> { 0, 1, 2 }));
        // Everything as fresh but the search column, which stays on B.
        const QString expected = QStringLiteral("0:0:100:0:0:0:0;1:1:80:1:1:0:0;2:2:120:0:0:1:1");
        QCOMPARE(fresh, QStringLiteral("0:0:100:0:0:0:0;1:1:80:1:0:0:0;2:2:120:0:0:1:1"));
        QCOMPARE(events,
            (QStringList { QStringLiteral("stateChanged ") + expected, QStringLiteral("resetSort") }));
        // The default sort is back on C, which stands at row 2 again.
        QCOMPARE(model.getSortedColumnIndex(), 2);
    }

    void checkAllToggles_data()
    {
        QTest::addColumn<QList<int>>("attributes");
        QTest::addColumn<Bools>("first");
        QTest::addColumn<Bools>("second");

        // Hiding everything would leave an empty table, so with no required column the first one
        // is kept. The second call finds hidden columns and shows them all.
        QTest::newRow("all shown, none required: the first stays")
            << QList<int> { 9, 9, 9 } << Bools { false, true, true } << Bools { false, false, false };
        // The required column already keeps the table from being empty, so the first column is
        // hidden as well.
        QTest::newRow("all shown, one required")
            << QList<int> { 9, 13, 9 } << Bools { true, false, true } << Bools { false, false, false };
        QTest::newRow("one hidden: all shown")
            << QList<int> { 9, 1, 9 } << Bools { false, false, false } << Bools { false, true, true };
        // 0x29 is 9 plus the bit that takes the column out of the chooser. The toggle leaves it
        // shown but does not count it as the one to keep: the first column of the chooser, row 1,
        // stays too.
        QTest::newRow("a shown column out of the chooser")
            << QList<int> { 0x29, 9, 9 } << Bools { false, false, true } << Bools { false, false, false };
        // The hidden column does not count as something to show, or the first call would find one
        // hidden and hide nothing. Both calls pass over it and toggle the other two.
        QTest::newRow("a hidden column out of the chooser stays hidden")
            << QList<int> { 0x21, 9, 9 } << Bools { true, false, true } << Bools { true, false, false };
    }

    void checkAllToggles()
    {
        QFETCH(QList<int>, attributes);
        ColumnsModel model;
        fill(model, attributes);
        model.checkAll();
        QTEST(hidden(model), "first");
        model.checkAll();
        QTEST(hidden(model), "second");
    }

    void activeColumnsAfterAMove()
    {
        ColumnsModel model;
        fill(model, { 9, 1, 9, 9 });
        model.move(3, 0, 1);
        QCOMPARE(titles(model), (QStringList { "D", "A", "B", "C" }));
        // Both lists give keys, not titles, and leave out the hidden B. They follow the order
        // after the move, so D comes first.
        QCOMPARE(model.listActiveColumns(), (QStringList { "d", "a", "c" }));
        QCOMPARE(model.listActiveColumnsInVisualOrder(), (QStringList { "d", "a", "c" }));
        model.setData(model.index(2), false, ColumnsModel::HiddenRole);
        QCOMPARE(model.listActiveColumns(), (QStringList { "d", "a", "b", "c" }));
    }

    // The two changes are not merged into one save. The text is made when the signal goes out and
    // not when the change is made, so the first save already holds the second change.
    void twoChangesInOneTurnSaveTheFinalTextTwice()
    {
        ColumnsModel model;
        ColumnSet::add(model, { QStringLiteral("A"), QStringLiteral("B") });
        QSignalSpy saved(&model, &ColumnsModel::stateChanged);
        QVERIFY(model.setData(model.index(0), 120, ColumnsModel::WidthRole));
        QVERIFY(model.setData(model.index(1), true, ColumnsModel::HiddenRole));
        QCOMPARE(saved.count(), 0);

        // Runs the event loop until both signals have come, or fails after the time limit.
        QTRY_COMPARE(saved.count(), 2);
        const QString final = QStringLiteral("0:0:120:0:0:0:0;1:1:100:1:0:0:0");
        QCOMPARE(saved.at(0).at(0).toString(), final);
        QCOMPARE(saved.at(1).at(0).toString(), final);
    }
};

// Creates a QCoreApplication without a GUI, which suffices for a model and provides the event loop
// that the delayed saves need.
QTEST_GUILESS_MAIN(TestColumnsModel)
#include "tst_columnsmodel.moc"
