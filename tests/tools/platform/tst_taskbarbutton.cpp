/*
 * Checks the counter text of the taskbar button and that the button can be created and updated
 * from QML. The QML part relies on initTestCase having registered the program's types.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/platform/TaskbarButton.h"

#include <QQmlEngine>
#include <QTest>

#include <memory>

class TestTaskbarButton : public QObject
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

    void badgeText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("largest shown") << 99 << "99";
        // The cap starts at 100, so 99 is the last count shown exactly. Negative counts are not
        // capped.
        QTest::newRow("first capped") << 100 << "99+";
        QTest::newRow("thousand") << 1000 << "99+";
        QTest::newRow("negative") << -3 << "-3";
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "-2147483648";
    }

    void badgeText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(TaskbarButton::badgeText(count), text);
        // QString compares null and empty as equal, so the row check can't tell them apart. This
        // line demands a null text for zero and only for zero.
        QCOMPARE(TaskbarButton::badgeText(count).isNull(), count == 0);
    }

    void declaredInQml()
    {
        // Declared before the object, so that it is destroyed after it.
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.items\nQtObject {\n"
            "  property TaskbarButton badge: TaskbarButton {}\n"
            "  Component.onCompleted: { badge.updateCounter(5); badge.updateCounter(0) }\n}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QVERIFY(qobject_cast<TaskbarButton *>(object->property("badge").value<QObject *>()));
    }
};

QTEST_MAIN(TestTaskbarButton)
#include "tst_taskbarbutton.moc"
