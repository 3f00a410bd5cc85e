/*
 * Reads a purchase in one pass: parse() gives the map and the key table to readKeys(), whose
 * result goes on to finishParse(). The table is also what keys() returns, so one edit changes
 * both.
 */
#include "TcsFuelCardModel.h"

#include <array>

namespace {

// Key first, property second. The names agree except in the last entry, where "fuelQuantity" fills
// quantity; that one, amount and discount are properties of the base. The size is written out: an
// extra entry does not compile, but a missing one leaves a default entry at the end.
constexpr std::array<FuelCardTransactionModel::Key, 36> tcsFuelCardModelKeyTable { {
    { "transactionDate", "transactionDate" },
    { "cardNumber", "cardNumber" },
    { "unitNumber", "unitNumber" },
    { "driverName", "driverName" },
    { "trailerNumber", "trailerNumber" },
    { "truckStop", "truckStop" },
    { "city", "city" },
    { "state", "state" },
    { "checkDriverInformation", "checkDriverInformation" },
    { "bioAmount", "bioAmount" },
    { "bioDiscount", "bioDiscount" },
    { "reeferAmount", "reeferAmount" },
    { "reeferDiscount", "reeferDiscount" },
    { "oilAmount", "oilAmount" },
    { "defAmount", "defAmount" },
    { "gasAmount", "gasAmount" },
    { "cash", "cash" },
    { "checkAmount", "checkAmount" },
    { "fuelDiscount", "fuelDiscount" },
    { "companyDiscount", "companyDiscount" },
    { "driverDiscount", "driverDiscount" },
    { "fee", "fee" },
    { "fuelAmount", "fuelAmount" },
    { "fuelPpg", "fuelPpg" },
    { "bioPpg", "bioPpg" },
    { "reeferPpg", "reeferPpg" },
    { "defPpg", "defPpg" },
    { "gasPpg", "gasPpg" },
    { "bioQuantity", "bioQuantity" },
    { "reeferQuantity", "reeferQuantity" },
    { "oilQuantity", "oilQuantity" },
    { "defQuantity", "defQuantity" },
    { "gasQuantity", "gasQuantity" },
    { "discount", "discount" },
    { "amount", "amount" },
    { "fuelQuantity", "quantity" },
} };

} // namespace

TcsFuelCardModel::TcsFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(QStringLiteral("qrc:///qml/pages/edit/fuelcards/TcsFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> TcsFuelCardModel::keys()
{
    // The span points into a constant of static storage, so callers may keep it.
    return tcsFuelCardModelKeyTable;
}

void TcsFuelCardModel::parse(const QVariantMap &transaction)
{
    finishParse(readKeys(transaction, tcsFuelCardModelKeyTable));
}

#include "moc_TcsFuelCardModel.cpp"
