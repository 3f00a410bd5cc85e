/*
 * Fills UserRightsTreeModel from hexadecimal rights strings, changes check states through
 * setData() and compares the states and the string that rightsHex() gives back. Items are found by
 * paths of labels, walked from the root, so the cases do not depend on row numbers. Which items
 * are visible depends on feature settings in the shared ConfigurationManager; init() turns all
 * features on before each case, and a case that needs others sets them before it fills its tree.
 * The filter model is tested on top of the same tree.
 */
#include "common/TestEnvironment.h"
#include "models/users/UserRightTreeItem.h"
#include "models/users/UserRightsTreeFilterModel.h"
#include "models/users/UserRightsTreeModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using R = RightsChecker;

namespace {
// The index of the item at a path of labels such as "Assets/Drivers".
QModelIndex find(const QAbstractItemModel &model, const QString &path)
{
    // An invalid index stands for the root, so the first label is looked for among the top-level
    // items. "Assets/Drivers/Drivers: View" takes three steps, and the first row with a matching
    // label wins.
    QModelIndex at;
    for (const QString &label : path.split(QLatin1Char('/'))) {
        QModelIndex next;
        for (int row = 0; row < model.rowCount(at) && !next.isValid(); ++row) {
            const QModelIndex child = model.index(row, 0, at);
            if (child.data(UserRightsTreeModel::RightLabel).toString() == label)
                next = child;
        }
        // A label that is missing at any step ends the search with an invalid index, which callers
        // use to show that an item is not there.
        if (!next.isValid())
            return {};
        at = next;
    }
    return at;
}

int stateAt(const QAbstractItemModel &model, const QString &path)
{
    const QModelIndex index = find(model, path);
    // -1 is no Qt::CheckState. Without it a mistyped path would read as 0, which is Unchecked, and
    // could pass unnoticed.
    return index.isValid() ? index.data(UserRightsTreeModel::RightState).toInt() : -1;
}

void forEachItem(const QAbstractItemModel &model, const QModelIndex &parent,
    const std::function<void(const QModelIndex &)> &visit)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        // The item is visited before its children (pre-order), and the parent passed in is not
        // visited itself.
        visit(child);
        forEachItem(model, child, visit);
    }
}

int countItems(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    // Counts items at any depth below the parent but not the parent, so a caller who wants the
    // whole branch adds 1.
    int count = 0;
    forEachItem(model, parent, [&](const QModelIndex &) { ++count; });
    return count;
}

// Every right of the catalogue shown under a group, at any depth.
QList<R::Right> rightsUnder(const R::GroupNode *node)
{
    QList<R::Right> rights;
    // Sub-groups come first, then the group's own rights. The order makes no difference to a
    // rights string, which has one bit for each right.
    for (const auto *sub : node->subGroups())
        rights += rightsUnder(sub);
    for (const auto &entry : R::getInstance()->getGroupRights(R::GroupFlag(node->group())))
        rights.append(entry.right);
    return rights;
}

const R::GroupNode *topGroup(int group)
{
    // Looks at the groups directly below the root only. The result is null for any other group,
    // and rightsUnder() needs a real node.
    for (const auto *node : R::getInstance()->rootGroup()->subGroups()) {
        if (node->group() == group)
            return node;
    }
    return nullptr;
}

void setFeatures(bool hideShop, bool ediTenders, bool smartReport)
{
    // The values live in a singleton and outlast the case that set them. Note the opposite senses:
    // true hides the shop, but shows the tenders and the smart report.
    auto *config = ConfigurationManager::getInstance();
    config->setTemporaryValue(ConfigurationManager::HideShop, hideShop);
    config->setTemporaryValue(ConfigurationManager::EdiTendersEnabled, ediTenders);
    config->setTemporaryValue(ConfigurationManager::SmartReportEnabled, smartReport);
}
} // namespace

class TestUserRightsTreeModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    // Qt Test runs this before each case and each data row, so settings left by the one before do
    // not matter. With these values no item is hidden.
    void init() { setFeatures(false, true, true); }

    void emptyRightsLeaveEverythingUnchecked()
    {
        UserRightsTreeModel model;
        // Attached before the tree is filled, so that it also watches the fill; what it finds
        // wrong is reported as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.fillRightsTree(QString());
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.topLevelItemCount(), 9);
        // 285 items in all, groups and rights together.
        QCOMPARE(countItems(model), 49 + 236);
        forEachItem(model, {}, [](const QModelIndex &index) {
            QCOMPARE(index.data(UserRightsTreeModel::RightState).toInt(), int(Qt::Unchecked));
        });
        QCOMPARE(model.rightsHex(), QString());
    }

    void statesFromARightsString_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("state");
        // 0x40 is 0100 0000. Bits are counted from the highest of the first byte: that one is
        // Empty (the "80" row of rightsHexIsCanonical_data()), and the next is DriverView.
        const QString driverView = QStringLiteral("40");
        QTest::newRow("the right") << driverView << "Assets/Drivers/Drivers: View" << int(Qt::Checked);
        QTest::newRow("its group") << driverView << "Assets/Drivers" << int(Qt::PartiallyChecked);
        QTest::newRow("top group") << driverView << "Assets" << int(Qt::PartiallyChecked);
        QTest::newRow("sibling right") << driverView << "Assets/Drivers/Drivers: Add" << int(Qt::Unchecked);
        QTest::newRow("other group") << driverView << "Assets/Trucks" << int(Qt::Unchecked);
        QTest::newRow("other top group") << driverView << "Operations" << int(Qt::Unchecked);
        // General holds a single right: bit 180.
        const QString tableTotal = R::rightsToHexString({ R::GeneralTableTotal });
        // Bit 180 is in the 23rd byte (180 / 8 = 22, remainder 4). With its one right checked the
        // group is Checked, not PartiallyChecked.
        QTest::newRow("single right group") << tableTotal << "General" << int(Qt::Checked);
        const QString messages
            = R::rightsToHexString({ R::SmsHistoryView, R::SmsHistoryEdit, R::SmsHistoryDelete });
        // These three are all the rights of Message History, so the sub-group is Checked, while
        // Tools above it has others and stays partial.
        QTest::newRow("whole sub-group") << messages << "Tools/Message History" << int(Qt::Checked);
        QTest::newRow("group with own rights") << messages << "Tools" << int(Qt::PartiallyChecked);
        // 0x0F is 0000 1111, the last four bits of the first byte; "Trucks: Edit" is among them.
        QTest::newRow("upper-case string") << "0F"
                                           << "Assets/Trucks/Trucks: Edit" << int(Qt::Checked);
    }

    void statesFromARightsString()
    {
        QFETCH(QString, rights);
        QFETCH(QString, path);
        QFETCH(int, state);
        UserRightsTreeModel model;
        model.fillRightsTree(rights);
        QCOMPARE(stateAt(model, path), state);
    }

    void checkingAGroupChecksItsMembers()
    {
        UserRightsTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.fillRightsTree(QString());
        const QModelIndex assets = find(model, QStringLiteral("Assets"));
        // Checking a group goes down through its whole branch, whatever the depth.
        QVERIFY(model.setData(assets, Qt::Checked, UserRightsTreeModel::RightState));

        forEachItem(model, assets, [](const QModelIndex &index) {
            QCOMPARE(index.data(UserRightsTreeModel::RightState).toInt(), int(Qt::Checked));
        });
        QCOMPARE(stateAt(model, QStringLiteral("Assets")), int(Qt::Checked));
        QCOMPARE(stateAt(model, QStringLiteral("Operations")), int(Qt::Unchecked));
        QCOMPARE(stateAt(model, QStringLiteral("General")), int(Qt::Unchecked));
        // The expected string is built from the catalogue, not from the tree, so a right missing
        // under Assets would show up here.
        QCOMPARE(model.rightsHex(), R::rightsToHexString(rightsUnder(topGroup(R::GroupAssets))));
    }

    void uncheckingAMemberUpdatesItsAncestors()
    {
        UserRightsTreeModel model;
        model.fillRightsTree(R::rightsToHexString(rightsUnder(topGroup(R::GroupAssets))));
        QCOMPARE(stateAt(model, QStringLiteral("Assets")), int(Qt::Checked));

        // No role is given: the model's own setData() takes RightState by default.
        QVERIFY(model.setData(find(model, QStringLiteral("Assets/Drivers/Drivers: Add")), Qt::Unchecked));
        QCOMPARE(stateAt(model, QStringLiteral("Assets/Drivers")), int(Qt::PartiallyChecked));
        QCOMPARE(stateAt(model, QStringLiteral("Assets")), int(Qt::PartiallyChecked));
        // A sibling group is not touched by the way up from Drivers to Assets.
        QCOMPARE(stateAt(model, QStringLiteral("Assets/Trucks")), int(Qt::Checked));
        QVERIFY(!R::getInstance()->hasRight(model.rightsHex(), R::DriverAdd));
        QVERIFY(R::getInstance()->hasRight(model.rightsHex(), R::DriverView));
    }

    void uncheckingTheLastCheckedMemberUnchecksUpward()
    {
        UserRightsTreeModel model;
        model.fillRightsTree(QStringLiteral("40"));
        QVERIFY(model.setData(find(model, QStringLiteral("Assets/Drivers/Drivers: View")), Qt::Unchecked));
        // With no member checked any more the group falls back to Unchecked instead of staying
        // partial, and Assets follows.
        QCOMPARE(stateAt(model, QStringLiteral("Assets/Drivers")), int(Qt::Unchecked));
        QCOMPARE(stateAt(model, QStringLiteral("Assets")), int(Qt::Unchecked));
        QCOMPARE(model.rightsHex(), QString());
    }

    void partlyCheckingChangesOnlyThatItem()
    {
        UserRightsTreeModel model;
        model.fillRightsTree(QStringLiteral("40"));
        // Checked and Unchecked go down to the members, PartiallyChecked does not: it says nothing
        // about which of them to check. The rights string stays at "40", as it is made from rights
        // and not from groups.
        QVERIFY(model.setData(find(model, QStringLiteral("Assets/Trucks")), Qt::PartiallyChecked));
        QCOMPARE(stateAt(model, QStringLiteral("Assets/Trucks")), int(Qt::PartiallyChecked));
        QCOMPARE(stateAt(model, QStringLiteral("Assets/Trucks/Trucks: View")), int(Qt::Unchecked));
        QCOMPARE(stateAt(model, QStringLiteral("Assets")), int(Qt::PartiallyChecked));
        QCOMPARE(model.rightsHex(), QStringLiteral("40"));
    }

    void everyItemIsAnnouncedAfterAnEdit()
    {
        UserRightsTreeModel model;
        model.fillRightsTree(QString());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(find(model, QStringLiteral("ELD/ELD")), Qt::Checked));
        // One signal per item, 285 in all, although just the ELD group and its right change. A
        // single signal for a range of rows would fail here.
        QCOMPARE(changed.size(), 49 + 236);
        // Pre-order: the first top-level item first, the last right last.
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.last().at(0).toModelIndex(), find(model, QStringLiteral("ELD/ELD")));
        // The third argument lists the changed roles, so views can leave labels and visibility
        // alone.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int> { UserRightsTreeModel::RightState });
        QCOMPARE(stateAt(model, QStringLiteral("ELD")), int(Qt::Checked));
    }

    void refusedEdits_data()
    {
        QTest::addColumn<bool>("validIndex");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        // 2 is Qt::Checked, a good value, so it is the index alone that gets this edit refused.
        QTest::newRow("invalid index") << false << int(UserRightsTreeModel::RightState) << QVariant(2);
        QTest::newRow("label role") << true << int(UserRightsTreeModel::RightLabel)
                                    << QVariant(QStringLiteral("x"));
        QTest::newRow("visible role") << true << int(UserRightsTreeModel::RightVisible) << QVariant(false);
        // A Qt::CheckState is 0, 1 or 2; 7 is refused, not rounded to one of them.
        QTest::newRow("no check state") << true << int(UserRightsTreeModel::RightState) << QVariant(7);
    }

    void refusedEdits()
    {
        QFETCH(bool, validIndex);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        UserRightsTreeModel model;
        model.fillRightsTree(QStringLiteral("40"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex index
            = validIndex ? find(model, QStringLiteral("Assets/Drivers/Drivers: View")) : QModelIndex();
        QVERIFY(!model.setData(index, value, role));
        // A refused edit must also stay silent: a signal without a change would make views read
        // the data again for nothing.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(model.rightsHex(), QStringLiteral("40"));
        QCOMPARE(stateAt(model, QStringLiteral("Assets/Drivers/Drivers: View")), int(Qt::Checked));
    }

    void aTextThatIsNoNumberUnchecks()
    {
        UserRightsTreeModel model;
        model.fillRightsTree(QStringLiteral("40"));
        // The text converts to 0, which is Unchecked, so the edit is accepted, unlike the number 7
        // in refusedEdits_data().
        QVERIFY(model.setData(
            find(model, QStringLiteral("Assets/Drivers/Drivers: View")), QStringLiteral("yes")));
        QCOMPARE(model.rightsHex(), QString());
    }

    void rightsHexIsCanonical_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("already canonical") << "40"
                                           << "40";
        // Bytes without any right are cut off at the end only; in front they hold the place of
        // those that follow.
        QTest::newRow("trailing zero bytes") << "400000"
                                             << "40";
        QTest::newRow("upper case") << "4A"
                                    << "4a";
        // 1111 1111 without its highest bit is 0111 1111, or 7f: Empty is not an item of the tree,
        // so it cannot come back from it.
        QTest::newRow("Empty dropped") << "ff"
                                       << "7f";
        QTest::newRow("only Empty") << "80"
                                    << "";
        // None of these four has an item in the tree, so nothing is left to write.
        QTest::newRow("retired and unlisted bits dropped") << R::rightsToHexString(
            { R::SmsHistoryUpdateStatus, R::DEPR_PaymentReport, R::Right(13), R::Right(263) })
                                                           << "";
        // The "ff" follows 1 + 33 bytes and so covers bits 272 to 279, which no right in the tree
        // uses.
        QTest::newRow("beyond the catalogue")
            << QStringLiteral("40") + QString(66, QLatin1Char('0')) + QStringLiteral("ff") << "40";
        // An unreadable byte counts as zero but keeps its place, so 40 remains the second byte and
        // does not turn into DriverView.
        QTest::newRow("malformed bytes") << "zz40"
                                         << "0040";
        // A lone digit is read as the byte 0x04, not as the first half of 0x40.
        QTest::newRow("odd length") << "4"
                                    << "04";
    }

    void rightsHexIsCanonical()
    {
        QFETCH(QString, rights);
        QFETCH(QString, canonical);
        UserRightsTreeModel model;
        model.fillRightsTree(rights);
        QCOMPARE(model.rightsHex(), canonical);
    }

    void everyCatalogueRightRoundTrips()
    {
        QList<R::Right> all;
        for (const auto &entry : R::getInstance()->catalogue())
            all.append(entry.right);
        UserRightsTreeModel model;
        model.fillRightsTree(R::rightsToHexString(all));
        // Groups are visited as well: with all the catalogue's rights held, no group may be left
        // partial.
        forEachItem(model, {}, [](const QModelIndex &index) {
            QCOMPARE(index.data(UserRightsTreeModel::RightState).toInt(), int(Qt::Checked));
        });
        QCOMPARE(model.rightsHex(), R::rightsToHexString(all));
    }

    void featureItemsAreHidden_data()
    {
        QTest::addColumn<bool>("hideShop");
        QTest::addColumn<bool>("ediTenders");
        QTest::addColumn<bool>("smartReport");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("everything on") << false << true << true << QStringList {};
        QTest::newRow("shop hidden") << true << true << true << QStringList { "Shop" };
        // The paths name the topmost hidden item of a branch; what lies below it is not listed.
        QTest::newRow("tenders off") << false << false << true << QStringList { "Operations/EDI Tenders" };
        QTest::newRow("smart report off") << false << true << false << QStringList { "Reports/Smart Report" };
        QTest::newRow("all off") << true << false << false
                                 << QStringList { "Shop", "Operations/EDI Tenders", "Reports/Smart Report" };
    }

    void featureItemsAreHidden()
    {
        QFETCH(bool, hideShop);
        QFETCH(bool, ediTenders);
        QFETCH(bool, smartReport);
        QFETCH(QStringList, hidden);
        // Set before the tree is filled, and over the values that init() has just put in.
        setFeatures(hideShop, ediTenders, smartReport);
        // One right from each of the three features, so the string below shows whether hiding an
        // item would cost a user his right.
        const QList<R::Right> featureRights { R::PartView, R::TendersView, R::SmartReport };
        const QString rights = R::rightsToHexString(featureRights);

        UserRightsTreeModel model;
        model.fillRightsTree(rights);
        int hiddenCount = 0;
        forEachItem(model, {}, [&](const QModelIndex &index) {
            if (!index.data(UserRightsTreeModel::RightVisible).toBool())
                ++hiddenCount;
        });
        // Only the listed items are marked as hidden. Items below them still read as visible in
        // the model, and it is the filter that leaves them out.
        QCOMPARE(hiddenCount, hidden.size());
        for (const QString &path : hidden)
            QCOMPARE(find(model, path).data(UserRightsTreeModel::RightVisible).toInt(), 0);
        // Hidden items keep their rights.
        QCOMPARE(model.rightsHex(), rights);

        // The filter shows neither a hidden item nor anything below it.
        UserRightsTreeFilterModel filter;
        filter.setModel(&model);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const QString &path : hidden)
            QVERIFY(!find(filter, path).isValid());
        int shown = countItems(filter);
        int hiddenBelow = 0;
        // 1 for the hidden item plus all that is below it. No listed path lies inside another, so
        // nothing is subtracted twice.
        for (const QString &path : hidden)
            hiddenBelow += 1 + countItems(model, find(model, path));
        QCOMPARE(shown, countItems(model) - hiddenBelow);
    }

    void unsetFeaturesReadAsOff()
    {
        auto *config = ConfigurationManager::getInstance();
        // An empty variant takes the place of the values from init(). It reads as false, which
        // hides the tenders and the smart report but, as HideShop works the other way round,
        // leaves the shop visible.
        config->setTemporaryValue(ConfigurationManager::EdiTendersEnabled, QVariant());
        config->setTemporaryValue(ConfigurationManager::SmartReportEnabled, QVariant());
        config->setTemporaryValue(ConfigurationManager::HideShop, QVariant());
        UserRightsTreeModel model;
        model.fillRightsTree(QString());
        QCOMPARE(find(model, QStringLiteral("Operations/EDI Tenders"))
                     .data(UserRightsTreeModel::RightVisible)
                     .toInt(),
            0);
        QCOMPARE(find(model, QStringLiteral("Reports/Smart Report"))
                     .data(UserRightsTreeModel::RightVisible)
                     .toInt(),
            0);
        QCOMPARE(find(model, QStringLiteral("Shop")).data(UserRightsTreeModel::RightVisible).toInt(), 1);
    }

    void rolesAndFlags()
    {
        UserRightsTreeModel model;
        model.fillRightsTree(QStringLiteral("40"));
        const QModelIndex drivers = find(model, QStringLiteral("Assets/Drivers"));
        QCOMPARE(drivers.data(UserRightsTreeModel::RightLabel).toString(), QStringLiteral("Drivers"));
        QCOMPARE(drivers.data(UserRightsTreeModel::RightVisible), QVariant(1));
        QCOMPARE(drivers.data(UserRightsTreeModel::RightState).toInt(), int(Qt::PartiallyChecked));
        // The model answers its own roles only, so a view that relies on DisplayRole gets no text.
        QVERIFY(!drivers.data(Qt::DisplayRole).isValid());
        QVERIFY(!model.data(QModelIndex(), UserRightsTreeModel::RightLabel).isValid());
        // 50 is 2 + 16 + 32: editable, checkable by the user and enabled, but not selectable.
        QCOMPARE(int(model.flags(drivers)), 50);
        QCOMPARE(int(model.flags(QModelIndex())), 0);
        // The numbers start at Qt::UserRole + 1, which is 257. Views use the names, so renaming a
        // role breaks them without a compile error.
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { 257, "state" }, { 258, "label" }, { 259, "visible" } }));
        // A group carries the id 0 in place of a right, which keeps it apart from the right items
        // when the string is built.
        QCOMPARE(model.itemByIndex(drivers)->data(UserRightTreeItem::RightId).toUInt(), 0u);
        const QModelIndex view = find(model, QStringLiteral("Assets/Drivers/Drivers: View"));
        QCOMPARE(model.itemByIndex(view)->data(UserRightTreeItem::RightId).toUInt(), uint(R::DriverView));
        QCOMPARE(model.parent(view), drivers);
        QVERIFY(!model.parent(find(model, QStringLiteral("Assets"))).isValid());
    }

    void appendGroupAddsATopLevelGroup()
    {
        UserRightsTreeModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The group's state is taken as given here. The title comes last, after the rights that go
        // below it.
        model.appendGroup({ UserRight(QStringLiteral("One"), Qt::Checked, R::DriverView),
                              UserRight(QStringLiteral("Two"), Qt::Unchecked, R::DriverAdd) },
            { QStringLiteral("Group"), Qt::PartiallyChecked });
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.topLevelItemCount(), 1);
        QCOMPARE(stateAt(model, QStringLiteral("Group")), int(Qt::PartiallyChecked));
        QCOMPARE(model.rowCount(find(model, QStringLiteral("Group"))), 2);
        // Only the checked one of the two rights is written.
        QCOMPARE(model.rightsHex(), QStringLiteral("40"));
        model.clearTree();
        QCOMPARE(model.rowCount(), 0);
    }
};

// No GUI is needed: the models are read directly, without a view, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestUserRightsTreeModel)
#include "tst_userrightstreemodel.moc"
