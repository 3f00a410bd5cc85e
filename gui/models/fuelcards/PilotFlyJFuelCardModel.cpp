/*
 * Reads a Pilot Flying J purchase through one table of keys and properties, used by parse() to
 * fill the record and by keys() to list what is read.
 */
#include "PilotFlyJFuelCardModel.h"

#include <array>

namespace {

// Only the fuel key changes its name on the way: a transaction with fuel 310.5 sets amount to
// 310.5. The properties amount, quantity and discount come from the base class; the other 15 are
// declared by this one.
constexpr std::array<FuelCardTransactionModel::Key, 18> pilotFlyJFuelCardModelKeyTable { {
    { "transactionDate", "transactionDate" },
    { "cardNumber", "cardNumber" },
    { "cardDescription", "cardDescription" },
    { "storeCity", "storeCity" },
    { "storeState", "storeState" },
    { "product", "product" },
    { "driver", "driver" },
    { "trailer", "trailer" },
    { "vehicle", "vehicle" },
    { "merchandise", "merchandise" },
    { "detailTotal", "detailTotal" },
    { "invoiceAmount", "invoiceAmount" },
    { "transactionNumber", "transactionNumber" },
    { "storeNumber", "storeNumber" },
    { "odometer", "odometer" },
    { "fuel", "amount" },
    { "quantity", "quantity" },
    { "discount", "discount" },
} };

} // namespace

PilotFlyJFuelCardModel::PilotFlyJFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/PilotFlyJFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> PilotFlyJFuelCardModel::keys()
{
    // Static data stands behind the span, so callers may keep it.
    return pilotFlyJFuelCardModelKeyTable;
}

void PilotFlyJFuelCardModel::parse(const QVariantMap &transaction)
{
    finishParse(readKeys(transaction, pilotFlyJFuelCardModelKeyTable));
}

#include "moc_PilotFlyJFuelCardModel.cpp"
