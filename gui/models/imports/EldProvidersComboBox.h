#pragma once

#include "models/lists/ComboBoxListModel.h"

class HttpResult;

// The import sources of the driver or truck list: "From a file", then the
// tenant's active ELD provider accounts as the service lists them for the
// table ("<provider>: <name>", the account's id as value).
class EldProvidersComboBox : public ComboBoxListModel
{
    Q_OBJECT
    Q_PROPERTY(QString tableName MEMBER m_tableName NOTIFY tableNameChanged)

public:
    explicit EldProvidersComboBox(QObject *parent = nullptr);

    // Starts again from the file entry and asks the service for the
    // providers. Every answer, a failed one included and one to an earlier
    // fill() still under way, adds its accounts to the list (an entry
    // already listed once) and is followed by its own finished().
    Q_INVOKABLE void fill();

Q_SIGNALS:
    void tableNameChanged();
    void finished();

private:
    void addProviders(const HttpResult &result);

    QString m_tableName;
};
