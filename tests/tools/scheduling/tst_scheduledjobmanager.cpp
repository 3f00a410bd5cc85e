/*
 * Tests the job manager's lookups from numbers to names, first straight from C++ and then through
 * QML. The lookups are called without an instance, while the QML tests need the types that
 * initTestCase registers. They also check that QML hands out the same object as instance() and
 * that this object is still usable once an engine is gone.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/scheduling/ScheduledJobManager.h"

#include <QQmlEngine>
#include <QTest>

#include <memory>

class TestScheduledJobManager : public QObject
{
    Q_OBJECT

    using Status = ScheduledJobManager::Status;
    using Type = ScheduledJobManager::Type;

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Application::registerQmlTypes();
    }

    // The column is an int because two rows, -1 and 5, lie outside the enumeration; such values
    // must give an empty name and not read past a table.
    void statusNames_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("None") << int(Status::None) << QString();
        QTest::newRow("Scheduled") << int(Status::Scheduled) << QStringLiteral("Scheduled");
        QTest::newRow("Successful") << int(Status::Successful) << QStringLiteral("Successful");
        QTest::newRow("Error") << int(Status::Error) << QStringLiteral("Error");
        QTest::newRow("Canceled") << int(Status::Canceled) << QStringLiteral("Canceled");
        QTest::newRow("below the range") << -1 << QString();
        QTest::newRow("above the range") << 5 << QString();
    }

    void statusNames()
    {
        QFETCH(int, status);
        QFETCH(QString, name);
        QCOMPARE(ScheduledJobManager::getStatusName(Status(status)), name);
    }

    // As with the status names, numbers outside the range give an empty text, so a caller can test
    // the result before using it as a table name.
    void itemsTables_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("table");
        QTest::newRow("None") << int(Type::None) << QString();
        QTest::newRow("Settlements") << int(Type::Settlements) << QStringLiteral("settlements");
        QTest::newRow("Invoicing") << int(Type::Invoicing) << QStringLiteral("orders_accounting");
        QTest::newRow("above the range") << 3 << QString();
        QTest::newRow("below the range") << -7 << QString();
    }

    void itemsTables()
    {
        QFETCH(int, type);
        QFETCH(QString, table);
        QCOMPARE(ScheduledJobManager::getItemsTablename(Type(type)), table);
    }

    void qmlSeesTheProcessWideObjectAndItsEnumerations()
    {
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property var manager: ScheduledJobManager\n"
            "  property int canceled: ScheduledJobManager.Canceled\n"
            "  property int invoicingFactoring: ScheduledJobManager.InvoicingFactoring\n"
            "  property string table: ScheduledJobManager.getItemsTablename(ScheduledJobManager.Invoicing)\n"
            "  property string status: ScheduledJobManager.getStatusName(ScheduledJobManager.Error)\n}\n");
        QVERIFY(object);
        // Comparing the pointers shows that QML did not make an object of its own.
        QCOMPARE(object->property("manager").value<QObject *>(), ScheduledJobManager::instance());
        // Enumerators are reached straight through the type's name, and their numbers are fixed
        // here: Canceled and InvoicingFactoring both read as 4.
        QCOMPARE(object->property("canceled").toInt(), 4);
        QCOMPARE(object->property("invoicingFactoring").toInt(), 4);
        QCOMPARE(object->property("table").toString(), QStringLiteral("orders_accounting"));
        QCOMPARE(object->property("status").toString(), QStringLiteral("Error"));
    }

    // The engine dies at the end of the inner block. metaObject() is then called on the object
    // itself, which would fail if the engine had deleted it.
    void outlivesTheEngine()
    {
        {
            QQmlEngine engine;
            QVERIFY(createQmlObject(engine,
                "import QtQml\nimport ferrow.utils\n"
                "QtObject { property var p: ScheduledJobManager }\n"));
        }
        QCOMPARE(ScheduledJobManager::instance()->metaObject()->className(), "ScheduledJobManager");
    }
};

QTEST_MAIN(TestScheduledJobManager)
#include "tst_scheduledjobmanager.moc"
