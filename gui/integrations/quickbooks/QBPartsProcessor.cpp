/*
 * Gives the shared export its parts-specific pieces: the collection, the item type, the error
 * pattern and the request for one row.
 */
#include "QBPartsProcessor.h"

#include "tools/quickbooks/QBItemInventory.h"

QBPartsProcessor::QBPartsProcessor(QObject *parent)
    : QBExportProcessor(QStringLiteral("parts"), PART, parent)
{
    m_itemPattern = tr("Part %1. Error %2: %3");
}

IQBFieldRequest *QBPartsProcessor::makeRequest(const QVariantMap &row)
{
    auto *part = new QBItemInventory(this);
    part->name = text(row, "name");
    // Empty for a part not exported yet, which makes the request a create.
    part->id = text(row, "qbListId");
    part->incomeAccountListId = text(row, "incomeAccountQBListId");
    part->expenseAccountListId = text(row, "expenseAccountQBListId");
    part->assetAccountListId = text(row, "assetAccountQBListId");
    return part;
}

#include "moc_QBPartsProcessor.cpp"
