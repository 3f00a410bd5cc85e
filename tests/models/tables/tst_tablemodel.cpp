/*
 * Checks TableModel from stored rows to what a view sees: the window cut by limit and offset, the
 * roles, row IDs, headers, colours and search columns. Most tests build their table with table()
 * from driverColumns and change its arrangement through the ColumnsModel it returns. Arrangements
 * are saved through the ConfigurationManager singleton under a user and a key, and so outlive the
 * table that wrote them. Tests that save therefore use keys of their own, and init() puts the user
 * back before each test.
 */
#include "ColumnSet.h"
#include "TableFixture.h"

#include "common/TestEnvironment.h"
#include "models/tables/SearchColumnsModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

#include <memory>

using namespace TableFixture;

namespace {
constexpr int Shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
// Hidden here means only that VisibleByDefault is missing; the column itself then adds the hidden
// attribute.
constexpr int Hidden = SqlTableColumn::Sortable;

// Three columns are shown and Phone starts hidden, so columnCount() is 3 while four keys have
// roles. The order matters: role numbers and the title digest below are worked out from it.
const QList<Column> driverColumns {
    { "ID", "id", SqlTableColumn::Integer, Shown | SqlTableColumn::Required },
    { "Name", "name" },
    { "Pay", "pay", SqlTableColumn::Money },
    { "Phone", "phone", SqlTableColumn::None, Hidden },
};

// The number in each row is its stored position, which lets a test tell which stored row a window
// begins with. Rows hold two values only, so under driverColumns Pay and Phone have nothing
// stored.
QList<QList<QVariant>> numberedRows(int count)
{
    QList<QList<QVariant>> rows;
    for (int i = 0; i < count; ++i)
        rows.append({ i, QStringLiteral("row %1").arg(i) });
    return rows;
}

QString settingsKey(uint user, const QString &key)
{
    // User 7 and key "drivers" give ColumnOptions_7_drivers.
    return QStringLiteral("ColumnOptions_%1_%2").arg(user).arg(key);
}

// Colours rows whose name starts with "late".
class ColouredTable : public TableModel
{
public:
    QString rowColor(int row) const override
    {
        // Reads by key through cellData(), so the table needs a column with the key "name". An
        // empty string means no colour.
        return cellData(row, "name").toString().startsWith("late") ? "red" : QString();
    }
};
} // namespace

class TestTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        // Money is formatted by the locale; fixing it keeps texts such as "$120.50" the same on
        // every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        signInWithAllRights(true);
    }
    // Runs before each test function. One test switches to user 8, and without this the later ones
    // would look for their settings under that user.
    void init() { RightsChecker::getInstance()->setUserId(7); }

    void rowWindow_data()
    {
        QTest::addColumn<int>("limitCount");
        QTest::addColumn<int>("limitOffset");
        QTest::addColumn<int>("rows");
        // The stored position of the first row in the window, or -1 when the window is empty.
        QTest::addColumn<int>("firstStored");
        // Of 100 rows, 5 remain after offset 95, so a limit of 10 shows 5.
        QTest::newRow("window at the end") << 10 << 95 << 5 << 95;
        QTest::newRow("window inside") << 10 << 20 << 10 << 20;
        // Without a limit the offset is ignored as well: the first row shown is 0 and not 95.
        QTest::newRow("no limit (0)") << 0 << 95 << 100 << 0;
        QTest::newRow("no limit (-1)") << -1 << 95 << 100 << 0;
        QTest::newRow("offset past the rows") << 10 << 120 << 0 << -1;
    }
    void rowWindow()
    {
        QFETCH(int, limitCount);
        QFETCH(int, limitOffset);
        QFETCH(int, rows);
        QFETCH(int, firstStored);
        std::unique_ptr<TableModel> model(table(driverColumns));
        model->setLimitCount(limitCount);
        model->setLimitOffset(limitOffset);
        model->setDataSet(numberedRows(100));
        QCOMPARE(model->rowCount(), rows);
        // count() tells how many rows are stored, rowCount() how many the window shows.
        QCOMPARE(model->count(), 100);
        if (firstStored >= 0)
            QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("row %1").arg(firstStored));
        // For an empty window the row comes back empty and value() falls back to -1, so the same
        // line checks each case.
        QCOMPARE(model->rowItems(0).value(0, -1).toInt(), firstStored);
    }

    void cellsPastTheRows()
    {
        std::unique_ptr<TableModel> model(table(driverColumns, numberedRows(2)));
        // The row after the last passes the first check only.
        QVERIFY(!model->index(2, 0).data().isValid());
        QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QVERIFY(!model->cellData(5, "id").isValid());
        // cellData() wants the exact key, while columnIndex() below finds "NAME" in any case.
        QVERIFY(!model->cellData(0, "ID").isValid());
        QCOMPARE(model->cellData(1, "name"), QVariant("row 1"));
        // IDs are compared as text, so "1" finds the row whose stored value is the number 1.
        QCOMPARE(model->rowIndexById("1"), 1);
        QCOMPARE(model->rowIndexById("9"), -1);
        QCOMPARE(model->columnIndex("NAME"), 1);
        // Only shown columns have an index here; Phone is hidden and gives -1, like an unknown
        // key.
        QCOMPARE(model->columnIndex("phone"), -1);
        QCOMPARE(model->columnName(2), "pay");
        QCOMPARE(model->columnName(3), QString());
    }

    void rolesWithoutAndWithColumns()
    {
        TableModel bare;
        // The numbers are Qt's DisplayRole, ToolTipRole and TextAlignmentRole. They are there with
        // or without columns.
        const QHash<int, QByteArray> fixed { { 0, "displayValue" }, { 3, "toolTipValue" },
            { 7, "textAlignmentValue" } };
        QCOMPARE(bare.roleNames(), fixed);
        QCOMPARE(bare.columnCount(), 0);
        QVERIFY(!bare.activeColumns());

        std::unique_ptr<TableModel> model(table(driverColumns, { { 17, "Ann Lee", 120.5, "555-0101" } }));
        const QHash<int, QByteArray> names = model->roleNames();
        // Key roles start at 356 and follow the order in which the columns were defined, hidden
        // ones included, so phone gets 356 + 3.
        QCOMPARE(names.value(356), "id");
        QCOMPARE(names.value(357), "name");
        QCOMPARE(names.value(359), "phone");
        QCOMPARE(names.value(257), "title");
        QCOMPARE(names.value(261), "columnType");
        QCOMPARE(names.value(0), "displayValue");
        QCOMPARE(model->columnCount(), 3);
        // Every column role gives the cell's column type.
        QCOMPARE(model->index(0, 2).data(261), QVariant(int(SqlTableColumn::Money)));
        // 300 has no name of its own among those checked, yet it answers like 261. Up to 355 the
        // number means a column role, and from 356 on a key.
        QCOMPARE(model->index(0, 2).data(300), QVariant(int(SqlTableColumn::Money)));
        QCOMPARE(model->index(0, 0).data(355), QVariant(int(SqlTableColumn::Integer)));
    }

    // A key's role reads its own column, wherever it is shown and also when
    // it is hidden, formatted by that column's rule.
    void keyRolesFollowTheirColumn()
    {
        std::unique_ptr<TableModel> model(table(driverColumns, { { 17, "Ann Lee", 120.5, "555-0101" } }));
        const QModelIndex cell = model->index(0, 0);
        // The cell lies in the ID column, but role 358 reads pay and formats 120.5 as money.
        QCOMPARE(cell.data(356 + 2), QVariant("$120.50"));
        QCOMPARE(cell.data(356 + 3), QVariant("555-0101"));
        // Hide ID and move Pay first: the roles stay with their keys.
        ColumnsModel *columns = model->columns();
        QVERIFY(!columns->setData(columns->index(0), true, ColumnsModel::HiddenRole)); // required
        columns->setData(columns->index(1), true, ColumnsModel::HiddenRole);
        // Takes one column from position 2 to position 0. With Name hidden, the cells shown are
        // now Pay and then ID.
        columns->move(2, 0, 1);
        QCOMPARE(rowTexts(*model, 0), (QStringList { "$120.50", "17" }));
        QCOMPARE(model->index(0, 1).data(356 + 2), QVariant("$120.50"));
        QCOMPARE(model->index(0, 1).data(356 + 1), QVariant("Ann Lee"));
        QCOMPARE(model->index(0, 1).data(356 + 0), QVariant(17));
        // Role 365 lies past the four keys and gives no value.
        QVERIFY(!model->index(0, 0).data(356 + 9).isValid());
    }

    void columnChangesReachTheViews()
    {
        std::unique_ptr<TableModel> model(table(driverColumns, numberedRows(3)));
        QSignalSpy removed(model.get(), &QAbstractItemModel::columnsRemoved);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::columnsInserted);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        ColumnsModel *columns = model->columns();
        columns->setData(columns->index(1), true, ColumnsModel::HiddenRole);
        QCOMPARE(removed.count(), 1);
        // Argument 1 of columnsRemoved is the first removed column, counted among the shown ones.
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(model->columnCount(), 2);
        columns->setData(columns->index(3), false, ColumnsModel::HiddenRole);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->columnCount(), 3);
        columns->move(0, 2, 1);
        // A move reaches the views as a reset rather than as a column move. How many resets it
        // takes is left open.
        QVERIFY(reset.count() >= 1);
        // The full order is now Name, Pay, ID, Phone. Name is hidden, so the first shown column is
        // Pay.
        QCOMPARE(model->columnName(0), "pay");
    }

    void rowIds()
    {
        TableModel bare;
        bare.setDataSet(numberedRows(3));
        QCOMPARE(bare.rowId(2), "2");

        std::unique_ptr<TableModel> model(
            table({ { "Name", "name" }, { "Key", "code", SqlTableColumn::None, Hidden } },
                { { "a", "X-1" }, { "b", "X-2" }, { "c", "X-3" } }));
        // There is no "id" column and no ID name has been set, so the row number serves as ID.
        QCOMPARE(model->rowId(1), "1");
        model->setRowIdName("CODE");
        // The name is matched in any case, and the column it points to may be hidden.
        QCOMPARE(model->rowId(1), "X-2");
        // A row past the end falls back to its number instead of giving an empty ID.
        QCOMPARE(model->rowId(7), "7");
        model->setLimitCount(2);
        model->setLimitOffset(1);
        // The window begins at stored row 1, so its row 0 is X-2. Passing false counts from the
        // first stored row instead and gives X-1.
        QCOMPARE(model->rowId(0), "X-2");
        QCOMPARE(model->rowId(0, false), "X-1");

        std::unique_ptr<TableModel> noId(table({ { "Name", "name" } }, { { "a" }, { "b" }, { "c" } }));
        noId->setLimitCount(2);
        noId->setLimitOffset(1);
        // The fallback number includes the offset: row 1 in a window starting at 1 is stored row
        // 2.
        QCOMPARE(noId->rowId(1), "2");
    }

    void countsAndLimits()
    {
        std::unique_ptr<TableModel> model(table(driverColumns));
        QSignalSpy count(model.get(), &TableModel::countChanged);
        model->setDataSet(numberedRows(9999));
        // The limit counts as reached at 10000 stored rows: 9999 is still below it, and the row
        // appended next reaches it.
        QVERIFY(!model->countLimited());
        model->appendRow({ 9999, "last" });
        QVERIFY(model->countLimited());
        QCOMPARE(count.count(), 2);
        // An unsorted table appends at the end.
        QCOMPARE(model->appendRow({ -5, "first?" }), 10000);

        QSignalSpy total(model.get(), &TableModel::totalCountChanged);
        model->setTotalCount(20000);
        model->setTotalCount(20000);
        model->setLimitOffset(40);
        model->clear();
        // Setting 20000 twice signals once, because the second call changes nothing. The other
        // signal comes from clear(), which puts the total back to 0.
        QCOMPARE(total.count(), 2);
        QCOMPARE(model->totalCount(), 0);
        QCOMPARE(model->count(), 0);
        // A limit of -1 is not 0: the offset goes back to 0.
        QCOMPARE(model->limitOffset(), 0);
        model->setLimitCount(0);
        model->setLimitOffset(40);
        model->setDataSet(numberedRows(1));
        model->clear();
        // With a limit of 0, clear() leaves the offset as it was.
        QCOMPARE(model->limitOffset(), 40);
    }

    void headerSizes()
    {
        std::unique_ptr<TableModel> model(
            table({ { "Name", "name", SqlTableColumn::None, Shown, 2, Qt::AlignLeft, 150 } }));
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(150, 0));
        // The size hint doesn't depend on the orientation; the section number is taken as a column
        // both ways.
        QCOMPARE(model->headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize(), QSize(150, 0));
        // Sections outside the columns, on either side, get a width of 50.
        QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(50, 0));
        QCOMPARE(model->headerData(-1, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(50, 0));
        QVERIFY(!model->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
        QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    void editCells()
    {
        std::unique_ptr<TableModel> model(table(driverColumns, numberedRows(2)));
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(model->setData(model->index(1, 1), "renamed", Qt::EditRole));
        QCOMPARE(model->cellData(1, "name"), QVariant("renamed"));
        QCOMPARE(changed.count(), 1);
        // Argument 2 of dataChanged is the list of changed roles, so views are told of EditRole
        // only.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int> { Qt::EditRole });
        QVERIFY(!model->setData(model->index(1, 1), "x", Qt::DisplayRole));
        // The stored rows have no value for Pay. Such a cell is refused rather than the row being
        // made longer.
        QVERIFY(!model->setData(model->index(1, 2), "no value", Qt::EditRole));
    }

    void rowColours()
    {
        ColouredTable model;
        model.setColumns(columnsOf({ { "Name", "name" } }));
        QSignalSpy colours(&model, &TableModel::rowColorsChanged);
        model.setDataSet({ { "on time" }, { "late one" } });
        QCOMPARE(model.rowColors(), (QStringList { QString(), "red" }));
        QVERIFY(colours.count() >= 1);
        // Empties the spy so that the count at the end covers appendRow() alone.
        colours.clear();
        model.appendRow({ "late two" });
        QCOMPARE(model.rowColors(), (QStringList { QString(), "red", "red" }));
        // appendRow() brings the colour list up to date without this signal; setDataSet() does
        // send it.
        QCOMPARE(colours.count(), 0);
    }

    void replacingColumnsFreesTheOwnedModel()
    {
        std::unique_ptr<TableModel> model(table(driverColumns));
        QPointer<ColumnsModel> first = model->columns();
        QSignalSpy changed(model.get(), &TableModel::columnsChanged);
        model->setColumns(columnsOf({ { "Name", "name" } }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->columnCount(), 1);
        // The replaced model is released by a deferred delete. No event loop runs inside this
        // function, so the event has to be delivered by hand before the pointer turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // A model with a parent stays with it.
        QObject owner;
        QPointer<ColumnsModel> kept = new ColumnsModel(&owner);
        model->setColumns(kept);
        QCOMPARE(kept->parent(), &owner);
        model->setColumns(nullptr);
        QCOMPARE(model->columns(), nullptr);
        QCOMPARE(model->columnCount(), 0);
        // Without columns the key and column roles go too, and the three fixed roles remain.
        QCOMPARE(model->roleNames().size(), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deferred deletes have just been delivered, so the model survives because it was never
        // scheduled, not because its turn hadn't come.
        QVERIFY(!kept.isNull());
    }

    // Moving and hiding write the arrangement; a new table with the same
    // key and user finds it.
    void columnStateIsKeptPerUserAndKey()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        std::unique_ptr<TableModel> model(table(driverColumns, {}, "drivers"));
        ColumnsModel *columns = model->columns();
        QSignalSpy written(columns, &ColumnsModel::stateChanged);
        columns->move(2, 0, 1);
        // After the move the order is Pay, ID, Name, Phone, so position 2 is Name and no longer
        // Pay.
        columns->setData(columns->index(2), true, ColumnsModel::HiddenRole); // Name
        // wait() answers only to a signal that arrives from here on, so a write is still due when
        // the calls above return. Reading the setting before it could give an older arrangement.
        QVERIFY(written.wait());
        const QString saved = config->getLocalValue(settingsKey(7, "drivers")).toString();
        QCOMPARE(saved, ColumnSet::state(*columns));
        QVERIFY(!saved.isEmpty());

        std::unique_ptr<TableModel> again(table(driverColumns, {}, "drivers"));
        QCOMPARE(again->columnName(0), "pay");
        QCOMPARE(again->columnName(1), "id");
        QCOMPARE(again->columnCount(), 2);

        // Another user starts from the defaults.
        RightsChecker::getInstance()->setUserId(8);
        std::unique_ptr<TableModel> other(table(driverColumns, {}, "drivers"));
        QCOMPARE(other->columnName(0), "id");
        QCOMPARE(other->columnCount(), 3);
    }

    void hashedTitlesStartOverWhenATitleChanges()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        std::unique_ptr<TableModel> model(table(driverColumns, {}, "payroll", true));
        ColumnsModel *columns = model->columns();
        columns->move(1, 0, 1);
        // The digest covers the titles joined without separators, in their defined order and with
        // the hidden Phone, so moving or hiding a column doesn't change the key.
        const QByteArray digest = QCryptographicHash::hash("IDNamePayPhone", QCryptographicHash::Md5).toHex();
        const QString key = settingsKey(7, "payroll") + "_" + QString::fromLatin1(digest);
        // No wait is needed here: a move is written by the time the call returns.
        QCOMPARE(config->getLocalValue(key).toString(), ColumnSet::state(*columns));
        std::unique_ptr<TableModel> same(table(driverColumns, {}, "payroll", true));
        QCOMPARE(same->columnName(0), "name");

        QList<Column> renamed = driverColumns;
        // Another title gives another digest and so another key, under which nothing has been
        // saved. The table therefore starts with ID first again.
        renamed[1].title = "Driver";
        std::unique_ptr<TableModel> changed(table(renamed, {}, "payroll", true));
        QCOMPARE(changed->columnName(0), "id");
    }

    void anEmptyKeySavesNothing()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        std::unique_ptr<TableModel> model(table(driverColumns));
        ColumnsModel *columns = model->columns();
        QSignalSpy written(columns, &ColumnsModel::stateChanged);
        QSignalSpy sort(model.get(), &TableModel::columnsChanged);
        columns->move(1, 0, 1);
        columns->reset();
        // The signal is sent for both changes although nothing is stored, so it tells of a changed
        // arrangement and is no proof of a write.
        QCOMPARE(written.count(), 2);
        // columnsChanged belongs to replacing the whole ColumnsModel; moving and resetting columns
        // don't send it.
        QCOMPARE(sort.count(), 0);
        QVERIFY(!config->getLocalValue(settingsKey(7, QString())).isValid());
    }

    void searchColumnsOffered_data()
    {
        QTest::addColumn<QString>("initialSearchName");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("shown searchable columns") << QString() << QStringList { "id", "name" };
        // A hidden column is offered only while its key is the initial search name, and only if it
        // may be searched. Memo in the next row fails on the second condition.
        QTest::newRow("a hidden one while it is the initial search")
            << "phone" << QStringList { "id", "name", "phone" };
        QTest::newRow("not a hidden unsearchable one") << "memo" << QStringList { "id", "name" };
        QTest::newRow("exact key only") << "Phone" << QStringList { "id", "name" };
    }
    void searchColumnsOffered()
    {
        QFETCH(QString, initialSearchName);
        QFETCH(QStringList, offered);
        std::unique_ptr<TableModel> model(table({ { "ID", "id" }, { "Name", "name" },
            { "Pay", "pay", SqlTableColumn::Money, Shown | SqlTableColumn::NotSearchable },
            { "Phone", "phone", SqlTableColumn::None, Hidden },
            { "Memo", "memo", SqlTableColumn::None, Hidden | SqlTableColumn::NotSearchable } }));
        SearchColumnsModel *search = model->searchColumns();
        QSignalSpy reset(search, &QAbstractItemModel::modelReset);
        search->setInitialSearchName(initialSearchName);
        // Choosing the current search column resets the list but adds nothing to what is offered.
        search->setSearchName("name");
        // Each setter resets the list once, also in the first row, where the initial name given is
        // empty.
        QCOMPARE(reset.count(), 2);
        QStringList keys;
        for (int row = 0; row < search->rowCount(); ++row)
            keys.append(search->index(row, 0).data(ColumnsModel::NameRole).toString());
        QCOMPARE(keys, offered);
    }

    void changeParent()
    {
        QObject page;
        // Made with new because page becomes the parent and deletes the model at the end of the
        // function.
        auto *model = new TableModel;
        model->changeParent(QVariant::fromValue<QObject *>(&page));
        QCOMPARE(model->parent(), &page);
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

QTEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
