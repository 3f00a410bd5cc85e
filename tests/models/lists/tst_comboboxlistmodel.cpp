/*
 * Pins down the contract of the list model that feeds combo boxes: which items it accepts, how
 * they are looked up, edited and removed, and which signals each change sends. Small slots check
 * single behaviours on a fresh model. The larger part is table-driven: operations_data() supplies
 * a lambda with the expected return value, texts and signal counts, and operations() runs it on a
 * model prepared by fill(). No model is shared between slots or table rows, so they don't depend
 * on each other's order.
 */
#include "models/lists/ComboBoxListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using ComboOperation = std::function<QVariant(ComboBoxListModel &)>;
// Lets a table row carry a lambda as column data: addColumn() and QFETCH pass values through the
// metatype system, which has to know the std::function type.
Q_DECLARE_METATYPE(ComboOperation)

class TestComboBoxListModel : public QObject
{
    Q_OBJECT

private:
    // Reads through index() and data(), as a view would, so a row that is stored but not reachable
    // also shows up as a wrong list.
    static QStringList texts(const ComboBoxListModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.index(row).data(ComboBoxListModel::TextRole).toString());
        return result;
    }

    // Rows: "Dry Van" (1), "Reefer" ("R", red), "Flatbed" (1).
    static void fill(ComboBoxListModel &model)
    {
        // The value 1 is used here and again for "Flatbed", so that rows 0 and 2 compete in every
        // lookup by value; the tests on findData() and removeItem() rely on this.
        model.addItem(QStringLiteral("Dry Van"), 1);
        model.addItem(QStringLiteral("Reefer"), QStringLiteral("R"), QStringLiteral("red"));
        model.addItem(QStringLiteral("Flatbed"), 1);
    }

private Q_SLOTS:
    void addItemRefusesEmptyTextsAndRepeats()
    {
        ComboBoxListModel model;
        model.addItem(QStringLiteral("Default"), QStringLiteral("Default"));
        // A value alone is not enough: an item with empty text is dropped.
        model.addItem(QString(), QStringLiteral("no text"));
        model.addItem(QStringLiteral("Default"), QStringLiteral("Default"));
        // Same text, another value: a different item.
        model.addItem(QStringLiteral("Default"), 2);
        model.addItem(QStringLiteral("Test"), QStringLiteral("Test"), QStringLiteral("red"), 7);
        // Five calls leave three rows, because the empty text and the exact repeat were ignored
        // without moving the others.
        QCOMPARE(texts(model), QStringList({ "Default", "Default", "Test" }));

        const QModelIndex last = model.index(2);
        QCOMPARE(last.data(ComboBoxListModel::ValueRole), QVariant(QStringLiteral("Test")));
        QCOMPARE(last.data(ComboBoxListModel::TextColorRole), QVariant(QStringLiteral("red")));
        QCOMPARE(last.data(ComboBoxListModel::ExtraDataRole), QVariant(7));
        // Row 3 is one past the end, and it has to give an invalid variant, not an empty string.
        QVERIFY(!model.index(3).data(ComboBoxListModel::TextRole).isValid());
        // The role after the last known one, 261, must give nothing even on a row that exists.
        QVERIFY(!last.data(ComboBoxListModel::ExtraDataRole + 1).isValid());
    }

    void insertItemAndClear()
    {
        ComboBoxListModel model;
        model.addItem(QStringLiteral("b"), QStringLiteral("b"));
        model.insertItem(0, QStringLiteral("a"), QStringLiteral("a"));
        // A position beyond the end is clamped: with two rows present, 99 becomes 2 and the item
        // is appended.
        model.insertItem(99, QStringLiteral("c"), QStringLiteral("c"));
        QCOMPARE(texts(model), QStringList({ "a", "b", "c" }));

        // Created after the insertions, so it counts the resets of clear() alone.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        // Also when there was nothing to clear.
        model.clear();
        QCOMPARE(reset.count(), 2);
    }

    void roleNamesForQml()
    {
        const QHash<int, QByteArray> names = ComboBoxListModel().roleNames();
        // The whole hash is compared, so an added role fails as well as a renamed one. QML
        // delegates reach the data by these names; note that TextColorRole goes by "color".
        QCOMPARE(names,
            (QHash<int, QByteArray> {
                { 257, "text" }, { 258, "value" }, { 259, "color" }, { 260, "extraData" } }));
        // The hash holds bare numbers, so the constants are tied to them separately; 257 is
        // Qt::UserRole + 1.
        QCOMPARE(int(ComboBoxListModel::TextRole), 257);
        QCOMPARE(int(ComboBoxListModel::ValueRole), 258);
        QCOMPARE(int(ComboBoxListModel::TextColorRole), 259);
        QCOMPARE(int(ComboBoxListModel::ExtraDataRole), 260);
    }

    // Each operation starts from the three rows of fill(); it gives back what
    // the call returned (or nothing).
    void operations_data()
    {
        // Each row must stream its values in this column order, and QFETCH in operations() finds
        // them by these names.
        QTest::addColumn<ComboOperation>("operation");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("changed");

        const QStringList three { "Dry Van", "Reefer", "Flatbed" };
        QTest::newRow("empty text refused") << ComboOperation([](ComboBoxListModel &m) {
            m.addItem(QString(), 5);
            return QVariant();
        }) << QVariant() << three << 0 << 0 << 0;
        // Repeats row 1 in text, value and colour; a difference in any of them would make it a new
        // item, as the next rows show.
        QTest::newRow("exact duplicate refused") << ComboOperation([](ComboBoxListModel &m) {
            m.addItem(QStringLiteral("Reefer"), QStringLiteral("R"), QStringLiteral("red"));
            return QVariant();
        }) << QVariant() << three << 0 << 0 << 0;
        QTest::newRow("another colour accepted") << ComboOperation([](ComboBoxListModel &m) {
            m.addItem(QStringLiteral("Reefer"), QStringLiteral("R"), QStringLiteral("blue"));
            return QVariant();
        }) << QVariant() << QStringList { "Dry Van", "Reefer", "Flatbed", "Reefer" }
                                                 << 1 << 0 << 0;
        // The empty colour is there only to reach the fourth argument, the extra datum 3.
        QTest::newRow("another extra datum accepted") << ComboOperation([](ComboBoxListModel &m) {
            m.addItem(QStringLiteral("Dry Van"), 1, QString(), 3);
            return QVariant();
        }) << QVariant() << QStringList { "Dry Van", "Reefer", "Flatbed", "Dry Van" }
                                                      << 1 << 0 << 0;
        // insertItem() does not share the check of addItem(): an empty text gets in and becomes
        // row 0, which gives a list a blank first choice.
        QTest::newRow("blank row by insertItem") << ComboOperation([](ComboBoxListModel &m) {
            m.insertItem(0, QString(), 5);
            return QVariant();
        }) << QVariant() << QStringList { "", "Dry Van", "Reefer", "Flatbed" }
                                                 << 1 << 0 << 0;
        // A negative position is clamped to 0, the counterpart of 99 in insertItemAndClear().
        QTest::newRow("insertItem below 0 clamps") << ComboOperation([](ComboBoxListModel &m) {
            m.insertItem(-3, QStringLiteral("Van"), 2);
            return QVariant();
        }) << QVariant() << QStringList { "Van", "Dry Van", "Reefer", "Flatbed" }
                                                   << 1 << 0 << 0;
        // Rows 0 and 2 both hold 1; just row 0 goes and "Flatbed" stays. The change is announced
        // as a model reset, so views lose their current index and selection.
        QTest::newRow("remove a value held twice: the first row") << ComboOperation([](ComboBoxListModel &m) {
            m.removeItem(1);
            return QVariant();
        }) << QVariant() << QStringList { "Reefer", "Flatbed" } << 0
                                                                  << 1 << 0;
        // An invalid value matches no row here, and without a removal there must be no reset
        // either.
        QTest::newRow("remove an invalid value") << ComboOperation([](ComboBoxListModel &m) {
            m.removeItem(QVariant());
            return QVariant();
        }) << QVariant() << three << 0 << 0 << 0;
        QTest::newRow("remove an absent value") << ComboOperation([](ComboBoxListModel &m) {
            m.removeItem(9);
            return QVariant();
        }) << QVariant() << three << 0 << 0 << 0;
        // The result is a row number, and the lower of the two matching rows wins.
        QTest::newRow("findData of a value held twice")
            << ComboOperation([](ComboBoxListModel &m) { return QVariant(m.findData(1)); }) << QVariant(0)
            << three << 0 << 0 << 0;
        QTest::newRow("findData by text value")
            << ComboOperation([](ComboBoxListModel &m) { return QVariant(m.findData(QStringLiteral("R"))); })
            << QVariant(1) << three << 0 << 0 << 0;
        // -1 stands for "not found", so callers must test for it before using the result as a row.
        QTest::newRow("findData of an absent value")
            << ComboOperation([](ComboBoxListModel &m) { return QVariant(m.findData(9)); }) << QVariant(-1)
            << three << 0 << 0 << 0;
        QTest::newRow("setData of a new text") << ComboOperation([](ComboBoxListModel &m) {
            return QVariant(m.setData(m.index(1), QStringLiteral("Reefer Van"), ComboBoxListModel::TextRole));
        }) << QVariant(true) << QStringList { "Dry Van", "Reefer Van", "Flatbed" }
                                               << 0 << 0 << 1;
        // The single dataChanged comes from the first call; the second finds the text unchanged,
        // returns false and stays silent.
        QTest::newRow("setData of the same text again") << ComboOperation([](ComboBoxListModel &m) {
            m.setData(m.index(1), QStringLiteral("Reefer Van"), ComboBoxListModel::TextRole);
            return QVariant(m.setData(m.index(1), QStringLiteral("Reefer Van"), ComboBoxListModel::TextRole));
        }) << QVariant(false) << QStringList { "Dry Van", "Reefer Van", "Flatbed" }
                                                        << 0 << 0 << 1;
        // Only the text is shown to be editable: for ValueRole the call returns false and sends no
        // signal.
        QTest::newRow("setData of a value stores nothing") << ComboOperation([](ComboBoxListModel &m) {
            return QVariant(m.setData(m.index(0), 42, ComboBoxListModel::ValueRole));
        }) << QVariant(false) << three << 0 << 0 << 0;
        // With three rows, index(7) is invalid, and setData() has to refuse it.
        QTest::newRow("setData outside the list") << ComboOperation([](ComboBoxListModel &m) {
            return QVariant(m.setData(m.index(7), QStringLiteral("x"), ComboBoxListModel::TextRole));
        }) << QVariant(false) << three << 0 << 0 << 0;
    }

    void operations()
    {
        QFETCH(ComboOperation, operation);
        QFETCH(QVariant, result);
        // This local hides the static helper of the same name, which is why the comparison below
        // calls this->texts().
        QFETCH(QStringList, texts);
        QFETCH(int, inserted);
        QFETCH(int, resets);
        QFETCH(int, changed);

        ComboBoxListModel model;
        // Attached before fill(), so the insertions that prepare the model are checked for
        // consistency too.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(model);
        // The spies start after fill(); otherwise its three insertions would be added to every
        // expected count.
        QSignalSpy insertSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        // Runs the operation itself, so it has to stay ahead of the comparisons that look at its
        // effects.
        QCOMPARE(operation(model), result);
        QCOMPARE(this->texts(model), texts);
        QCOMPARE(insertSpy.count(), inserted);
        QCOMPARE(resetSpy.count(), resets);
        QCOMPARE(changedSpy.count(), changed);
        // Guards first(), which needs at least one recorded signal. Argument 2 of dataChanged is
        // the role list, and it must name TextRole alone.
        if (changed)
            QCOMPARE(
                changedSpy.first().at(2).value<QList<int>>(), QList<int> { ComboBoxListModel::TextRole });
    }

    void valuesKeepTheirTypeAndTheDisplayRoleGivesNothing()
    {
        ComboBoxListModel model;
        fill(model);
        const QVariant value = model.index(0).data(ComboBoxListModel::ValueRole);
        // The int given to addItem() must come back as an int and not as text.
        QCOMPARE(value.typeId(), QMetaType::Int);
        QCOMPARE(model.index(1).data(ComboBoxListModel::ValueRole).typeId(), QMetaType::QString);
        // The text is reachable through TextRole only, so a standard view that asks for
        // DisplayRole would paint empty rows.
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        QVERIFY(!model.index(0).data(Qt::EditRole).isValid());
        // A flat list: nothing under a valid parent.
        QCOMPARE(model.rowCount(model.index(0)), 0);
        QCOMPARE(model.rowCount(), 3);
    }
};

// A QCoreApplication is enough, since the model is driven without any window.
QTEST_GUILESS_MAIN(TestComboBoxListModel)
#include "tst_comboboxlistmodel.moc"
