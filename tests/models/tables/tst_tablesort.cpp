#include "TableFixture.h"

#include "common/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace TableFixture;

namespace {
constexpr int Shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
constexpr int Hidden = SqlTableColumn::Sortable;

// id (hidden), name, miles, city: rows hold the four values in that order.
const QList<Column> tripColumns {
    { "ID", "id", SqlTableColumn::Integer, Hidden },
    { "Name", "name" },
    { "Miles", "miles", SqlTableColumn::Integer },
    { "City", "city" },
};
const QList<QList<QVariant>> tripRows {
    { 11, "Cole", 300, "Austin" },
    { 12, "Ames", 120, "Boise" },
    { 13, "Bell", 300, "Camden" },
    { 14, "Dunn", 50, "Austin" },
};

QStringList names(const TableModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.cellData(row, "name").toString());
    return result;
}
} // namespace

class TestTableSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        signInWithAllRights(true);
    }

    void storingTheSort()
    {
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        QSignalSpy column(model.get(), &TableModel::sortColumnChanged);
        QSignalSpy order(model.get(), &TableModel::sortOrderChanged);
        model->setSort(2, Qt::AscendingOrder);
        QCOMPARE(column.count(), 1);
        model->setSort(2, Qt::AscendingOrder);
        QCOMPARE(column.count(), 1);
        // A new order alone announces both.
        model->setSort(2, Qt::DescendingOrder);
        QCOMPARE(column.count(), 2);
        QCOMPARE(order.count(), 2);
        // Past the columns: nothing.
        model->setSort(4, Qt::AscendingOrder);
        QCOMPARE(column.count(), 2);
        // -1 is stored; the sort column reads -1 and sortData does nothing.
        model->setSort(-1, Qt::DescendingOrder);
        QCOMPARE(column.count(), 3);
        QCOMPARE(model->sortColumn(), -1);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        model->sortData(-1, Qt::DescendingOrder);
        QCOMPARE(reset.count(), 0);
        // A name no column has, or in another case: nothing.
        model->setSort("Miles", Qt::AscendingOrder);
        model->setSort("distance", Qt::AscendingOrder);
        QCOMPARE(column.count(), 3);
        model->setSort("miles", Qt::AscendingOrder);
        QCOMPARE(model->sortColumn(), 1);
        QCOMPARE(model->sortOrder(), Qt::AscendingOrder);
    }

    // The sort position is a place in the row values: hidden and moved
    // columns before it do not shift it.
    void sortingWithHiddenAndMovedColumns()
    {
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        QCOMPARE(model->columnName(1), "miles");
        model->sort(1, Qt::AscendingOrder);
        QCOMPARE(names(*model), (QStringList { "Dunn", "Ames", "Cole", "Bell" }));
        QCOMPARE(model->sortColumn(), 1);

        ColumnsModel *columns = model->columns();
        columns->move(3, 0, 1); // city first
        QCOMPARE(model->columnName(2), "miles");
        QCOMPARE(model->sortColumn(), 2);
        model->sort(0, Qt::DescendingOrder);
        QCOMPARE(names(*model), (QStringList { "Bell", "Ames", "Dunn", "Cole" }));
        QCOMPARE(model->sortColumn(), 0);

        // Hiding the sort column: no visible sort column.
        columns->setData(columns->index(0), true, ColumnsModel::HiddenRole);
        QCOMPARE(model->sortColumn(), -1);
        // A position past the visible columns sorts nothing.
        model->sort(5, Qt::AscendingOrder);
        QCOMPARE(names(*model), (QStringList { "Bell", "Ames", "Dunn", "Cole" }));
    }

    void stableSortAndSetDataSetKeepsIt()
    {
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        model->sort(1, Qt::DescendingOrder);
        // Cole and Bell share 300 and keep their order.
        QCOMPARE(names(*model), (QStringList { "Cole", "Bell", "Ames", "Dunn" }));
        model->setDataSet(
            { { 20, "Gray", 10, "Erie" }, { 21, "Hale", 900, "Fargo" }, { 22, "Ives", 10, "Gary" } });
        QCOMPARE(names(*model), (QStringList { "Hale", "Gray", "Ives" }));
        QCOMPARE(model->sortColumn(), 1);
    }

    void sortedAppendGoesAfterEqualValues_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("miles");
        QTest::addColumn<int>("position");
        QTest::newRow("ascending, equal") << int(Qt::AscendingOrder) << 300 << 4;
        QTest::newRow("ascending, middle") << int(Qt::AscendingOrder) << 120 << 2;
        QTest::newRow("ascending, first") << int(Qt::AscendingOrder) << 1 << 0;
        QTest::newRow("descending, equal") << int(Qt::DescendingOrder) << 300 << 2;
        QTest::newRow("descending, last") << int(Qt::DescendingOrder) << 1 << 4;
    }
    void sortedAppendGoesAfterEqualValues()
    {
        QFETCH(int, order);
        QFETCH(int, miles);
        QFETCH(int, position);
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        model->sort(1, Qt::SortOrder(order));
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QCOMPARE(model->appendRow({ 30, "New", miles, "Hull" }), position);
        QCOMPARE(model->cellData(position, "name"), QVariant("New"));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->count(), 5);
    }

    // A row too short for the sort column reads as no value: no crash, and
    // it sorts as an empty text.
    void rowsTooShortForTheSortColumn()
    {
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        model->sort(1, Qt::AscendingOrder);
        model->appendRow({ 40, "Short" });
        QCOMPARE(model->cellData(model->rowIndexById("40"), "name"), QVariant("Short"));
        model->sort(1, Qt::AscendingOrder);
        QCOMPARE(names(*model).first(), "Short");
        model->appendRow({ 41, "Also short" });
        model->appendRow({ 42, "Long", 75, "Ithaca" });
        QCOMPARE(model->count(), 7);

        // An empty table with a sort column takes the row at 0.
        std::unique_ptr<TableModel> empty(table(tripColumns));
        empty->setSort(2, Qt::AscendingOrder);
        QCOMPARE(empty->appendRow({ 1, "One", 5, "Jay" }), 0);
        // The first row too short for the sort column: appended at the end.
        std::unique_ptr<TableModel> shortFirst(table(tripColumns, { { 1 } }));
        shortFirst->setSort(2, Qt::AscendingOrder);
        QCOMPARE(shortFirst->appendRow({ 2, "Two", 0, "Kent" }), 1);
    }

    // The column model's sort mark, its reset and the default sort.
    void sortFromTheColumnModel()
    {
        QList<Column> columns = tripColumns;
        columns[2].attributes |= SqlTableColumn::SortedColumn;
        auto *definitions = columnsOf(columns);
        definitions->setData(definitions->index(2), 1, ColumnsModel::SortOrderRole);
        TableModel model;
        model.setColumns(definitions, "trips");
        QCOMPARE(model.sortColumn(), 1);
        QCOMPARE(model.sortOrder(), Qt::DescendingOrder);

        model.setDefaultSort("city", Qt::AscendingOrder);
        QCOMPARE(model.sortColumn(), 2);
        const QModelIndex city = columnRow(model, "city");
        QCOMPARE(city.data(ColumnsModel::DefaultSortedColumnRole), QVariant(true));
        QCOMPARE(city.data(ColumnsModel::DefaultSortOrderRole), QVariant(0));

        // The user sorts by name in the column model; a reset goes back to
        // the constructed default.
        definitions->setData(columnRow(model, "name"), true, ColumnsModel::SortedColumnRole);
        QSignalSpy changed(&model, &TableModel::columnsChanged);
        definitions->reset();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.sortColumn(), 1);
    }

    void checkMarksFollowIds()
    {
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        QSignalSpy checked(model.get(), &TableModel::checkedChanged);
        model->setChecked(1, true); // Ames, id 12
        model->setChecked(1, true);
        QCOMPARE(checked.count(), 2);
        QCOMPARE(checked.at(0).at(0).toString(), "12");
        model->sort(0, Qt::AscendingOrder); // by name: Ames first
        QVERIFY(model->isChecked(0));
        QVERIFY(!model->isChecked(1));
        QCOMPARE(model->checkedIdList(), QStringList { "12" });

        // Reloaded rows with the same ids keep their marks, also after clear()
        // of a table that is not checkable.
        model->clear();
        model->setDataSet(tripRows);
        QCOMPARE(model->checkedIdList(), QStringList { "12" });
        QVERIFY(model->isAnyDataChecked());
        QCOMPARE(model->checkedItems(), (QList<QList<QVariant>> { tripRows.at(1) }));

        model->setCheckable(true);
        model->clear();
        model->setDataSet(tripRows);
        QVERIFY(model->checkedIdList().isEmpty());
        QVERIFY(!model->isAnyDataChecked());
    }

    void checkingRangesAndAll()
    {
        std::unique_ptr<TableModel> model(table(tripColumns, tripRows));
        QSignalSpy range(model.get(), &TableModel::checkedRangeChanged);
        QSignalSpy all(model.get(), &TableModel::checkedAllChanged);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        model->setCheckedRange({}, true);
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.at(0).at(0).toStringList(), QStringList());
        QCOMPARE(reset.count(), 1);
        model->setCheckedRange({ 3, 0 }, true);
        QCOMPARE(range.at(1).at(0).toStringList(), (QStringList { "14", "11" }));
        QCOMPARE(model->checkedIdList(), (QStringList { "11", "14" }));

        // Only the rows of the window.
        model->uncheckAll();
        model->setLimitCount(2);
        model->setLimitOffset(2);
        model->checkAll();
        QCOMPARE(all.count(), 2);
        QCOMPARE(all.at(1).at(0).toBool(), true);
        QCOMPARE(model->checkedIdList(), (QStringList { "13", "14" }));
        model->setLimitCount(-1);
        QCOMPARE(model->checkedIdList(), (QStringList { "13", "14" }));
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

QTEST_MAIN(TestTableSort)
#include "tst_tablesort.moc"
