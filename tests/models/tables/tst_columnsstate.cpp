/*
 * Checks that a ColumnsModel turns the user's column choices into one text and takes them back
 * from it. The text has an entry per column, split by semicolons, with seven fields split by
 * colons: id, position, width, hidden, search, sorted and sort order. A test fills a model from
 * one of the column sets, changes it or hands it a text through restoreState, then compares the
 * text read back, the row order and the sorted row. The cases cover damaged texts, models with
 * more or fewer columns than the saved one, and a trip through the settings file.
 */
#include "ColumnSet.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/Configuration.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using ColumnSet::state;
using ColumnSet::titles;
using ColumnSet::values;

namespace {
// A drivers table: ids 0..57, the ID column (0) sorted descending by
// default; the pay columns (ids 30..40) only for users with the right.
void driverColumns(ColumnsModel &model, bool withPay)
{
    // With pay the model gets 58 columns, without it 47, as the skip leaves out the 11 ids from 30
    // to 40. Up to 29 a fresh row equals its id in both; in the smaller set id 41 stands at row
    // 30.
    for (int id = 0; id < 58; ++id) {
        if (!withPay && id >= 30 && id <= 40)
            continue;
        model.addColumn(ColumnSet::column(id, QStringLiteral("C%1").arg(id), id == 0 ? 141 : 9, 100,
            id == 0 ? Qt::DescendingOrder : Qt::AscendingOrder));
    }
}

QList<int> ids(const ColumnsModel &model)
{
    QList<int> result;
    for (const QVariant &id : values(model, ColumnsModel::IdRole))
        result.append(id.toInt());
    return result;
}

// The positions a model with count columns must have: upTo(4) is 0, 1, 2, 3. Compared with
// visualIndexes it shows that no gap or repeat is left.
QList<int> upTo(int count)
{
    QList<int> result;
    for (int i = 0; i < count; ++i)
        result.append(i);
    return result;
}
} // namespace

class TestColumnsState : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

    // Rows B (id 5), A (id 0, required or not), C (id 7, sorted descending
    // by default) and D (id 3, hidden).
    static void restoreSet(ColumnsModel &model, bool withRequired)
    {
        model.addColumn(ColumnSet::column(5, QStringLiteral("B"), 9, 80));
        // The case that tries to hide every column needs withRequired false, or A would stay shown
        // and C would not be the last one left.
        model.addColumn(ColumnSet::column(0, QStringLiteral("A"), withRequired ? 13 : 9, 100));
        model.addColumn(ColumnSet::column(7, QStringLiteral("C"), 137, 90, Qt::DescendingOrder));
        model.addColumn(ColumnSet::column(3, QStringLiteral("D"), 1, 60));
    }

    // Width 0 keeps the widths 100, 150 and 200; another value goes to all three columns, so a
    // test can start from widths unlike the saved ones.
    static void exampleSet(ColumnsModel &model, int width)
    {
        model.addColumn(ColumnSet::column(0, QStringLiteral("A"), 9, width ? width : 100));
        model.addColumn(ColumnSet::column(1, QStringLiteral("B"), 9, width ? width : 150));
        model.addColumn(ColumnSet::column(2, QStringLiteral("C"), 9, width ? width : 200));
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void textOfTheUsersChoices()
    {
        ColumnsModel model;
        exampleSet(model, 0);
        // The order becomes A, C, B. The calls below go by the new rows: B is hidden at row 2, A
        // sorted at row 0 and C made the search column at row 1.
        model.move(2, 1, 1);
        QVERIFY(model.setData(model.index(2), true, ColumnsModel::HiddenRole));
        QVERIFY(model.setData(model.index(0), true, ColumnsModel::SortedColumnRole));
        QVERIFY(model.setData(model.index(0), Qt::DescendingOrder, ColumnsModel::SortOrderRole));
        QVERIFY(model.setData(model.index(1), true, ColumnsModel::SearchRole));
        const QString text = state(model);
        // Entries stand in row order. The second one is C: id 2, position 1, width 200, shown,
        // search on, not sorted, ascending.
        QCOMPARE(text, QStringLiteral("0:0:100:0:0:1:1;2:1:200:0:1:0:0;1:2:150:1:0:0:0"));

        // A fresh table of the same columns, at other widths, takes it all back.
        ColumnsModel fresh;
        exampleSet(fresh, 60);
        fresh.restoreState(text);
        QCOMPARE(titles(fresh), (QStringList { "A", "C", "B" }));
        QCOMPARE(values(fresh, ColumnsModel::WidthRole), (QVariantList { 100, 200, 150 }));
        QCOMPARE(values(fresh, ColumnsModel::HiddenRole), (QVariantList { false, false, true }));
        QCOMPARE(values(fresh, ColumnsModel::SearchRole), (QVariantList { false, true, false }));
        QCOMPARE(values(fresh, ColumnsModel::SortedColumnRole), (QVariantList { true, false, false }));
        QCOMPARE(values(fresh, ColumnsModel::SortOrderRole), (QVariantList { 1, 0, 0 }));
        QCOMPARE(fresh.getSortedColumnIndex(), 0);
        QCOMPARE(state(fresh), text);
    }

    void restore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withRequired");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("sortedRow");

        // The text of an untouched restoreSet. A row that expects it says that its input changes
        // nothing; the sorted row is then 2, where C stands.
        const QString fresh = QStringLiteral("5:0:80:0:0:0:0;0:1:100:0:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0");
        // B asks for position 2, which C has and, without an entry, keeps. B comes before C on
        // this tie, and the four are numbered anew: A 0, B 1, C 2, D 3.
        QTest::newRow("position and width")
            << "5:2:120" << true << "0:0:100:0:0:0:0;5:1:120:0:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0" << 2;
        QTest::newRow("width 0 kept, hidden")
            << "5:2:0:1" << true << "0:0:100:0:0:0:0;5:1:80:1:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0" << 2;
        QTest::newRow("negative width kept") << "5:0:-5" << true << fresh << 2;
        QTest::newRow("required column stays shown") << "0:1:0:1" << true << fresh << 2;
        // D starts hidden, so once B and A are hidden, C is the last one shown and its own hidden
        // field is not followed.
        QTest::newRow("last shown column stays shown")
            << "5:0:0:1;0:1:0:1;7:2:0:1" << false
            << "5:0:80:1:0:0:0;0:1:100:1:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0" << 2;
        QTest::newRow("id not a number: skipped") << "abc:1:50" << true << fresh << 2;
        QTest::newRow("other fields not numbers read 0")
            << "5:x:120:y" << true << "5:0:120:0:0:0:0;0:1:100:0:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0" << 2;
        QTest::newRow("two fields") << "7:1" << true << fresh << 2;
        QTest::newRow("empty entries") << ";;" << true << fresh << 2;
        QTest::newRow("empty text") << "" << true << fresh << 2;
        QTest::newRow("id no column has") << "9:0:300:0:1:1:1" << true << fresh << 2;
        // Nothing of the first entry remains: not position 3, width 120 or the hidden flag.
        QTest::newRow("later entry wins")
            << "5:3:120:1;5:0:70" << true << "5:0:70:0:0:0:0;0:1:100:0:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0"
            << 2;
        QTest::newRow("fields after the seventh ignored") << "5:0:80:0:0:0:0:99:1" << true << fresh << 2;
        QTest::newRow("no sort marked: the default stays")
            << "5:1:80:0:0:0:0;0:0:100:0:0:0:0" << true
            << "0:0:100:0:0:0:0;5:1:80:0:0:0:0;7:2:90:0:0:1:1;3:3:60:1:0:0:0" << 2;
        // Marking A takes the sort from C and sets C's order back from 1 to 0.
        QTest::newRow("sort moves, the old one ascending")
            << "0:1:100:0:0:1:1" << true << "5:0:80:0:0:0:0;0:1:100:0:0:1:1;7:2:90:0:0:0:0;3:3:60:1:0:0:0"
            << 1;
        QTest::newRow("sort order alone")
            << "7:2:90:0:0:1:0" << true << "5:0:80:0:0:0:0;0:1:100:0:0:0:0;7:2:90:0:0:1:0;3:3:60:1:0:0:0"
            << 2;
        QTest::newRow("search column")
            << "3:3:60:0:1" << true << "5:0:80:0:0:0:0;0:1:100:0:0:0:0;7:2:90:0:0:1:1;3:3:60:0:1:0:0" << 2;
        // Entries may be short: 7:1:90 has no sort fields, and C keeps its default sort, now at
        // row 1. D is shown because its hidden field is 0.
        QTest::newRow("new order") << "3:0:60:0;7:1:90;0:2:100;5:3:80" << true
                                   << "3:0:60:0:0:0:0;7:1:90:0:0:1:1;0:2:100:0:0:0:0;5:3:80:0:0:0:0" << 1;
    }

    void restore()
    {
        QFETCH(QString, text);
        QFETCH(bool, withRequired);
        ColumnsModel model;
        restoreSet(model, withRequired);
        model.restoreState(text);
        QTEST(state(model), "expected");
        QTEST(model.getSortedColumnIndex(), "sortedRow");
        QCOMPARE(ColumnSet::visualIndexes(model), upTo(4));
    }

    // A state saved where the pay columns are shown (a user with the right),
    // read back where they are not: positions come back with gaps.
    void stateOfALargerColumnSet()
    {
        ColumnsModel larger;
        driverColumns(larger, true);
        // Id 35 goes to row 2, so ids 2 to 34 are saved one place further on. The smaller set
        // reads ids 1, 2 at positions 1, 3 and ids 29, 41 at 30, 41, and has to close these gaps.
        larger.move(larger.indexById(35), 2, 1);
        QVERIFY(larger.setData(larger.index(larger.indexById(50)), true, ColumnsModel::SortedColumnRole));
        QVERIFY(larger.setData(larger.index(larger.indexById(50)), 1, ColumnsModel::SortOrderRole));

        ColumnsModel smaller;
        driverColumns(smaller, false);
        QCOMPARE(smaller.rowCount(), 47);
        const QList<int> order = ids(smaller);
        smaller.restoreState(state(larger));
        QCOMPARE(ids(smaller), order);
        QCOMPARE(ColumnSet::visualIndexes(smaller), upTo(47));
        const int sortedRow = smaller.indexById(50);
        // Id 50 loses the 11 pay columns before it: 50 - 11 = 39.
        QCOMPARE(sortedRow, 39);
        QCOMPARE(smaller.getSortedColumnIndex(), sortedRow);
        QCOMPARE(smaller.index(sortedRow).data(ColumnsModel::SortOrderRole), QVariant(1));
        QCOMPARE(smaller.index(0).data(ColumnsModel::SortedColumnRole), QVariant(false));
    }

    // And the other way round: the pay columns have no entry and keep their
    // places, which the saved positions repeat.
    void stateOfASmallerColumnSet()
    {
        ColumnsModel smaller;
        driverColumns(smaller, false);
        // The saved order is 57, 0 to 29, 41 to 56, at positions 0 to 46. Id 29 gets 30 and id 41
        // gets 31, where pay columns 30 and 31 already stand in the larger model.
        smaller.move(smaller.indexById(57), 0, 1);
        QVERIFY(smaller.setData(smaller.index(smaller.indexById(20)), true, ColumnsModel::SortedColumnRole));

        ColumnsModel larger;
        driverColumns(larger, true);
        larger.restoreState(state(smaller));
        QCOMPARE(ids(larger).first(), 57);
        QCOMPARE(ColumnSet::visualIndexes(larger), upTo(58));
        QCOMPARE(larger.getSortedColumnIndex(), larger.indexById(20));
        const QList<int> restored = ids(larger);
        QVERIFY(restored.indexOf(30) < restored.indexOf(40));
        // A set drops repeats, so 58 means that the clash of positions has neither lost nor
        // doubled a column.
        QCOMPARE(QSet<int>(restored.begin(), restored.end()).size(), 58);
    }

    // The owning table keeps the text in the user's local settings; a later
    // run reads the file and gets the same columns back.
    void survivesARestartThroughTheSettingsFile()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        const QString key = QStringLiteral("ColumnOptions_7_drivers");
        {
            ColumnsModel model;
            driverColumns(model, true);
            connect(&model, &ColumnsModel::stateChanged, config,
                [config, key](const QString &text) { config->setLocalValue(key, text); });
            // Ids 5 and 6 move to the front: 5, 6, 0, 1, 2, 3, 4, 7, 8, 9. Row 3 is then id 1 and
            // row 9 is id 9.
            model.move(5, 0, 2);
            QVERIFY(model.setData(model.index(3), 40, ColumnsModel::WidthRole));
            QVERIFY(model.setData(model.index(9), true, ColumnsModel::SearchRole));
            // The spy starts after the changes and must still see stateChanged, so the signal
            // comes later, from the event loop. The model has to live until then, or the text
            // would not be stored.
            QSignalSpy saved(&model, &ColumnsModel::stateChanged);
            QVERIFY(saved.wait());
        }
        // A second Configuration reads the file itself, so a text held only in the manager's
        // memory would not be enough.
        Configuration file(config->getFileName(), config->getConfigurationCategory());
        QVERIFY(file.readValues());
        const QString stored = file.getValue({ key, 0 }).toString();
        QCOMPARE(stored.count(QLatin1Char(';')), 57);

        ColumnsModel next;
        driverColumns(next, true);
        next.restoreState(stored);
        QCOMPARE(ids(next).mid(0, 4), (QList<int> { 5, 6, 0, 1 }));
        QCOMPARE(next.index(3).data(ColumnsModel::WidthRole), QVariant(40));
        QCOMPARE(next.index(9).data(ColumnsModel::SearchRole), QVariant(true));
        QCOMPARE(state(next), stored);
    }
};

QTEST_GUILESS_MAIN(TestColumnsState)
#include "tst_columnsstate.moc"
