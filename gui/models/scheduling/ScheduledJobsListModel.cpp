#include "ScheduledJobsListModel.h"

#include "models/tables/TableModel.h"
#include "tools/factories/TablesFactory.h"

ScheduledJobsListModel::ScheduledJobsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("scheduled_jobs"), parent)
{ }

void ScheduledJobsListModel::setItemsTable(const QString &name)
{
    if (name == m_itemsTable)
        return;
    m_itemsTable = name;
    if (m_itemsModel)
        m_itemsModel->deleteLater();
    m_itemsModel = name.isEmpty() ? nullptr : TablesFactory::model(name, this);
    if (m_itemsModel)
        m_itemsModel->select();
    Q_EMIT itemsTableChanged();
}
