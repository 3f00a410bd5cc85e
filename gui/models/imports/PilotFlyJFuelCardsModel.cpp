#include "PilotFlyJFuelCardsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"

namespace {
using ProviderImportColumns::As;

const ProviderImportColumns::Column pilotFlyJFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Card Number"), 100, 1, SqlTableColumn::None, 2,
        "cardNumber", As::Text },
    { "Card Description", 200, 1, SqlTableColumn::None, 2, "cardDescription", As::Text, false },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Transaction Date"), 150, 132, SqlTableColumn::DateTime, 2,
        "transactionDate", As::DateTime, true, "transactionDate" },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Transaction Number"), 100, 1, SqlTableColumn::None, 2,
        "transactionNumber", As::Whole },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Store Number"), 100, 1, SqlTableColumn::None, 2,
        "storeNumber", As::Whole },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Store City"), 100, 1, SqlTableColumn::None, 2,
        "storeCity", As::Text },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Store State"), 50, 1, SqlTableColumn::None, 2,
        "storeState", As::Text },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Product"), 200, 1, SqlTableColumn::None, 2, "product",
        As::Text },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Driver"), 100, 1, SqlTableColumn::None, 2, "driver",
        As::Whole },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Odometer"), 100, 1, SqlTableColumn::None, 2, "odometer",
        As::Whole },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Trailer"), 100, 1, SqlTableColumn::None, 2, "trailer",
        As::Text },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Vehicle"), 100, 1, SqlTableColumn::None, 2, "vehicle",
        As::Text },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Quantity"), 100, 2, SqlTableColumn::Double, 2, "quantity",
        As::Number },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Fuel"), 150, 2, SqlTableColumn::Money, 2, "fuel",
        As::Number },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Merchandise"), 150, 2, SqlTableColumn::Money, 2,
        "merchandise", As::Number },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Detail Total"), 150, 2, SqlTableColumn::Money, 2,
        "detailTotal", As::Number },
    { QT_TRANSLATE_NOOP("PilotFlyJFuelCardsModel", "Invoice Amount"), 150, 2, SqlTableColumn::Money, 2,
        "invoiceAmount", As::Number },
};

} // namespace

PilotFlyJFuelCardsModel::PilotFlyJFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::PilotFlyJ, parent)
{
    setPreviewColumns(
        ProviderImportColumns::columns(pilotFlyJFuelCardsModelColumns, "PilotFlyJFuelCardsModel", nullptr));
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

void PilotFlyJFuelCardsModel::parseXLSX(const QString &path)
{
    postTransactions(path);
}

QList<QVariant> PilotFlyJFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    return ProviderImportColumns::row(pilotFlyJFuelCardsModelColumns, transaction);
}

#include "moc_PilotFlyJFuelCardsModel.cpp"
