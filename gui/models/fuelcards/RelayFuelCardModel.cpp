/*
 * Turns a transaction map into the model's properties by way of one table, which parse() reads
 * with and keys() hands out, so the listed keys and the read ones stay the same.
 */
#include "RelayFuelCardModel.h"

#include <array>

namespace {

// The key of the transaction comes first, the property it fills second: "cardNumber" ends up in
// integrationId. The last entry, quantity, fills a property of the base.
constexpr std::array<FuelCardTransactionModel::Key, 13> relayFuelCardModelKeyTable { {
    { "createdAt", "createdAt" },
    { "cardNumber", "integrationId" },
    { "city", "city" },
    { "state", "state" },
    { "driverName", "driverName" },
    { "productType", "productType" },
    { "locationName", "locationName" },
    { "fees", "fees" },
    { "retailUnitPrice", "retailUnitPrice" },
    { "totalDiscountedPrice", "totalDiscountedPrice" },
    { "totalRetailPrice", "totalRetailPrice" },
    { "discountedUnitPrice", "discountedUnitPrice" },
    { "quantity", "quantity" },
} };

} // namespace

RelayFuelCardModel::RelayFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/RelayFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> RelayFuelCardModel::keys()
{
    return relayFuelCardModelKeyTable;
}

void RelayFuelCardModel::parse(const QVariantMap &transaction)
{
    finishParse(readKeys(transaction, relayFuelCardModelKeyTable));
}

#include "moc_RelayFuelCardModel.cpp"
