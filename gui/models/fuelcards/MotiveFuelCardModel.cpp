/*
 * Reads a Motive purchase through a table of 35 pairs of key and property, shared by parse() and
 * keys(); no pair renames its key, and each one fills a property this class declares itself.
 */
#include "MotiveFuelCardModel.h"

#include <array>

namespace {

// The array's size is written out by hand and has to follow the list: a pair too many does not
// compile, while a pair too few compiles and leaves an empty entry at the end, which keys() would
// hand out too.
constexpr std::array<FuelCardTransactionModel::Key, 35> motiveFuelCardModelKeyTable { {
    { "transactionDate", "transactionDate" },
    { "cardNumber", "cardNumber" },
    { "driverName", "driverName" },
    { "vehicleId", "vehicleId" },
    { "merchantName", "merchantName" },
    { "merchantCity", "merchantCity" },
    { "merchantState", "merchantState" },
    { "invoiceNumber", "invoiceNumber" },
    { "category1", "category1" },
    { "category2", "category2" },
    { "category3", "category3" },
    { "description1", "description1" },
    { "description2", "description2" },
    { "description3", "description3" },
    { "amountPaid", "amountPaid" },
    { "rebates", "rebates" },
    { "netAmount", "netAmount" },
    { "cost1", "cost1" },
    { "cost2", "cost2" },
    { "cost3", "cost3" },
    { "rebate1", "rebate1" },
    { "rebate2", "rebate2" },
    { "rebate3", "rebate3" },
    { "netAmount1", "netAmount1" },
    { "netAmount2", "netAmount2" },
    { "netAmount3", "netAmount3" },
    { "quantity1", "quantity1" },
    { "quantity2", "quantity2" },
    { "quantity3", "quantity3" },
    { "pricePerUnit1", "pricePerUnit1" },
    { "pricePerUnit2", "pricePerUnit2" },
    { "pricePerUnit3", "pricePerUnit3" },
    { "yourPrice1", "yourPrice1" },
    { "yourPrice2", "yourPrice2" },
    { "yourPrice3", "yourPrice3" },
} };

} // namespace

MotiveFuelCardModel::MotiveFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/MotiveFuelCardPage.qml"), parent)
{ }

std::span<const FuelCardTransactionModel::Key> MotiveFuelCardModel::keys()
{
    return motiveFuelCardModelKeyTable;
}

void MotiveFuelCardModel::parse(const QVariantMap &transaction)
{
    // readKeys runs first, as its result is the argument of finishParse.
    finishParse(readKeys(transaction, motiveFuelCardModelKeyTable));
}

#include "moc_MotiveFuelCardModel.cpp"
