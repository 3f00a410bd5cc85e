#include "EFSFuelCardsModel.h"

#include "ImportValues.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"

#include <QCoreApplication>

namespace {
enum class As { Text, Date, Number };

struct Column
{
    const char *title;
    const char *key; // the column's own key (only the date has one)
    int width;
    int alignment;
    SqlTableColumn::Type type;
    int precision;
    const char *field;
    As as;
};

const Column columns[] = {
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Card #"), "", 100, 1, SqlTableColumn::None, 2, "cardNumber", As::Text },
    { "Transaction Date", "transactionDate", 130, 132, SqlTableColumn::Date, 2, "transactionDate", As::Date },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Invoice"), "", 100, 1, SqlTableColumn::None, 2, "invoice", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Unit"), "", 50, 1, SqlTableColumn::None, 2, "unit", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Driver Name"), "", 250, 1, SqlTableColumn::None, 2, "driverName",
        As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Location Name"), "", 250, 1, SqlTableColumn::None, 2, "locationName",
        As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "City"), "", 100, 1, SqlTableColumn::None, 2, "city", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "State"), "", 100, 1, SqlTableColumn::None, 2, "state", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Fees"), "", 100, 2, SqlTableColumn::Money, 2, "fees", As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Item"), "", 50, 1, SqlTableColumn::None, 2, "item", As::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Unit Price"), "", 100, 1, SqlTableColumn::None, 2, "unitPrice",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Quantity"), "", 100, 2, SqlTableColumn::Double, 3, "quantity",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Amount"), "", 100, 2, SqlTableColumn::Money, 2, "amount", As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Retail Unit Price"), "", 130, 1, SqlTableColumn::None, 2,
        "retailUnitPrice", As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Discount"), "", 100, 2, SqlTableColumn::Money, 2, "discount",
        As::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Retail Amount"), "", 120, 2, SqlTableColumn::Money, 2, "retailAmount",
        As::Number },
};
} // namespace

EFSFuelCardsModel::EFSFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::EfsIMAP, parent)
    , m_columns(new ColumnsModel(this))
{
    for (const Column &column : columns) {
        const QString title = column.key[0] ? QString::fromLatin1(column.title)
                                            : QCoreApplication::translate("EFSFuelCardsModel", column.title);
        m_columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, QString::fromLatin1(column.key),
            column.width, SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault,
            Qt::Alignment(column.alignment), column.type, column.precision));
    }
    setPreviewColumns(m_columns);
    tableModel()->setDefaultSort(QStringLiteral("transactionDate"), Qt::DescendingOrder);
}

void EFSFuelCardsModel::parseCSV(const QString &path)
{
    postTransactions(path);
}

QList<QVariant> EFSFuelCardsModel::previewRow(const QVariantMap &transaction) const
{
    QList<QVariant> row;
    row.reserve(std::size(columns) + 1);
    for (const Column &column : columns) {
        const QVariant value = transaction.value(QLatin1StringView(column.field));
        switch (column.as) {
        case As::Text:
            row.append(ImportValues::raw(value));
            break;
        case As::Date:
            row.append(ImportValues::date(value));
            break;
        case As::Number:
            row.append(ImportValues::number(value));
            break;
        }
    }
    return row;
}
