/*
 * Drives the item list model directly, without a server or a view, and checks its rows, signals,
 * label text and selections. Most tests start from the four rows of fill(), two new and two
 * linked, all ticked. The type passed to setType() or to a selection call decides which of these
 * rows count, while the label type given to the constructor decides the wording and which types
 * make the list selectable. Ticks change through setData(), checkAll() and setCheckedRange(), and
 * ticks() reads them back for comparison.
 */
#include "integrations/quickbooks/QuickBooksItemsModel.h"

#include <QSignalSpy>
#include <QTest>

using Type = IQBProcessor::Type;
using Label = QuickBooksItemsModel::LabelType;
// QTest keeps the columns of a data table in QVariants, so the enum needs a metatype before
// addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(QuickBooksItemsModel::LabelType)

namespace {

// The label of a step whose items can be picked: selected(1, 2) gives "1/2 selected".
QString selected(int ticked, int count)
{
    return QStringLiteral("%1/%2 selected").arg(ticked).arg(count);
}

// The checked state of every row, in row order.
QList<bool> ticks(const QuickBooksItemsModel &model)
{
    QList<bool> states;
    for (int row = 0; row < model.rowCount(); ++row)
        states.append(model.data(model.index(row), QuickBooksItemsModel::SelectedRole).toBool());
    return states;
}

} // namespace

// The checkable item list of one step of the QuickBooks page: its label and
// whether its items can be picked, ticking rows, remembering the ticks over
// a reload, and what a step gets from it.
class TestQBItemsModel : public QObject
{
    Q_OBJECT

    // Two new rows ("1", "3") and two linked rows ("2" -> "Q2", "4" -> "Q4").
    static void fill(QuickBooksItemsModel &model)
    {
        // An empty third argument makes a row new, any other links it to that id. Rows start
        // ticked. The tests address them by index from 0, so index(1) is the row with id "2".
        model.addItem("1", "Alpha", "");
        model.addItem("2", "Bravo", "Q2");
        model.addItem("3", "Charlie", "");
        model.addItem("4", "Delta", "Q4");
    }

private Q_SLOTS:
    void labels_data()
    {
        QTest::addColumn<Label>("labelType");
        // Kept as a plain uint, a type QTest can store without a declaration of its own.
        QTest::addColumn<uint>("type");
        QTest::addColumn<bool>("empty"); // no rows instead of the four, row "2" unticked
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("selectable");
        // With rows 1 and 3 new (both ticked), 2 and 4 linked (2 unticked).
        QTest::newRow("new and existing, None")
            << Label::NewAndExistingLabel << uint(Type::None) << false << "2 new, 2 existing" << false;
        QTest::newRow("new and existing, New")
            << Label::NewAndExistingLabel << uint(Type::New) << false << selected(2, 2) << true;
        QTest::newRow("new and existing, Existing")
            << Label::NewAndExistingLabel << uint(Type::Existing) << false << selected(1, 2) << true;
        // Rows 1, 3 and 4 are ticked out of four, hence 3/4. The other types count only their own
        // rows: Existing sees 2 and 4 with one tick, hence 1/2.
        QTest::newRow("new and existing, All")
            << Label::NewAndExistingLabel << uint(Type::All) << false << selected(3, 4) << true;
        // An order can only be completed once it is linked, so this type counts the same rows as
        // Existing.
        QTest::newRow("new and existing, CompleteOrder")
            << Label::NewAndExistingLabel << uint(Type::CompleteOrder) << false << selected(1, 2) << true;
        QTest::newRow("new and existing, empty, None")
            << Label::NewAndExistingLabel << uint(Type::None) << true << "0 new, 0 existing" << false;
        // A fitting type is not enough: with no rows there is nothing to pick, and the list stays
        // unselectable though the label already has the "selected" form.
        QTest::newRow("new and existing, empty, New")
            << Label::NewAndExistingLabel << uint(Type::New) << true << selected(0, 0) << false;
        QTest::newRow("new and existing, empty, All")
            << Label::NewAndExistingLabel << uint(Type::All) << true << selected(0, 0) << false;
        QTest::newRow("new, None") << Label::NewLabel << uint(Type::None) << false << "2 new" << false;
        QTest::newRow("new, New") << Label::NewLabel << uint(Type::New) << false << selected(2, 2) << true;
        // This label leaves linked rows out even for All, so the result is 2/2 and not 3/4.
        QTest::newRow("new, All") << Label::NewLabel << uint(Type::All) << false << selected(2, 2) << true;
        QTest::newRow("new, empty, New")
            << Label::NewLabel << uint(Type::New) << true << selected(0, 0) << false;
        QTest::newRow("existing, Existing")
            << Label::ExistingLabel << uint(Type::Existing) << false << selected(1, 2) << true;
        QTest::newRow("existing, None")
            << Label::ExistingLabel << uint(Type::None) << false << "2 existing" << false;
        // A type that does not fit the label leaves the plain count in place and the list
        // unselectable. All does not fit here either, although it does for the label of new rows.
        QTest::newRow("existing, New")
            << Label::ExistingLabel << uint(Type::New) << false << "2 existing" << false;
        QTest::newRow("existing, All")
            << Label::ExistingLabel << uint(Type::All) << false << "2 existing" << false;
        QTest::newRow("existing, empty, Existing")
            << Label::ExistingLabel << uint(Type::Existing) << true << selected(0, 0) << false;
        QTest::newRow("not paid, None")
            << Label::NotPaidLabel << uint(Type::None) << false << "2 not paid" << false;
        // Not paid orders are the linked rows under another wording: 2 and 4 count, and only 4 is
        // ticked.
        QTest::newRow("not paid, CompleteOrder")
            << Label::NotPaidLabel << uint(Type::CompleteOrder) << false << selected(1, 2) << true;
        QTest::newRow("not paid, empty, CompleteOrder")
            << Label::NotPaidLabel << uint(Type::CompleteOrder) << true << selected(0, 0) << false;
    }
    void labels()
    {
        QFETCH(Label, labelType);
        QFETCH(uint, type);
        QFETCH(bool, empty);
        QFETCH(QString, label);
        QFETCH(bool, selectable);
        QuickBooksItemsModel model(labelType);
        // Before rows or a type are set there is no text at all, not even a count of zero.
        QCOMPARE(model.label(), QString());
        QVERIFY(!model.selectable());
        if (empty) {
            // Clearing an already empty model still matters, because it builds the label: without
            // a type that gives "0 new, 0 existing" instead of an empty string.
            model.clear();
        } else {
            fill(model);
            // Unticks the row with id "2" before the type is set, so setType() has to count the
            // ticks it finds rather than assume that all are set.
            QVERIFY(model.setData(model.index(1), false, QuickBooksItemsModel::SelectedRole));
        }
        model.setType(type);
        QCOMPARE(model.label(), label);
        QCOMPARE(model.selectable(), selectable);
    }

    void rolesAndData()
    {
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        fill(model);
        // The numbers are written out so that a shift in the role enum fails here. Role 259
        // returns the link id but has no name, so it can be read from C++ and not by name from
        // QML.
        const QHash<int, QByteArray> names { { 257, "name" }, { 258, "selected" } };
        QCOMPARE(model.roleNames(), names);
        QCOMPARE(model.data(model.index(1), 257).toString(), "Bravo");
        QCOMPARE(model.data(model.index(1), 258).toBool(), true);
        QCOMPARE(model.data(model.index(1), 259).toString(), "Q2");
        QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());
        // An index past the four rows is invalid, and data() must answer it with an empty
        // QVariant.
        QVERIFY(!model.data(model.index(7), 257).isValid());
        // The list is flat: a row has no children of its own.
        QCOMPARE(model.rowCount(model.index(0)), 0);
        // Names and links are never written.
        QVERIFY(!model.setData(model.index(0), "Zulu", QuickBooksItemsModel::NameRole));
        QCOMPARE(model.data(model.index(0), 257).toString(), "Alpha");
    }

    void setDataWithTheSameValueIsSilent()
    {
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        fill(model);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy labelChanged(&model, &QuickBooksItemsModel::labelChanged);
        // The row is ticked from the start, so writing true changes nothing: setData() returns
        // false and neither signal goes out.
        QVERIFY(!model.setData(model.index(0), true, QuickBooksItemsModel::SelectedRole));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(labelChanged.count(), 0);
        QVERIFY(model.setData(model.index(0), false, QuickBooksItemsModel::SelectedRole));
        QCOMPARE(changed.count(), 1);
        // The third argument of dataChanged() lists the roles. Naming only the ticked state spares
        // a view from reading the names again.
        QCOMPARE(
            changed.first().at(2).value<QList<int>>(), QList<int> { QuickBooksItemsModel::SelectedRole });
        // Sent for every real change of a tick, even though the text shows no ticks as long as no
        // type is set.
        QCOMPARE(labelChanged.count(), 1);
    }

    void setTypeWithTheSameValueIsSilent()
    {
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        QSignalSpy labelChanged(&model, &QuickBooksItemsModel::labelChanged);
        model.setType(Type::New);
        // The change of type alone is announced, even with no rows in the model.
        QCOMPARE(labelChanged.count(), 1);
        model.setType(Type::New);
        QCOMPARE(labelChanged.count(), 1);
    }

    void checkAllTogglesByTheFirstMatchingRow()
    {
        // checkAll() reads the tick of the first row that matches the type and gives all matching
        // rows the opposite. The steps build on each other, so their order matters.
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        fill(model);
        model.setData(model.index(1), false, QuickBooksItemsModel::SelectedRole);
        // The first linked row is unticked: every linked row is ticked, new rows stay.
        model.checkAll(Type::Existing);
        QCOMPARE(ticks(model), (QList<bool> { true, true, true, true }));
        model.checkAll(Type::Existing);
        QCOMPARE(ticks(model), (QList<bool> { true, false, true, false }));
        // Starting from true, false, true, false: row 0 is ticked, so everything is unticked,
        // including rows that were unticked already.
        model.checkAll(Type::All);
        QCOMPARE(ticks(model), (QList<bool> { false, false, false, false }));
        model.checkAll(Type::New);
        QCOMPARE(ticks(model), (QList<bool> { true, false, true, false }));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // None matches no row, and an empty model has no first row to read. Both calls must pass
        // without a change.
        model.checkAll(Type::None);
        QuickBooksItemsModel empty(Label::NewAndExistingLabel);
        empty.checkAll(Type::All);
        QCOMPARE(changed.count(), 0);
        // No type was set on this model, so the label counts rows and ignores their ticks.
        QCOMPARE(model.label(), "2 new, 2 existing");
    }

    void setCheckedRange()
    {
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        fill(model);
        model.setType(Type::All);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Sends one dataChanged() per row that really changes, three here. The label follows at
        // once and drops from 4 to 1 of 4.
        model.setCheckedRange({ model.index(0), model.index(1), model.index(3) }, false);
        QCOMPARE(ticks(model), (QList<bool> { false, false, true, false }));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(model.label(), selected(1, 4));
        model.setCheckedRange({ model.index(1), model.index(2) }, true);
        QCOMPARE(ticks(model), (QList<bool> { false, true, true, false }));
        QCOMPARE(changed.count(), 4); // row 2 was ticked already
    }

    // The order is fixed: saveChecked() while the old rows are there, then clear() and the new
    // rows, then restoreChecked(). Until that last call the new rows have only their starting
    // tick.
    void ticksSurviveAReload()
    {
        QuickBooksItemsModel model(Label::NewLabel);
        for (int id = 1; id <= 5; ++id)
            model.addItem(QString::number(id), QStringLiteral("Order %1").arg(id), "");
        model.setData(model.index(2), false, QuickBooksItemsModel::SelectedRole);
        model.saveChecked();
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.label(), "0 new");
        // The names are left empty on purpose, since the ticks must find their rows again by id
        // alone.
        for (const char *id : { "1", "2", "3", "4", "5", "6" })
            model.addItem(id, "", "");
        model.restoreChecked();
        // Row "3" was unticked, so the new row "6" comes in unticked too.
        QCOMPARE(ticks(model), (QList<bool> { true, true, false, true, true, false }));
        model.setType(Type::New);
        // Ids 1, 2, 4 and 5 are ticked out of six.
        QCOMPARE(model.label(), selected(4, 6));
    }

    // The counterpart of the test above: with no row unticked at the time of saving, a row that
    // appears only after the reload is ticked too.
    void everyTickedBeforeAReloadTicksTheNewRows()
    {
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        fill(model);
        model.saveChecked();
        model.clear();
        fill(model);
        model.addItem("5", "Echo", "");
        model.restoreChecked();
        QCOMPARE(ticks(model), (QList<bool> { true, true, true, true, true }));
        // An empty list saved counts as every row ticked.
        QuickBooksItemsModel empty(Label::NewAndExistingLabel);
        empty.saveChecked();
        empty.addItem("9", "India", "");
        empty.restoreChecked();
        QCOMPARE(ticks(empty), QList<bool> { true });
    }

    void selections_data()
    {
        // idList() gives the ids to work on, existing() the map from id to link.
        QTest::addColumn<uint>("type");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("existing"); // "id=listId"
        // Rows 1 and 3 new, 2 -> Q2 and 4 -> Q4 linked; rows 3 and 4 unticked.
        QTest::newRow("None") << uint(Type::None) << QStringList() << QStringList();
        // Linked rows cannot be picked in this step, so the map holds all of them whatever their
        // ticks: "4=Q4" is there though row 4 is unticked.
        QTest::newRow("New") << uint(Type::New) << QStringList { "1" } << QStringList { "2=Q2", "4=Q4" };
        // Here the linked rows are what is picked, so the map holds only the ticked ones and
        // "4=Q4" drops out.
        QTest::newRow("Existing") << uint(Type::Existing) << QStringList { "2" } << QStringList { "2=Q2" };
        // The ids follow the ticks, the map does not: 4 is missing from the ids and still present
        // in the map.
        QTest::newRow("All") << uint(Type::All) << QStringList { "1", "2" } << QStringList { "2=Q2", "4=Q4" };
        QTest::newRow("CompleteOrder")
            << uint(Type::CompleteOrder) << QStringList { "2" } << QStringList { "2=Q2" };
        // An unknown value selects nothing instead of falling back to another type.
        QTest::newRow("a value of no type") << 9u << QStringList() << QStringList();
    }
    void selections()
    {
        QFETCH(uint, type);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, existing);
        QuickBooksItemsModel model(Label::NewAndExistingLabel);
        fill(model);
        // Indexes 2 and 3 are the rows with ids "3" and "4".
        model.setCheckedRange({ model.index(2), model.index(3) }, false);
        QCOMPARE(model.idList(Type(type)), ids);
        QStringList pairs;
        const QMap<QString, QString> map = model.existing(Type(type));
        // QMap iterates in key order, so the pairs can be compared as a list.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            pairs.append(it.key() + "=" + it.value());
        QCOMPARE(pairs, existing);
    }

    void aLaterRowOfTheSameIdWinsInTheMap()
    {
        QuickBooksItemsModel model(Label::ExistingLabel);
        model.addItem("7", "Old", "Q1");
        model.addItem("7", "New", "Q2");
        // The map is filled in row order and holds one entry per id, so the second row replaces
        // "Q1" with "Q2".
        QCOMPARE(model.existing(Type::All), (QMap<QString, QString> { { "7", "Q2" } }));
    }
};

// The model needs no window system, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestQBItemsModel)
#include "tst_qbitemsmodel.moc"
