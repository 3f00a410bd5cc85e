/*
 * Offers checking for and installing updates as one object for C++ and QML, and keeps the package
 * file in step with the running version. Construction prepares the package file; checkUpdates then
 * runs an UpdateFinder and keeps it, because installUpdates takes the downloaded updates from it
 * and passes them to an UpdateInstaller. m_processing lets one operation run at a time, and the
 * signals of the running task are turned into this object's own. After a successful installation,
 * later checks report no update.
 */
#include "Updater.h"

#include "BuildConfig.h"
#include "FeedUpdateSource.h"
#include "UpdateFinder.h"
#include "UpdateInstaller.h"
#include "UpdateTarget.h"
#include "tools/configuration/DeploymentSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>

namespace {
// Returning a reference to the static pointer lets useInstance replace it and getInstance fill it
// in on first use.
Updater *&processUpdater()
{
    static Updater *instance = nullptr;
    return instance;
}
} // namespace

Updater *Updater::getInstance()
{
    Updater *&instance = processUpdater();
    if (!instance)
        instance = new Updater;
    return instance;
}

void Updater::useInstance(Updater *updater)
{
    processUpdater() = updater;
}

Updater *Updater::qmlInstance(QQmlEngine *, QJSEngine *)
{
    Updater *instance = getInstance();
    // A QML engine may otherwise take ownership of an object handed to it and delete it, while C++
    // code still holds this pointer.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

Updater::Updater()
    : Updater(QCoreApplication::applicationDirPath(),
        std::make_shared<FeedUpdateSource>(DeploymentSettings::updateFeed()))
{ }

Updater::Updater(const QString &applicationFolder, std::shared_ptr<IUpdateSource> source, QObject *parent)
    : QObject(parent)
    , m_applicationFolder(applicationFolder)
    , m_source(std::move(source))
{
    preparePackagesFile();
}

Updater::~Updater() = default;

QString Updater::packagesFile() const
{
    return m_applicationFolder + QLatin1Char('/') + QLatin1String(packagesFileName);
}

std::unique_ptr<UpdateTarget> Updater::makeTarget() const
{
    auto target = std::make_unique<UpdateTarget>();
    target->setPackagesXMLFileName(packagesFile());
    target->setUpdateSource(m_source);
    return target;
}

void Updater::preparePackagesFile()
{
    m_target = makeTarget();
    PackagesInfo *info = m_target->packagesInfo();
    if (!info)
        return;

    const QString applicationId = DeploymentSettings::applicationId();
    const QString version = QString::fromLatin1(BuildConfig::applicationVersion);
    const QString name = QCoreApplication::applicationName();
    const int index = info->findPackageInfo(applicationId);
    const PackageInfo current = info->packageInfo(index);
    if (index >= 0 && current.version == version)
        return;

    // Same program with another version, for example 1.3 started over a file that records 1.2:
    // only its own entry changes, and the last update date recorded there is kept.
    if (info->targetName() == name) {
        if (index < 0)
            info->installPackage(applicationId, version, name, QString(), {}, 0);
        else
            info->updatePackage(applicationId, version, current.lastUpdateDate);
    } else {
        // A new package file, or one of another program.
        info->setTargetName(name);
        info->setTargetVersion(QString::fromLatin1(targetVersion));
        info->setCompatLevel(compatLevel);
        info->installPackage(applicationId, version, name, QString(), {}, 0);
        info->installPackage(QString::fromLatin1(libraryPackageName),
            QString::fromLatin1(libraryPackageVersion),
            QStringLiteral("Qt ") + QLatin1String(libraryPackageVersion), QString(), {}, 0);
    }

    // The target writes its changes when it goes; the new one reads them
    // back. Without write access they stay in memory.
    if (!needAdminRights(m_applicationFolder)) {
        // The reset comes first: in a plain assignment makeTarget() would read the file before the
        // old target had written it.
        m_target.reset();
        m_target = makeTarget();
    }
}

void Updater::checkUpdates()
{
    if (m_processing)
        return;
    setProcessing(true);
    m_updateAvailable = false;
    if (m_installed) {
        setProcessing(false);
        Q_EMIT newUpdateAvailable(false);
        return;
    }
    setProgressValue(0);
    setProgressText(QString());

    m_finder = std::make_unique<UpdateFinder>(m_target.get());
    m_finder->setUpdateType(searchedUpdateTypes);
    UpdateFinder *finder = m_finder.get();
    connect(finder, &UpdateTask::progressValue, this, &Updater::setProgressValue);
    connect(finder, &UpdateTask::progressText, this, &Updater::setProgressText);
    connect(finder, &UpdateTask::error, this, [this](int code, const QString &text) {
        setProcessing(false);
        Q_EMIT error(code, text);
    });
    // finished() follows an error too. The finder's updates are then empty, so listeners get error
    // and afterwards newUpdateAvailable(false).
    connect(finder, &UpdateTask::finished, this, [this, finder] {
        // Processing ends before the result is announced, so a slot connected to
        // newUpdateAvailable can call installUpdates directly without being turned away.
        setProcessing(false);
        m_updateAvailable = !finder->updates().isEmpty();
        Q_EMIT newUpdateAvailable(m_updateAvailable);
    });
    finder->run();
}

void Updater::installUpdates()
{
    if (m_processing)
        return;
    setProcessing(true);
    if (!m_updateAvailable || !m_finder) {
        setProcessing(false);
        Q_EMIT updateInstalled(false);
        return;
    }
    setProgressValue(0);
    setProgressText(QString());

    // Lives on the stack because run() completes the installation before it returns, so the
    // handlers below, which refer to it, are called while it exists.
    UpdateInstaller installer(m_target.get());
    connect(&installer, &UpdateTask::progressValue, this, &Updater::setProgressValue);
    connect(&installer, &UpdateTask::progressText, this, &Updater::setProgressText);
    connect(&installer, &UpdateTask::error, this, [this](int code, const QString &text) {
        setProcessing(false);
        Q_EMIT error(code, text);
    });
    connect(&installer, &UpdateTask::finished, this, [this, &installer] {
        setProcessing(false);
        const int code = installer.errorCode();
        // A failure leaves m_updateAvailable set, so the installation can be tried again; the
        // downloaded files remain because staging copies them.
        if (code == 0) {
            m_updateAvailable = false;
            m_installed = true;
        }
        Q_EMIT updateInstalled(code == 0);
    });
    installer.setUpdatesToInstall(m_finder->updates());
    installer.run();
}

bool Updater::needAdminRights()
{
    return needAdminRights(QCoreApplication::applicationDirPath());
}

bool Updater::needAdminRights(const QString &folder)
{
    // Write access is found out by trying: a probe file is created and removed at once. WriteOnly
    // truncates, so the probe's name must not belong to a real file.
    QFile test(folder + QLatin1Char('/') + QLatin1String(adminTestFileName));
    if (!test.open(QIODevice::WriteOnly))
        return true;
    test.close();
    test.remove();
    return false;
}

bool Updater::startAdmin()
{
    return false;
}

bool Updater::startAdminUpdater()
{
    return false;
}

void Updater::setProgressValue(int value)
{
    // A repeated value sends no signal, so listeners are notified only of real changes.
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged(value);
}

void Updater::setProgressText(const QString &text)
{
    if (m_progressText == text)
        return;
    m_progressText = text;
    Q_EMIT progressTextChanged(text);
}

void Updater::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

#include "moc_Updater.cpp"
