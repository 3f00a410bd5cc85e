#pragma once

#include "models/tables/HttpTableListModel.h"

#include <QPointer>
#include <QString>

class TableModel;

// The jobs the service runs at a set time (settlements, invoicing), with the
// table of the items such jobs work on ("settlements" or "orders") that the
// scheduled-jobs window shows beside them.
class ScheduledJobsListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(QString itemsTable READ itemsTable WRITE setItemsTable NOTIFY itemsTableChanged)
    Q_PROPERTY(TableModel *itemsModel READ itemsModel NOTIFY itemsTableChanged)

public:
    explicit ScheduledJobsListModel(QObject *parent = nullptr);

    QString itemsTable() const { return m_itemsTable; }
    // A new name makes that table's model from the catalogue and selects it.
    void setItemsTable(const QString &name);
    TableModel *itemsModel() const { return m_itemsModel; }

Q_SIGNALS:
    void itemsTableChanged();

private:
    QString m_itemsTable;
    QPointer<TableModel> m_itemsModel;
};
