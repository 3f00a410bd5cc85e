/*
 * Runs a separate program as a child process and checks that it ends by itself with status 255.
 */
#include "common/TestEnvironment.h"

#include <QProcess>
#include <QTest>

class TestProgramExit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingRootDocumentExitsWithMinusOne()
    {
        TestEnvironment env;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the child start on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PROGRAM_WITHOUT_UI), {});
        QVERIFY(program.waitForFinished(60000));
        // exitCode() has a meaning only after a normal exit, so a crash is ruled out first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 255); // -1 as a process exit status
    }
};

QTEST_GUILESS_MAIN(TestProgramExit)
#include "tst_programexit.moc"
