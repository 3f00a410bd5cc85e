#include "common/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

// The program as a user starts it, up to the first frame of its sign-in
// page: what a later page needs stays out of that start.
class TestSignInStart : public QObject
{
    Q_OBJECT

private:
    // The shared libraries the running program has mapped.
    static QStringList mappedLibraries(qint64 pid)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        if (!maps.open(QIODevice::ReadOnly))
            return {};
        QStringList libraries;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const qsizetype slash = line.indexOf('/');
            if (slash >= 0 && line.contains(".so"))
                libraries.append(QString::fromLocal8Bit(line.mid(slash)));
        }
        libraries.removeDuplicates();
        return libraries;
    }

private Q_SLOTS:
    void webEngineWaitsForItsFirstPage()
    {
        TestEnvironment env; // the program's settings go to a throwaway home
        QTcpServer closed;   // a service that does not answer: the page does not wait for it
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("FERROW_STARTUP_PROBE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("HOME"), env.root());
        environment.insert(QStringLiteral("FERROW_SERVICE_HOST"),
            QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QStringLiteral(FERROW_ONE_PATH), {});
        QVERIFY(program.waitForStarted(60000));
        QByteArray output;
        while (!output.contains("first frame\n") && program.waitForReadyRead(60000))
            output += program.readAllStandardOutput();
        QVERIFY2(output.contains("first frame\n"), output.constData());

        const QStringList libraries = mappedLibraries(program.processId());
        program.kill();
        program.waitForFinished(10000);
        QVERIFY(!libraries.isEmpty());
        // Qt Quick draws the page; the web engine is not loaded.
        QVERIFY(libraries.filter(QStringLiteral("libQt6Quick.so")).size() == 1);
        QVERIFY2(libraries.filter(QStringLiteral("WebEngine")).isEmpty(),
            qPrintable(libraries.filter(QStringLiteral("WebEngine")).join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestSignInStart)
#include "tst_signinstart.moc"
