/*
 * Feeds hand-written records to a widget manager and checks what it then holds: widgets keyed by
 * name, their user types as numbers, the names active for the current user type, and the text form
 * of those types. No request is sent; records go straight into setConfiguration() or appendData().
 * Managers are created afresh inside the tests, but RightsChecker and ConfigurationManager are
 * shared singletons, so a user type or ActiveWidgets value set by one test is still there in the
 * next. Tests that depend on the user type therefore set it first.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"
#include "tools/widgets/WidgetsManager.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Makes the manager constructible on the stack, so a test starts with an empty set instead of the
// one shared through getInstance().
class FreshManager : public WidgetsManager
{
public:
    FreshManager() = default;
};

// Text that does not parse gives an empty list, not an error, so a typo in a test's JSON shows up
// as missing widgets.
QVariantList widgets(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).toVariant().toList();
}

QList<int> types(const QVariantList &roles)
{
    QList<int> list;
    for (const QVariant &role : roles) {
        // Checks the stored type because toInt() would also turn the text "4" into 4. The list
        // holding only -999 matches no expected row, so a role kept as text fails the comparison.
        if (role.typeId() != QMetaType::Int)
            return { -999 };
        list.append(role.toInt());
    }
    return list;
}
} // namespace

// The widget set in memory: parsing, the user's active widgets, the
// dashboard order and the published ActiveWidgets value.
class TestWidgetsData : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Qt builds its default settings and data paths from these two names, so they are set
        // before the first test function runs.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
    }

    void userTypesText_data()
    {
        // A QVariant column lets one table hold texts, a plain number and an invalid value.
        QTest::addColumn<QVariant>("userTypes");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("three") << QVariant("1,4,7") << QList<int> { 1, 4, 7 };
        // Of the five parts, the empty one and "x" must be dropped. Converting them blindly would
        // add two zeros and give 1, 0, 4, 0, 7.
        QTest::newRow("empty and bad parts skipped") << QVariant("1,,4,x,7") << QList<int> { 1, 4, 7 };
        QTest::newRow("order kept, repeats kept") << QVariant("7,1,7") << QList<int> { 7, 1, 7 };
        QTest::newRow("one") << QVariant("3") << QList<int> { 3 };
        QTest::newRow("empty text") << QVariant("") << QList<int> {};
        QTest::newRow("absent") << QVariant() << QList<int> {};
        QTest::newRow("blanks around") << QVariant(" 2, 5") << QList<int> { 2, 5 };
        QTest::newRow("a number, not a text") << QVariant(6) << QList<int> { 6 };
    }

    void userTypesText()
    {
        QFETCH(QVariant, userTypes);
        QFETCH(QList<int>, expected);
        FreshManager m;
        QVariantMap record { { "name", "Orders" }, { "active", true } };
        // The invalid QVariant of the "absent" row leaves the key out altogether, which is a
        // different case from the empty text.
        if (userTypes.isValid())
            record.insert(QStringLiteral("userTypes"), userTypes);
        m.appendData(record);
        QCOMPARE(types(m.userRoles(QStringLiteral("Orders"))), expected);
    }

    void activeForTheUsersType_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QStringList>("active");
        QTest::newRow("type 4") << 4 << QStringList { "Orders" };
        // QuickAccess also lists type 1 but has no "active" key, so it stays out. The result is
        // sorted by name: Orders comes first in the input, Dispatch in the result.
        QTest::newRow("type 1, by name") << 1 << QStringList { "Dispatch", "Orders", "TopTenRoutes" };
        QTest::newRow("type 9: nothing") << 9 << QStringList {};
        QTest::newRow("before sign-in") << 0 << QStringList {};
    }

    void activeForTheUsersType()
    {
        QFETCH(int, userType);
        QFETCH(QStringList, active);
        // Must come before setConfiguration(), which works out the published ActiveWidgets value
        // for the user type in force during that call.
        RightsChecker::getInstance()->setUserType(userType);
        FreshManager m;
        m.setConfiguration(widgets(R"([
            {"name": "Orders", "active": true, "userTypes": "1,4"},
            {"name": "Dispatch", "active": true, "userTypes": "1"},
            {"name": "DailyGross", "active": false, "userTypes": "4"},
            {"name": "TopTenRoutes", "active": true, "userTypes": "2,1"},
            {"name": "QuickAccess", "userTypes": "1,4"}])"));
        QCOMPARE(m.getActiveForUser(), active);
        QCOMPARE(
            ConfigurationManager::getInstance()->getValue(ConfigurationManager::ActiveWidgets).toStringList(),
            active);
    }

    void setConfigurationReplacesAndPublishes()
    {
        RightsChecker::getInstance()->setUserType(4);
        ConfigurationManager *config = ConfigurationManager::getInstance();
        FreshManager m;
        // Publishes "Orders" before the spies exist. This fixes the starting value whatever
        // earlier tests left behind, so the next call is sure to be a change and the counts start
        // from zero.
        m.setConfiguration(widgets(R"([{"name": "Orders", "active": true, "userTypes": "4"}])"));
        QSignalSpy loaded(&m, &WidgetsManager::loaded);
        QSignalSpy changed(config, &ConfigurationManager::configChanged);

        m.setConfiguration(widgets(R"([{"name": "Dispatch", "active": true, "userTypes": "4"}])"));
        QCOMPARE(m.widgets().keys(), QStringList { "Dispatch" }); // Orders is gone
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<ConfigurationManager::ConfigurationName>(),
            ConfigurationManager::ActiveWidgets);
        QCOMPARE(changed.at(0).at(1).toStringList(), QStringList { "Dispatch" });

        // The same set again: the value does not change, nothing announced.
        m.setConfiguration(widgets(R"([{"name": "Dispatch", "active": true, "userTypes": "4"}])"));
        // loaded is emitted for each setConfiguration() call, while configChanged follows only a
        // different value: two calls so far, one change.
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(changed.count(), 1);

        m.setConfiguration({});
        QVERIFY(m.widgets().isEmpty());
        QCOMPARE(loaded.count(), 3);
        // Going from "Dispatch" to an empty list is a change too, so clearing the set is
        // announced.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(config->getValue(ConfigurationManager::ActiveWidgets).toStringList(), QStringList {});
    }

    void appendDataReplacesOneWidget()
    {
        FreshManager m;
        m.appendData({ { "name", "Orders" }, { "active", true }, { "userTypes", "1" } });
        // The second record replaces the first as a whole and is not merged into it. The earlier
        // "active" is lost, and the types become 2 alone, not 1 and 2.
        m.appendData({ { "name", "Orders" }, { "userTypes", "2" } });
        QCOMPARE(m.widgets().size(), 1);
        QVERIFY(!m.widgets().value(QStringLiteral("Orders")).active); // no "active": inactive
        QCOMPARE(types(m.userRoles(QStringLiteral("Orders"))), QList<int> { 2 });
        QVERIFY(m.userRoles(QStringLiteral("Unknown")).isEmpty());
    }

    void priority_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("priority");
        QTest::newRow("QuickAccess") << "QuickAccess" << 0;
        QTest::newRow("DriversAndEquipment") << "DriversAndEquipment" << 1;
        QTest::newRow("Orders") << "Orders" << 2;
        QTest::newRow("Dispatch") << "Dispatch" << 3;
        QTest::newRow("DailyGross") << "DailyGross" << 4;
        QTest::newRow("TopTenRoutes") << "TopTenRoutes" << 5;
        QTest::newRow("TopTenCustomers") << "TopTenCustomers" << 6;
        // Unknown names get 0, the same value as QuickAccess, so a sort by priority alone ties
        // them with it at the front.
        QTest::newRow("unknown name") << "Weather" << 0;
        QTest::newRow("lower case") << "orders" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void priority()
    {
        QFETCH(QString, name);
        QFETCH(int, priority);
        QCOMPARE(FreshManager().priority(name), priority);
    }

    void rolesToString_data()
    {
        QTest::addColumn<QVariantList>("roles");
        QTest::addColumn<QString>("text");
        QTest::newRow("three") << QVariantList { 1, 4, 7 } << "1,4,7";
        QTest::newRow("empty") << QVariantList {} << "";
        // Roles may arrive as texts. Reading them back through userRoles() gives the numbers 2 and
        // 3, yet the joined text is still "2,3".
        QTest::newRow("texts") << QVariantList { "2", "3" } << "2,3";
    }

    void rolesToString()
    {
        QFETCH(QVariantList, roles);
        QFETCH(QString, text);
        FreshManager m;
        QCOMPARE(m.rolesToString(roles), text);
        // What the preferences page sends back reads as what it showed.
        m.appendData({ { "name", "W" }, { "active", true }, { "userTypes", m.rolesToString(roles) } });
        QCOMPARE(m.rolesToString(m.userRoles(QStringLiteral("W"))), text);
    }
};

QTEST_GUILESS_MAIN(TestWidgetsData)
#include "tst_widgetsdata.moc"
