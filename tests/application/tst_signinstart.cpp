#include "common/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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

    // The libraries of the program at its first frame, read once.
    QStringList m_libraries;
    // The libraries the dynamic loader loaded because the program itself
    // names them, not because a library or a plugin does (its LD_DEBUG=files
    // account of that start).
    QStringList m_neededByProgram;

    static QStringList neededBy(const QString &loaderLog, const QString &program)
    {
        QFile log(loaderLog);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression needed(QStringLiteral(R"(file=(\S+) \[\d+\];\s+needed by (\S+) \[)"));
        const QString canonicalProgram = QFileInfo(program).canonicalFilePath();
        QStringList libraries;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QRegularExpressionMatch match = needed.match(QString::fromLocal8Bit(line));
            if (match.hasMatch() && QFileInfo(match.captured(2)).canonicalFilePath() == canonicalProgram)
                libraries.append(QLatin1Char('/') + match.captured(1));
        }
        return libraries;
    }

private Q_SLOTS:
    void initTestCase()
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
        const QString loaderLog = env.root() + QStringLiteral("/loader");
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), loaderLog);

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QStringLiteral(FERROW_ONE_PATH), {});
        QVERIFY(program.waitForStarted(60000));
        QByteArray output;
        while (!output.contains("first frame\n") && program.waitForReadyRead(60000))
            output += program.readAllStandardOutput();
        QVERIFY2(output.contains("first frame\n"), output.constData());

        m_libraries = mappedLibraries(program.processId());
        const qint64 pid = program.processId();
        program.kill();
        program.waitForFinished(10000);
        QVERIFY(!m_libraries.isEmpty());
        m_neededByProgram
            = neededBy(QStringLiteral("%1.%2").arg(loaderLog).arg(pid), QStringLiteral(FERROW_ONE_PATH));
        QVERIFY2(!m_neededByProgram.filter(QStringLiteral("/libQt6Core.so")).isEmpty(),
            qPrintable(m_neededByProgram.join(u' ')));
    }

    void quickDrawsThePage()
    {
        QVERIFY2(m_libraries.filter(QStringLiteral("libQt6Quick.so")).size() == 1,
            qPrintable(m_libraries.join(u' ')));
    }

    // What only later pages use loads with the first of them: the web
    // engine with its QML module, the others with the program's modules.
    void libraryWaitsForItsFirstUse_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("web engine") << QStringLiteral("WebEngine");
        // The library's versioned name: Qt PDF's image plugin is a libqpdf.so too.
        QTest::newRow("qpdf (PDF building)") << QStringLiteral("/libqpdf.so.");
        QTest::newRow("Qt Print Support (printing)") << QStringLiteral("/libQt6PrintSupport.so");
        QTest::newRow("Qt Multimedia (camera scan)") << QStringLiteral("/libQt6Multimedia.so");
        QTest::newRow("PulseAudio (with Qt Multimedia)") << QStringLiteral("/libpulse.so");
        QTest::newRow("Crypto++ (service packets)") << QStringLiteral("/libcrypto++.so");
        QTest::newRow("QtKeychain (remembered passwords)") << QStringLiteral("/libqt6keychain.so");
        QTest::newRow("libxlsxwriter (workbooks)") << QStringLiteral("/libxlsxwriter.so");
        QTest::newRow("Qt Xml (update check, QuickBooks)") << QStringLiteral("/libQt6Xml.so");
        QTest::newRow("simdjson (list replies)") << QStringLiteral("/libsimdjson.so");
        // The modules' folder: the program's layers are libferrow_*.so too.
        QTest::newRow("the program's modules") << QStringLiteral("/modules/libferrow_");
        // Never: the program carries the layers' code itself, and their shared
        // libraries (which the tests link) loaded as well would make a second
        // meta-object of every class and a second copy of every singleton.
        for (const char *layer : { "tools", "core", "catalogue", "integrations" })
            QTest::newRow(qPrintable(QStringLiteral("the %1 layer's library").arg(QLatin1String(layer))))
                << QStringLiteral("/libferrow_%1.so").arg(QLatin1String(layer));
    }

    void libraryWaitsForItsFirstUse()
    {
        QFETCH(QString, library);
        const QStringList loaded = m_libraries.filter(library);
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(u' ')));
    }

    // Libraries that Qt's own plugins bring to the first frame all the same,
    // as they do to a bare window: the program must not name them itself, or
    // the dynamic loader maps and relocates them before main, and every later
    // symbol look-up of a plugin walks them. (Qt PDF's image-format plugin,
    // which Qt Quick loads with every other one at the first image, needs
    // libQt6Pdf.so.)
    void programNeedsNoLibraryOfALaterPage_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("Qt Pdf (printing)") << QStringLiteral("/libQt6Pdf.so");
    }

    void programNeedsNoLibraryOfALaterPage()
    {
        QFETCH(QString, library);
        const QStringList needed = m_neededByProgram.filter(library);
        QVERIFY2(needed.isEmpty(), qPrintable(needed.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestSignInStart)
#include "tst_signinstart.moc"
