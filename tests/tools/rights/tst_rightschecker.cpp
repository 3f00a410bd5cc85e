/*
 * Checks RightsChecker, which decides whether a user may do something from a hex string holding
 * one bit per right. The first tests pin its fixed tables: the right numbers, the catalogue that
 * ties a right to a key, label and group, and the tree of groups. The later ones set a user type
 * and rights string on a checker and compare the answers of the hasRight overloads, by right, by
 * key and by catalogue entry. Because stored strings are read by bit position, the right numbers
 * appear here as literal values, so renumbering a right makes a test fail.
 */
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QMetaEnum>
#include <QSet>
#include <QTest>

using R = RightsChecker;
using Rights = QList<RightsChecker::Right>;
// Lets groupRights_data put a whole list of rights in one test column, which groupRights fetches
// back under the same type name.
Q_DECLARE_METATYPE(Rights)

namespace {
// A checker of its own for each test, in the state the process starts in.
class FreshChecker : public RightsChecker
{
public:
    // Tests set users and rights freely on such an object; on the one returned by getInstance()
    // those settings would carry over into the next test.
    FreshChecker() = default;
};

// Reduces entries to their rights and keeps their order, so a comparison also fails when the order
// in the catalogue changes.
Rights rightsOf(const QList<RightsChecker::AppRight> &entries)
{
    Rights rights;
    for (const auto &entry : entries)
        rights.append(entry.right);
    return rights;
}

// Turns nodes into plain group numbers in the same order, to be compared with a literal list. The
// nodes are dereferenced unchecked, so none may be null.
QList<int> groupsOf(const QList<RightsChecker::GroupNode *> &nodes)
{
    QList<int> groups;
    for (const auto *node : nodes)
        groups.append(node->group());
    return groups;
}
} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name plus
// _data, which supplies its rows. Rename both together, or the QFETCH calls find no data.
class TestRightsChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singletonIsOneObject()
    {
        // Checked first because two null pointers would also compare equal below.
        QVERIFY(R::getInstance());
        QCOMPARE(R::getInstance(), R::getInstance());
        QCOMPARE(R::qmlInstance(nullptr, nullptr), R::getInstance());
    }

    // Pins which numbers are in use. 0 to 267 is 268 numbers, and the 29 listed as unused leave
    // 239, the number of enumerators.
    void rightEnumeration()
    {
        const QMetaEnum meta = QMetaEnum::fromType<R::Right>();
        QCOMPARE(meta.keyCount(), 239);
        QSet<int> values;
        for (int i = 0; i < meta.keyCount(); ++i)
            values.insert(meta.value(i));
        // The set drops duplicates, so a size equal to the key count proves that no two
        // enumerators share a value.
        QCOMPARE(values.size(), 239);
        const QSet<int> unused { 13, 14, 15, 16, 33, 59, 62, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78,
            79, 95, 116, 117, 118, 119, 121, 219, 223, 263 };
        // Compares both ways: a used number must not be listed as unused, and a number missing
        // from the enumeration must be listed.
        for (int value = 0; value <= 267; ++value)
            QCOMPARE(values.contains(value), !unused.contains(value));
        // 267 is the highest right; a new one above it has to be added to these numbers and to the
        // catalogue counts.
        QVERIFY(!values.contains(268));
    }

    // Three enumerators have no catalogue entry, so 239 - 3 = 236 entries are expected. Counting
    // per right catches a right entered twice while another is left out, which the total alone
    // would miss.
    void catalogueCoversEveryKeyOnce()
    {
        FreshChecker checker;
        QCOMPARE(checker.catalogue().size(), 236);
        QHash<int, int> entriesPerRight;
        for (const auto &entry : checker.catalogue())
            ++entriesPerRight[entry.right];
        const QMetaEnum meta = QMetaEnum::fromType<R::Right>();
        const QSet<int> withoutEntry { R::Empty, R::SmsHistoryUpdateStatus, R::DEPR_PaymentReport };
        // value() gives 0 for a right that was never counted, so a missing entry shows up as 0
        // against the expected 1.
        for (int i = 0; i < meta.keyCount(); ++i)
            QCOMPARE(entriesPerRight.value(meta.value(i)), withoutEntry.contains(meta.value(i)) ? 0 : 1);
    }

    void catalogueEntries_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("group");
        QTest::newRow("table total") << 180 << "general_table_total"
                                     << "General: Show Table Total/Average" << 0;
        QTest::newRow("driver view") << 1 << "drivers_view"
                                     << "Drivers: View" << 1;
        // Two entries carry the key drivers_charges. This row looks up the second by its number,
        // since string2right finds only the first.
        QTest::newRow("shared key, second") << 247 << "drivers_charges"
                                            << "Driver: Edit Charges" << 1;
        QTest::newRow("system user") << 253 << "systemusers_edit"
                                     << "System User: Edit" << 5;
        QTest::newRow("highest") << 267 << "truck_groups_delete"
                                 << "Truck Groups: Delete" << 48;
        QTest::newRow("order view") << 29 << "orders_view"
                                    << "Orders: View" << 9;
        QTest::newRow("gross pay") << 215 << "orders_edit_gross_pay"
                                   << "Orders: Edit Gross Pay" << 9;
        QTest::newRow("tenders") << 233 << "tenders_accept_reject"
                                 << "Tenders: Accept/Reject" << 45;
        QTest::newRow("credit limit") << 190 << "customers_edit_credit_limit"
                                      << "Customers: Edit credit limit" << 6;
        QTest::newRow("invoicing") << 56 << "accounting"
                                   << "Invoicing" << 35;
        QTest::newRow("movements report") << 205 << "movements_history_report"
                                          << "Movements History Report" << 19;
        QTest::newRow("multipoint") << 201 << "multipoint_inspections_add"
                                    << "Multi-Point Vehicle Inspection: Add" << 42;
        QTest::newRow("message history") << 50 << "sms_history_delete"
                                         << "Message History: Delete" << 16;
        QTest::newRow("changes log") << 61 << "changes_log_view"
                                     << "Changes Log" << 17;
        QTest::newRow("eld") << 110 << "eld"
                             << "ELD" << 18;
    }

    // Finds the entry by its right and not by its key, because keys are not unique.
    void catalogueEntries()
    {
        QFETCH(int, right);
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(int, group);
        FreshChecker checker;
        // The two iterators come from separate catalogue() calls, so catalogue() has to hand out
        // the same list each time and keep it alive while the entry is read.
        const auto it = std::find_if(checker.catalogue().cbegin(), checker.catalogue().cend(),
            [&](const R::AppRight &entry) { return entry.right == right; });
        // Has to come before the entry is read: on failure QVERIFY returns from the test, so the
        // end iterator is never dereferenced.
        QVERIFY(it != checker.catalogue().cend());
        QCOMPARE(it->key, key);
        QCOMPARE(it->label, label);
        QCOMPARE(int(it->group), group);
    }

    void groupNames_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("label");
        QTest::newRow("general") << 0 << "General";
        QTest::newRow("driver groups") << 2 << "Driver Groups";
        QTest::newRow("invoicing companies") << 12 << "Invoicing Companies";
        QTest::newRow("charges codes") << 30 << "Charges Codes";
        QTest::newRow("multi-point") << 42 << "Multi-Point Vehicle Inspection";
        QTest::newRow("edi tenders") << 45 << "EDI Tenders";
        QTest::newRow("truck groups") << 48 << "Truck Groups";
    }

    void groupNames()
    {
        QFETCH(int, group);
        QFETCH(QString, label);
        FreshChecker checker;
        const QMap<int, QString> names = checker.getGroupsMap();
        // A QMap has unique, sorted keys, so 49 names with first key 0 and last key 48 mean that
        // no number in between lacks a name.
        QCOMPARE(names.size(), 49);
        QCOMPARE(names.firstKey(), 0);
        QCOMPARE(names.lastKey(), 48);
        QCOMPARE(names.value(group), label);
    }

    void groupTree()
    {
        FreshChecker checker;
        const R::GroupNode *root = checker.rootGroup();
        QCOMPARE(root->group(), 0);
        // Order matters here and in the lists below. Group 0 is both the root's own number and its
        // first child, which is why the root itself is not added to the set of seen groups.
        QCOMPARE(groupsOf(root->subGroups()), (QList<int> { 0, 31, 32, 33, 35, 19, 25, 17, 18 }));
        // Only top groups with children are listed; for the others value() gives an empty list, so
        // they must have none. The lists hold 11 + 7 + 6 + 8 + 7 + 1 = 40 groups, which with the 9
        // top groups makes 49.
        const QHash<int, QList<int>> expected {
            { 31, { 1, 3, 4, 44, 5, 11, 12, 2, 48, 10, 7 } },
            { 32, { 9, 43, 45, 46, 8, 6, 20 } },
            { 33, { 26, 27, 13, 28, 34, 22 } },
            { 35, { 23, 14, 24, 47, 15, 21, 29, 30 } },
            { 25, { 36, 37, 38, 39, 40, 41, 42 } },
            { 17, { 16 } },
        };
        QSet<int> seen;
        for (const auto *top : root->subGroups()) {
            // Top nodes are QObject children of the checker and not of the root node, while
            // subgroups belong to their top node.
            QCOMPARE(top->parent(), &checker);
            QCOMPARE(groupsOf(top->subGroups()), expected.value(top->group()));
            seen.insert(top->group());
            for (const auto *sub : top->subGroups()) {
                QCOMPARE(sub->parent(), top);
                QVERIFY(sub->subGroups().isEmpty());
                seen.insert(sub->group());
            }
        }
        // Every named group appears exactly once.
        QCOMPARE(seen.size(), 49);
    }

    void groupRights_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<Rights>("rights");
        QTest::newRow("accounting in catalogue order")
            << 35 << Rights { R::RecurringChargesList, R::QuickBooks, R::Invoicing, R::Settlements };
        // Assets has subgroups with rights, yet its own list is empty: getGroupRights does not
        // gather rights from the groups below.
        QTest::newRow("assets holds none of its own") << 31 << Rights {};
        QTest::newRow("shop holds none of its own") << 25 << Rights {};
        QTest::newRow("message history")
            << 16 << Rights { R::SmsHistoryView, R::SmsHistoryEdit, R::SmsHistoryDelete };
        QTest::newRow("order groups, view first")
            << 10 << Rights { R::OrderGroupView, R::OrderGroupAdd, R::OrderGroupEdit, R::OrderGroupDelete };
        QTest::newRow("trucks") << 3
                                << Rights { R::TruckView, R::TruckAdd, R::TruckEdit, R::TruckEditLocation,
                                       R::TruckDelete, R::TruckImport, R::TruckChargesView,
                                       R::TruckChargesEdit, R::TruckChargesDelete };
        // The last group is 48, so this is one past the end and must give an empty list.
        QTest::newRow("no such group") << 49 << Rights {};
    }

    void groupRights()
    {
        QFETCH(int, group);
        QFETCH(Rights, rights);
        FreshChecker checker;
        QCOMPARE(rightsOf(checker.getGroupRights(R::GroupFlag(group))), rights);
    }

    // An entry whose group has no name would not be reached by this loop, and the sum would fall
    // short of the catalogue's 236.
    void everyEntryIsInANamedGroup()
    {
        FreshChecker checker;
        qsizetype total = 0;
        for (int group : checker.getGroupsMap().keys())
            total += checker.getGroupRights(R::GroupFlag(group)).size();
        QCOMPARE(total, 236);
    }

    // Keys match exactly, with no trimming or change of case. Whatever does not match gives Empty,
    // which is itself a right with bit 0, and the hasRight tests below show what follows from
    // that.
    void string2right_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("right");
        QTest::newRow("key") << "drivers_view" << int(R::DriverView);
        QTest::newRow("capitals") << "DRIVERS_VIEW" << int(R::Empty);
        QTest::newRow("blank around") << " drivers_view" << int(R::Empty);
        QTest::newRow("empty") << "" << int(R::Empty);
        QTest::newRow("unknown") << "no_such_right" << int(R::Empty);
        QTest::newRow("shared key finds the first") << "drivers_charges" << int(R::DriverChargesView);
        QTest::newRow("short key") << "eld" << int(R::ELD);
        QTest::newRow("highest") << "truck_groups_delete" << int(R::TruckGroupDelete);
    }

    void string2right()
    {
        QFETCH(QString, key);
        QFETCH(int, right);
        FreshChecker checker;
        QCOMPARE(int(checker.string2right(key)), right);
    }

    // query: a Right (int) or a key text (QString).
    void hasRightForSignedInUser_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QVariant>("query");
        QTest::addColumn<bool>("expected");
        const QVariant driverView = int(R::DriverView);
        QTest::newRow("nobody signed in, right") << 0 << "" << driverView << false;
        QTest::newRow("nobody signed in, key")
            << 0 << "" << QVariant(QStringLiteral("drivers_view")) << false;
        QTest::newRow("nobody signed in, empty key") << 0 << "" << QVariant(QString()) << false;
        // For user type 4 the rights string plays no part: even with no bits at all, a key that
        // names nothing is granted.
        QTest::newRow("administrator, right") << 4 << "" << driverView << true;
        QTest::newRow("administrator, Empty") << 4 << "" << QVariant(int(R::Empty)) << true;
        QTest::newRow("administrator, unknown key") << 4 << "" << QVariant(QStringLiteral("no_such")) << true;
        QTest::newRow("administrator, empty key") << 4 << "" << QVariant(QString()) << true;
        // Bits count from the left, highest bit of each byte first. 40 is 0100 0000, so only bit 1
        // is set, and DriverView is 1.
        QTest::newRow("bit granted") << 1 << "40" << driverView << true;
        QTest::newRow("bit granted, by key") << 1 << "40" << QVariant(QStringLiteral("drivers_view")) << true;
        QTest::newRow("bit not granted") << 1 << "40" << QVariant(int(R::DriverAdd)) << false;
        QTest::newRow("beyond the end") << 1 << "40" << QVariant(int(R::TruckGroupDelete)) << false;
        QTest::newRow("unknown key without bit 0")
            << 1 << "40" << QVariant(QStringLiteral("no_such")) << false;
        // Type 7 gets no shortcut like type 4 does; without the bit the answer is no.
        QTest::newRow("manager is only its bits") << 7 << "40" << QVariant(int(R::DriverAdd)) << false;
        QTest::newRow("unknown type is only its bits") << 99 << "" << driverView << false;
        // A key in no entry asks for Empty, bit 0: held by whoever holds it.
        QTest::newRow("bit 0, unknown key") << 1 << "80" << QVariant(QStringLiteral("no_such")) << true;
        QTest::newRow("bit 0, empty key") << 1 << "80" << QVariant(QString()) << true;
        QTest::newRow("manager with bit 0, unknown key")
            << 7 << "80" << QVariant(QStringLiteral("_delete")) << true;
        // 7f is 0111 1111, so every right from 1 to 7 is held and only bit 0 is missing, which is
        // enough to refuse an unknown key.
        QTest::newRow("manager without bit 0, unknown key")
            << 7 << "7f" << QVariant(QStringLiteral("_delete")) << false;
        QTest::newRow("bit 0, known key") << 1 << "80" << QVariant(QStringLiteral("drivers_view")) << false;
        // A lone digit counts as the low half of its byte: 4 is read as 04, or 0000 0100, which
        // sets bit 5. Read as 40 it would set bit 1, which the next row rules out.
        QTest::newRow("odd length") << 1 << "4" << QVariant(int(R::TruckView)) << true;
        QTest::newRow("odd length, no trailing 0") << 1 << "4" << driverView << false;
        // The unreadable pair still takes up its byte, so 40 stays the second byte and sets bit 8
        // + 1 = 9. Dropping the pair would move the grant to bit 1.
        QTest::newRow("malformed") << 1 << "zz40" << QVariant(int(R::TrailerView)) << true;
    }

    void hasRightForSignedInUser()
    {
        QFETCH(int, userType);
        QFETCH(QString, rights);
        QFETCH(QVariant, query);
        QFETCH(bool, expected);
        FreshChecker checker;
        checker.setUserType(userType);
        checker.setUserRights(rights);
        // The stored type of the query picks the overload: text goes to the key check, a number to
        // the check by right.
        if (query.typeId() == QMetaType::QString) {
            const QString key = query.toString();
            QCOMPARE(checker.hasRight(key), expected);
            const R::Right right = checker.string2right(key);
            // An entry can only stand in for the key when the key names a right; for Empty the
            // comparison by entry is left out.
            if (right != R::Empty)
                QCOMPARE(checker.hasRight(R::AppRight { right, key, QString(), R::GroupGeneral }), expected);
        } else {
            QCOMPARE(checker.hasRight(R::Right(query.toInt())), expected);
        }
    }

    void hasRightWithRightsString_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QVariant>("query");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty string") << "" << QVariant(int(R::OrderView)) << false;
        QTest::newRow("granted") << "40" << QVariant(int(R::DriverView)) << true;
        QTest::newRow("granted, key") << "40" << QVariant(QStringLiteral("drivers_view")) << true;
        QTest::newRow("second byte") << "0040" << QVariant(int(R::TrailerView)) << true;
        QTest::newRow("upper case") << "0F" << QVariant(int(R::TruckEdit)) << true;
        QTest::newRow("odd length") << "4" << QVariant(int(R::TruckView)) << true;
        // Padded on the left, 008 becomes the bytes 00 08. The second is 0000 1000, which sets bit
        // 8 + 4 = 12.
        QTest::newRow("odd length, second byte") << "008" << QVariant(int(R::TrailerDelete)) << true;
        QTest::newRow("beyond the end") << "ff" << QVariant(int(R::TrailerView)) << false;
        QTest::newRow("bad byte") << "zz" << QVariant(int(R::DriverView)) << false;
        QTest::newRow("unknown key, bit 0") << "80" << QVariant(QStringLiteral("no_such")) << true;
        QTest::newRow("unknown key") << "7f" << QVariant(QStringLiteral("no_such")) << false;
        // 66 zeros are 33 empty bytes, or 264 bits. The last byte, 10, is 0001 0000 and sets bit
        // 264 + 3 = 267.
        QTest::newRow("highest") << QString(66, QLatin1Char('0')) + QStringLiteral("10")
                                 << QVariant(int(R::TruckGroupDelete)) << true;
    }

    void hasRightWithRightsString()
    {
        QFETCH(QString, rights);
        QFETCH(QVariant, query);
        QFETCH(bool, expected);
        // Checks against a given string ignore the signed-in user.
        for (int userType : { 0, 4 }) {
            // Type 4 would be granted everything and the stored ff covers rights 0 to 7, so a
            // check that looked at either would break the rows that expect a refusal.
            FreshChecker checker;
            checker.setUserType(userType);
            checker.setUserRights(QStringLiteral("ff"));
            if (query.typeId() == QMetaType::QString) {
                QCOMPARE(checker.hasRight(rights, query.toString()), expected);
            } else {
                const auto right = R::Right(query.toInt());
                QCOMPARE(checker.hasRight(rights, right), expected);
                // Key and label are left empty to show that the answer comes from the entry's
                // right alone.
                QCOMPARE(
                    checker.hasRight(rights, R::AppRight { right, QString(), QString(), R::GroupGeneral }),
                    expected);
                // The same answer as the expanded bit text gives.
                const QString bits = R::hexStringToBinaryString(rights);
                // The size test must come first, since at() may not be called past the end, as
                // happens with an empty or short rights string.
                QCOMPARE(right < bits.size() && bits.at(right) == QLatin1Char('1'), expected);
            }
        }
    }

    // Going from 7f to 40 must take DriverAdd away again; merging the new bits into the old would
    // leave it granted. An empty string then clears what is left.
    void laterRightsReplaceTheWholeSet()
    {
        FreshChecker checker;
        checker.setUserType(UserModel::Dispatcher);
        checker.setUserRights(QStringLiteral("7f"));
        QVERIFY(checker.hasRight(R::DriverAdd));
        checker.setUserRights(QStringLiteral("40"));
        QVERIFY(checker.hasRight(R::DriverView));
        QVERIFY(!checker.hasRight(R::DriverAdd));
        checker.setUserRights(QString());
        QVERIFY(!checker.hasRight(R::DriverView));
    }

    void signedInUser()
    {
        FreshChecker checker;
        QCOMPARE(checker.getUserId(), 0u);
        QCOMPARE(checker.getUserType(), UserModel::None);
        checker.setUserId(42);
        checker.setUserIp(QStringLiteral("192.0.2.7"));
        checker.setUserType(UserModel::Administrator);
        // Read through the property system by name, so renaming or removing either property fails
        // here even if the getters still work.
        QCOMPARE(checker.property("userId").toUInt(), 42u);
        QCOMPARE(checker.property("userType").toInt(), int(UserModel::Administrator));
        QCOMPARE(checker.getUserIp(), QStringLiteral("192.0.2.7"));
        // setUserType takes a plain number as well as an enumerator, and 3 must come back as
        // Accounting.
        checker.setUserType(3);
        QCOMPARE(checker.getUserType(), UserModel::Accounting);
    }
};

// The tests need an event-capable application object but no windows, so the main function without
// GUI is enough. The moc file has to be included after the class because Q_OBJECT is used in a
// source file.
QTEST_GUILESS_MAIN(TestRightsChecker)
#include "tst_rightschecker.moc"
