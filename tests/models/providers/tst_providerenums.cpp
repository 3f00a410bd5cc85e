/*
 * Pins the names and numbers of the provider enumerations, both through the C++ key lookup and
 * through QML. The QML tests compile small documents that import ferrow.enums, so the types have
 * to be registered once before any of them runs.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/providers/ServiceProviderModel.h"

#include <QQmlEngine>
#include <QTest>

#include <memory>

// The provider enumerations as the service and QML name them.
class TestProviderEnums : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so that the environment outlives every test function instead of ending with
    // the set-up slot.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Application::registerQmlTypes();
    }

    // The lookup wants the exact key: a different case, a number as text, an empty string or a key
    // of another enumeration gives -1, which no real routing type uses.
    void routingTypeFromKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("Practical") << "Practical" << 0;
        QTest::newRow("Shortest") << "Shortest" << 1;
        QTest::newRow("Fastest") << "Fastest" << 2;
        QTest::newRow("lower case") << "fastest" << -1;
        QTest::newRow("a number") << "1" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("another enumeration's key") << "Maps" << -1;
    }

    void routingTypeFromKey()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QCOMPARE(ServiceProviderModel::routingTypeFromKey(key), value);
    }

    // Fastest and Maps both read as 2: they belong to separate enumerations reached through the
    // same QML name, so their values may coincide.
    void qmlReadsTheKeysAndRefusesObjects_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<int>("value");
        QTest::newRow("routing") << QByteArray("ServiceProvider.Fastest") << 2;
        QTest::newRow("maps") << QByteArray("ServiceProvider.Maps") << 2;
        QTest::newRow("macropoint") << QByteArray("ServiceProvider.Macropoint") << 9;
        QTest::newRow("wex") << QByteArray("FactoringProvider.WexCapital") << 14;
        QTest::newRow("tafs after the gap") << QByteArray("FactoringProvider.TAFS") << 10;
        QTest::newRow("porter") << QByteArray("FactoringProvider.PorterFreight") << 16;
    }

    void qmlReadsTheKeysAndRefusesObjects()
    {
        QFETCH(QByteArray, expression);
        QFETCH(int, value);
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.enums\nQtObject { property int value: " + expression + " }\n");
        QVERIFY(object);
        // An int property that was never assigned reads 0. No row expects 0, so a key that fails
        // to resolve cannot pass.
        QCOMPARE(object->property("value").toInt(), value);
    }

    void holdersCannotBeCreated_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("ServiceProvider") << QByteArray("ServiceProvider");
        QTest::newRow("FactoringProvider") << QByteArray("FactoringProvider");
    }

    void holdersCannotBeCreated()
    {
        QFETCH(QByteArray, name);
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine, "import QtQml\nimport ferrow.enums\n" + name + " {}\n", &error);
        QVERIFY(!object);
        // A null object alone could also come from a failed import or a syntax error. The message
        // shows that creation was refused because the type only holds enums.
        QVERIFY2(error.contains(QStringLiteral("Error: only enums")), qPrintable(error));
    }
};

QTEST_MAIN(TestProviderEnums)
#include "tst_providerenums.moc"
