/*
 * Offers the settings store by enumerator name, manages profiles and hands the service's
 * configuration to a ServerConfiguration. A name is turned into its key text through a table
 * filled from the enum, and the base class does the storing. Construction loads the global values,
 * takes the profile name from them and switches to that profile, which sets defaults and lays the
 * file's values over them. Only then is the server part made and the event stream connected, on
 * the GUI thread.
 */
#include "ConfigurationManager.h"

#include "DeploymentSettings.h"
#include "ServerConfiguration.h"
#include "tools/http/HttpManager.h"
#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QSettings>
#include <QThread>

namespace {
const QString settingsGroup = QStringLiteral("settings");
const QString profileGroupPrefix = QStringLiteral("settings_");
} // namespace

ConfigurationManager *ConfigurationManager::getInstance()
{
    // The object is made on first use, by whichever thread asks first, and is not deleted here.
    static ConfigurationManager *instance = new ConfigurationManager;
    return instance;
}

ConfigurationManager *ConfigurationManager::qmlInstance(QQmlEngine *, QJSEngine *)
{
    ConfigurationManager *instance = getInstance();
    // The process owns the object: the engine must not delete it, or a
    // later getInstance() would hand out a dangling pointer.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

ConfigurationManager::ConfigurationManager()
    : QObject(nullptr)
    , Configuration()
    , defaultProfile(QStringLiteral("Default"))
{
    // The table must be filled before any value is read or set by name: the defaults below look
    // their keys up in it, and a missing name gives an empty key. Renaming an enumerator changes
    // its key, so values stored under the old name are no longer found.
    const QMetaEnum names = QMetaEnum::fromType<ConfigurationName>();
    dbNames.reserve(names.keyCount());
    for (int i = 0; i < names.keyCount(); ++i)
        dbNames.insert(ConfigurationName(names.value(i)), QString::fromLatin1(names.key(i)));

    currentProfile.clear();
    serverSessionOpen = false;
    // Signals sent while the defaults are set reach nobody, since no one can have connected to the
    // object yet.
    setDefaultGlobalConfiguration();

    server = new ServerConfiguration(*this);
    QThread *guiThread = qApp ? qApp->thread() : nullptr;
    if (!guiThread || QThread::currentThread() == guiThread) {
        connectEventStream();
    } else {
        // First asked for on a thread of the pool (a reply parse reading the
        // time zone): the object belongs to the GUI thread, as does the REST
        // client whose events it handles, which is made there.
        moveToThread(guiThread);
        // The QSettings object has no parent, so it does not follow this object to the other
        // thread and must be moved itself.
        settingsFile->moveToThread(guiThread);
        // Queued, so the connection is made once the GUI thread's event loop runs, not during this
        // constructor.
        QMetaObject::invokeMethod(this, &ConfigurationManager::connectEventStream, Qt::QueuedConnection);
    }
}

void ConfigurationManager::connectEventStream()
{
    // The unique connection keeps a repeated call from having each event handled twice.
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &ConfigurationManager::handleEvents,
        Qt::UniqueConnection);
}

ConfigurationManager::~ConfigurationManager() = default;

// A number that is no enumerator gives an empty string.
QString ConfigurationManager::getDBConfigName(ConfigurationName name) const
{
    return dbNames.value(name);
}

QVariant ConfigurationManager::getValue(ConfigurationName name, unsigned companyId) const
{
    return Configuration::getValue(ConfigKey{getDBConfigName(name), companyId});
}

QString ConfigurationManager::getStringValue(ConfigurationName name, unsigned companyId) const
{
    return getValue(name, companyId).toString();
}

// Looks at session values only, without getValue()'s fallback to the value for no company.
QVariant ConfigurationManager::getTemporaryValue(const ConfigurationName &name, unsigned companyId) const
{
    return Configuration::getTemporaryValue(getDBConfigName(name), companyId);
}

QVariant ConfigurationManager::getLocalValue(const QString &name) const
{
    // A name that belongs to the enum is only logged; the value is still looked up and returned.
    for (const QString &stored : dbNames) {
        if (stored == name) {
            qCWarning(lcConfig) << "Use getValue() to get DB stored values";
            break;
        }
    }
    return Configuration::getValue(ConfigKey{name, 0});
}

bool ConfigurationManager::hasConfig(const QString &name, unsigned companyId) const
{
    return Configuration::hasConfig(name, companyId);
}

void ConfigurationManager::setValue(ConfigurationName name, const QVariant &value, unsigned companyId,
                                    bool withoutSave)
{
    Configuration::setValue(ConfigKey{getDBConfigName(name), companyId}, value, withoutSave);
}

void ConfigurationManager::setLocalValue(const QString &name, const QVariant &value, bool withoutSave)
{
    Configuration::setValue(ConfigKey{name, 0}, value, withoutSave);
}

void ConfigurationManager::setGlobalValue(ConfigurationName name, const QVariant &value, unsigned companyId)
{
    // Unlike setValue(), there is no way to put off the save: a changed value goes to the file at
    // once.
    Configuration::setGlobalValue(ConfigKey{getDBConfigName(name), companyId}, value, false);
}

void ConfigurationManager::setTemporaryValue(ConfigurationName name, const QVariant &value, unsigned companyId)
{
    // configChanged is sent only for a real change. The comparison is with the session value
    // alone, so a first session value is announced even if the same value was stored as a local
    // one.
    if (getTemporaryValue(name, companyId) == value)
        return;
    Configuration::setTemporaryValue(ConfigKey{getDBConfigName(name), companyId}, value);
    Q_EMIT configChanged(name, value, companyId);
}

void ConfigurationManager::setProfile(const QString &name)
{
    // The old profile's values must leave memory before the group changes, or the save at the end
    // of setDefaultConfiguration() would write them into the new profile.
    clearConfiguration();
    if (name == defaultProfile || name.isEmpty())
        currentProfile.clear();
    else
        currentProfile = name;
    setGlobalValue(Profile, currentProfile, 0);
    // The group must be set before the defaults, which read and save it. Profile "Night" uses
    // "settings_Night", the default one plain "settings".
    setConfigurationCategory(currentProfile.isEmpty() ? settingsGroup : profileGroupPrefix + currentProfile);
    setDefaultConfiguration();

    // The property only has to exist: even a value of false counts as a release build.
    if (!currentProfile.isEmpty() && qApp && qApp->property("ReleaseMode").isValid()) {
        // Release builds keep one profile: fold the named one into "settings".
        resetValues();
        currentProfile = defaultProfile;
        setGlobalValue(Profile, defaultProfile, 0);
        // This sets the plain defaults in memory again, but resetValues() has just saved the named
        // profile's values to "settings", and the read that follows brings them back.
        setDefaultConfiguration();
    }
}

QString ConfigurationManager::getProfile() const
{
    // An empty current profile stands for the default one, so callers get "Default" and not an
    // empty name.
    return currentProfile.isEmpty() ? defaultProfile : currentProfile;
}

QStringList ConfigurationManager::getProfiles() const
{
    QStringList profiles;
    for (const QString &group : getGroups()) {
        // Groups of other kinds, such as the global one under the application's name, are passed
        // over. "settings" is listed as "Default", "settings_Night" as "Night", and a group like
        // "settings2" under its full name.
        if (!group.startsWith(settingsGroup))
            continue;
        if (group == settingsGroup)
            profiles.append(defaultProfile);
        else if (group.startsWith(profileGroupPrefix))
            profiles.append(group.mid(profileGroupPrefix.size()));
        else
            profiles.append(group);
    }
    return profiles;
}

void ConfigurationManager::removeProfile(const QString &name)
{
    // Removing the profile in use leaves its values in memory, and the next save of the local
    // values writes them to the file again.
    removeGroup(name == defaultProfile || name.isEmpty() ? settingsGroup : profileGroupPrefix + name);
}

void ConfigurationManager::setDefaultConfiguration()
{
    // The defaults go to memory without a save, because saving before the read would replace what
    // the user has stored. With a width of "3.00" in the file, memory goes from "2.00" to "3.00"
    // and the save leaves that entry alone; with no entry, "2.00" is written.
    setValue(ServerHost, QString(), 0, true);
    setValue(LastLogin, QString(), 0, true);
    setValue(BarcodePaperHeight, QStringLiteral("4.00"), 0, true);
    setValue(BarcodePaperWidth, QStringLiteral("2.00"), 0, true);
    setValue(BarcodePrinter, QString(), 0, true);

    // These are not written to the file, but an entry of the same name in the profile's group
    // replaces them in the read below.
    setTemporaryValue(TimeZone, QStringLiteral("America/Chicago"), 0);
    setTemporaryValue(MapProvider, QStringLiteral("google"), 0);
    setTemporaryValue(SmsEnabled, QStringLiteral("0"), 0);
    setTemporaryValue(EmailEnabled, QStringLiteral("0"), 0);

    readValues();
    saveValues();
}

void ConfigurationManager::setDefaultGlobalConfiguration()
{
    // The globals must be read first, as they hold the name of the profile to open. With none
    // stored the name is empty and setProfile() takes the default profile.
    readGlobalValues();
    saveGlobalValues();
    setProfile(getStringValue(Profile, 0));
}

void ConfigurationManager::readConfiguration(const QJsonArray &config)
{
    server->readConfiguration(config);
}

void ConfigurationManager::readMapsServiceConfig()
{
    server->readMapsServiceConfig();
}

void ConfigurationManager::parseConfig(const QJsonArray &config)
{
    server->parseConfig(config);
}

void ConfigurationManager::handleEvents(int action, const QVariantMap &data)
{
    server->handleEvents(action, data);
}

void ConfigurationManager::logout()
{
    server->logout();
}

QString ConfigurationManager::getTermsAndConditionsUrl() const
{
    return QStringLiteral("https://%1/terms-and-services/").arg(DeploymentSettings::websiteHost());
}

QString ConfigurationManager::getPrivacyPolicyUrl() const
{
    return QStringLiteral("https://%1/privacy-policy/").arg(DeploymentSettings::websiteHost());
}

#include "moc_ConfigurationManager.cpp"
