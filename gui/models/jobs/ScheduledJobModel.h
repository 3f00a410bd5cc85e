#pragma once

#include "models/edit/EditModel.h"
#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/scheduling/ScheduledJobManager.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariantList>

class HttpParams;
class HttpResult;
class TableFilterModel;

// One stored scheduled job ("scheduled-jobs/<id>"): when it runs, what it
// works on and the table of its items (the settlements of a pay run or the
// orders of an invoicing run). Only a job still waiting to run can be moved
// or change its items; the service's answer to an item change re-filters
// the table.
class ScheduledJobModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *itemsTableModel READ itemsTableModel WRITE setItemsTableModel NOTIFY dataChanged)
    Q_PROPERTY(QString itemsEditName READ itemsEditName NOTIFY dataChanged)
    Q_PROPERTY(QString itemsTableName READ itemsTableName WRITE setItemsTableName NOTIFY dataChanged)
    Q_PROPERTY(QDateTime scheduledFor READ scheduledFor WRITE setScheduledFor NOTIFY dataChanged)
    Q_PROPERTY(ScheduledJobManager::Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(ScheduledJobManager::Status status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId NOTIFY dataChanged)

public:
    explicit ScheduledJobModel(QObject *parent = nullptr);

    TableModel *itemsTableModel() const { return m_itemsTableModel; }
    void setItemsTableModel(TableModel *model);
    // The edit window of one item: "orders" for the accounting orders list.
    QString itemsEditName() const;
    QString itemsTableName() const { return m_itemsTableName; }
    void setItemsTableName(const QString &name);
    QDateTime scheduledFor() const { return m_scheduledFor; }
    void setScheduledFor(const QDateTime &when);
    ScheduledJobManager::Type type() const { return m_type; }
    void setType(ScheduledJobManager::Type type);
    ScheduledJobManager::Status status() const { return m_status; }
    void setStatus(ScheduledJobManager::Status status);
    QString companyId() const { return m_companyId.toString(); }

    Q_INVOKABLE void addItems(const QStringList &ids);
    Q_INVOKABLE void removeItem(const QString &id);
    Q_INVOKABLE void removeCheckedItems();

    // Keeps the items table to these items and asks for its rows again; a
    // job without items shows an empty table and asks nothing.
    void resetItemsFilters(const QVariantList &ids);

public Q_SLOTS:
    void validate() override;

protected:
    void loadExisting() override;
    void saveModel() override;

private:
    QString jobPath() const;
    // Item changes go one at a time, each after the last one's answer: the
    // service then applies them in the order the user made them, and the
    // table shows the items as the last one left them.
    void changeItems(const QString &path, const QStringList &ids, bool post);
    void sendNextItemsChange();
    void applyLoad(const HttpResult &result);

    struct ItemsChange
    {
        QString path;
        QStringList ids;
        bool post = true;
    };
    QList<ItemsChange> m_itemsChanges; // waiting to be sent
    bool m_itemsChangeSent = false;
    TableFilterModel *m_itemsFilter = nullptr;
    TableModel *m_itemsTableModel = nullptr;
    QString m_itemsTableName;
    QDateTime m_scheduledFor;
    ScheduledJobManager::Type m_type = ScheduledJobManager::Type::None;
    ScheduledJobManager::Status m_status = ScheduledJobManager::Status::None;
    ScheduledJobManager::Action m_action = ScheduledJobManager::Action::None;
    DB::ForeignKey m_companyId;
};
