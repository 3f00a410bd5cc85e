/*
 * Checks that QML code reaches the program's C++ objects and values: the Config object and the
 * conversions of HttpDateTime. initTestCase() registers the types once for the process. Each test
 * then makes its own engine, builds a small object from inline QML through create(), and compares
 * the object's properties or the C++ side's state with what is expected.
 */
#include "application/Application.h"
#include "common/QmlWarningGuard.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/HttpDateTime.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace {
// Hands an HttpDateTime to QML and takes texts and values back.
class DateTimeCarrier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant stamp READ stamp CONSTANT)

public:
    QVariant stamp() const { return QVariant::fromValue(HttpDateTime::toHttpDateTime(QStringLiteral("2024-01-31T10:00:00"))); }
    // The parameter is a QString, so the engine has to convert the HttpDateTime before the call;
    // the body only returns the result.
    Q_INVOKABLE QString asText(const QString &text) const { return text; }
    // The other direction: QML passes a text, and the engine has to make an HttpDateTime of it.
    Q_INVOKABLE QString fromValue(const HttpDateTime &value) const { return value.toString(); }
};
} // namespace

class TestQmlTypes : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase() and kept for all the tests, until the test object goes.
    std::unique_ptr<TestEnvironment> env;

    // The caller owns the result and should declare it after the engine, so that it is destroyed
    // first. When the QML fails to load, the errors are printed and the result is null, hence the
    // check after each call.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/tst_qmltypes.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QmlWarningGuard::install();
        Application::registerQmlTypes();
        Application::registerTypeConverters();
    }

    void configIsTheProcessWideObject()
    {
        QQmlEngine engine;
        // onCompleted runs inside create(), so the value set there can be read from C++ as soon as
        // create() returns.
        auto object = create(engine, "import QtQml\nimport ferrow.utils\nQtObject {\n"
                                     "  property var zone: Config.getValue(Config.TimeZone)\n"
                                     "  Component.onCompleted: Config.setLocalValue(\"FromQml\", \"yes\")\n}\n");
        QVERIFY(object);
        QCOMPARE(object->property("zone").toString(), QStringLiteral("America/Chicago"));
        QCOMPARE(ConfigurationManager::getInstance()->getLocalValue(QStringLiteral("FromQml")).toString(),
                 QStringLiteral("yes"));
        // Set before the reader is made: its binding calls a method, and nothing would evaluate it
        // again after a later change.
        ConfigurationManager::getInstance()->setLocalValue(QStringLiteral("FromCpp"), QStringLiteral("too"));
        auto reader = create(engine, "import QtQml\nimport ferrow.utils\nQtObject {\n"
                                     "  property string seen: Config.getLocalValue(\"FromCpp\")\n}\n");
        QVERIFY(reader);
        QCOMPARE(reader->property("seen").toString(), QStringLiteral("too"));
    }

    void configOutlivesTheEngine()
    {
        {
            QQmlEngine engine;
            // Reading Config makes the engine look the object up. The created object is a
            // temporary and goes at the end of this statement, before the engine.
            QVERIFY(create(engine, "import QtQml\nimport ferrow.utils\nQtObject { property var p: Config }\n"));
        }
        // Still alive and usable after the engine that used it is gone.
        QCOMPARE(ConfigurationManager::getInstance()->getProfile(), QStringLiteral("Default"));
    }

    void httpDateTimeThroughQml()
    {
        QQmlEngine engine;
        DateTimeCarrier carrier;
        // The context does not take ownership; the carrier lives on the stack until the test ends.
        engine.rootContext()->setContextProperty(QStringLiteral("carrier"), &carrier);
        auto object = create(engine, "import QtQml\nQtObject {\n"
                                     "  property string text: carrier.asText(carrier.stamp)\n"
                                     "  property string back: carrier.fromValue(\"2024-01-31T10:00:00\")\n}\n");
        QVERIFY(object);
        // The same text both ways: no shift of time zone and no other date format.
        QCOMPARE(object->property("text").toString(), QStringLiteral("2024-01-31T10:00:00"));
        QCOMPARE(object->property("back").toString(), QStringLiteral("2024-01-31T10:00:00"));
    }
};

QTEST_MAIN(TestQmlTypes)
#include "tst_qmltypes.moc"
