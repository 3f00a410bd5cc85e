#include "TCSFuelCardsModel.h"

#include "ProviderImportColumns.h"

#include "models/tables/TableModel.h"

namespace {
using ProviderImportColumns::As;

const ProviderImportColumns::Column tcsFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Transaction Date"), 100, 132, SqlTableColumn::DateTime, 2,
        "transactionDate", As::DateTime, true, "transactionDate" },
    { "Card Number", 100, 132, SqlTableColumn::None, 2, "cardNumber", As::Text, false },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Unit Number"), 100, 1, SqlTableColumn::None, 2, "unitNumber",
        As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Driver Name"), 100, 1, SqlTableColumn::None, 2, "driverName",
        As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Trailer Number"), 100, 1, SqlTableColumn::None, 2,
        "trailerNumber", As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Truck Stop"), 100, 1, SqlTableColumn::None, 2, "truckStop",
        As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "City"), 100, 1, SqlTableColumn::None, 2, "city", As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "State"), 50, 1, SqlTableColumn::None, 2, "state", As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Fuel Amount"), 100, 2, SqlTableColumn::Money, 2, "fuelAmount",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Fuel Quantity"), 100, 2, SqlTableColumn::Double, 3,
        "fuelQuantity", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Fuel Ppg"), 100, 2, SqlTableColumn::Money, 3, "fuelPpg",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Fuel Discount"), 100, 2, SqlTableColumn::Money, 2,
        "fuelDiscount", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Bio Amount"), 100, 2, SqlTableColumn::Money, 2, "bioAmount",
        As::Number },
    { "Bio Quantity", 100, 2, SqlTableColumn::Double, 3, "bioQuantity", As::Number, false },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Bio Ppg"), 100, 2, SqlTableColumn::Money, 3, "bioPpg",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Bio Discount"), 100, 2, SqlTableColumn::Money, 2, "bioDiscount",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Reefer Amount"), 100, 2, SqlTableColumn::Money, 2,
        "reeferAmount", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Reefer Quantity"), 100, 2, SqlTableColumn::Double, 3,
        "reeferQuantity", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Reefer Ppg"), 100, 2, SqlTableColumn::Money, 3, "reeferPpg",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Reefer Discount"), 100, 2, SqlTableColumn::Money, 2,
        "reeferDiscount", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Oil Amount"), 100, 2, SqlTableColumn::Money, 2, "oilAmount",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Oil Quantity"), 100, 2, SqlTableColumn::Double, 3,
        "oilQuantity", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Def Amount"), 100, 2, SqlTableColumn::Money, 2, "defAmount",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Def Quantity"), 100, 2, SqlTableColumn::Double, 3,
        "defQuantity", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Def Ppg"), 100, 2, SqlTableColumn::Money, 3, "defPpg",
        As::Number },
    { "Gas Amount", 100, 2, SqlTableColumn::Money, 2, "gasAmount", As::Number, false },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Gas Quantity"), 100, 2, SqlTableColumn::Double, 3,
        "gasQuantity", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Gas Ppg"), 100, 2, SqlTableColumn::Money, 3, "gasPpg",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Cash"), 100, 2, SqlTableColumn::Money, 2, "cash", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Check Amount"), 100, 2, SqlTableColumn::Money, 2, "checkAmount",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Check Driver Information"), 100, 1, SqlTableColumn::None, 2,
        "checkDriverInformation", As::Text },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Discount"), 100, 2, SqlTableColumn::Money, 2, "discount",
        As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Company Discount"), 100, 2, SqlTableColumn::Money, 2,
        "companyDiscount", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Driver Discount"), 100, 2, SqlTableColumn::Money, 2,
        "driverDiscount", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Fee"), 100, 2, SqlTableColumn::Money, 2, "fee", As::Number },
    { QT_TRANSLATE_NOOP("TCSFuelCardsModel", "Amount"), 100, 2, SqlTableColumn::Money, 2, "amount",
        As::Number },
};

} // namespace

TCSFuelCardsModel::TCSFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::TcsIMAP, parent)
{
    setPreviewColumns(ProviderImportColumns::columns(tcsFuelCardsModelColumns, "TCSFuelCardsModel", nullptr));
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

void TCSFuelCardsModel::parseCSV(const QString &path)
{
    postTransactions(path);
}

QList<QVariant> TCSFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    return ProviderImportColumns::row(tcsFuelCardsModelColumns, transaction);
}

#include "moc_TCSFuelCardsModel.cpp"
