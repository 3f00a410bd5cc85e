/*
 * Maps the keys of a Compass transaction to properties and lets the base class do the reading. One
 * table drives both keys() and parse(), so the two cannot drift apart.
 */
#include "CompassFuelCardModel.h"

#include <array>

namespace {

// The left name is the provider's key, the right one the property; they differ only for the date.
// The size must match the rows: too many do not compile, too few leave entries without names.
constexpr std::array<FuelCardTransactionModel::Key, 24> compassFuelCardModelKeyTable { {
    { "transactionDate", "tranDate" },
    { "cardNumber", "cardNumber" },
    { "invoice", "invoice" },
    { "unit", "unit" },
    { "city", "city" },
    { "state", "state" },
    { "fee", "fee" },
    { "reeferAmount", "reeferAmount" },
    { "reeferDiscount", "reeferDiscount" },
    { "additive", "additive" },
    { "cash", "cash" },
    { "carrierCashAdvanceFee", "carrierCashAdvanceFee" },
    { "oil", "oil" },
    { "other", "other" },
    { "totalToPay", "totalToPay" },
    { "ppg", "ppg" },
    { "defQuantity", "defQuantity" },
    { "defppg", "defppg" },
    { "reeferQuantity", "reeferQuantity" },
    { "reeferPpg", "reeferPpg" },
    { "costPlusDiscount", "costPlusDiscount" },
    { "amount", "amount" },
    { "discount", "discount" },
    { "quantity", "quantity" },
} };

} // namespace

CompassFuelCardModel::CompassFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/CompassFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> CompassFuelCardModel::keys()
{
    return compassFuelCardModelKeyTable;
}

void CompassFuelCardModel::parse(const QVariantMap &transaction)
{
    // No code lists need a row here, so the result of readKeys goes straight to finishParse, which
    // signals even when nothing was read.
    finishParse(readKeys(transaction, compassFuelCardModelKeyTable));
}

#include "moc_CompassFuelCardModel.cpp"
