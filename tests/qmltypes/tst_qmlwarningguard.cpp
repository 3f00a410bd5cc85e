#include "common/QmlWarningGuard.h"

#include <QTest>

// Which printed warnings the tests' guard fails a test on, and under which
// kind: the script errors and refused lists of the program, as Qt and the
// client word them.
class TestQmlWarningGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("kind");
        QTest::newRow("a name the document does not import")
            << "qrc:/ferrow/components/EldLogStatus.qml:107: ReferenceError: WindowFactory is not defined"
            << int(QmlWarningGuard::ScriptErrors);
        QTest::newRow("an id out of reach")
            << "qrc:/ferrow/components/table/ColumnsDialog.qml:100: ReferenceError: list is not defined"
            << int(QmlWarningGuard::ScriptErrors);
        QTest::newRow("a call on nothing")
            << "qrc:/ferrow/pages/Page.qml:12: TypeError: Cannot call method 'select' of null"
            << int(QmlWarningGuard::ScriptErrors);
        QTest::newRow("a refused list")
            << "The service refused the list request /api/app/drivers/list ( Unknown field \"x\" for drivers. )"
            << int(QmlWarningGuard::RefusedListRequests);
        QTest::newRow("a binding loop")
            << "qrc:/ferrow/components/Field.qml:3:5: QML Item: Binding loop detected for property \"width\""
            << int(QmlWarningGuard::BindingLoops);
        QTest::newRow("a word in a text") << "The ReferenceErrors page was closed" << 0;
        QTest::newRow("another warning") << "QFont::setPointSize: Point size <= 0 (0)" << 0;
    }
    void kinds()
    {
        QFETCH(QString, warning);
        QFETCH(int, kind);
        QCOMPARE(QmlWarningGuard::kindOf(warning), kind);
        // What install() fails on by default holds both new kinds.
        if (kind == QmlWarningGuard::ScriptErrors || kind == QmlWarningGuard::RefusedListRequests)
            QVERIFY(int(QmlWarningGuard::DefaultLogKinds) & kind);
    }
};

QTEST_GUILESS_MAIN(TestQmlWarningGuard)
#include "tst_qmlwarningguard.moc"
