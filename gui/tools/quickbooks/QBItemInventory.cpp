/*
 * Describes an inventory item with its three accounts, as qbXML elements or as an Online JSON
 * object, and makes the lookup that finds it again. The qbXML form leaves out unset accounts,
 * while the JSON form writes all three references.
 */
#include "QBItemInventory.h"

#include "QBItemInventoryQuery.h"

namespace {

QJsonObject reference(const QString &listId)
{
    return QJsonObject { { QStringLiteral("value"), listId } };
}

} // namespace

QBItemInventory::QBItemInventory(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("ItemInventory");
}

IQBQueryFieldRequest *QBItemInventory::query() const
{
    // Without a parent the lookup belongs to the caller.
    auto *lookup = new QBItemInventoryQuery(nullptr);
    lookup->id = id;
    lookup->name = name;
    return lookup;
}

QString QBItemInventory::xmlData() const
{
    QString xml;
    if (!name.isEmpty())
        xml += textElement(QStringLiteral("Name"), name, 31);
    // Both values go into one arg() call, which fills the two places of %1 and never rescans
    // inserted text for further place markers. The parameter hides the inherited element() inside
    // the lambda.
    const auto accountRef = [](const QString &element, const QString &listId) {
        return QStringLiteral("<%1><ListID>%2</ListID></%1>").arg(element, listId);
    };
    if (!incomeAccountListId.isEmpty())
        xml += accountRef(QStringLiteral("IncomeAccountRef"), incomeAccountListId);
    if (!expenseAccountListId.isEmpty())
        xml += accountRef(QStringLiteral("COGSAccountRef"), expenseAccountListId);
    if (!assetAccountListId.isEmpty())
        xml += accountRef(QStringLiteral("AssetAccountRef"), assetAccountListId);
    return xml;
}

QJsonObject QBItemInventory::jsonData() const
{
    QJsonObject object { { QStringLiteral("Name"), name.left(100) },
        { QStringLiteral("Type"), QStringLiteral("Inventory") }, { QStringLiteral("TrackQtyOnHand"), true },
        { QStringLiteral("IncomeAccountRef"), reference(incomeAccountListId) },
        { QStringLiteral("ExpenseAccountRef"), reference(expenseAccountListId) },
        { QStringLiteral("AssetAccountRef"), reference(assetAccountListId) } };
    // The opening stock goes with the creation only: on a change it would
    // set QuickBooks' quantity on hand back to 0.
    if (id.isEmpty()) {
        // An empty id means the item is being created, so only then do the quantity and its start
        // date go along.
        object.insert(QStringLiteral("QtyOnHand"), 0);
        object.insert(QStringLiteral("InvStartDate"), QStringLiteral("2015-01-01"));
    }
    return object;
}
