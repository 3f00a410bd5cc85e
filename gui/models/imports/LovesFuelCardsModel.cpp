/*
 * Previews fuel card transactions from one provider's file. A single column table drives both
 * sides: the constructor builds the headings from it, and previewRow turns a parsed transaction
 * into cells by the same entries, so the two keep the same order. The provider is fixed in the
 * constructor, and posting the file is handed to the base class.
 */
#include "LovesFuelCardsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"

namespace {
using ProviderImportColumns::As;

// The order here is the order on screen, and a new entry changes headings and cells together.
// QT_TRANSLATE_NOOP only marks a title for translation, since no translator is installed yet when
// a namespace constant is set up; a title without it is not collected for the translators. Entries
// that stop after the As value take the defaults of Column for the rest.
const ProviderImportColumns::Column lovesFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("ImportTableModel", "Transaction Date"), 140, 132, SqlTableColumn::DateTime, 2,
        "transactionDate", As::DateTime, true, "transactionDate" },
    { "Card Number", 120, 132, SqlTableColumn::None, 2, "cardNumber", As::Text, false },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Unit"), 100, 1, SqlTableColumn::None, 2, "unit", As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Cardholder Name"), 150, 1, SqlTableColumn::None, 2,
        "cardholderName", As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Driver Code"), 100, 1, SqlTableColumn::None, 2, "driverCode",
        As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Product1 Description"), 170, 1, SqlTableColumn::None, 2,
        "product1Description", As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Truck Stop"), 100, 1, SqlTableColumn::None, 2, "truckStop",
        As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "City"), 100, 1, SqlTableColumn::None, 2, "city", As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "State"), 50, 1, SqlTableColumn::None, 2, "state", As::Text },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Discount"), 100, 2, SqlTableColumn::Money, 2, "discount",
        As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Total Amount Due"), 150, 2, SqlTableColumn::Money, 2,
        "totalAmountDue", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Diesel Gallons"), 130, 2, SqlTableColumn::Double, 3,
        "dieselGallons", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Diesel Gross Cost"), 150, 2, SqlTableColumn::Money, 2,
        "dieselGrossCost", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Reefer Gallons"), 130, 2, SqlTableColumn::Double, 3,
        "reeferGallons", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Reefer Cost"), 100, 2, SqlTableColumn::Money, 2, "reeferCost",
        As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "DEF Gallons"), 100, 2, SqlTableColumn::Double, 3, "defGallons",
        As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "DEF Cost"), 100, 2, SqlTableColumn::Money, 2, "defCost",
        As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Quarts of Oil"), 100, 2, SqlTableColumn::Double, 3,
        "quartsOfOil", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Oil Cost"), 100, 2, SqlTableColumn::Money, 2, "oilCost",
        As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Fee"), 100, 2, SqlTableColumn::Money, 2, "fee", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Cash Advance Amount"), 170, 2, SqlTableColumn::Money, 2,
        "cashAdvanceAmount", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Cash Advance Charges"), 170, 2, SqlTableColumn::Money, 2,
        "cashAdvanceCharges", As::Number },
    { QT_TRANSLATE_NOOP("ImportTableModel", "Product1 Amount"), 150, 2, SqlTableColumn::Money, 2,
        "product1Amount", As::Number },
};

} // namespace

LovesFuelCardsModel::LovesFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::LOVEs, parent)
{
    // The context passed here is the one the titles are marked under; the two have to change
    // together, or a lookup by context finds no translation. setPreviewColumns also adds the row
    // number column, so it has to run before rows are appended.
    setPreviewColumns(
        ProviderImportColumns::columns(lovesFuelCardsModelColumns, "ImportTableModel", nullptr));
    // Sorts by the key of the table's first entry, newest on top; renaming that key means changing
    // it here as well.
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

// Adds no step of its own, so what happens before and after the post is settled in the base class.
void LovesFuelCardsModel::parseCSV(const QString &path)
{
    postTransactions(path);
}

// Reads nothing but the transaction and the constant table, so the same transaction gives the same
// cells. The row number is not set here; appendPreviewRow writes it.
QList<QVariant> LovesFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    return ProviderImportColumns::row(lovesFuelCardsModelColumns, transaction);
}
