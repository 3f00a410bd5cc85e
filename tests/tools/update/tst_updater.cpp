/*
 * Drives the updater through whole cycles in temporary folders: one plays the installed program,
 * another the update feed. A search reads the feed's index, downloads the files and checks their
 * digests; the installation checks them again, puts them in place and records the versions in
 * Packages.xml. Both folders are made anew for each test and row, so tests do not see each other's
 * files. Constructing an Updater already writes or corrects Packages.xml, so a test that wants a
 * certain file there must write it first. The last tests cover the two XML readers and the writer
 * on their own.
 */
#include "BuildConfig.h"
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/update/FeedUpdateSource.h"
#include "tools/update/PackagesInfo.h"
#include "tools/update/UpdateFeed.h"
#include "tools/update/UpdateFinder.h"
#include "tools/update/UpdateTask.h"
#include "tools/update/Updater.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The tests need this version to lie between 10.9.9 and 10.27.0: the feeds offer 10.27.0 as an
// update and 10.9.9 as an older one.
const QString appVersion = QString::fromLatin1(BuildConfig::applicationVersion);

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike to
// the caller.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders on the way, so tests can name nested paths directly. A failed QVERIFY marks
// the test as failed but returns only from this function; it also requires the function to return
// void.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray sha256(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// An update feed in a folder made by the test.
class Feed
{
public:
    // The source is relative to the feed's folder, the destination to the program's. Setting a
    // digest lets the feed promise something other than what the file holds.
    struct File
    {
        QString source;
        QString destination;
        QByteArray content;
        QByteArray digest; // empty: the content's own
        bool executable = false;
    };

    QString path() const { return m_dir.path(); }

    // Appends one package and writes the whole index again, so the feed is complete after each
    // call and further packages can follow. The texts go into the XML without escaping, so they
    // must not contain characters such as & or <.
    void add(const QString &name, const QString &version, const QList<File> &files)
    {
        m_index += "  <PackageUpdate>\n    <Name>" + name.toUtf8() + "</Name>\n    <Title>" + name.toUtf8()
            + "</Title>\n    <Version>" + version.toUtf8()
            + "</Version>\n    <ReleaseDate>2026-05-01</ReleaseDate>\n";
        for (const File &file : files) {
            writeFile(m_dir.filePath(file.source), file.content);
            m_index += "    <File source=\"" + file.source.toUtf8() + "\" destination=\""
                + file.destination.toUtf8() + "\" sha256=\""
                + (file.digest.isEmpty() ? sha256(file.content) : file.digest) + "\""
                + (file.executable ? " executable=\"true\"" : "") + "/>\n";
        }
        m_index += "  </PackageUpdate>\n";
        writeFile(m_dir.filePath(QStringLiteral("Updates.xml")), "<Updates>\n" + m_index + "</Updates>\n");
    }

private:
    QTemporaryDir m_dir;
    // The package elements so far, without the enclosing Updates element, which is added when the
    // index is written.
    QByteArray m_index;
};

// Builds a package file on one line, unlike the updater's own indented layout, so a needless
// rewrite shows up as a changed file. The fixed date is there to be found again after an update.
QString packagesXml(const QString &target, const QList<QPair<QString, QString>> &packages)
{
    QString xml = QStringLiteral("<Packages><TargetName>%1</TargetName><TargetVersion>1.0.0</TargetVersion>"
                                 "<CompatLevel>1</CompatLevel>")
                      .arg(target);
    for (const auto &package : packages)
        xml += QStringLiteral("<Package><Name>%1</Name><Version>%2</Version>"
                              "<LastUpdateDate>2024-02-03</LastUpdateDate></Package>")
                   .arg(package.first, package.second);
    return xml + QStringLiteral("</Packages>");
}

QStringList filesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order. Sorting puts capitals first, so Packages.xml comes before
    // ferrow-one in the expected lists. Empty folders do not appear, since only files are
    // collected.
    found.sort();
    return found;
}
} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    // Both folders are deleted with their objects, which happens when init() replaces them before
    // the next test or row.
    std::unique_ptr<QTemporaryDir> app;
    std::unique_ptr<Feed> feed;
    QString appId;

    QString appFile(const QString &name) const { return app->filePath(name); }

    // The folder and the feed must be prepared as far as the constructor needs them, since it
    // already works on Packages.xml.
    std::unique_ptr<Updater> makeUpdater()
    {
        return std::make_unique<Updater>(app->path(), std::make_shared<FeedUpdateSource>(feed->path()));
    }

    // Reads the file from disk on each call, so the tests see what was really written and not what
    // the updater holds in memory.
    PackagesInfo packages() const
    {
        PackagesInfo info;
        info.setFileName(appFile(QStringLiteral("Packages.xml")));
        return info;
    }

    QString packageVersion(const QString &name) const
    {
        const PackagesInfo info = packages();
        return info.packageInfo(info.findPackageInfo(name)).version;
    }

    // Searches and waits for the outcome; true when an update was found.
    bool search(Updater &updater)
    {
        QSignalSpy found(&updater, &Updater::newUpdateAvailable);
        updater.checkUpdates();
        // The signal may already have come during checkUpdates(), for instance after an
        // installation. wait() would then wait for a second one and time out. A timeout and a
        // negative answer both return false.
        if (found.isEmpty() && !found.wait())
            return false;
        return found.size() == 1 && found.first().first().toBool();
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // The name must be set before an updater is made: it is what the tests expect as target
        // name and as title of the application's package.
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        appId = DeploymentSettings::applicationId();
    }

    void init()
    {
        app = std::make_unique<QTemporaryDir>();
        feed = std::make_unique<Feed>();
        // The installed program that an update replaces. Tests of a refused update check that
        // these words are still there.
        writeFile(appFile(QStringLiteral("ferrow-one")), "old program");
    }

    // No package file exists yet, so the constructor has to write one with two packages, the
    // application and Qt.
    void firstStartWritesThePackageFile()
    {
        auto updater = makeUpdater();
        const PackagesInfo info = packages();
        QCOMPARE(info.targetName(), QStringLiteral("Ferrow One"));
        QCOMPARE(info.targetVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(info.compatLevel(), 1);
        QCOMPARE(info.packageInfoCount(), 2);
        const PackageInfo application = info.packageInfo(info.findPackageInfo(appId));
        QCOMPARE(application.version, appVersion);
        QCOMPARE(application.title, QStringLiteral("Ferrow One"));
        QVERIFY(application.description.isEmpty());
        // QCOMPARE wants the same type on both sides, so the zero is written as quint64.
        QCOMPARE(application.uncompressedSize, quint64(0));
        const PackageInfo qt = info.packageInfo(info.findPackageInfo(QStringLiteral("qt")));
        QCOMPARE(qt.version, QStringLiteral("6.11.3"));
        QCOMPARE(qt.title, QStringLiteral("Qt 6.11.3"));
        QVERIFY(!QFile::exists(appFile(QStringLiteral("updatetest.tmp"))));
    }

    // Foreign packages are kept: the file of another program ends with 1 + 2 = 3 packages, its own
    // plus the application and Qt. An entry for Qt keeps its version 6.2.0, while a missing one is
    // added as 6.11.3. A damaged file is replaced by a fresh one with two packages.
    void existingPackageFile_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("unchanged");
        QTest::addColumn<QString>("qtVersion");
        QTest::addColumn<int>("packageCount");
        const QString id = DeploymentSettings::applicationId();
        QTest::newRow("running version")
            << packagesXml(QStringLiteral("Ferrow One"), { { id, appVersion }, { "qt", "6.2.0" } }) << true
            << "6.2.0" << 2;
        QTest::newRow("older version")
            << packagesXml(QStringLiteral("Ferrow One"), { { id, "10.25.0" }, { "qt", "6.2.0" } }) << false
            << "6.2.0" << 2;
        QTest::newRow("application package missing")
            << packagesXml(QStringLiteral("Ferrow One"), { { "qt", "6.2.0" } }) << false << "6.2.0" << 2;
        QTest::newRow("another program's file")
            << packagesXml(QStringLiteral("Other"), { { "com.other", "2.0" } }) << false << "6.11.3" << 3;
        QTest::newRow("damaged file") << QStringLiteral("<Packages><TargetName>") << false << "6.11.3" << 2;
    }

    void existingPackageFile()
    {
        QFETCH(QString, initial);
        QFETCH(bool, unchanged);
        QFETCH(QString, qtVersion);
        QFETCH(int, packageCount);
        writeFile(appFile(QStringLiteral("Packages.xml")), initial.toUtf8());

        auto updater = makeUpdater();
        // When the application's version already fits, the file must not be touched at all.
        // Comparing the whole text covers the other columns too, so the row ends here.
        if (unchanged) {
            QCOMPARE(QString::fromUtf8(readFile(appFile(QStringLiteral("Packages.xml")))), initial);
            return;
        }
        const PackagesInfo info = packages();
        QCOMPARE(info.targetName(), QStringLiteral("Ferrow One"));
        QCOMPARE(info.packageInfoCount(), packageCount);
        QCOMPARE(packageVersion(appId), appVersion);
        QCOMPARE(packageVersion(QStringLiteral("qt")), qtVersion);
        // Picks out the row with the older version by its content, the one row in which an
        // existing application entry is changed.
        if (initial.contains(QStringLiteral("10.25.0"))) {
            // An update of the version keeps the package's date.
            QCOMPARE(info.packageInfo(info.findPackageInfo(appId)).lastUpdateDate, QDate(2024, 2, 3));
        }
    }

    // The question is answered by trying the folder, so the trial must leave no file behind. A
    // folder that does not exist counts as not writable and must not be created by asking.
    void needAdminRightsTestsTheFolder()
    {
        QVERIFY(!Updater::needAdminRights(app->path()));
        QVERIFY(!QFile::exists(appFile(QStringLiteral("updatetest.tmp"))));
        const QString missing = app->filePath(QStringLiteral("no/such/folder"));
        QVERIFY(Updater::needAdminRights(missing));
        QVERIFY(!QFileInfo::exists(missing));
        // An updater without a source can still be made; starting the administrator's variant is
        // expected to report failure here.
        QVERIFY(!Updater(app->path(), nullptr).startAdmin());
        QVERIFY(!Updater::startAdminUpdater());
    }

    void findsAndInstallsAnUpdate()
    {
        // The empty braces leave the digest out, so Feed computes the right one. The second
        // package is not installed yet and has to be taken as an update too.
        feed->add(appId, QStringLiteral("10.27.0"),
            { { QStringLiteral("10.27.0/ferrow-one"), QStringLiteral("ferrow-one"), "new program", {},
                true } });
        feed->add(QStringLiteral("com.talvian.maps"), QStringLiteral("1.0.0"),
            { { QStringLiteral("maps/1.0.0/tiles.bin"), QStringLiteral("maps/tiles.bin"), "tiles", {},
                false } });
        auto updater = makeUpdater();

        QSignalSpy processing(updater.get(), &Updater::processingChanged);
        QVERIFY(search(*updater));
        QVERIFY(!updater->processing());
        // One change when the search starts and one when it ends.
        QCOMPARE(processing.size(), 2);
        QCOMPARE(updater->progressValue(), 100);
        // A search downloads but must leave the installed program as it is.
        QCOMPARE(readFile(appFile(QStringLiteral("ferrow-one"))), QByteArray("old program"));

        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        QSignalSpy errors(updater.get(), &Updater::error);
        updater->installUpdates();
        // The installation is over when the call returns.
        QCOMPARE(installed.size(), 1);
        QCOMPARE(installed.first().first().toBool(), true);
        QVERIFY(errors.isEmpty());
        QVERIFY(!updater->processing());
        QCOMPARE(readFile(appFile(QStringLiteral("ferrow-one"))), QByteArray("new program"));
        QVERIFY(QFileInfo(appFile(QStringLiteral("ferrow-one"))).isExecutable());
        QCOMPARE(readFile(appFile(QStringLiteral("maps/tiles.bin"))), QByteArray("tiles"));
        QCOMPARE(packageVersion(appId), QStringLiteral("10.27.0"));
        QCOMPARE(packageVersion(QStringLiteral("com.talvian.maps")), QStringLiteral("1.0.0"));
        // A package that the feed does not mention keeps its version.
        QCOMPARE(packageVersion(QStringLiteral("qt")), QStringLiteral("6.11.3"));
        QVERIFY(updater->progressText().contains(QStringLiteral("Installed")));
        // The exact list shows that the installation leaves no downloads, backups or other helper
        // files in the program's folder.
        QCOMPARE(filesUnder(app->path()), QStringList({ "Packages.xml", "ferrow-one", "maps/tiles.bin" }));

        // Nothing more until the program restarts.
        QSignalSpy found(updater.get(), &Updater::newUpdateAvailable);
        // The answer has to come during the call, as no event loop runs before the spy is read.
        updater->checkUpdates();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().first().toBool(), false);
        updater->installUpdates();
        // The spy still holds the first installation, so the refused one is its second entry.
        QCOMPARE(installed.size(), 2);
        QCOMPARE(installed.last().first().toBool(), false);
    }

    void nothingNewerIsNoUpdate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("same version") << appVersion;
        // 10.9.9 is older only when the parts are compared as numbers; compared as text, 9 would
        // come after a two-digit part that starts with a lower digit.
        QTest::newRow("older version") << "10.9.9";
    }

    void nothingNewerIsNoUpdate()
    {
        QFETCH(QString, version);
        feed->add(appId, version,
            { { QStringLiteral("p/ferrow-one"), QStringLiteral("ferrow-one"), "other", {}, false } });
        auto updater = makeUpdater();
        QVERIFY(!search(*updater));
        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        // An installation without a found update still answers, with false, so a caller waiting
        // for the signal is not left hanging.
        updater->installUpdates();
        QCOMPARE(installed.size(), 1);
        QCOMPARE(installed.first().first().toBool(), false);
        QCOMPARE(readFile(appFile(QStringLiteral("ferrow-one"))), QByteArray("old program"));
    }

    void aPackageThatDoesNotMatchItsDigestIsRefused()
    {
        // The digest belongs to other content than the file holds, as if the file had changed
        // after the index was written.
        feed->add(appId, QStringLiteral("10.27.0"),
            { { QStringLiteral("10.27.0/ferrow-one"), QStringLiteral("ferrow-one"), "new program",
                sha256("what the feed promised"), true } });
        auto updater = makeUpdater();
        QSignalSpy errors(updater.get(), &Updater::error);
        // The mismatch is noticed during the search, right after the download, so no update is
        // offered at all.
        QVERIFY(!search(*updater));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), int(UpdateTask::DigestMismatch));
        QVERIFY(errors.first().at(1).toString().contains(QStringLiteral("refused")));

        // The refused download must not be installable by asking for it directly.
        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        updater->installUpdates();
        QCOMPARE(installed.first().first().toBool(), false);
        QCOMPARE(readFile(appFile(QStringLiteral("ferrow-one"))), QByteArray("old program"));
        QCOMPARE(packageVersion(appId), appVersion);
    }

    // The digests are checked a second time before the installation. Only the second file is
    // changed, so the test also shows that the intact first one is not installed by itself.
    void aDownloadAlteredBeforeInstallationIsRefused()
    {
        feed->add(appId, QStringLiteral("10.27.0"),
            { { QStringLiteral("a/ferrow-one"), QStringLiteral("ferrow-one"), "new program", {}, true },
                { QStringLiteral("a/lib.so"), QStringLiteral("lib/lib.so"), "library", {}, false } });
        auto updater = makeUpdater();
        QVERIFY(search(*updater));
        const QString packagesBefore = QString::fromUtf8(readFile(appFile(QStringLiteral("Packages.xml"))));

        // The second file is swapped between the search and the installation.
        QDirIterator it(UpdateFinder::downloadFolder(), { QStringLiteral("*.part") }, QDir::Files);
        QStringList downloads;
        while (it.hasNext())
            downloads << it.next();
        downloads.sort();
        // The download folder belongs to no single updater, so exactly two files also means that
        // earlier tests left none behind.
        QCOMPARE(downloads.size(), 2);
        writeFile(downloads.last(), "something else");

        QSignalSpy errors(updater.get(), &Updater::error);
        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        updater->installUpdates();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), int(UpdateTask::DigestMismatch));
        QCOMPARE(installed.first().first().toBool(), false);
        QVERIFY(!updater->processing());
        QCOMPARE(readFile(appFile(QStringLiteral("ferrow-one"))), QByteArray("old program"));
        // Neither the files nor the recorded versions may change, or the package file would no
        // longer describe what is installed.
        QCOMPARE(QString::fromUtf8(readFile(appFile(QStringLiteral("Packages.xml")))), packagesBefore);
        QCOMPARE(filesUnder(app->path()), QStringList({ "Packages.xml", "ferrow-one" }));
        // The same update may be tried again.
        QVERIFY(updater->updateAvailable());
    }

    // The second file's destination is taken by a folder, so it cannot be put in place. The first
    // file could be, yet the old program must be there at the end: an installation takes effect as
    // a whole or not at all.
    void aFolderInTheWayRefusesTheWholeInstallation()
    {
        feed->add(appId, QStringLiteral("10.27.0"),
            { { QStringLiteral("a/ferrow-one"), QStringLiteral("ferrow-one"), "new program", {}, true },
                { QStringLiteral("a/data"), QStringLiteral("data"), "data", {}, false } });
        QVERIFY(QDir(app->path()).mkdir(QStringLiteral("data")));
        auto updater = makeUpdater();
        QVERIFY(search(*updater));
        QSignalSpy errors(updater.get(), &Updater::error);
        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        updater->installUpdates();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), int(UpdateTask::InstallFailed));
        QCOMPARE(installed.first().first().toBool(), false);
        QCOMPARE(readFile(appFile(QStringLiteral("ferrow-one"))), QByteArray("old program"));
        // The folder named data is still there, but being empty it does not show in this list.
        QCOMPARE(filesUnder(app->path()), QStringList({ "Packages.xml", "ferrow-one" }));
    }

    // A destination must stay inside the program's folder and a source inside the feed.
    // "lib/../../outside" begins inside but goes down one level and up two, which ends one level
    // above.
    void unsafeFeedPathsAreRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::newRow("destination above the folder") << "p/x"
                                                      << "../outside";
        QTest::newRow("absolute destination") << "p/x"
                                              << "/tmp/outside";
        QTest::newRow("destination through dot-dot") << "p/x"
                                                     << "lib/../../outside";
        QTest::newRow("source above the feed") << "../secret"
                                               << "x";
        QTest::newRow("source with a scheme") << "https://elsewhere/x"
                                              << "x";
    }

    void unsafeFeedPathsAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        // The feed is first built with harmless paths, because add() also writes the file to the
        // source path.
        feed->add(appId, QStringLiteral("10.27.0"),
            { { QStringLiteral("p/x"), QStringLiteral("x"), "x", {}, false } });
        // Rewrite the index with the unsafe path.
        const QString index = feed->path() + QStringLiteral("/Updates.xml");
        QByteArray xml = readFile(index);
        // In each row one of the two paths stays as it was, so its replacement changes nothing and
        // the other path alone causes the refusal.
        xml.replace("source=\"p/x\"", "source=\"" + source.toUtf8() + "\"");
        xml.replace("destination=\"x\"", "destination=\"" + destination.toUtf8() + "\"");
        writeFile(index, xml);

        auto updater = makeUpdater();
        QSignalSpy errors(updater.get(), &Updater::error);
        QVERIFY(!search(*updater));
        QCOMPARE(errors.size(), 1);
        // The whole feed is rejected with one error while its index is read.
        QCOMPARE(errors.first().at(0).toInt(), int(UpdateTask::FeedInvalid));
        QVERIFY(!QFileInfo::exists(app->filePath(QStringLiteral("../outside"))));
    }

    // FOLDER is replaced in the test, because the data table is built before init() makes the
    // folder of the row.
    void feedLocations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("expectedError");
        QTest::newRow("none configured") << QString() << int(UpdateTask::NoError);
        QTest::newRow("plain http") << "http://updates.example.com/feed" << int(UpdateTask::FeedUnavailable);
        QTest::newRow("folder without index") << "FOLDER/empty" << int(UpdateTask::FeedUnavailable);
    }

    void feedLocations()
    {
        QFETCH(QString, location);
        QFETCH(int, expectedError);
        QDir(app->path()).mkdir(QStringLiteral("empty"));
        location.replace(QStringLiteral("FOLDER"), app->path());
        Updater updater(app->path(), std::make_shared<FeedUpdateSource>(location));
        QSignalSpy errors(&updater, &Updater::error);
        QVERIFY(!search(updater));
        // NoError marks the row in which no error signal may come; the other rows expect exactly
        // one.
        QCOMPARE(errors.size(), expectedError == UpdateTask::NoError ? 0 : 1);
        // first() must not be called on an empty list.
        if (!errors.isEmpty())
            QCOMPARE(errors.first().at(0).toInt(), expectedError);
    }

    // The three calls follow each other without an event loop in between, so the first search is
    // still running when the other two arrive. An ignored installation gives no signal, unlike one
    // refused for lack of an update.
    void aSecondRequestWhileOneRunsIsIgnored()
    {
        feed->add(appId, QStringLiteral("10.27.0"),
            { { QStringLiteral("a/ferrow-one"), QStringLiteral("ferrow-one"), "new program", {}, true } });
        auto updater = makeUpdater();
        QSignalSpy found(updater.get(), &Updater::newUpdateAvailable);
        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        updater->checkUpdates();
        QVERIFY(updater->processing());
        updater->checkUpdates();
        updater->installUpdates();
        QVERIFY(found.wait());
        QCOMPARE(found.size(), 1);
        QVERIFY(installed.isEmpty());
        QVERIFY(!updater->processing());
        QVERIFY(updater->updateAvailable());
    }

    // The types are registered here and not in initTestCase, since this is the one test that uses
    // QML.
    void qmlSeesTheProcessWideUpdater()
    {
        Application::registerQmlTypes();
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property QtObject updater: Updater\n"
            "  property bool busy: Updater.processing\n"
            "  property bool admin: Updater.needAdminRights()\n}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("updater").value<QObject *>(), Updater::getInstance());
        // The tests above work with updaters of their own, so the process-wide one has not been
        // started.
        QCOMPARE(object->property("busy").toBool(), false);
        QCOMPARE(object->property("admin").toBool(), Updater::needAdminRights());
    }

    // Without a search there is nothing to install. The answer comes during the call, and
    // processing must be off again afterwards.
    void installingBeforeAnySearchFails()
    {
        auto updater = makeUpdater();
        QSignalSpy installed(updater.get(), &Updater::updateInstalled);
        updater->installUpdates();
        QCOMPARE(installed.size(), 1);
        QCOMPARE(installed.first().first().toBool(), false);
        QVERIFY(!updater->processing());
    }
    // How the index reads: malformed and unexpected documents, entities,
    // namespaces, comments, CDATA and white space.
    void feedIndexReading_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("error");
        // One package reads as "name/title/version source>destination". In the row with entities,
        // the title is "ACME" with two spaces, a lone space that is dropped and the CDATA " One ".
        // After trimming, 2 + 1 = 3 spaces remain between the words; keeping the lone one would
        // give 4.
        QTest::addColumn<QString>("packages");
        // The element is left open so that a row can add attributes before closing it. The digest
        // has 64 hexadecimal digits, the length of a SHA-256 value.
        const QByteArray file = "<File source=\"a\" destination=\"b\" sha256=\"" + QByteArray(64, 'a') + "\"";
        const QString unreadable = QStringLiteral("The update feed's index cannot be read (line %1).");
        QTest::newRow("empty") << QByteArray() << unreadable.arg("1: Premature end of document.") << "";
        QTest::newRow("cut short") << QByteArray("<Updates><PackageUpdate>")
                                   << unreadable.arg("1: Premature end of document.") << "";
        // The XML itself is well formed here, so there is no parser message and the line is given
        // as 0.
        QTest::newRow("another document") << QByteArray("<Feed/>") << unreadable.arg("0: ") << "";
        QTest::newRow("a prefixed name is another name")
            << QByteArray("<u:Updates xmlns:u=\"urn:x\"><u:PackageUpdate/></u:Updates>") << unreadable.arg("0: ")
            << "";
        QTest::newRow("content after the document")
            << QByteArray("<Updates>\n<PackageUpdate>\n<Name>n</Name>\n</PackageUpdate>\n</Updates>\n<extra/>")
            << unreadable.arg("6: Extra content at end of document.") << "";
        QTest::newRow("an attribute given twice")
            << "<Updates><PackageUpdate><Name>n</Name><Version>1</Version>" + file
                + " source=\"b\"/></PackageUpdate></Updates>"
            << unreadable.arg("1: Attribute 'source' redefined.") << "";
        QTest::newRow("an undeclared entity") << QByteArray("<Updates><PackageUpdate><Name>&nope;</Name></PackageUpdate></Updates>")
                                              << unreadable.arg("1: Entity 'nope' not declared.") << "";
        // An index without packages is valid: it parses without an error and gives an empty list.
        QTest::newRow("no packages, a document type")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Updates>\n<Updates/>") << "" << "";
        // A text of white space alone is no text, also between a comment
        // and CDATA; the CDATA keeps its own.
        QTest::newRow("declared entity, comments, CDATA")
            << "<!DOCTYPE Updates [<!ENTITY co \"ACME\">]><Updates><PackageUpdate><Name> com.&co;.one </Name>"
               "<Title>&co;  <!-- x --> <![CDATA[ One ]]></Title><Version>1.<!--x-->2</Version>"
                + file + "/></PackageUpdate></Updates>"
            << "" << "com.ACME.one/ACME   One/1.2 a>b";
        // A prefixed attribute is a different one, so q:source neither replaces source nor counts
        // as given twice. The blank title becomes empty, which leaves "n//2".
        QTest::newRow("first of a name, white space title, prefixed attribute")
            << "<Updates><PackageUpdate><Name>n</Name><Name>second</Name><Version>2</Version><Title>   </Title>"
                + file + " q:source=\"x\" executable=\"true\"/></PackageUpdate></Updates>"
            << "" << "n//2 a>b executable";
        // The value must be exactly "true"; the leading space makes it something else.
        QTest::newRow("executable only as true")
            << "<Updates><PackageUpdate><Name>n</Name><Version>2</Version>" + file
                + " executable=\" true\"/></PackageUpdate></Updates>"
            << "" << "n//2 a>b";
    }

    void feedIndexReading()
    {
        QFETCH(QByteArray, index);
        QFETCH(QString, error);
        QFETCH(QString, packages);
        QList<PackageUpdate> updates;
        QString reason;
        // Success and an empty error text must go together.
        QCOMPARE(UpdateFeed::parse(index, &updates, &reason), error.isEmpty());
        QCOMPARE(reason, error);
        QStringList read;
        for (const PackageUpdate &update : std::as_const(updates)) {
            QString line = update.name + '/' + update.title + '/' + update.version;
            for (const PackageFile &file : update.files)
                line += ' ' + file.source + '>' + file.destination + (file.executable ? " executable" : "");
            read << line;
        }
        QCOMPARE(read.join(QLatin1String("; ")), packages);
    }

    // The package file keeps its layout and escapes; what it holds reads back.
    void packageFileWritesAndReadsBack()
    {
        const QString path = appFile(QStringLiteral("Packages.xml"));
        // Holds what XML treats specially: markup characters, the end mark of CDATA, both quotes,
        // a carriage return, a letter outside ASCII, a tab and spaces at the end.
        const QString description = QString::fromUtf8("x < y & z ]]> \"q\" 'a' \r\n \xc3\xa9 \t end  ");
        {
            PackagesInfo info;
            info.setFileName(path);
            info.setTargetName(QStringLiteral("Ferrow One"));
            info.setCompatLevel(3);
            info.installPackage("com.a", "1.0", QString(), description, { "qt", "b" }, 42);
            info.installPackage("qt", "6.4", "Qt", QString(), {}, 0);
            // Updates change the version and the date of last update, while the order of
            // installation stays: com.a remains first although qt is updated before it.
            info.updatePackage("qt", "6.5", QDate(2026, 1, 2));
            info.updatePackage("com.a", "1.1", QDate(2026, 3, 4));
            QVERIFY(info.writeToDisk());
        }
        const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        // The carriage return is written as &#xd; because an XML reader turns a plain one before a
        // line feed into a single line feed, and the text would not read back as it was. Quotes
        // need no escape inside an element. Empty values become self-closing elements.
        QCOMPARE(readFile(path),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Packages>\n    <TargetName>Ferrow One</TargetName>\n"
            "    <TargetVersion/>\n    <CompatLevel>3</CompatLevel>\n    <Package>\n        <Name>com.a</Name>\n"
            "        <Title/>\n        <Description>x &lt; y &amp; z ]]&gt; \"q\" 'a' &#xd;\n \xc3\xa9 \t end  "
            "</Description>\n        <Version>1.1</Version>\n        <LastUpdateDate>2026-03-04</LastUpdateDate>\n"
            "        <InstallDate>"
                + today
                + "</InstallDate>\n        <Dependencies>qt,b</Dependencies>\n"
                  "        <UncompressedSize>42</UncompressedSize>\n    </Package>\n    <Package>\n"
                  "        <Name>qt</Name>\n        <Title>Qt</Title>\n        <Description/>\n"
                  "        <Version>6.5</Version>\n        <LastUpdateDate>2026-01-02</LastUpdateDate>\n"
                  "        <InstallDate>"
                + today
                + "</InstallDate>\n        <Dependencies/>\n        <UncompressedSize>0</UncompressedSize>\n"
                  "    </Package>\n</Packages>\n");
        const PackagesInfo back = packages();
        QVERIFY(back.errorString().isEmpty());
        QCOMPARE(back.targetName(), QStringLiteral("Ferrow One"));
        QCOMPARE(back.compatLevel(), 3);
        QCOMPARE(back.packageInfoCount(), 2);
        const PackageInfo a = back.packageInfo(0);
        QCOMPARE(a.description, description);
        QCOMPARE(a.dependencies, QStringList({ "qt", "b" }));
        QCOMPARE(a.uncompressedSize, quint64(42));
        QCOMPARE(a.lastUpdateDate, QDate(2026, 3, 4));
        QCOMPARE(a.installDate, QDate::currentDate());
        QCOMPARE(back.packageInfo(1).title, QStringLiteral("Qt"));
    }

    void packageFileReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // The target name comes first, then name/title for each package, separated by bars: "  T
        // | c /ab". The comment inside the title splits its text, and both halves must be joined.
        QTest::addColumn<QString>("read");
        // The texts are not trimmed, but white space alone is none: the
        // package without a name is left out.
        QTest::newRow("texts as written")
            << QByteArray("<Packages><TargetName>  T  </TargetName><Package><Name>   </Name></Package>"
                          "<Package><Name><![CDATA[ c ]]></Name><Title>a<!-- -->b</Title></Package></Packages>")
            << "" << "  T  | c /ab";
        QTest::newRow("damaged") << QByteArray("<Packages><TargetName>x</Packages>")
                                 << "FILE is not a package file (line 1: Opening and ending tag mismatch.)" << "";
        QTest::newRow("another document") << QByteArray("\n\n<Other/>") << "FILE is not a package file (line 0: )"
                                          << "";
        // An existing but empty file is an error and not a package file without packages.
        QTest::newRow("empty") << QByteArray() << "FILE is not a package file (line 1: Premature end of document.)"
                               << "";
    }

    void packageFileReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(QString, read);
        const QString path = appFile(QStringLiteral("Packages.xml"));
        writeFile(path, content);
        const PackagesInfo info = packages();
        // The message contains the temporary path, which differs in each row, so it is replaced by
        // a fixed word before comparing.
        QCOMPARE(info.errorString().replace(path, QLatin1String("FILE")), error);
        // After an error the target name is empty and no package is listed, so the joined text is
        // empty as well.
        QStringList seen { info.targetName() };
        for (const PackageInfo &package : info.packageInfos())
            seen << package.name + '/' + package.title;
        QCOMPARE(seen.join('|'), read);
    }
};

// Needs no graphical application, just the event loop in which the searches deliver their results.
QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
