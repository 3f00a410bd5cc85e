/*
 * Checks the tree model built from a flat list of numbered lines, and the list model that shows
 * one level of such a tree at a time. Three helpers read a model through the general item model
 * interface: one gives the texts of a level, one writes the whole nesting as a string, one finds a
 * single line by role and value. Cases build their own model, from the built-in catalogue or from
 * a few made-up lines, so they do not depend on each other's order. Counts and names of the
 * catalogue are fixed in the data tables and have to follow any change to it.
 */
#include "models/shop/CategoriesListModel.h"
#include "models/shop/CategoriesTreeModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The lines of the rows under the index, in row order.
QStringList rowsOf(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows.append(model.index(row, 0, parent).data(CategoryTreeItem::Name).toString());
    return rows;
}

// The tree as text: each line's id, its children in brackets.
QString shape(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    // An inner line is written as its id followed by the shape of its children: "1. a", "1.1. b",
    // "2. c" give "1.[1.1.] 2.". An empty model gives an empty text.
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString part = index.data(CategoryTreeItem::ID).toString();
        if (model.rowCount(index) > 0)
            part += QLatin1Char('[') + shape(model, index) + QLatin1Char(']');
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

// Gives an index only for exactly one hit. The tree model answers a miss with one invalid index,
// not with an empty list, so callers check isValid() themselves.
QModelIndex found(const QAbstractItemModel &model, int role, const QVariant &value)
{
    const QModelIndexList hits = model.match(model.index(0, 0), role, value);
    return hits.size() == 1 ? hits.first() : QModelIndex();
}

} // namespace

// The part-category tree: nesting by the position of each line's first
// space, over the built-in catalogue and over odd lines; its roles, lookups
// and header; and the one-level list of the stock window over it.
class CategoriesTreeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInTree()
    {
        const CategoriesTreeModel model(CategoriesListModel::categoriesList);
        const QStringList top = rowsOf(model);
        QCOMPARE(top.first(), QStringLiteral("1. Service and maintenance"));
        QCOMPARE(top.last(), QStringLiteral("14. Shop supply"));
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(model.index(0, 0, first).data().toString(),
            QStringLiteral("1.1. Parts for fastening, spacing, locking and support"));
        QCOMPARE(model.index(0, 0, model.index(0, 0, first)).data().toString(),
            QStringLiteral("1.1.1. Pin, unthreaded bolt, rivet, nail"));
        // "11." follows "10." with the same indent: a sibling, not a child.
        const int tires = int(top.indexOf(QStringLiteral("10. Tires")));
        QVERIFY(tires >= 0);
        QCOMPARE(top.value(tires + 1), QStringLiteral("11. After Treatment"));
        const QModelIndex afterTreatment = model.index(tires + 1, 0);
        QCOMPARE(rowsOf(model, afterTreatment).first(), QStringLiteral("11.0. Detroit"));
        QCOMPARE(model.parent(model.index(0, 0, afterTreatment)), afterTreatment);
        QVERIFY(!model.parent(afterTreatment).isValid());
    }

    // Lines per level below each top group, as the catalogue holds them.
    void countsPerTopGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::newRow("1.") << "1. Service and maintenance" << 9 << 41;
        QTest::newRow("2.") << "2. Engine, engine mounting, and equipment" << 10 << 58;
        QTest::newRow("3.") << "3. Electric systems and instruments" << 9 << 51;
        QTest::newRow("4.") << "4. Transmission" << 9 << 46;
        QTest::newRow("5.") << "5. Brakes" << 7 << 32;
        QTest::newRow("6.") << "6. Axles, Suspensions, and steering" << 5 << 21;
        QTest::newRow("7.") << "7. Frame, springs, shocks, and wheels" << 6 << 28;
        QTest::newRow("8.") << "8. Body, can and interior" << 10 << 66;
        QTest::newRow("9.") << "9. Miscellaneous" << 7 << 30;
        QTest::newRow("10.") << "10. Tires" << 0 << 0;
        QTest::newRow("11.") << "11. After Treatment" << 4 << 0;
        QTest::newRow("12.") << "12. APU" << 4 << 0;
        QTest::newRow("13.") << "13. Trailers" << 4 << 0;
        QTest::newRow("14.") << "14. Shop supply" << 0 << 0;
    }
    void countsPerTopGroup()
    {
        QFETCH(QString, group);
        QFETCH(int, second);
        QFETCH(int, third);
        const CategoriesTreeModel model(CategoriesListModel::categoriesList);
        const QModelIndex index = found(model, CategoryTreeItem::Name, group);
        QVERIFY(index.isValid());
        QVERIFY(!model.parent(index).isValid());
        QCOMPARE(model.rowCount(index), second);
        // Sums the children of every second-level line, so the third column is a total for the
        // group and not a count per line.
        int below = 0;
        for (int row = 0; row < model.rowCount(index); ++row)
            below += model.rowCount(model.index(row, 0, index));
        QCOMPARE(below, third);
    }

    void catalogue()
    {
        const QStringList &lines = CategoriesListModel::categoriesList;
        // The counts per group add up to this: 14 top lines + 84 of the second level + 373 of the
        // third = 471, so a line added to the catalogue changes both places.
        QCOMPARE(lines.size(), 471);
        QSet<QString> ids;
        for (const QString &line : lines)
            ids.insert(line.section(QLatin1Char(' '), 0, 0));
        // A set drops repeats, so equal sizes prove that no id occurs twice; a lookup by full id
        // is then unambiguous.
        QCOMPARE(ids.size(), 471);
        QVERIFY(lines.contains(QStringLiteral("8. Body, can and interior")));
    }

    // Odd inputs: the nesting follows the first space alone.
    void oddLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("a child between") << QStringList { "1. a", "2. b", "2.1. c", "3. d" } << "1. 2.[2.1.] 3.";
        QTest::newRow("three levels") << QStringList { "1. a", "1.1. b", "1.1.1. c", "2. d" }
                                      << "1.[1.1.[1.1.1.]] 2.";
        // The first space is at position 2 in "9. a" and at 3 in "10. b", so 10. counts as deeper
        // and lands below 9.
        QTest::newRow("10. right after 9.") << QStringList { "9. a", "10. b" } << "9.[10.]";
        // From 4 in "9.1. b" the space moves back to 3, which closes that level and puts 10.
        // beside 9.
        QTest::newRow("10. after 9.1.") << QStringList { "9. a", "9.1. b", "10. c" } << "9.[9.1.] 10.";
        // The line without a space is left out and does not break the nesting: 1.1. still goes
        // below 1.
        QTest::newRow("a line without a space") << QStringList { "1. a", "junk", "1.1. b" } << "1.[1.1.]";
        QTest::newRow("a letter and a trailing space") << QStringList { "x " } << "x";
        QTest::newRow("a repeated number") << QStringList { "1. a", "1. b" } << "1. 1.";
        // Two two-digit top lines record an indent the parents do not
        // follow; a shallower line afterwards still stays in the tree.
        QTest::newRow("one digit after two two-digit lines")
            << QStringList { "10. a", "11. b", "1. c", "2. e" } << "10. 11. 1. 2.";
    }
    void oddLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        const CategoriesTreeModel model(lines);
        QCOMPARE(shape(model), expected);
        // The header does not depend on the lines, so it is there for the empty model too.
        QCOMPARE(model.headerData(0, Qt::Horizontal, CategoryTreeItem::Name).toString(),
            QStringLiteral("Categories"));
    }

    void roles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("categoryId");
        // Only leaves carry a category id; a line with sub-categories gives an invalid value,
        // though its ID is there. A top line without children, such as 10., counts as a leaf.
        QTest::newRow("with sub-categories") << "2.1." << QVariant();
        QTest::newRow("leaf") << "2.1.3." << QVariant(QStringLiteral("2.1.3."));
        QTest::newRow("top leaf") << "10." << QVariant(QStringLiteral("10."));
    }
    void roles()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, categoryId);
        const CategoriesTreeModel model(CategoriesListModel::categoriesList);
        const QModelIndex index = found(model, CategoryTreeItem::ID, id);
        QVERIFY(index.isValid());
        QCOMPARE(index.data(CategoryTreeItem::ID).toString(), id);
        QCOMPARE(index.data(CategoryTreeItem::CategoryId), categoryId);
        QVERIFY(index.data(CategoryTreeItem::Name).toString().startsWith(id + QLatin1Char(' ')));
        QVERIFY(!index.data(Qt::UserRole + 10).isValid());
        QCOMPARE(model.columnCount(index), 1);
    }

    void match_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected"); // the hit's id, empty for none
        QTest::newRow("leaf by CategoryId") << int(CategoryTreeItem::CategoryId) << QVariant("2.5.6.")
                                            << "2.5.6.";
        QTest::newRow("inner by ID") << int(CategoryTreeItem::ID) << QVariant("1.1.1.") << "1.1.1.";
        // 2.1. exists, but as an inner line it has no CategoryId to match.
        QTest::newRow("inner by CategoryId") << int(CategoryTreeItem::CategoryId) << QVariant("2.1.")
                                             << QString();
        QTest::newRow("without the dot") << int(CategoryTreeItem::ID) << QVariant("2.1") << QString();
        QTest::newRow("unknown") << int(CategoryTreeItem::ID) << QVariant("15.") << QString();
        // An invalid value equals the missing CategoryId of an inner line, so the search stops at
        // the first such line, 1., instead of reporting a miss.
        QTest::newRow("invalid by CategoryId: first inner")
            << int(CategoryTreeItem::CategoryId) << QVariant() << "1.";
    }
    void match()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        const CategoriesTreeModel model(CategoriesListModel::categoriesList);
        // The start index plays no part.
        for (const QModelIndex &start : { model.index(0, 0), model.index(13, 0), QModelIndex() }) {
            // Up to 5 hits are allowed, yet one index comes back, and for a miss it is an invalid
            // one; code that only looks at the size would take a miss for a hit.
            const QModelIndexList hits = model.match(start, role, value, 5);
            QCOMPARE(hits.size(), 1);
            QCOMPARE(hits.first().isValid(), !expected.isEmpty());
            QCOMPARE(hits.first().data(CategoryTreeItem::ID).toString(), expected);
        }
    }

    void headerAndRoleNames()
    {
        const CategoriesTreeModel model(CategoriesListModel::categoriesList);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Categories"));
        QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
        // 256 is Qt::UserRole and 0 is Qt::DisplayRole, so the default text of a line is the
        // category name. The whole hash is compared, so a role name added to the model has to be
        // added here too.
        const QHash<int, QByteArray> names { { 256, "categoryId" }, { 0, "categoryName" } };
        QCOMPARE(model.roleNames(), names);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
    }

    // resetModel and resetHeader from the top, by the ids of the list.
    void levels_data()
    {
        // resetModel goes to the children of the id, resetHeader to the level the id itself is in:
        // "m:2.1." shows 2.1.1. to 2.1.9., while "h:2.1." shows 2.0. to 2.9. under the header of
        // 2. Both take an empty id as the top level.
        QTest::addColumn<QStringList>("calls"); // "m:<id>" resetModel, "h:<id>" resetHeader
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("header");
        QTest::newRow("down") << QStringList { "m:2." } << "2.0. General" << "2.9. Miscellaneous" << 10
                              << "2. Engine, engine mounting, and equipment";
        QTest::newRow("down twice") << QStringList { "m:2.", "m:2.1." } << "2.1.1. Cylinder head"
                                    << "2.1.9. Miscellaneous" << 9 << "2.1. Engine";
        // The inner level is reached in one call, with no step through 8. first. The ids have
        // gaps, 8.5.1. to 8.5.9. in 7 rows, so the last number does not tell the row count.
        QTest::newRow("a jump") << QStringList { "m:8.5." }
                                << "8.5.1. Upholstery covering for door, sides and rear shelf and luggage rack"
                                << "8.5.9. Miscellaneous" << 7 << "8.5. Interior";
        QTest::newRow("up from 2.1.") << QStringList { "m:2.", "m:2.1.", "h:2.1." } << "2.0. General"
                                      << "2.9. Miscellaneous" << 10 << "2. Engine, engine mounting, and equipment";
        QTest::newRow("up from 2.") << QStringList { "m:2.", "h:2." } << "1. Service and maintenance"
                                    << "14. Shop supply" << 14 << "Categories";
        QTest::newRow("up with nothing") << QStringList { "m:2.", "m:2.1.", "h:" }
                                         << "1. Service and maintenance" << "14. Shop supply" << 14
                                         << "Categories";
        QTest::newRow("top with nothing") << QStringList { "m:8.5.", "m:" } << "1. Service and maintenance"
                                          << "14. Shop supply" << 14 << "Categories";
        // A leaf works here although resetModel ignores it, because the level it stands in exists
        // even if it has no children.
        QTest::newRow("up from a leaf") << QStringList { "h:8.5.1." }
                                        << "8.5.1. Upholstery covering for door, sides and rear shelf and luggage rack"
                                        << "8.5.9. Miscellaneous" << 7 << "8.5. Interior";
        QTest::newRow("up from 8.5.") << QStringList { "h:8.5." } << "8.0. General" << "8.9. Miscellaneous" << 10
                                      << "8. Body, can and interior";
        QTest::newRow("11.") << QStringList { "m:11." } << "11.0. Detroit" << "11.3. Other" << 4
                             << "11. After Treatment";
    }
    void levels()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, rows);
        QFETCH(QString, header);
        CategoriesListModel model;
        for (const QString &call : calls) {
            // Cuts off the two characters of the prefix, so "h:" and "m:" alone pass an empty id.
            const QString id = call.mid(2);
            if (call.startsWith(QLatin1String("m:")))
                model.resetModel(id);
            else
                model.resetHeader(id);
        }
        const QStringList shown = rowsOf(model);
        QCOMPARE(shown.size(), rows);
        QCOMPARE(shown.first(), first);
        QCOMPARE(shown.last(), last);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), header);
    }

    // Leaves and ids that are no id change nothing and send no reset.
    void nothingToShow_data()
    {
        // The empty id is not among these: it leads resetModel to the top level, although
        // hasNext() is false for it.
        QTest::addColumn<QString>("id");
        QTest::newRow("leaf") << "2.0.";
        QTest::newRow("top leaf") << "10.";
        QTest::newRow("no dot") << "2";
        QTest::newRow("a space before") << " 2.";
        QTest::newRow("inner without its dot") << "2.1.3";
        QTest::newRow("unknown") << "15.";
    }
    void nothingToShow()
    {
        QFETCH(QString, id);
        CategoriesListModel model;
        model.resetModel(QStringLiteral("2."));
        // Watches only from here, so the move to 2. just made is not counted; that level is also
        // what must still be shown afterwards.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.resetModel(id);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(rowsOf(model).first(), QStringLiteral("2.0. General"));
        QVERIFY(!model.hasNext(id));
    }

    void hasNext_data()
    {
        // True just for an id that has lines below it, so a caller can ask here whether resetModel
        // would move down.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("expected");
        QTest::newRow("11.") << "11." << true;
        QTest::newRow("2.1.") << "2.1." << true;
        QTest::newRow("10.") << "10." << false;
        QTest::newRow("14.") << "14." << false;
        QTest::newRow("2.0.") << "2.0." << false;
        QTest::newRow("empty") << "" << false;
    }
    void hasNext()
    {
        QFETCH(QString, id);
        QFETCH(bool, expected);
        const CategoriesListModel model;
        QCOMPARE(model.hasNext(id), expected);
    }

    void categoryName_data()
    {
        // This lookup takes the first line that begins with the text, so it is looser than the
        // others: "2.1" finds 2.1. here but nothing in match(). "1" also begins 10. to 14.; 1.
        // wins by its place.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("9.4.") << "9.4." << "9.4. Equipment for load handling, passenger lift";
        QTest::newRow("without the dot") << "2.1" << "2.1. Engine";
        QTest::newRow("the first that begins so") << "1" << "1. Service and maintenance";
        QTest::newRow("unknown") << "15." << "";
        // Every line begins with an empty text, so this input needs its own answer: no name, not
        // the first line.
        QTest::newRow("empty") << "" << "";
    }
    void categoryName()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        QCOMPARE(CategoriesListModel::getCategoryName(id), expected);
    }

    // A list moved down two levels still deletes each item once.
    void destroyedFromAnInnerLevel()
    {
        // Nothing is checked after the delete: the case passes if the destructor runs through, and
        // an item freed twice would show as a crash or in a memory checker.
        auto *model = new CategoriesListModel;
        model->resetModel(QStringLiteral("2.1."));
        QCOMPARE(model->rowCount(), 9);
        delete model;
    }
};

QTEST_GUILESS_MAIN(CategoriesTreeModelTest)
#include "tst_categoriestreemodel.moc"
