/*
 * Builds both the columns and the cells of the preview from one table, so that a heading and the
 * value under it keep the same order. The constructor turns the table into columns and names the
 * sort, parseCSV() hands the path to the base's postTransactions(), and the reply comes back
 * through checkReply(), which calls previewRow() for each transaction.
 */
#include "EFSFuelCardsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"

namespace {
using ProviderImportColumns::As;

// The two unit prices are read as numbers but have column type None, while fees, amounts and the
// discount are of type Money. "Transaction Date" is the one title not marked for translation, and
// its entry alone goes on past the `As` value: its last text is the name the default sort uses.
const ProviderImportColumns::Column efsFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Card #"), 100, 1, SqlTableColumn::None, 2, "cardNumber",
        As::Text },
    { "Transaction Date", 130, 132, SqlTableColumn::Date, 2, "transactionDate", As::Date, false,
        "transactionDate" },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Invoice"), 100, 1, SqlTableColumn::None, 2, "invoice",
        As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Unit"), 50, 1, SqlTableColumn::None, 2, "unit", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Driver Name"), 250, 1, SqlTableColumn::None, 2, "driverName",
        As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Location Name"), 250, 1, SqlTableColumn::None, 2,
        "locationName", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "City"), 100, 1, SqlTableColumn::None, 2, "city", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "State"), 100, 1, SqlTableColumn::None, 2, "state", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Fees"), 100, 2, SqlTableColumn::Money, 2, "fees", As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Item"), 50, 1, SqlTableColumn::None, 2, "item", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Unit Price"), 100, 1, SqlTableColumn::None, 2, "unitPrice",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Quantity"), 100, 2, SqlTableColumn::Double, 3, "quantity",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Amount"), 100, 2, SqlTableColumn::Money, 2, "amount",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Retail Unit Price"), 130, 1, SqlTableColumn::None, 2,
        "retailUnitPrice", As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Discount"), 100, 2, SqlTableColumn::Money, 2, "discount",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Retail Amount"), 120, 2, SqlTableColumn::Money, 2,
        "retailAmount", As::Number },
};

} // namespace

EFSFuelCardsModel::EFSFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::EfsIMAP, parent)
{
    setPreviewColumns(ProviderImportColumns::columns(efsFuelCardsModelColumns, "EFSFuelCardsModel", nullptr));
    // Must name the same text as the end of the "Transaction Date" entry; change the two together,
    // or the sort has no column to go by.
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

void EFSFuelCardsModel::parseCSV(const QString &path)
{
    postTransactions(path);
}

QList<QVariant> EFSFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    // The cells come out in table order, so moving an entry moves its column and its values
    // together.
    return ProviderImportColumns::row(efsFuelCardsModelColumns, transaction);
}

#include "moc_EFSFuelCardsModel.cpp"
