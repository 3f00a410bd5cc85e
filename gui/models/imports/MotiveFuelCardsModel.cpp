#include "MotiveFuelCardsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"

namespace {
using ProviderImportColumns::As;

const ProviderImportColumns::Column motiveFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Transaction Date"), 130, 132, SqlTableColumn::DateTime, 2,
        "transactionDate", As::DateTime, true, "transactionDate" },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Card Number"), 150, 1, SqlTableColumn::None, 2, "cardNumber",
        As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Driver Name"), 250, 1, SqlTableColumn::None, 2, "driverName",
        As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Vehicle ID"), 100, 1, SqlTableColumn::None, 2, "vehicleId",
        As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Merchant Name"), 250, 1, SqlTableColumn::None, 2,
        "merchantName", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Merchant City"), 150, 1, SqlTableColumn::None, 2,
        "merchantCity", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Merchant State"), 150, 1, SqlTableColumn::None, 2,
        "merchantState", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Amount Paid"), 150, 2, SqlTableColumn::Money, 2,
        "amountPaid", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Rebates"), 100, 2, SqlTableColumn::Money, 2, "rebates",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Net Amount"), 100, 2, SqlTableColumn::Money, 2, "netAmount",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Invoice Number"), 150, 1, SqlTableColumn::None, 2,
        "invoiceNumber", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Category 1"), 100, 1, SqlTableColumn::None, 2, "category1",
        As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Category 2"), 100, 1, SqlTableColumn::None, 2, "category2",
        As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Category 3"), 100, 1, SqlTableColumn::None, 2, "category3",
        As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Cost 1"), 100, 2, SqlTableColumn::Money, 2, "cost1",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Cost 2"), 100, 2, SqlTableColumn::Money, 2, "cost2",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Cost 3"), 100, 2, SqlTableColumn::Money, 2, "cost3",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Rebate 1"), 100, 2, SqlTableColumn::Money, 2, "rebate1",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Rebate 2"), 100, 2, SqlTableColumn::Money, 2, "rebate2",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Rebate 3"), 100, 2, SqlTableColumn::Money, 2, "rebate3",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Net Amount 1"), 120, 2, SqlTableColumn::Money, 2,
        "netAmount1", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Net Amount 2"), 120, 2, SqlTableColumn::Money, 2,
        "netAmount2", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Net Amount 3"), 120, 2, SqlTableColumn::Money, 2,
        "netAmount3", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Description 1"), 150, 1, SqlTableColumn::None, 2,
        "description1", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Description 2"), 150, 1, SqlTableColumn::None, 2,
        "description2", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Description 3"), 150, 1, SqlTableColumn::None, 2,
        "description3", As::Text },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Quantity 1"), 100, 2, SqlTableColumn::Double, 3, "quantity1",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Quantity 2"), 100, 2, SqlTableColumn::Double, 3, "quantity2",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Quantity 3"), 100, 2, SqlTableColumn::Double, 3, "quantity3",
        As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Price per Unit 1"), 200, 2, SqlTableColumn::Money, 3,
        "pricePerUnit1", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Price per Unit 2"), 200, 2, SqlTableColumn::Money, 3,
        "pricePerUnit2", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Price per Unit 3"), 200, 2, SqlTableColumn::Money, 3,
        "pricePerUnit3", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Your Price 1"), 100, 2, SqlTableColumn::Money, 3,
        "yourPrice1", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Your Price 2"), 100, 2, SqlTableColumn::Money, 3,
        "yourPrice2", As::Number },
    { QT_TRANSLATE_NOOP("MotiveFuelCardsModel", "Your Price 3"), 100, 2, SqlTableColumn::Money, 3,
        "yourPrice3", As::Number },
};

} // namespace

MotiveFuelCardsModel::MotiveFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::Motive, parent)
{
    setPreviewColumns(
        ProviderImportColumns::columns(motiveFuelCardsModelColumns, "MotiveFuelCardsModel", nullptr));
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

void MotiveFuelCardsModel::parseCSV(const QString &path)
{
    postTransactions(path);
}

QList<QVariant> MotiveFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    return ProviderImportColumns::row(motiveFuelCardsModelColumns, transaction);
}

#include "moc_MotiveFuelCardsModel.cpp"
