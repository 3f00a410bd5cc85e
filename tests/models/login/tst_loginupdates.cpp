#include "common/MemoryCredentialStore.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "support/LoginTestSupport.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/update/Updater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace LoginTestSupport;

namespace {
const QString versionStatus = QStringLiteral("Version: 10.26.4");
const QByteArray newProgram = "new program";

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Restart
{
    QString program;
    QStringList arguments;
};
} // namespace

// The update check of the sign-in page: a window in which an update found
// is installed and the program started again; outside it the page is
// usable and late answers change nothing.
class TestLoginUpdates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> app;
    std::unique_ptr<QTemporaryDir> feed;
    std::shared_ptr<HeldUpdateSource> source;
    std::unique_ptr<Updater> updater;
    std::unique_ptr<LoginModel> model;
    QList<Restart> restarts;

    // The feed offers a newer version of the program; `digest` empty: the
    // file's own.
    void offerUpdate(const QByteArray &digest = QByteArray())
    {
        QVERIFY(writeFile(feed->filePath(QStringLiteral("10.27.0/ferrow-one")), newProgram));
        const QByteArray sha = digest.isEmpty()
            ? QCryptographicHash::hash(newProgram, QCryptographicHash::Sha256).toHex()
            : digest;
        QVERIFY(writeFile(feed->filePath(QStringLiteral("Updates.xml")),
            "<Updates><PackageUpdate><Name>" + DeploymentSettings::applicationId().toUtf8()
                + "</Name><Title>Ferrow One</Title><Version>10.27.0</Version>"
                  "<ReleaseDate>2026-05-01</ReleaseDate><File source=\"10.27.0/ferrow-one\" "
                  "destination=\"ferrow-one\" sha256=\""
                + sha + "\"/></PackageUpdate></Updates>"));
    }

    QTimer *window() const { return model->findChild<QTimer *>(QStringLiteral("updateWindow")); }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        setUpProgram();
    }

    void init()
    {
        app = std::make_unique<QTemporaryDir>();
        feed = std::make_unique<QTemporaryDir>();
        QVERIFY(writeFile(app->filePath(QStringLiteral("ferrow-one")), "old program"));
        QVERIFY(writeFile(feed->filePath(QStringLiteral("Updates.xml")), "<Updates/>"));
        source = std::make_shared<HeldUpdateSource>(feed->path());
        updater = std::make_unique<Updater>(app->path(), source);
        model = std::make_unique<LoginModel>(std::make_shared<MemoryCredentialStore>(), updater.get());
        restarts.clear();
        model->setRestarter([this](const QString &program, const QStringList &arguments) {
            restarts.append({ program, arguments });
        });
        // The updater's signals are connected on the next turn.
        QTest::qWait(0);
    }

    void cleanup()
    {
        model.reset();
        updater.reset();
    }

    // The updater never answers: the page becomes usable when the window
    // has passed.
    void noAnswerLeavesThePageUsable()
    {
        source->holding = true;
        QSignalSpy focus(model.get(), &LoginModel::forceFocus);
        model->checkForUpdates();
        QVERIFY(model->getProcessing());
        QCOMPARE(model->getStatus(), QStringLiteral("Checking for updates..."));

        QTRY_COMPARE(model->getStatus(), versionStatus);
        QVERIFY(!model->getProcessing());
        QVERIFY(!model->getUpdating());
        QCOMPARE(focus.count(), 1);
        QCOMPARE(source->heldCount(), 1);
    }

    // No update: the window closes at once with the answer.
    void noUpdateEndsTheWindowAtOnce()
    {
        QSignalSpy processing(model.get(), &LoginModel::processingChanged);
        model->checkForUpdates();
        QTRY_VERIFY(!model->getProcessing());
        QCOMPARE(model->getStatus(), versionStatus);
        QVERIFY(!window()->isActive());
        QCOMPARE(processing.count(), 2);
    }

    // An update reported after the window is not installed, and the page,
    // which may be signing in by now, is left as it is.
    void updateAfterTheWindowIsIgnored()
    {
        offerUpdate();
        source->holding = true;
        model->checkForUpdates();
        QTRY_VERIFY(!model->getProcessing());

        model->setProcessing(true); // a sign-in under way
        QSignalSpy found(updater.get(), &Updater::newUpdateAvailable);
        QSignalSpy updating(model.get(), &LoginModel::updatingChanged);
        source->release();
        QVERIFY(found.wait());
        QCOMPARE(found.first().first().toBool(), true);
        QCOMPARE(updating.count(), 0);
        QVERIFY(model->getProcessing());
        QVERIFY(!updater->installed());
        QCOMPARE(readFile(app->filePath(QStringLiteral("ferrow-one"))), QByteArray("old program"));
        QVERIFY(restarts.isEmpty());
    }

    // Found inside the window: installed, then the program starts again by
    // its absolute path with the arguments it was given, without its path.
    void updateInTheWindowIsInstalledAndRestarts()
    {
        offerUpdate();
        QSignalSpy updating(model.get(), &LoginModel::updatingChanged);
        model->checkForUpdates();
        QTRY_COMPARE(restarts.size(), 1);
        QCOMPARE(updating.count(), 2); // on, then off
        QVERIFY(!model->getUpdating());
        QCOMPARE(readFile(app->filePath(QStringLiteral("ferrow-one"))), newProgram);

        const Restart restart = restarts.first();
        QCOMPARE(restart.program, QCoreApplication::applicationFilePath());
        QVERIFY(QFileInfo(restart.program).isAbsolute());
        QCOMPARE(restart.arguments, QCoreApplication::arguments().mid(1));
        QCOMPARE(restart.arguments, QStringList { QStringLiteral("safemode") });
    }

    void updaterErrorIsShownAndEndsTheCheck_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("unreadable feed") << QByteArray("<Updates><PackageUpdate>") << QByteArray();
        QTest::newRow("damaged download") << QByteArray() << QByteArray(64, 'a');
    }

    void updaterErrorIsShownAndEndsTheCheck()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, digest);
        offerUpdate(digest);
        if (!index.isEmpty())
            QVERIFY(writeFile(feed->filePath(QStringLiteral("Updates.xml")), index));
        QSignalSpy errors(model.get(), &LoginModel::error);
        model->checkForUpdates();
        QVERIFY(errors.wait());
        QVERIFY(!errors.first().first().toString().isEmpty());
        QTRY_VERIFY(!model->getProcessing());
        QVERIFY(!model->getUpdating());
        QCOMPARE(model->getStatus(), versionStatus);
        QVERIFY(restarts.isEmpty());
        QCOMPARE(readFile(app->filePath(QStringLiteral("ferrow-one"))), QByteArray("old program"));
    }
};

// The program is started with a rendering switch, which a restart must
// hand on as it is.
int main(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    char safemode[] = "safemode";
    arguments.push_back(safemode);
    int count = int(arguments.size());
    QCoreApplication app(count, arguments.data());
    TestLoginUpdates test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loginupdates.moc"
