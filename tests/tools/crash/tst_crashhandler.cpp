/*
 * Checks the crash handler from two sides. Real crashes happen in a helper program started by
 * runHelper(), and the tests look at its exit status and at the dump files it left in a temporary
 * folder. Listing, writing and sending dumps run in this process, on the CrashHandler singleton
 * and a LocalServer that records uploads. The singleton lasts as long as the process, so order
 * matters: freshStartCreatesTheFoldersAndSendsNothing() makes the init() call that later tests
 * rely on, and destroyTurnsTheHandlerOff() must stay last.
 */
#include "BuildConfig.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/crash/CrashHandler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {
// Version and build name the two folder levels under the dump root, and the upload test finds them
// again in the posted report.
const QString version = QString::fromLatin1(BuildConfig::applicationVersion);
const QString build = QString::number(BuildConfig::buildNumber);

// Searches all levels, so a dump in the wrong folder is found too. The order of the result is not
// defined; callers use its size, or the first entry once they know there is just one.
QStringList dumpsUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, { QStringLiteral("*.dmp") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Creates the missing folders on the way, as opening a file for writing does not. A failed QVERIFY
// marks the running test as failed but returns from this function alone.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The exit code has a meaning only with NormalExit; after a death by signal the status is what
// counts.
struct HelperRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
};

// Runs the helper to its end, for at most 60 seconds, and reports how it ended. A crash has to
// happen in another process, since it would take the test program with it.
HelperRun runHelper(const QString &base, const QString &mode, const QStringList &options = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // init() has set this variable for the test process and a child inherits it. Without it the
    // helper has no host to send its dumps to.
    environment.remove(QStringLiteral("FERROW_CRASH_REPORT_HOST"));
    process.setProcessEnvironment(environment);
    // What the helper writes to stderr shows up in the test's own output, which helps when a crash
    // goes differently than planned.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(CRASH_HELPER), QStringList { base, mode } + options);
    process.waitForFinished(60000);
    return { process.exitStatus(), process.exitCode() };
}
} // namespace

// Qt Test runs the slots in the order of their declaration, and the sequence of the tests here
// depends on that.
class TestCrashHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // Declared after env, so it is destroyed before it.
    std::unique_ptr<LocalServer> server;

    // The folder given to the handler's init(). It comes from env, so these paths can be used only
    // after initTestCase().
    QString base() const { return env->dataHome() + QStringLiteral("/app"); }
    QString root() const { return base() + QStringLiteral("/minidumps"); }
    // The layout is root, version, build. The handler writes its dumps there, and
    // getMinidumpList() reads version and build back from the same two levels.
    QString dumpFolder() const { return root() + QLatin1Char('/') + version + QLatin1Char('/') + build; }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        qunsetenv("FERROW_CRASH_REPORT_HOST");
        // The upload test expects this name in the "prod" part of a report.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        server = std::make_unique<LocalServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
    }

    // Runs before every test and every data row. The clearing lets a test count uploads from zero
    // and keeps a fault armed by one row from reaching the next.
    void init()
    {
        qputenv("FERROW_CRASH_REPORT_HOST", server->hostUrl().toUtf8());
        server->clearSinks();
        server->clearFaults();
        server->clearRequestLog();
    }

    // Also runs after a failed test, so the host does not outlive it.
    void cleanup() { qunsetenv("FERROW_CRASH_REPORT_HOST"); }

    void freshStartCreatesTheFoldersAndSendsNothing()
    {
        // Undoes what init() of this class has just set, so that the handler starts without a
        // host.
        qunsetenv("FERROW_CRASH_REPORT_HOST");
        CrashHandler::instance()->init(base());
        QVERIFY(QFileInfo(dumpFolder()).isDir());
        // The handler reports the root, not the version and build folder it writes to.
        QCOMPARE(CrashHandler::instance()->minidumpPath(), root());
        QVERIFY(CrashHandler::instance()->getMinidumpList().isEmpty());
        QCOMPARE(CrashHandler::uploadsInProgress(), 0);
    }

    // The address is checked for "segv" alone, where the helper writes to the fixed address 0x10.
    // An empty addressLine skips that check. The signal numbers are those of Linux.
    void aCrashLeavesADumpInTheBuildFolder_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("signalLine");
        QTest::addColumn<QString>("addressLine");
        QTest::newRow("segmentation fault") << "segv"
                                            << "signal: SIGSEGV (11)"
                                            << "address: 0x0000000000000010";
        QTest::newRow("abort") << "abort"
                               << "signal: SIGABRT (6)" << QString();
        QTest::newRow("division by zero") << "fpe"
                                          << "signal: SIGFPE (8)" << QString();
        QTest::newRow("illegal instruction") << "ill"
                                             << "signal: SIGILL (4)" << QString();
        QTest::newRow("bus error") << "bus"
                                   << "signal: SIGBUS (7)" << QString();
        // A worker thread whose own stack is exhausted: the handler runs on
        // the alternate stack the thread got as it started.
        QTest::newRow("stack overflow on a QThread") << "overflow-thread"
                                                     << "signal: SIGSEGV (11)" << QString();
        QTest::newRow("stack overflow in the global thread pool") << "overflow-pool"
                                                                  << "signal: SIGSEGV (11)" << QString();
        QTest::newRow("stack overflow on a std::thread") << "overflow-std-thread"
                                                         << "signal: SIGSEGV (11)" << QString();
    }

    void aCrashLeavesADumpInTheBuildFolder()
    {
        QFETCH(QString, mode);
        QFETCH(QString, signalLine);
        QFETCH(QString, addressLine);
        // A base folder of its own for each row, so the search below finds the dump of this crash
        // and no other.
        QTemporaryDir crashBase;
        const HelperRun run = runHelper(crashBase.path(), mode);
        // The process still dies of its signal, after the dump.
        QCOMPARE(run.status, QProcess::CrashExit);

        const QString folder
            = crashBase.path() + QStringLiteral("/minidumps/") + version + QLatin1Char('/') + build;
        const QStringList dumps = dumpsUnder(crashBase.path());
        QCOMPARE(dumps.size(), 1);
        QCOMPARE(QFileInfo(dumps.first()).absolutePath(), folder);

        QFile file(dumps.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The line end is part of the match, so nothing may follow the signal on its line.
        QVERIFY2(text.contains(signalLine + QLatin1Char('\n')), qPrintable(text));
        if (!addressLine.isEmpty())
            QVERIFY2(text.contains(addressLine + QLatin1Char('\n')), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("version: ") + version + QLatin1Char('\n')));
        const qsizetype trace = text.indexOf(QStringLiteral("backtrace:\n"));
        // indexOf() gives -1 when there is no backtrace, and 0 would mean that nothing stands
        // before it.
        QVERIFY(trace > 0);
        // At least a few frames, among them the helper program's own.
        QVERIFY2(text.mid(trace).count(QLatin1Char('\n')) > 3, qPrintable(text));
        QVERIFY2(text.mid(trace).contains(QStringLiteral("crash_helper")), qPrintable(text));
    }

    // With reporting to the system off every crash counts as handled; with
    // it on, only a crash whose dump was written. An unhandled crash goes on
    // to the handler installed before ours (here one that exits with 42).
    void reportingToTheSystem_data()
    {
        QTest::addColumn<bool>("reportToSystem");
        QTest::addColumn<bool>("dumpWritable");
        QTest::addColumn<bool>("earlierHandlerRuns");
        QTest::newRow("off, dump written") << false << true << false;
        QTest::newRow("off, no dump") << false << false << false;
        QTest::newRow("on, dump written") << true << true << false;
        QTest::newRow("on, no dump") << true << false << true;
    }

    // The helper always gets the earlier handler, and the way it ends tells who had the last word:
    // exit code 42 if that handler ran, death by SIGSEGV if it did not.
    void reportingToTheSystem()
    {
        QFETCH(bool, reportToSystem);
        QFETCH(bool, dumpWritable);
        QFETCH(bool, earlierHandlerRuns);
        QTemporaryDir crashBase;
        QStringList options { QStringLiteral("--earlier-handler") };
        if (reportToSystem)
            options << QStringLiteral("--report-to-system");
        if (!dumpWritable)
            options << QStringLiteral("--no-dump-folder");

        const HelperRun run = runHelper(crashBase.path(), QStringLiteral("segv"), options);
        if (earlierHandlerRuns) {
            // _exit(42) inside a signal handler is an ordinary exit to the parent process, not a
            // crash.
            QCOMPARE(run.status, QProcess::NormalExit);
            QCOMPARE(run.code, 42);
        } else {
            QCOMPARE(run.status, QProcess::CrashExit);
        }
        // With the folder removed there must be no dump at all, so the handler may not create the
        // folder again while crashing.
        QCOMPARE(dumpsUnder(crashBase.path()).size(), dumpWritable ? 1 : 0);
    }

    void writeMinidumpOnRequest()
    {
        // Leaves the list empty but the build folder usable, since the write that follows must
        // succeed.
        CrashHandler::instance()->clearMinidumpPath();
        QVERIFY(CrashHandler::instance()->writeMinidump());
        const QList<MinidumpInfo> dumps = CrashHandler::instance()->getMinidumpList();
        QCOMPARE(dumps.size(), 1);
        QCOMPARE(dumps.first().build, build);
        QFile file(dumps.first().path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("product: "));

        // A dump folder that disappeared makes the write fail, with a warning.
        QVERIFY(QDir(dumpFolder()).removeRecursively());
        QTest::ignoreMessage(QtWarningMsg, "writeMinidump() failed.");
        QVERIFY(!CrashHandler::instance()->writeMinidump());
        // Puts the folder back for the tests that follow, as init() is not called again before the
        // last one.
        QVERIFY(QDir().mkpath(dumpFolder()));
    }

    // The folder that holds the dump counts as the build if its name is a positive number that
    // fits 32 bits, and the folder above it is then the version. Otherwise the holding folder is
    // taken as the version and the build stays empty. So "10.26.3/1790/b.dmp" gives 10.26.3 and
    // 1790, "10.26.3/0/e.dmp" gives version "0", and a dump in the root gives "minidumps".
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
    void dumpListReadsVersionAndBuildFromTheFolders_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("expectedVersion");
        QTest::addColumn<QString>("expectedBuild");
        QTest::newRow("running build") << version + "/" + build + "/a.dmp" << version << build;
        QTest::newRow("older build") << "10.26.3/1790/b.dmp"
                                     << "10.26.3"
                                     << "1790";
        QTest::newRow("version folder only") << "10.26.3/c.dmp"
                                             << "10.26.3" << QString();
        QTest::newRow("directly in the root") << "d.dmp"
                                              << "minidumps" << QString();
        QTest::newRow("build folder 0") << "10.26.3/0/e.dmp"
                                        << "0" << QString();
        QTest::newRow("build folder abc") << "10.26.3/abc/f.dmp"
                                          << "abc" << QString();
        QTest::newRow("build beyond 32 bits") << "10.26.3/4294967296/g.dmp"
                                              << "4294967296" << QString();
    }

    void dumpListReadsVersionAndBuildFromTheFolders()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, expectedVersion);
        QFETCH(QString, expectedBuild);
        CrashHandler::instance()->clearMinidumpPath();
        const QString path = root() + QLatin1Char('/') + relativePath;
        writeFile(path, "dump");
        // Lies in a folder that is searched but has another suffix, so the list must still have
        // one entry.
        writeFile(root() + QStringLiteral("/10.26.3/1790/notes.txt"), "not a dump");

        const QList<MinidumpInfo> dumps = CrashHandler::instance()->getMinidumpList();
        QCOMPARE(dumps.size(), 1);
        const MinidumpInfo &dump = dumps.first();
        QCOMPARE(dump.path, path);
        QCOMPARE(dump.fileName, QFileInfo(path).fileName());
        QCOMPARE(dump.version, expectedVersion);
        QCOMPARE(dump.build, expectedBuild);
        // The dump's content is just "dump", so the system cannot come from the file: it is that
        // of the running program.
        QCOMPARE(dump.os, CrashHandler::operatingSystemName());
        QVERIFY(dump.date.isValid());
    }

    void unreadableDumpsAreLeftAlone()
    {
        // Root may read a file whatever its permissions say, so the dump would not be locked and
        // the test would prove nothing.
        if (geteuid() == 0)
            QSKIP("every file is readable for root");
        CrashHandler::instance()->clearMinidumpPath();
        const QString path = dumpFolder() + QStringLiteral("/locked.dmp");
        writeFile(path, "dump");
        // Leaves the owner the right to write but not to read.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QVERIFY(CrashHandler::instance()->getMinidumpList().isEmpty());
        // A dump that cannot be read must not be mistaken for an empty one, because empty dumps
        // are deleted.
        CrashHandler::instance()->sendReports();
        QVERIFY(QFile::exists(path));
        // Without this the locked file would stay in the dump folder for the tests that follow.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(path);
    }

    // Of the five dumps two are posted, the current and the older one. The empty one and the two
    // without a usable build, in the root and in folder 0, are deleted without being sent. The
    // notes are no dump and stay.
    void eachDumpIsPostedAsFivePartsAndDeletedAfter200()
    {
        CrashHandler::instance()->clearMinidumpPath();
        const QString current = dumpFolder() + QStringLiteral("/current.dmp");
        const QString older = root() + QStringLiteral("/10.26.3/1790/older.dmp");
        const QString empty = root() + QStringLiteral("/10.26.3/1790/empty.dmp");
        const QString loose = root() + QStringLiteral("/loose.dmp");
        const QString zeroBuild = root() + QStringLiteral("/10.26.3/0/zero.dmp");
        const QString notes = root() + QStringLiteral("/10.26.3/1790/notes.txt");
        writeFile(current, "current dump");
        writeFile(older, QByteArray(100000, 'x'));
        writeFile(empty, QByteArray());
        writeFile(loose, "loose");
        writeFile(zeroBuild, "zero");
        writeFile(notes, "notes");

        CrashHandler::instance()->sendReports();
        // Uploads run in the background. QTRY_COMPARE keeps the event loop going until the count
        // is back to zero; a plain QCOMPARE would see them still under way.
        QTRY_COMPARE(CrashHandler::uploadsInProgress(), 0);

        const QVariantList reports = server->sinkEntries(QStringLiteral("crashreports"));
        QCOMPARE(reports.size(), 2);
        // The two reports may arrive in either order, so they are looked up by their version.
        QMap<QString, QVariantList> byVersion;
        for (const QVariant &report : reports) {
            const QVariantList parts = report.toMap().value(QStringLiteral("parts")).toList();
            QCOMPARE(parts.size(), 5);
            QStringList names;
            for (const QVariant &part : parts)
                names << part.toMap().value(QStringLiteral("name")).toString();
            // The later lookups go by position, 1 for the version, 3 for the build and so on,
            // which holds only because the order is checked here.
            QCOMPARE(names, QStringList({ "upload_file_minidump", "ver", "prod", "build", "os" }));
            const QVariantMap file = parts.at(0).toMap();
            // The same name for every upload; the dump's own file name is not passed on.
            QCOMPARE(file.value(QStringLiteral("filename")).toString(), QStringLiteral("appcore.dmp"));
            QCOMPARE(file.value(QStringLiteral("contentType")).toString(),
                QStringLiteral("application/octet-stream"));
            QCOMPARE(
                parts.at(2).toMap().value(QStringLiteral("value")).toString(), QStringLiteral("Ferrow One"));
            QCOMPARE(parts.at(4).toMap().value(QStringLiteral("value")).toString(),
                CrashHandler::operatingSystemName());
            // A part with a file name is a file upload, and the remaining four have to be plain
            // form fields.
            for (int i = 1; i < 5; ++i)
                QVERIFY(parts.at(i).toMap().value(QStringLiteral("filename")).toString().isEmpty());
            byVersion.insert(parts.at(1).toMap().value(QStringLiteral("value")).toString(), parts);
        }
        QCOMPARE(byVersion.value(version).at(3).toMap().value(QStringLiteral("value")).toString(), build);
        // "current dump" has 12 characters, so the file arrived whole.
        QCOMPARE(byVersion.value(version).at(0).toMap().value(QStringLiteral("size")).toInt(), 12);
        // An older build's dump goes with its own version and build.
        QCOMPARE(byVersion.value(QStringLiteral("10.26.3"))
                     .at(3)
                     .toMap()
                     .value(QStringLiteral("value"))
                     .toString(),
            QStringLiteral("1790"));
        QCOMPARE(
            byVersion.value(QStringLiteral("10.26.3")).at(0).toMap().value(QStringLiteral("size")).toInt(),
            100000);

        for (const QString &gone : { current, older, empty, loose, zeroBuild })
            QVERIFY2(!QFile::exists(gone), qPrintable(gone));
        QVERIFY(QFile::exists(notes));
        QFile::remove(notes);
    }

    void aRefusedUploadKeepsTheDumpForTheNextStart_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("not found") << 404;
        QTest::newRow("dropped connection") << 0;
    }

    // Any outcome but a success must leave the dump in place, whether the server answers with an
    // error or does not answer at all.
    void aRefusedUploadKeepsTheDumpForTheNextStart()
    {
        QFETCH(int, status);
        CrashHandler::instance()->clearMinidumpPath();
        const QString dump = dumpFolder() + QStringLiteral("/kept.dmp");
        writeFile(dump, "kept");
        // 0 is no HTTP status but the mark of the row in which the connection is dropped. Ten
        // drops are armed so that repeated attempts within one upload fail as well.
        if (status == 0)
            QVERIFY(server->armDrop(QStringLiteral("/crashreports"), 10)); // the network layer tries again

        else
            QVERIFY(server->armFault(QStringLiteral("/crashreports"), status));

        CrashHandler::instance()->sendReports();
        QTRY_COMPARE(CrashHandler::uploadsInProgress(), 0);
        QVERIFY(QFile::exists(dump));
        QVERIFY(server->sinkEntries(QStringLiteral("crashreports")).isEmpty());

        // The next start sends it again, and this time it is accepted.
        server->clearFaults();
        // sendReports() looks for the dumps anew on every call, so a second call can stand in for
        // the next start of the program.
        CrashHandler::instance()->sendReports();
        QTRY_COMPARE(CrashHandler::uploadsInProgress(), 0);
        QCOMPARE(server->sinkEntries(QStringLiteral("crashreports")).size(), 1);
        QVERIFY(!QFile::exists(dump));
    }

    // Without a host, or with a plain-http host other than loopback (a dump
    // holds the program's memory), the dump stays and nothing is posted.
    void withoutAHostNothingIsPosted_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::newRow("no host") << QByteArray();
        QTest::newRow("plain http elsewhere") << QByteArray("http://reports.example.com");
        QTest::newRow("plain http to a LAN address") << QByteArray("http://192.168.1.20:8080");
    }

    void withoutAHostNothingIsPosted()
    {
        QFETCH(QByteArray, host);
        if (host.isEmpty())
            qunsetenv("FERROW_CRASH_REPORT_HOST");
        else
            qputenv("FERROW_CRASH_REPORT_HOST", host);
        CrashHandler::instance()->clearMinidumpPath();
        const QString dump = dumpFolder() + QStringLiteral("/waiting.dmp");
        // Deleting an empty dump needs no host, so this one goes even though nothing can be sent.
        const QString empty = dumpFolder() + QStringLiteral("/empty.dmp");
        writeFile(dump, "waiting");
        writeFile(empty, QByteArray());
        CrashHandler::instance()->sendReports();
        // Compared at once, without waiting: no upload may even begin.
        QCOMPARE(CrashHandler::uploadsInProgress(), 0);
        QVERIFY(QFile::exists(dump));
        QVERIFY(!QFile::exists(empty));
        // The request log also shows requests that were not accepted, so this says more than an
        // empty sink would.
        QVERIFY(server->requestLog(QStringLiteral("/crashreports")).isEmpty());
        QFile::remove(dump);
    }

    // Runs last: the handler cannot be brought back afterwards.
    void destroyTurnsTheHandlerOff()
    {
        CrashHandler::instance()->destroy();
        QVERIFY(!CrashHandler::instance()->writeMinidump());
        // With the root gone, the check at the end can tell whether init() has created any folder
        // after destroy().
        QDir(root()).removeRecursively();
        CrashHandler::instance()->init(base());
        QVERIFY(!QFileInfo::exists(root()));
    }
};

QTEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
