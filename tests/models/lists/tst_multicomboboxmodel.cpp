/*
 * Checks a list of tickable items whose ticked entries make up a display text and can be stored in
 * the local settings as comma-joined values and read back. fill() turns Entry rows into items and
 * checks() reads the ticks back in row order; several tests start from groups(), where only
 * "Regional" is ticked. initTestCase() must run first, as the application and organization names
 * it sets decide which file storedInFile() opens. The settings outlast a single test, so the
 * storing tests keep to separate keys.
 */
#include "common/TestEnvironment.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Items as a test writes them: name, short text, value, checked.
struct Entry
{
    QString name;
    // Left empty, the display text falls back to the name.
    QString shortText;
    QVariant value;
    bool checked = false;
};
// Lets the list serve as a column of test data. The macro has to stand outside any class or
// namespace, after Entry is complete.
Q_DECLARE_METATYPE(QList<Entry>)

class TestMultiComboBoxModel : public QObject
{
    Q_OBJECT

private:
    // A member, so that it lives through all the tests and not just through initTestCase().
    std::unique_ptr<TestEnvironment> environment;

    static void fill(MultiComboBoxModel &model, const QList<Entry> &entries)
    {
        for (const Entry &e : entries)
            model.add(e.name, e.shortText, e.value, e.checked);
    }

    // Reads through the model's role, not the item objects, so it sees what a view would see.
    static QList<bool> checks(const MultiComboBoxModel &model)
    {
        QList<bool> out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.index(row).data(MultiComboBoxModel::CheckedRole).toBool());
        return out;
    }

    // Three groups as they arrive from the service: ids as JSON numbers.
    static QList<Entry> groups()
    {
        // With only the middle row ticked, one call can show a tick being taken away and others
        // being added.
        return { { "Local", {}, 3, false }, { "Regional", {}, 5, true }, { "Grain", {}, 7, false } };
    }

    // What the settings file holds under a key of the default profile.
    static QVariant storedInFile(const QString &key)
    {
        // Opens the file by its path, apart from ConfigurationManager, to see what was really
        // written. A key that is absent gives an invalid variant, which reads as an empty text.
        QSettings file(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                + QStringLiteral("/configuration.ini"),
            QSettings::IniFormat);
        file.beginGroup(QStringLiteral("settings"));
        return file.value(key);
    }

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        // AppLocalDataLocation is built from these two names, so they are set before a test
        // touches the settings.
        QCoreApplication::setApplicationName(QStringLiteral("MultiComboBoxModelTest"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
    }

    void displayText_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QString>("expected");
        // Alpha has no short text and shows its name, Beta shows "B", and Gamma is unticked and
        // left out.
        QTest::newRow("name, then short text")
            << QList<Entry> { { "Alpha", {}, 1, true }, { "Beta", "B", 2, true }, { "Gamma", {}, 3, false } }
            << "Alpha, B";
        QTest::newRow("none checked")
            << QList<Entry> { { "Alpha", {}, 1, false }, { "Beta", "B", 2, false } } << "";
        // A fully ticked list is still spelled out, not shortened to one word for all.
        QTest::newRow("all checked, all listed") << QList<Entry> { { "INSERT", "I", "I", true },
            { "UPDATE", "U", "U", true }, { "DELETE", "D", "D", true } }
                                                 << "I, U, D";
        QTest::newRow("no items") << QList<Entry> {} << "";
    }
    void displayText()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, expected);
        MultiComboBoxModel model;
        fill(model, entries);
        QCOMPARE(model.displayText(), expected);
        QCOMPARE(model.property("displayText").toString(), model.displayText());
    }

    void rolesAndReads()
    {
        MultiComboBoxModel model;
        model.add("Reefers", "R", "Cold trailers", 12, true);
        model.add("Dry vans", 13, false);
        // The value has no role name: data() answers role 260, but a delegate that goes by names
        // cannot reach it.
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { 257, "name" }, { 258, "checked" }, { 259, "toolTip" } }));
        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(257).toString(), "Reefers");
        QCOMPARE(first.data(258).toBool(), true);
        QCOMPARE(first.data(259).toString(), "Cold trailers");
        QCOMPARE(first.data(260), QVariant(12));
        QVERIFY(!first.data(Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(2), 257).isValid());
        QCOMPARE(model.rowCount(model.index(0)), 2); // the parent is not looked at

        // Full names, never the short texts.
        QCOMPARE(model.checkedItems(), (QList<MultiComboBoxModel::NamedValue> { { "Reefers", 12 } }));
        QCOMPARE(
            model.items(), (QList<MultiComboBoxModel::NamedValue> { { "Reefers", 12 }, { "Dry vans", 13 } }));
        QCOMPARE(model.checkedValues(), QVariantList { 12 });
        QVERIFY(model.containsValue(12));
        QVERIFY(model.containsValue(12.0)); // numbers compare by value
        // Text does not match a number here, whereas setCheckedValues() does tick the number 5 for
        // the variant "5".
        QVERIFY(!model.containsValue(QStringLiteral("12")));
    }

    void setDataSignalsInOrder()
    {
        MultiComboBoxModel model;
        fill(model, groups());
        // All three handlers write into this one list, so it shows the order across the item and
        // the model, which separate spies could not.
        QStringList order;
        connect(model.itemObjects().at(0), &MultiComboBoxItem::checkedChanged, this,
            [&] { order << "checkedChanged"; });
        connect(
            &model, &MultiComboBoxModel::displayTextChanged, this, [&] { order << "displayTextChanged"; });
        connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                // One signal for row 0 with the checked role reads "dataChanged 0-0 [258]"; an
                // empty role list would show as -1.
                order << QStringLiteral("dataChanged %1-%2 [%3]")
                             .arg(from.row())
                             .arg(to.row())
                             .arg(roles.isEmpty() ? -1 : roles.first());
            });

        // The value it has: nothing.
        QVERIFY(!model.setData(model.index(0), false, MultiComboBoxModel::CheckedRole));
        QVERIFY(order.isEmpty());
        QVERIFY(model.setData(model.index(0), true, MultiComboBoxModel::CheckedRole));
        // The item changes first, then the text is announced, and the row last.
        QCOMPARE(order, (QStringList { "checkedChanged", "displayTextChanged", "dataChanged 0-0 [258]" }));
        QCOMPARE(model.displayText(), "Local, Regional");

        // Only the checked state is written; other roles and rows change nothing.
        order.clear();
        QVERIFY(!model.setData(model.index(0), "Other", MultiComboBoxModel::NameRole));
        // There is no row 7, so the index is invalid and the call is refused.
        QVERIFY(!model.setData(model.index(7), true, MultiComboBoxModel::CheckedRole));
        QVERIFY(order.isEmpty());
        QCOMPARE(model.index(0).data(257).toString(), "Local");
    }

    void setCheckedValues_data()
    {
        // Chooses the overload: a list of strings or a list of variants. The two match values by
        // different rules.
        QTest::addColumn<bool>("asTexts");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QList<bool>>("expected");
        // The list replaces the choice: "Regional" (5) was ticked and is not named, so it loses
        // its tick.
        QTest::newRow("texts") << true << QVariantList { "3", "7" } << QList<bool> { true, false, true };
        // No trimming and no reading as numbers: " 3" is not "3", and "7.0" is not "7".
        QTest::newRow("texts are exact")
            << true << QVariantList { " 3", "7.0" } << QList<bool> { false, false, false };
        QTest::newRow("numbers tick") << false << QVariantList { 3, 7 } << QList<bool> { true, false, true };
        // Variants match across number types: 5.0 finds the int 5, and a qlonglong 7 the int 7.
        QTest::newRow("numbers of another type")
            << false << QVariantList { 5.0, qlonglong(7) } << QList<bool> { false, true, true };
        QTest::newRow("text variants") << false << QVariantList { "5" } << QList<bool> { false, true, false };
        // An empty list is a choice of nothing and also unticks "Regional".
        QTest::newRow("empty texts list") << true << QVariantList {} << QList<bool> { false, false, false };
        QTest::newRow("empty variant list")
            << false << QVariantList {} << QList<bool> { false, false, false };
    }
    void setCheckedValues()
    {
        QFETCH(bool, asTexts);
        QFETCH(QVariantList, values);
        QFETCH(QList<bool>, expected);
        MultiComboBoxModel model;
        fill(model, groups());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy text(&model, &MultiComboBoxModel::displayTextChanged);
        QSignalSpy itemChecked(model.itemObjects().at(1), &MultiComboBoxItem::checkedChanged);
        if (asTexts) {
            QList<QString> texts;
            for (const QVariant &value : values)
                texts.append(value.toString());
            model.setCheckedValues(texts);
        } else {
            model.setCheckedValues(QList<QVariant>(values));
        }
        QCOMPARE(checks(model), expected);
        // Every item is announced, changed or not; the text once.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int> { 258 });
        // "Regional" emits once even where it stays ticked, as with 5.0 or "5". setData() differs:
        // it stays silent when the value is the same.
        QCOMPARE(itemChecked.count(), 1);
        QCOMPARE(text.count(), 1);
    }

    void uncheckAll()
    {
        MultiComboBoxModel model;
        fill(model, groups());
        QSignalSpy text(&model, &MultiComboBoxModel::displayTextChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.uncheckAll();
        QCOMPARE(checks(model), (QList<bool> { false, false, false }));
        // Three signals although only "Regional" had a tick to lose; the text is still announced
        // just once.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(text.count(), 1);
    }

    void storeAndRestore_data()
    {
        QTest::addColumn<QVariant>("stored"); // written to the settings first; invalid: nothing
        QTest::addColumn<QList<bool>>("expected");
        QTest::addColumn<int>("announced");
        QTest::newRow("3,7") << QVariant("3,7") << QList<bool> { true, false, true } << 1;
        QTest::newRow("3,,7 drops the empty part")
            << QVariant("3,,7") << QList<bool> { true, false, true } << 1;
        QTest::newRow("never stored") << QVariant() << QList<bool> { false, true, false } << 0;
        // With no usable part, whether the text is empty or only commas, the ticks stay as they
        // were and nothing is announced. A restore therefore cannot bring back an empty choice:
        // "Regional" keeps its tick.
        QTest::newRow("empty text") << QVariant("") << QList<bool> { false, true, false } << 0;
        QTest::newRow("only commas") << QVariant(",,") << QList<bool> { false, true, false } << 0;
        // Stored parts are compared with the values, not the names. "Grain" is the name of value
        // 7, so it matches nothing, yet it counts as a part: all ticks go and the text is
        // announced.
        QTest::newRow("texts are case-sensitive")
            << QVariant("Grain") << QList<bool> { false, false, false } << 1;
    }
    void storeAndRestore()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<bool>, expected);
        QFETCH(int, announced);
        // The key is made from the row's tag without its non-word characters: "3,7" gives
        // "MultiSelect_37" and "never stored" gives "MultiSelect_neverstored". The keys differ
        // from row to row, so no row reads what another one stored.
        const QString key
            = QStringLiteral("MultiSelect_%1")
                  .arg(QString::fromLatin1(QTest::currentDataTag()).remove(QRegularExpression("\\W")));
        if (stored.isValid())
            ConfigurationManager::getInstance()->setLocalValue(key, stored, false);
        MultiComboBoxModel model;
        fill(model, groups());
        // Attached after fill(), because add() announces the display text as well and would spoil
        // the count.
        QSignalSpy text(&model, &MultiComboBoxModel::displayTextChanged);
        model.restoreValues(key);
        QCOMPARE(checks(model), expected);
        QCOMPARE(text.count(), announced);
    }

    void storedInTheSettingsFile()
    {
        MultiComboBoxModel model;
        fill(model, groups());
        model.setCheckedValues(QList<QString> { "3", "7" });
        model.storeValues(QStringLiteral("OrderPlanningOrderGroups"));
        QCOMPARE(storedInFile(QStringLiteral("OrderPlanningOrderGroups")).toString(), "3,7");

        model.uncheckAll();
        model.storeValues(QStringLiteral("OrderPlanningOrderGroups"));
        // The same key held "3,7" just before, so the empty text shows that storing an empty
        // choice does not leave the old one in place.
        QCOMPARE(storedInFile(QStringLiteral("OrderPlanningOrderGroups")).toString(), "");

        MultiComboBoxModel again;
        fill(again, groups());
        model.setCheckedValues(QList<QString> { "5" });
        // A key of its own, so this choice is kept apart from the order groups stored above.
        model.storeValues(QStringLiteral("OrderPlanningDriverGroups"));
        again.restoreValues(QStringLiteral("OrderPlanningDriverGroups"));
        QCOMPARE(checks(again), (QList<bool> { false, true, false }));
    }

    void aValueHoldingACommaComesBackAsTwo()
    {
        MultiComboBoxModel model;
        // With three arguments the middle one is the value, not a short text: this item's value is
        // "a,b".
        model.add("Both", "a,b", true);
        model.add("A", "a", false);
        model.storeValues(QStringLiteral("MultiSelect_comma"));
        QCOMPARE(storedInFile(QStringLiteral("MultiSelect_comma")).toString(), "a,b");
        model.restoreValues(QStringLiteral("MultiSelect_comma"));
        // The stored "a,b" is split into "a" and "b". "a" ticks the second item, while neither
        // part equals "a,b", so the first loses its tick. Only values without commas come back as
        // they were stored.
        QCOMPARE(checks(model), (QList<bool> { false, true }));
    }

    void checkedVariantList()
    {
        MultiComboBoxModel model;
        model.add("Maria", 12, true);
        model.add("Unknown", "x", true);
        model.add("Tom", 14, false);
        // Gives one JSON object for each ticked item, with the value under the given key; Tom is
        // unticked and left out.
        const QVariantList list = model.checkedVariantList(QStringLiteral("driverId"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toJsonObject(), (QJsonObject { { "driverId", 12 } }));
        // The value is sent as an integer, and "x" is not one: the entry becomes 0 and is not
        // dropped.
        QCOMPARE(list.at(1).toJsonObject(), (QJsonObject { { "driverId", 0 } }));
    }

    void clearThenAdd()
    {
        MultiComboBoxModel model;
        fill(model, groups());
        QStringList order;
        connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [&] { order << "aboutToReset"; });
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { order << "reset"; });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { order << "inserted"; });
        connect(&model, &MultiComboBoxModel::displayTextChanged, this, [&] { order << "displayText"; });
        connect(&model, &MultiComboBoxModel::listDataChanged, this, [&] { order << "listData"; });
        // Taken before clear(), since the model no longer lists the item afterwards.
        QPointer<MultiComboBoxItem> removed = model.itemObjects().at(0);

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.displayText(), "");
        model.add("Retail", 9, true);
        // The first three come from clear(), which announces the text before its reset has ended;
        // the last three come from add(). listDataChanged follows only the add, after the row and
        // the text.
        QCOMPARE(order,
            (QStringList { "aboutToReset", "displayText", "reset", "inserted", "displayText", "listData" }));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.displayText(), "Retail");
        // Cleared items stay children of the model until it goes.
        QVERIFY(removed);
        // A pointer to a cleared item therefore stays valid as long as the model does, and
        // repeated clearing and filling adds up items until then.
        QCOMPARE(removed->parent(), &model);
    }
};

QTEST_MAIN(TestMultiComboBoxModel)
#include "tst_multicomboboxmodel.moc"
