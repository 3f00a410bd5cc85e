#pragma once

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class HttpResult;

// The tenant's stored settings of the fields of edit forms (shown,
// required), per table and field, loaded once after sign-in from the list
// "table-fields". Process-wide; a form asks with the defaults it declares.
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

private:
    EditFieldsHelper() = default;
    void handleResult(const HttpResult &result);

    // (table name, field name), compared exactly.
    QMap<QPair<QString, QString>, FieldSetting> settings;
};
