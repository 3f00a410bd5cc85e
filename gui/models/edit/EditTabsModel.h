#pragma once

#include "models/lists/ListMenuItemsModel.h"

// The tabs of one edit form, declared by its record model with addField()
// and backed by EditTabsHelper: one checkable item per tab (id = the tab
// key, checked = shown). The edit page binds each tab to isVisible(); the
// "Tabs" page of the form's configuration dialog writes the "checked" role,
// which saves the change for the tenant.
class EditTabsModel : public ListMenuItemsModel
{
    Q_OBJECT

public:
    explicit EditTabsModel(QObject *parent = nullptr);

    QString tableName() const { return m_tableName; }
    void setTableName(const QString &tableName) { m_tableName = tableName; }

    void addField(const QString &name, const QString &text);

    // The first item whose key matches ignoring case; false without one.
    Q_INVOKABLE bool isVisible(const QString &name) const;

    // Stores only "checked", and saves it.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    void restoreFromHelper(const QString &tableName, const QString &name);

    QString m_tableName;
};
