#pragma once

#include "models/tables/HttpTableListModel.h"
#include "tools/db/ForeignKey.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

class HttpResult;
class TableFilterModel;
class TableModel;

// The jobs the service runs at a set time (settlements, invoicing), with the
// table of the items such jobs work on ("settlements" or "orders") that the
// scheduled-jobs window shows beside them. Choosing a job narrows the items
// table to that job's records; an item can be taken out of the chosen job.
class ScheduledJobsListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(QString itemsTable READ itemsTable WRITE setItemsTable NOTIFY itemsTableChanged)
    Q_PROPERTY(TableModel *itemsTableModel READ itemsTableModel NOTIFY itemsTableChanged)
    Q_PROPERTY(TableFilterModel *itemsTableFilters READ itemsTableFilters NOTIFY itemsTableChanged)
    Q_PROPERTY(QString selectedJobId READ selectedJobId WRITE setSelectedJobId NOTIFY selectedJobIdChanged)

public:
    explicit ScheduledJobsListModel(QObject *parent = nullptr);

    QString itemsTable() const { return m_itemsTable; }
    // A new name makes that table's model from the catalogue (the previous
    // one is deleted) and loads its first page, not yet filtered.
    void setItemsTable(const QString &name);
    TableModel *itemsTableModel() const { return m_itemsModel; }
    TableFilterModel *itemsTableFilters() const { return m_itemsFilter; }

    QString selectedJobId() const { return m_selectedJob.toString(); }
    // Asks the service for the job; its answer narrows the items table to
    // the job's records and then signals selectedJobIdChanged. A failed
    // answer is reported by the items model and by this one (whose window
    // shows it) and changes nothing.
    void setSelectedJobId(const QString &id);

    // Takes one record out of the chosen job and shows the job's remaining
    // records. Without a chosen job, or for an empty or "0" item, nothing is sent.
    Q_INVOKABLE void removeItem(const QString &itemId);
    // Narrows the items table to these record ids and reloads it.
    void resetFilters(const QVariantList &ids);
    // Makes the items model for the current items table and loads it.
    void initItemsTableModel();

Q_SIGNALS:
    void itemsTableChanged();
    void selectedJobIdChanged();

private:
    // The job's remaining record ids of an answer; false (after reporting
    // the error through the items model) for a failed one.
    bool applyJobReply(const HttpResult &result);

    QString m_itemsTable;
    QPointer<TableModel> m_itemsModel;
    QPointer<TableFilterModel> m_itemsFilter;
    DB::ForeignKey m_selectedJob;
};
