#pragma once

#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

class HttpResult;

// The tenant's stored settings of the tabs of edit forms (shown or not), per
// table and tab, loaded once after sign-in from the list "table-tabs".
// Process-wide.
//
// A change goes to the cache at once and then to the service with all three
// keys: POST "table-tabs" while the setting has no id, PUT "table-tabs/<id>"
// afterwards. A change made while the creation of the same setting runs
// waits for its id (or goes out as a new creation when it failed). A failed
// save puts the old value back and is reported through saveFailed().
class EditTabsHelper : public QObject
{
    Q_OBJECT

public:
    struct TabSetting
    {
        QString id;
        bool visible = true;
    };

    static EditTabsHelper *instance();

    // Requests the whole list; the settings are filled when it answers. A
    // failed request leaves them as they were.
    void init();

    // The stored visibility, or true without a setting.
    bool isVisible(const QString &table, const QString &tab) const;

    // Changes the visibility and saves it; nothing for an empty table or tab
    // name or an unchanged value.
    void setVisible(const QString &table, const QString &tab, bool visible);

Q_SIGNALS:
    // A save of that tab's setting failed; its old value is back.
    void saveFailed(const QString &tableName, const QString &key, const QString &errorText);

private:
    using Key = QPair<QString, QString>;

    EditTabsHelper() = default;
    void handleResult(const HttpResult &result);
    void send(const Key &key, bool previous);
    void handleSaveResult(const Key &key, bool sent, bool previous, bool creation, const HttpResult &result);

    // (table name, tab name), compared exactly.
    QMap<Key, TabSetting> settings;
    // Settings whose creation is under way, and for those with a change
    // waiting, the visibility before that change.
    QSet<Key> creating;
    QMap<Key, bool> held;
};
