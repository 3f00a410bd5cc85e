#pragma once

#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// The settings store: three maps of values (local values of the current
// profile group, session values, global values) under keys of a name and a
// company id, the local and global ones mirrored into "configuration.ini".
// It knows nothing of what the values mean. Writers run on the GUI thread;
// reply parsers on pool threads read through getValue(), hence the lock.
class Configuration
{
public:
    struct ConfigKey
    {
        QString name;
        quint32 id = 0;

        friend bool operator<(const ConfigKey &a, const ConfigKey &b)
        {
            return a.name < b.name || (a.name == b.name && a.id < b.id);
        }
        friend bool operator==(const ConfigKey &a, const ConfigKey &b)
        {
            return a.id == b.id && a.name == b.name;
        }
    };

    Configuration();
    Configuration(const QString &fileName, const QString &category);
    virtual ~Configuration();

    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    QString getAppDataLocationPath() const;
    QString getFileName() const { return fileName; }

    // Local values (the current category group).
    void setValue(const ConfigKey &key, const QVariant &value, bool withoutSave);
    bool readValues();
    bool saveValues();
    void resetValues();
    void setConfigurationCategory(const QString &category);
    QString getConfigurationCategory() const;

    // Global values (the application's group).
    void setGlobalValue(const ConfigKey &key, const QVariant &value, bool withoutSave);
    bool readGlobalValues();
    bool saveGlobalValues();

    // Session values: never written to the file.
    void setTemporaryValue(const ConfigKey &key, const QVariant &value);
    QVariant getTemporaryValue(const QString &name, unsigned id) const;

    QVariant getValue(const ConfigKey &key) const;
    QString getStringValue(const QString &name, unsigned id) const;
    bool hasConfig(const QString &name, unsigned id) const;

    QStringList getGroups() const;
    void removeGroup(const QString &group);
    void clearConfiguration();

    // The key text under which a value is written: name, or name_id.
    static QString storedKeyText(const ConfigKey &key);

protected:
    QString fileName;
    QString category;
    QMap<ConfigKey, QVariant> localValues;
    QMap<ConfigKey, QVariant> temporaryValues;
    QMap<ConfigKey, QVariant> globalValues;
    std::unique_ptr<QSettings> settingsFile;
    static QRecursiveMutex *mutex;

private:
    enum class Store { Local, Global };
    void setStoredValue(Store store, const ConfigKey &key, const QVariant &value, bool withoutSave);
    bool readGroup(Store store);
    bool saveGroup(Store store);
    QString groupName(Store store) const;
    QMap<ConfigKey, QVariant> &map(Store store);
    void removeFromAll(const ConfigKey &key, const QMap<ConfigKey, QVariant> *except);
    const QVariant *find(const ConfigKey &key) const;
    static ConfigKey fileAlias(const ConfigKey &key);
    static QRecursiveMutex *createMutex();
};
