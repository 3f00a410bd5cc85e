#pragma once

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class HttpResult;

// The tenant's stored settings of the tabs of edit forms (shown or not), per
// table and tab, loaded once after sign-in from the list "table-tabs".
// Process-wide.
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

private:
    EditTabsHelper() = default;
    void handleResult(const HttpResult &result);

    // (table name, tab name), compared exactly.
    QMap<QPair<QString, QString>, TabSetting> settings;
};
