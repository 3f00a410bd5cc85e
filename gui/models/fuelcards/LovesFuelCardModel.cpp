/*
 * Fills a Love's purchase from the provider's transaction object by way of one constant table,
 * which parse() reads from and keys() hands out, so the two cannot disagree.
 */
#include "LovesFuelCardModel.h"

#include <array>

namespace {

// Left is the key in the transaction, right the property it fills. Two pairs differ:
// dieselGrossCost lands in amount and dieselGallons in quantity. Those two and discount are not
// declared by this class, so they are inherited properties.
constexpr std::array<FuelCardTransactionModel::Key, 23> lovesFuelCardModelKeyTable { {
    { "transactionDate", "transactionDate" },
    { "cardNumber", "cardNumber" },
    { "unit", "unit" },
    { "cardholderName", "cardholderName" },
    { "driverCode", "driverCode" },
    { "product1Description", "product1Description" },
    { "truckStop", "truckStop" },
    { "city", "city" },
    { "state", "state" },
    { "totalAmountDue", "totalAmountDue" },
    { "reeferCost", "reeferCost" },
    { "defCost", "defCost" },
    { "oilCost", "oilCost" },
    { "fee", "fee" },
    { "cashAdvanceAmount", "cashAdvanceAmount" },
    { "cashAdvanceCharges", "cashAdvanceCharges" },
    { "product1Amount", "product1Amount" },
    { "reeferGallons", "reeferGallons" },
    { "defGallons", "defGallons" },
    { "quartsOfOil", "quartsOfOil" },
    { "dieselGrossCost", "amount" },
    { "discount", "discount" },
    { "dieselGallons", "quantity" },
} };

} // namespace

LovesFuelCardModel::LovesFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/LovesFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> LovesFuelCardModel::keys()
{
    // The span only points at the table, which lives as long as the program.
    return lovesFuelCardModelKeyTable;
}

void LovesFuelCardModel::parse(const QVariantMap &transaction)
{
    finishParse(readKeys(transaction, lovesFuelCardModelKeyTable));
}

#include "moc_LovesFuelCardModel.cpp"
