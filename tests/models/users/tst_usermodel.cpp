/*
 * Checks that setting a user's account type swaps in that type's default rights, held as a hex
 * string, and that the rights tree follows. The hex is expanded to a string of ones and zeros in
 * which a right's enum value is its character position from the left, so rights can be counted,
 * looked up and compared. Tests that need a user build their own, so they share only the
 * environment, which must exist before the first of them runs. The later tests cover signal order,
 * repeated types, rights granted by hand and a type driven by a property binding.
 */
#include "common/TestEnvironment.h"
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using R = RightsChecker;

namespace {
QString bitsOf(const QString &rights)
{
    return R::hexStringToBinaryString(rights);
}

int rightCount(const QString &rights)
{
    return int(bitsOf(rights).count(QLatin1Char('1')));
}

// Reads the defaults back from a fresh user, so earlier edits cannot leak in. For None the type
// does not change and the result is the empty starting string.
QString defaultsOf(UserModel::Type type)
{
    UserModel user;
    user.setAccountType(type);
    return user.rightLabel();
}
} // namespace

class TestUserModel : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase, which Qt Test runs once before the other slots, and kept until the
    // test object is destroyed.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void accountTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // Raw numbers stand here instead of enumerators, so renumbering the enum makes a row fail.
        QTest::newRow("0") << 0 << "Custom User";
        QTest::newRow("1") << 1 << "Coordinator";
        QTest::newRow("2") << 2 << "Safety";
        QTest::newRow("3") << 3 << "Accounting";
        QTest::newRow("4") << 4 << "Administrator";
        QTest::newRow("5") << 5 << "Trial";
        QTest::newRow("6") << 6 << "Shop User";
        QTest::newRow("7") << 7 << "Manager";
        QTest::newRow("8") << 8 << "Data Entry";
        // Numbers just past either end of the named types give an empty name.
        QTest::newRow("9") << 9 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void accountTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(UserModel::getAccountTypeName(UserModel::Type(type)), name);
    }

    void newUserHasNoRights()
    {
        UserModel user;
        QCOMPARE(user.accountType(), UserModel::None);
        QCOMPARE(user.rightLabel(), QString());
        QCOMPARE(user.userRightsModel()->topLevelItemCount(), 9);
        QCOMPARE(user.userRightsModel()->rightsHex(), QString());
    }

    // The count can be checked by hand against the hex: in the ShopUser row the digits 3fffdfe
    // hold 24 ones, f holds 4 and 78 holds 4, which makes 32.
    void defaultRightsOfEachType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        // The exact strings, worked out apart from this code from the bit numbers.
        QTest::addColumn<QString>("hex");
        QTest::newRow("None") << int(UserModel::None) << 0 << "";
        QTest::newRow("Dispatcher") << int(UserModel::Dispatcher) << 92
                                    << "7ff807ff8fdd1f006000e73e783e003c48000001ba30150800001d001e380180";
        QTest::newRow("Safety") << int(UserModel::Safety) << 55
                                << "7ff8000001df18004000e700003e00004c000001bba00508000000000e38";
        QTest::newRow("Accounting") << int(UserModel::Accounting) << 105
                                    << "7ff80785afdd1ce86000e73e780300bc4c000001bba0150c4003f40eee3801c3c0";
        // Administrator has the same empty string as None, so the string alone cannot tell the two
        // apart.
        QTest::newRow("Administrator") << int(UserModel::Administrator) << 0 << "";
        QTest::newRow("Trial") << int(UserModel::Trial) << 63
                               << "666066663f991f6d6000ce664e3100278400000000001000000000000c30";
        QTest::newRow("ShopUser") << int(UserModel::ShopUser) << 32
                                  << "0000000000000000000000000000000003fffdfe000f00000078";
        QTest::newRow("Manager") << int(UserModel::Manager) << 233
                                 << "fff87fffbfdfffede000fffefffff0bfffffffffffffffffffffff8efff8fffffef0";
        QTest::newRow("DataEntry") << int(UserModel::DataEntry) << 91
                                   << "7ff807ff8fdd1f006000e73e783e003c48000001ba30150800041c000e380180";
    }

    void defaultRightsOfEachType()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(QString, hex);
        UserModel user;
        // Start from another type so that every type, None included, is a change.
        user.setAccountType(type == UserModel::Dispatcher ? UserModel::Safety : UserModel::Dispatcher);
        user.setAccountType(UserModel::Type(type));
        const QString rights = user.rightLabel();
        QCOMPARE(rightCount(rights), count);
        QCOMPARE(rights, hex);
    }

    void managerHoldsEverythingButSix()
    {
        // A right's value is used as an index into this string, so the leading character belongs
        // to value 0.
        const QString bits = bitsOf(defaultsOf(UserModel::Manager));
        const QList<R::Right> excluded { R::CompanyDelete, R::CompanyFilesView, R::CompanyFilesEdit,
            R::VendorDelete, R::VendorFilesView, R::VendorFilesEdit };
        const QMetaEnum meta = QMetaEnum::fromType<R::Right>();
        // Walks the enumerators by declaration index and takes each one's value as the position.
        // The size test must come first, because the string may end before the highest right; a
        // position past the end counts as not held.
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int right = meta.value(i);
            QCOMPARE(right < bits.size() && bits.at(right) == QLatin1Char('1'),
                !excluded.contains(R::Right(right)));
        }
        // Empty is a key like any other: a manager passes every unknown key.
        QVERIFY(R::getInstance()->hasRight(defaultsOf(UserModel::Manager), QStringLiteral("no_such_key")));
    }

    void dataEntryDiffersFromDispatcherInThree()
    {
        // Padding goes on the right, which keeps every position's meaning and gives both strings
        // one length for the loop. Each default is 64 hex digits, or 256 bits, so 272 leaves both
        // whole.
        const QString dispatcher
            = bitsOf(defaultsOf(UserModel::Dispatcher)).leftJustified(272, QLatin1Char('0'));
        const QString dataEntry
            = bitsOf(defaultsOf(UserModel::DataEntry)).leftJustified(272, QLatin1Char('0'));
        QList<int> differing;
        for (int i = 0; i < dispatcher.size(); ++i) {
            if (dispatcher.at(i) != dataEntry.at(i))
                differing.append(i);
        }
        // Positions are collected in ascending order, so the expected list must be too. Data entry
        // gains the first right (digit 0 becomes 4) and loses the other two (d becomes c, 1
        // becomes 0), hence 92 + 1 - 2 = 91.
        QCOMPARE(differing,
            (QList<int> { R::MovemenstHistoryReport, R::OrderEditGrossPay, R::OrderPlanningEditNotes }));
        QVERIFY(R::getInstance()->hasRight(defaultsOf(UserModel::DataEntry), R::MovemenstHistoryReport));
    }

    void typeChangeReplacesRightsBeforeItsSignal()
    {
        UserModel user;
        QSignalSpy rightsChanged(&user, &UserModel::rightLabelChanged);
        QString rightsWhenTypeChanged;
        // The lambda runs inside setAccountType, so it captures the rights as they stand when the
        // signal is emitted. Were the signal sent before the rights were replaced, it would
        // capture the empty starting string.
        connect(
            &user, &UserModel::accountTypeChanged, this, [&] { rightsWhenTypeChanged = user.rightLabel(); });
        user.setAccountType(UserModel::Dispatcher);
        QCOMPARE(rightsChanged.size(), 1);
        QCOMPARE(rightsWhenTypeChanged, user.rightLabel());
        QCOMPARE(rightCount(rightsWhenTypeChanged), 92);
        // The tree follows the new rights string.
        QCOMPARE(user.userRightsModel()->rightsHex(), user.rightLabel());
    }

    void sameTypeChangesNothing()
    {
        UserModel user;
        user.setAccountType(UserModel::Dispatcher);
        // Hex 40 is 01000000, a single right that differs from the dispatcher defaults. It would
        // be overwritten if setting the same type applied the defaults again.
        user.setRightLabel(QStringLiteral("40"));
        // The spies are attached after the setup, so its own signals are not counted.
        QSignalSpy typeChanged(&user, &UserModel::accountTypeChanged);
        QSignalSpy rightsChanged(&user, &UserModel::rightLabelChanged);
        QSignalSpy treeReset(user.userRightsModel(), &QAbstractItemModel::modelReset);
        user.setAccountType(UserModel::Dispatcher);
        QCOMPARE(typeChanged.size(), 0);
        QCOMPARE(rightsChanged.size(), 0);
        QCOMPARE(treeReset.size(), 0);
        QCOMPARE(user.rightLabel(), QStringLiteral("40"));
    }

    void typeChangeDropsRightsGrantedByHand()
    {
        UserModel user;
        user.setAccountType(UserModel::Accounting);
        // Accounting must hold this right at the start, or its absence after the change to Safety
        // would prove nothing.
        QVERIFY(R::getInstance()->hasRight(user.rightLabel(), R::UserChargesView));
        // The administrator grants one more right in the tree and accepts it.
        auto *tree = user.userRightsModel();
        for (int row = 0; row < tree->rowCount(); ++row) {
            const QModelIndex top = tree->index(row, 0);
            if (top.data(UserRightsTreeModel::RightLabel).toString() == QStringLiteral("ELD"))
                QVERIFY(tree->setData(tree->index(0, 0, top), Qt::Checked));
        }
        // Hands the tree's edited state to the user as its rights string, so the type change below
        // starts from more than the Accounting defaults.
        user.setRightLabel(tree->rightsHex());

        user.setAccountType(UserModel::Safety);
        // Equality with a fresh Safety user rules out leftovers from both Accounting and the
        // hand-made grant.
        QCOMPARE(user.rightLabel(), defaultsOf(UserModel::Safety));
        QVERIFY(!R::getInstance()->hasRight(user.rightLabel(), R::UserChargesView));
        QVERIFY(!R::getInstance()->hasRight(user.rightLabel(), R::RecurringChargesView));
    }

    void backToNoneEmptiesRightsAndTree()
    {
        UserModel user;
        user.setAccountType(UserModel::Dispatcher);
        // Makes sure there is something to empty before the type goes back to None.
        QVERIFY(!user.userRightsModel()->rightsHex().isEmpty());
        user.setAccountType(UserModel::None);
        QCOMPARE(user.rightLabel(), QString());
        QCOMPARE(user.userRightsModel()->rightsHex(), QString());
    }

    void administratorHoldsNoRightsString()
    {
        UserModel user;
        // Starting from Manager makes the empty string a result of the change, not merely the
        // state a new user has.
        user.setAccountType(UserModel::Manager);
        user.setAccountType(UserModel::Administrator);
        QCOMPARE(user.rightLabel(), QString());
    }

    void boundTypeRunsTheObserver()
    {
        UserModel user;
        QProperty<UserModel::Type> chosen(UserModel::None);
        // The binding reads `chosen`, so assigning to that property changes the account type
        // without a call to setAccountType. The rights must still be replaced, giving the 32 of
        // ShopUser.
        user.bindableAccountType().setBinding([&] { return chosen.value(); });
        chosen = UserModel::ShopUser;
        QCOMPARE(rightCount(user.rightLabel()), 32);
    }
};

QTEST_GUILESS_MAIN(TestUserModel)
#include "tst_usermodel.moc"
