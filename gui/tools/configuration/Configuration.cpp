/*
 * Keeps settings in three in-memory maps and mirrors two of them into groups of one INI file. A
 * stored write goes through setStoredValue(), which takes the key out of the other maps and then
 * saves the group unless told not to; reading a group feeds its entries through the same path.
 * Lookups try the exact key, then its form in the file, then the value without a company. One
 * recursive lock guards the maps, because locked methods call each other. Construction loads
 * nothing: readValues() and readGlobalValues() do that.
 */
#include "Configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

// Null until the first Configuration is constructed, then one lock shared by all instances.
QRecursiveMutex *Configuration::mutex = nullptr;

namespace {
QString defaultFileName()
{
    // Qt builds this path from the application's names, so they must be set before the default
    // constructor runs.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/configuration.ini");
}

// QVariant::type() puts every user type into one class.
bool sameVariantType(const QVariant &a, const QVariant &b)
{
    // QVariant calls an int 1 and a double 1.0 equal, so callers compare the types too; otherwise
    // a change of type alone would pass for no change.
    const int ta = a.typeId();
    const int tb = b.typeId();
    if (ta >= QMetaType::User && tb >= QMetaType::User)
        return true;
    return ta == tb;
}
} // namespace

QRecursiveMutex *Configuration::createMutex()
{
    // One process-wide lock, never destroyed: pool threads may still read
    // while the owner goes away at exit.
    static QRecursiveMutex *instance = new QRecursiveMutex;
    return instance;
}

Configuration::Configuration()
    : Configuration(defaultFileName(), QStringLiteral("settings"))
{
}

Configuration::Configuration(const QString &fileName_, const QString &category_)
    : fileName(fileName_.isEmpty() ? QStringLiteral("configuration.ini") : fileName_)
    , category(category_.isEmpty() ? QStringLiteral("settings") : category_)
{
    mutex = createMutex();
    settingsFile = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

Configuration::~Configuration() = default;

QString Configuration::getAppDataLocationPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Id 0 means no company and adds no suffix: {"BarcodePrinter", 7} gives "BarcodePrinter_7",
// {"BarcodePrinter", 0} gives "BarcodePrinter".
QString Configuration::storedKeyText(const ConfigKey &key)
{
    return key.id == 0 ? key.name : key.name + QLatin1Char('_') + QString::number(key.id);
}

// A value stored for a company is written as name_id and read back after a
// restart as the key {name_id, 0}: that key is the same stored value.
Configuration::ConfigKey Configuration::fileAlias(const ConfigKey &key)
{
    return ConfigKey{storedKeyText(key), 0};
}

QMap<Configuration::ConfigKey, QVariant> &Configuration::map(Store store)
{
    return store == Store::Local ? localValues : globalValues;
}

// The global group bears the application's name, so a later change of that name would make reads
// and saves use another group.
QString Configuration::groupName(Store store) const
{
    return store == Store::Local ? category : QCoreApplication::applicationName();
}

// `except` spares the map that has just received the new value; null clears the key from all
// three.
void Configuration::removeFromAll(const ConfigKey &key, const QMap<ConfigKey, QVariant> *except)
{
    for (auto *m : {&localValues, &temporaryValues, &globalValues}) {
        if (m != except)
            m->remove(key);
    }
}

void Configuration::setStoredValue(Store store, const ConfigKey &key, const QVariant &value,
                                   bool withoutSave)
{
    QMutexLocker locker(mutex);
    auto &values = map(store);
    const QVariant current = values.value(key);
    // An unchanged value returns before the save as well: repeating a value first set with
    // withoutSave does not bring it into the file.
    if (current == value && sameVariantType(current, value))
        return;
    values.insert(key, value);
    // find() asks the global map first, so a copy left there would hide a new local value.
    removeFromAll(key, &values);
    if (key.id != 0) {
        // The value read back from the file under name_id would otherwise be
        // written after this one and undo the change.
        removeFromAll(fileAlias(key), nullptr);
    }
    if (!withoutSave)
        saveGroup(store);
}

void Configuration::setValue(const ConfigKey &key, const QVariant &value, bool withoutSave)
{
    setStoredValue(Store::Local, key, value, withoutSave);
}

void Configuration::setGlobalValue(const ConfigKey &key, const QVariant &value, bool withoutSave)
{
    setStoredValue(Store::Global, key, value, withoutSave);
}

// Entries come back under id 0, whatever company they were stored for, and replace what memory
// holds under the same key, session values included.
bool Configuration::readGroup(Store store)
{
    QMutexLocker locker(mutex);
    settingsFile->beginGroup(groupName(store));
    const QStringList keys = settingsFile->childKeys();
    QList<QPair<QString, QVariant>> entries;
    entries.reserve(keys.size());
    for (const QString &k : keys)
        entries.append({k, settingsFile->value(k)});
    settingsFile->endGroup();
    // Nothing is saved here: a save after each entry would put older values from memory over file
    // entries not yet applied.
    for (const auto &[k, v] : entries)
        setStoredValue(store, ConfigKey{k, 0}, v, true);
    return true;
}

bool Configuration::saveGroup(Store store)
{
    QMutexLocker locker(mutex);
    // Values the file holds already are not written again, so a save that
    // changes nothing (as at every start) leaves the file untouched. The file
    // is read first, for changes another process made meanwhile.
    settingsFile->sync();
    settingsFile->beginGroup(groupName(store));
    const auto &values = map(store);
    // Only keys in the map are visited, so a value dropped from memory keeps its entry in the
    // file.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString name = storedKeyText(it.key());
        const QVariant stored = settingsFile->value(name);
        if (stored != it.value() || !sameVariantType(stored, it.value()))
            settingsFile->setValue(name, it.value());
    }
    settingsFile->endGroup();
    settingsFile->sync();
    return true;
}

bool Configuration::readValues()
{
    return readGroup(Store::Local);
}

bool Configuration::saveValues()
{
    return saveGroup(Store::Local);
}

bool Configuration::readGlobalValues()
{
    return readGroup(Store::Global);
}

bool Configuration::saveGlobalValues()
{
    return saveGroup(Store::Global);
}

void Configuration::resetValues()
{
    QMutexLocker locker(mutex);
    // The values held now must win over those of "settings": reading that group overwrites equal
    // keys, so the whole local map is put back before it is saved there. Entries only "settings"
    // has stay in the file but not in the local map.
    const auto kept = localValues;
    category = QStringLiteral("settings");
    readValues();
    localValues = kept;
    saveValues();
}

void Configuration::setConfigurationCategory(const QString &category_)
{
    QMutexLocker locker(mutex);
    // This only redirects later reads and saves; the values in memory still come from the previous
    // group until a caller clears or reads them.
    category = category_;
}

QString Configuration::getConfigurationCategory() const
{
    QMutexLocker locker(mutex);
    return category;
}

void Configuration::setTemporaryValue(const ConfigKey &key, const QVariant &value)
{
    QMutexLocker locker(mutex);
    // The file is not touched, so a stored value of the same key returns, in place of this one, at
    // the next read of its group.
    temporaryValues.insert(key, value);
    globalValues.remove(key);
    localValues.remove(key);
}

QVariant Configuration::getTemporaryValue(const QString &name, unsigned id) const
{
    QMutexLocker locker(mutex);
    return temporaryValues.value(ConfigKey{name, id});
}

// The result points into one of the maps: use or copy it while the lock is held, since a later
// write may invalidate it.
const QVariant *Configuration::find(const ConfigKey &key) const
{
    for (const auto *m : {&globalValues, &localValues, &temporaryValues}) {
        const auto it = m->constFind(key);
        if (it != m->cend())
            return &it.value();
    }
    return nullptr;
}

QVariant Configuration::getValue(const ConfigKey &key) const
{
    QMutexLocker locker(mutex);
    if (const QVariant *v = find(key))
        return *v;
    if (key.id == 0)
        return {};
    if (const QVariant *v = find(fileAlias(key)))
        return *v;
    // The last resort is the value for no company: {"ShopMargin", 7} tries itself, then
    // {"ShopMargin_7", 0}, then {"ShopMargin", 0}. The call locks again, which the recursive mutex
    // allows, and ends there because id 0 goes no further.
    return getValue(ConfigKey{key.name, 0});
}

QString Configuration::getStringValue(const QString &name, unsigned id) const
{
    return getValue(ConfigKey{name, id}).toString();
}

// Unlike getValue(), this does not fall back to the value without a company, so it can be false
// where getValue() still finds something.
bool Configuration::hasConfig(const QString &name, unsigned id) const
{
    QMutexLocker locker(mutex);
    const ConfigKey key{name, id};
    return find(key) || (id != 0 && find(fileAlias(key)));
}

QStringList Configuration::getGroups() const
{
    QMutexLocker locker(mutex);
    return settingsFile->childGroups();
}

void Configuration::removeGroup(const QString &group)
{
    // QSettings::remove("") would empty the whole file.
    if (group.isEmpty())
        return;
    QMutexLocker locker(mutex);
    // Only the file loses the group; values already read from it stay in the maps.
    settingsFile->remove(group);
    settingsFile->sync();
}

// Empties memory only, so the groups in the file can be read again.
void Configuration::clearConfiguration()
{
    QMutexLocker locker(mutex);
    localValues.clear();
    temporaryValues.clear();
    globalValues.clear();
}
