/*
 * Gives the shared export its services-specific pieces: the collection, the item type, the error
 * pattern and the request for one row.
 */
#include "QBServicesProcessor.h"

#include "tools/quickbooks/QBItemService.h"

QBServicesProcessor::QBServicesProcessor(QObject *parent)
    : QBExportProcessor(QStringLiteral("services"), SERVICE, parent)
{
    m_itemPattern = tr("Service %1. Error %2: %3");
}

IQBFieldRequest *QBServicesProcessor::makeRequest(const QVariantMap &row)
{
    auto *service = new QBItemService(this);
    service->name = text(row, "name");
    // Empty for a new service, which makes the request a create.
    service->id = text(row, "qbListId");
    service->incomeAccountListId = text(row, "incomeAccountQBListId");
    return service;
}

#include "moc_QBServicesProcessor.cpp"
