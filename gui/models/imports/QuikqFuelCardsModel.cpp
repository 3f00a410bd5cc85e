#include "QuikqFuelCardsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"

namespace {
using ProviderImportColumns::As;

const ProviderImportColumns::Column quikqFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Transaction Date"), 100, 132, SqlTableColumn::DateTime, 2,
        "transactionDate", As::DateTime, true, "transactionDate" },
    { "Card Number", 100, 132, SqlTableColumn::None, 2, "cardNumber", As::Text, false },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Unit Number"), 100, 1, SqlTableColumn::None, 2, "unitNumber",
        As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Driver Name"), 100, 1, SqlTableColumn::None, 2, "driverName",
        As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Trailer Number"), 100, 1, SqlTableColumn::None, 2,
        "trailerNumber", As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Transaction Number"), 100, 1, SqlTableColumn::None, 2,
        "transactionNumber", As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Sequence Number"), 100, 1, SqlTableColumn::None, 2,
        "sequenceNumber", As::Whole },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "POS Ticket Number"), 100, 1, SqlTableColumn::None, 2,
        "posTicketNumber", As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Truck Stop"), 100, 1, SqlTableColumn::None, 2, "truckStop",
        As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "City"), 100, 1, SqlTableColumn::None, 2, "city", As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "State"), 50, 1, SqlTableColumn::None, 2, "state", As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Product Description"), 200, 1, SqlTableColumn::None, 2,
        "productDescription", As::Text },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Amount"), 100, 2, SqlTableColumn::Money, 2, "amount",
        As::Number },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Quantity"), 100, 2, SqlTableColumn::Double, 3, "quantity",
        As::Number },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Price per Gallon"), 100, 2, SqlTableColumn::Money, 3, "ppg",
        As::Number },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Discount"), 100, 2, SqlTableColumn::Money, 2, "discount",
        As::Number },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Tax"), 100, 2, SqlTableColumn::Money, 2, "tax", As::Number },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Fuel Adjusted Price per Gallon with Discount"), 100, 2,
        SqlTableColumn::Money, 3, "adjustedPpg", As::Number },
    { QT_TRANSLATE_NOOP("QuikqFuelCardsModel", "Fee"), 100, 2, SqlTableColumn::Money, 2, "fee", As::Number },
};

} // namespace

QuikqFuelCardsModel::QuikqFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::QuikqIMAP, parent)
{
    setPreviewColumns(
        ProviderImportColumns::columns(quikqFuelCardsModelColumns, "QuikqFuelCardsModel", nullptr));
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

void QuikqFuelCardsModel::parseCSV(const QString &path)
{
    postTransactions(path);
}

QList<QVariant> QuikqFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    return ProviderImportColumns::row(quikqFuelCardsModelColumns, transaction);
}

#include "moc_QuikqFuelCardsModel.cpp"
