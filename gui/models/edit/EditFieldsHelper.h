#pragma once

#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class HttpResult;

// The tenant's stored settings of the fields of edit forms (shown,
// required), per table and field, loaded once after sign-in from the list
// "table-fields". Process-wide; a form asks with the defaults it declares.
//
// A change goes to the cache at once and then to the service, one changed
// key per request: POST "table-fields" while the setting has no id, PUT
// "table-fields/<id>" afterwards. While the creation of a setting runs, its
// further changes wait and follow as one request once the id is known (or as
// a new creation when it failed). A save that fails puts the old value back
// and is reported through saveFailed().
class EditFieldsHelper : public QObject
{
    Q_OBJECT

public:
    struct FieldSetting
    {
        QString id;
        bool visible = true;
        bool required = false;
    };

    static EditFieldsHelper *instance();

    // Requests the whole list; the settings are filled when it answers. A
    // failed request leaves them as they were.
    void init();

    bool isVisible(
        const QString &table, const QString &field, bool defaultVisible, bool defaultRequired) const;
    bool isRequired(
        const QString &table, const QString &field, bool defaultVisible, bool defaultRequired) const;

    // Change one flag and save it; nothing for an empty table or field name
    // or an unchanged value. The defaults are those the form declared.
    void setVisible(
        const QString &table, const QString &field, bool visible, bool defaultVisible, bool defaultRequired);
    void setRequired(
        const QString &table, const QString &field, bool required, bool defaultVisible, bool defaultRequired);

    // Sends one changed key ("hidden" or "required") of a setting.
    void saveField(const QString &table, const QString &field, const QPair<QString, QVariant> &value);

Q_SIGNALS:
    // A save of that field's setting failed; its old value is back.
    void saveFailed(const QString &tableName, const QString &key, const QString &errorText);

private:
    using Key = QPair<QString, QString>;

    // Changes to send: the new wire values and, per key, the value the
    // cache had before them (put back when the save fails).
    struct Change
    {
        QVariantMap values;
        QVariantMap previous;
    };

    EditFieldsHelper() = default;
    void handleResult(const HttpResult &result);
    void handleSaveResult(const Key &key, const Change &change, bool creation, const HttpResult &result);
    void send(const Key &key, const Change &change);
    QVariant wireValue(const Key &key, const QString &name) const;
    void restore(const Key &key, const Change &change);

    // (table name, field name), compared exactly.
    QMap<Key, FieldSetting> settings;
    // Settings whose creation is under way, and the changes held for them.
    QSet<Key> creating;
    QMap<Key, Change> held;
};
