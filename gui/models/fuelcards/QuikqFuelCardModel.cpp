/*
 * Reads a QuikQ purchase through one table of keys and properties, which parse() fills the record
 * from and keys() makes available without a record.
 */
#include "QuikqFuelCardModel.h"

#include <array>

namespace {

// Every key has the name of its property. The last three pairs fill properties inherited from the
// base class, the 17 before them those declared here; total is a field apart from amount, and
// neither is derived from the other here.
constexpr std::array<FuelCardTransactionModel::Key, 20> quikqFuelCardModelKeyTable { {
    { "transactionDate", "transactionDate" },
    { "cardNumber", "cardNumber" },
    { "unitNumber", "unitNumber" },
    { "driverName", "driverName" },
    { "trailerNumber", "trailerNumber" },
    { "transactionNumber", "transactionNumber" },
    { "sequenceNumber", "sequenceNumber" },
    { "posTicketNumber", "posTicketNumber" },
    { "truckStop", "truckStop" },
    { "city", "city" },
    { "state", "state" },
    { "productDescription", "productDescription" },
    { "tax", "tax" },
    { "fee", "fee" },
    { "ppg", "ppg" },
    { "adjustedPpg", "adjustedPpg" },
    { "total", "total" },
    { "amount", "amount" },
    { "discount", "discount" },
    { "quantity", "quantity" },
} };

} // namespace

QuikqFuelCardModel::QuikqFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/QuikqFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> QuikqFuelCardModel::keys()
{
    return quikqFuelCardModelKeyTable;
}

void QuikqFuelCardModel::parse(const QVariantMap &transaction)
{
    // The same table as in keys(), so a pair added there is read here with no further change.
    finishParse(readKeys(transaction, quikqFuelCardModelKeyTable));
}

#include "moc_QuikqFuelCardModel.cpp"
