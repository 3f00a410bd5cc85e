/*
 * Checks that QML and C++ work on one and the same rights object. The main test sets the C++
 * singleton, then loads a small QML document whose bindings read that state back. The QML types
 * must be registered before an engine imports them, so initTestCase does it once for the run. The
 * singleton keeps its state from one test to the next, so tests that ask it for a right first set
 * the user type. Engines are local to a test, which lets one of them check that the singleton
 * survives its engine.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "models/users/UserModel.h"
#include "models/users/UserRightsTreeModel.h"
#include "tools/rights/RightsChecker.h"

#include <QQmlEngine>
#include <QTest>

#include <memory>

// What the pages see of rights: the singleton Rights, the enumeration holder
// User and the creatable rights-tree types.
class TestRightsQml : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Application::registerQmlTypes();
    }

    // The rights text is hexadecimal, with the first right in the highest bit: "40" is 01000000,
    // which sets DriverView. The administrator row has no rights text, so its user type alone must
    // grant the right, even for a key that does not exist.
    void rightsIsTheProcessWideObject_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("byRight");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("unknownKey");
        QTest::addColumn<bool>("administrator");
        QTest::newRow("nobody") << 0 << "" << false << false << false << false;
        QTest::newRow("coordinator with driver view") << 1 << "40" << true << true << false << false;
        QTest::newRow("administrator") << 4 << "" << true << true << true << true;
    }

    void rightsIsTheProcessWideObject()
    {
        QFETCH(int, userType);
        QFETCH(QString, rights);
        QFETCH(bool, byRight);
        QFETCH(bool, byKey);
        QFETCH(bool, unknownKey);
        QFETCH(bool, administrator);
        RightsChecker *checker = RightsChecker::getInstance();
        // These values must be in place before the QML object is made, because its bindings are
        // evaluated during creation.
        checker->setUserType(userType);
        checker->setUserRights(rights);
        checker->setUserId(17);

        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nimport ferrow.enums\nQtObject {\n"
            "  property bool byRight: Rights.hasRight(Rights.DriverView)\n"
            "  property bool byKey: Rights.hasRight(\"drivers_view\")\n"
            "  property bool unknownKey: Rights.hasRight(\"no_such_key\")\n"
            "  property bool administrator: Rights.userType === User.Administrator\n"
            "  property int right: Rights.string2right(\"drivers_view\")\n"
            "  property int userId: Rights.userId\n}\n");
        QVERIFY(object);
        QCOMPARE(object->property("byRight").toBool(), byRight);
        QCOMPARE(object->property("byKey").toBool(), byKey);
        QCOMPARE(object->property("unknownKey").toBool(), unknownKey);
        QCOMPARE(object->property("administrator").toBool(), administrator);
        QCOMPARE(object->property("right").toInt(), int(RightsChecker::DriverView));
        QCOMPARE(object->property("userId").toInt(), 17);
    }

    // Leaving the inner block destroys the engine. If the engine owned the singleton, it would
    // delete it there and the calls after the block would use a dead object.
    void rightsOutlivesTheEngine()
    {
        {
            QQmlEngine engine;
            QVERIFY(createQmlObject(
                engine, "import QtQml\nimport ferrow.utils\nQtObject { property var p: Rights }\n"));
        }
        RightsChecker::getInstance()->setUserType(UserModel::Administrator);
        QVERIFY(RightsChecker::getInstance()->hasRight(RightsChecker::OrderView));
    }

    void userIsOnlyEnumerations()
    {
        QQmlEngine engine;
        auto values = createQmlObject(engine,
            "import QtQml\nimport ferrow.enums\nQtObject {\n"
            "  property var types: [User.None, User.Dispatcher, User.Administrator, "
            "User.Manager, User.DataEntry]\n}\n");
        QVERIFY(values);
        // The numbers have gaps, from 1 to 4 and from 4 to 7, so counting through the names would
        // not give them.
        QCOMPARE(values->property("types").toList(), (QVariantList { 0, 1, 4, 7, 8 }));

        QString error;
        QVERIFY(!createQmlObject(engine, "import QtQml\nimport ferrow.enums\nUser {}\n", &error));
        QVERIFY2(error.contains(QStringLiteral("Error: only enums")), qPrintable(error));
    }

    void treeTypesAreCreatable()
    {
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nQtObject {\n"
            "  property UserRightsTreeModel tree: UserRightsTreeModel {\n"
            "    Component.onCompleted: fillRightsTree(\"40\")\n  }\n"
            "  property UserRightsTreeFilterModel filter: UserRightsTreeFilterModel {"
            " model: tree }\n"
            "  property string hex: tree.rightsHex()\n}\n");
        QVERIFY(object);
        // The conversion gives null when the property holds another type, so the check below also
        // proves the type.
        auto *tree = object->property("tree").value<UserRightsTreeModel *>();
        QVERIFY(tree);
        QCOMPARE(tree->rightsHex(), QStringLiteral("40"));
        auto *filter = object->property("filter").value<QAbstractItemModel *>();
        QVERIFY(filter);
        // With no filter set, the proxy must pass all rows of the top level, the level that
        // rowCount() without a parent counts.
        QCOMPARE(filter->rowCount(), tree->rowCount());
    }
};

QTEST_MAIN(TestRightsQml)
#include "tst_rightsqml.moc"
