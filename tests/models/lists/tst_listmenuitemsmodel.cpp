/*
 * Checks the menu item list model on its own, with no service or session: roles, edits in place,
 * checking by id, removal and clearing. FilledList puts rows straight into the protected items,
 * and each test builds its own list, so no state passes between tests. The removal and clearing
 * tests also follow a QObject attached to one item. Its deletion is deferred, so they send the
 * pending delete events themselves before looking whether it is gone.
 */
#include "models/lists/ListMenuItemsModel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Fills the protected items as a subclass does.
class FilledList : public ListMenuItemsModel
{
public:
    explicit FilledList(const QStringList &ids, QObject *parent = nullptr)
        : ListMenuItemsModel(parent)
    {
        // Appended without insert signals, which works because nothing can be connected to the
        // model yet. The value is the length of the id, so "a" gets 1; the item starts unchecked,
        // with counter 0 and no object.
        for (const QString &id : ids)
            items.append({ id, "Text " + id, "Extra " + id, id.size(), false, 0, nullptr });
    }
    // Emits nothing and does not check the row, which must exist.
    void giveModel(int row, QObject *object) { items[row].model = object; }
};

// Lists the first row of each dataChanged. A signal whose roles are not exactly CheckedRole adds
// -100, so the caller's comparison fails. Only the first index is read: one signal spanning rows 0
// to 3 would give {0}, so an expected {0, 1, 2, 3} asks for one signal per row.
QList<int> changedRows(const QSignalSpy &spy)
{
    QList<int> rows;
    for (const QList<QVariant> &call : spy) {
        rows.append(call.at(0).toModelIndex().row());
        if (call.at(2).value<QList<int>>() != QList<int> { ListMenuItemsModel::CheckedRole })
            rows.append(-100);
    }
    return rows;
}
} // namespace

class TestListMenuItemsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rolesAndNames()
    {
        FilledList list({ "a" });
        const QModelIndex row = list.index(0);
        QCOMPARE(row.data(ListMenuItemsModel::TextRole), QVariant("Text a"));
        QCOMPARE(row.data(ListMenuItemsModel::ExtraTextRole), QVariant("Extra a"));
        QCOMPARE(row.data(ListMenuItemsModel::IdRole), QVariant("a"));
        QCOMPARE(row.data(ListMenuItemsModel::CheckedRole), QVariant(false));
        QCOMPARE(row.data(ListMenuItemsModel::CounterRole), QVariant(0));
        QCOMPARE(row.data(ListMenuItemsModel::ValueRole), QVariant(qsizetype(1)));
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
        // Row 1 does not exist, so index(1) is an invalid index and data() answers with an invalid
        // variant.
        QVERIFY(!list.data(list.index(1), ListMenuItemsModel::TextRole).isValid());
        const QHash<int, QByteArray> names = list.roleNames();
        QCOMPARE(names.size(), 6);
        // Written as numbers to pin the role values themselves: 257 is Qt::UserRole + 1.
        QCOMPARE(names.value(257), "text");
        QCOMPARE(names.value(258), "extraText");
        QCOMPARE(names.value(259), "itemId");
        QCOMPARE(names.value(260), "checked");
        QCOMPARE(names.value(261), "counter");
        QCOMPARE(names.value(262), "value");
    }

    // Only the extra text is stored; a new value of another role is
    // announced and stays as it was.
    void setDataStoresOnlyTheExtraText()
    {
        FilledList list({ "a" });
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        const QModelIndex row = list.index(0);
        // The text it already has: refused, and not announced.
        QVERIFY(!list.setData(row, "Extra a", ListMenuItemsModel::ExtraTextRole));
        QVERIFY(list.setData(row, "Second line", ListMenuItemsModel::ExtraTextRole));
        QCOMPARE(row.data(ListMenuItemsModel::ExtraTextRole), QVariant("Second line"));
        QVERIFY(list.setData(row, "Renamed", ListMenuItemsModel::TextRole));
        QCOMPARE(row.data(ListMenuItemsModel::TextRole), QVariant("Text a"));
        // One signal for the new extra text and one for the text role, whose stored value did not
        // change; the refused call added none.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!list.setData(list.index(1), "x", ListMenuItemsModel::ExtraTextRole));
        QVERIFY(!list.setData(QModelIndex(), "x", ListMenuItemsModel::ExtraTextRole));
    }

    void checkingByIdAndAll()
    {
        FilledList list({ "a", "b", "a", "c" });
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.check("x");
        QCOMPARE(changed.count(), 0);
        // Only the first item of an id changes.
        list.check("a");
        // A single "a" shows that its twin in row 2 stayed unchecked.
        QCOMPARE(list.checkedIdList(), QStringList { "a" });
        QCOMPARE(changedRows(changed), QList<int> { 0 });
        // Announced also when nothing changes.
        list.check("a");
        QCOMPARE(changed.count(), 2);
        list.uncheck("a");
        QVERIFY(list.checkedIdList().isEmpty());

        changed.clear();
        list.checkAll();
        QCOMPARE(changedRows(changed), (QList<int> { 0, 1, 2, 3 }));
        // The checked ids come in row order and keep duplicates, so "a" is listed twice.
        QCOMPARE(list.checkedIdList(), list.getIdList());
        list.uncheckAll();
        QVERIFY(list.checkedIdList().isEmpty());
        QCOMPARE(list.getIdList(), (QStringList { "a", "b", "a", "c" }));
    }

    // Removal announces only the rows it removes and frees their objects later.
    void removeRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("left");
        // The last row named by the removal signal, inclusive; -1 stands for no signal at all.
        QTest::addColumn<int>("announcedLast");
        QTest::newRow("one") << 1 << 1 << true << QStringList { "a", "c" } << 1;
        // The count is cut to the rows there are: from row 1 of three, a count of 5 removes rows 1
        // and 2, so the last row announced is 2.
        QTest::newRow("past the end") << 1 << 5 << true << QStringList { "a" } << 2;
        QTest::newRow("row past the end") << 3 << 1 << false << QStringList { "a", "b", "c" } << -1;
        QTest::newRow("none") << 0 << 0 << false << QStringList { "a", "b", "c" } << -1;
        QTest::newRow("negative row") << -1 << 1 << false << QStringList { "a", "b", "c" } << -1;
    }
    void removeRows()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, result);
        QFETCH(QStringList, left);
        QFETCH(int, announcedLast);
        FilledList list({ "a", "b", "c" });
        // The object has no parent, and the QPointer turns null once it is deleted, which is how
        // the test sees who freed it.
        QPointer<QObject> section = new QObject;
        list.giveModel(2, section);
        QSignalSpy removing(&list, &QAbstractItemModel::rowsAboutToBeRemoved);
        // A count of 1 goes through remove(), the other counts through removeRows(), so both entry
        // points are covered by one table.
        QCOMPARE(count == 1 ? list.remove(row) : list.removeRows(row, count), result);
        QCOMPARE(list.getIdList(), left);
        if (announcedLast < 0) {
            QCOMPARE(removing.count(), 0);
        } else {
            QCOMPARE(removing.count(), 1);
            QCOMPARE(removing.at(0).at(1).toInt(), row);
            QCOMPARE(removing.at(0).at(2).toInt(), announcedLast);
        }
        // True only for "past the end", the one case that removes "c". In "one", "c" moves up to
        // row 1 and keeps its object.
        const bool freed = left.size() < 3 && !left.contains("c");
        // After a removal the id is unknown at once, though the object itself still waits for its
        // deferred delete.
        QCOMPARE(list.itemModel("c"), freed ? nullptr : section.data());
        // No event loop runs here, so the deferred deletes have to be sent by hand; without this
        // the object would still exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(section.isNull(), freed);
        // Frees the object where the list kept "c"; otherwise the pointer is null and this does
        // nothing.
        delete section;
    }

    void clearEverythingResetsOnlyAFullList()
    {
        FilledList empty({});
        QSignalSpy emptyReset(&empty, &QAbstractItemModel::modelReset);
        empty.clearEverything();
        QCOMPARE(emptyReset.count(), 0);

        FilledList list({ "a", "b" });
        QPointer<QObject> section = new QObject;
        list.giveModel(0, section);
        QCOMPARE(list.itemModel("a"), section.data());
        QCOMPARE(list.itemModel("b"), nullptr);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.clearEverything();
        // One reset covers both rows.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(list.rowCount(), 0);
        // Clearing defers the deletion just as removal does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(section.isNull());
    }
};

QTEST_GUILESS_MAIN(TestListMenuItemsModel)
#include "tst_listmenuitemsmodel.moc"
