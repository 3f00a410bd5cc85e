#include "models/changes/ChangesLogState.h"

#include <QJSEngine>
#include <QTest>

// A change-log state made into the body of a double-quoted script literal:
// the parts one per line, and nothing in it able to end the literal.
class TestChangesLogState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rendering_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("evaluated");
        QTest::newRow("parts and lines") << "a=1;b=2\nc=3" << "a=1\\nb=2\\nc=3" << "a=1\nb=2\nc=3";
        QTest::newRow("a quote") << "note=say \"hi\"" << "note=say \\\"hi\\\"" << "note=say \"hi\"";
        QTest::newRow("a backslash") << "path=C:\\x" << "path=C:\\\\x" << "path=C:\\x";
        QTest::newRow("plain") << "name=Maria Lopez" << "name=Maria Lopez" << "name=Maria Lopez";
        QTest::newRow("Windows line end") << "a=1\r\nb=2" << "a=1\\r\\nb=2" << "a=1\r\nb=2";
        QTest::newRow("line and paragraph separators")
            << QString("a=1") + QChar(0x2028) + "b" + QChar(0x2029) << "a=1\\u2028b\\u2029"
            << QString("a=1") + QChar(0x2028) + "b" + QChar(0x2029);
        QTest::newRow("a closing script tag")
            << "notes=</script><script>x()</script>" << "notes=<\\/script><script>x()<\\/script>"
            << "notes=</script><script>x()</script>";
        QTest::newRow("an escape in the state") << "n=\\n" << "n=\\\\n" << "n=\\n";
        QTest::newRow("empty") << "" << "" << "";
    }
    void rendering()
    {
        QFETCH(QString, state);
        QFETCH(QString, body);
        QFETCH(QString, evaluated);
        const QString rendered = ChangesLogState::toScriptLiteralBody(state);
        QCOMPARE(rendered, body);
        // Read back as a script reads it: the literal holds the state.
        QJSEngine engine;
        const QJSValue value = engine.evaluate(u'"' + rendered + u'"');
        QVERIFY2(!value.isError(), qPrintable(value.toString()));
        QCOMPARE(value.toString(), evaluated);
    }
};

QTEST_GUILESS_MAIN(TestChangesLogState)
#include "tst_changeslogstate.moc"
