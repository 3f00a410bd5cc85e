#include "EFSFuelCardsModel.h"

#include "ImportValues.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"

#include <QCoreApplication>

namespace {
enum class EFSFuelCardsModelAs { Text, Date, Number };

struct EFSFuelCardsModelColumn
{
    const char *title;
    const char *key; // the column's own key (only the date has one)
    int width;
    int alignment;
    SqlTableColumn::Type type;
    int precision;
    const char *field;
    EFSFuelCardsModelAs as;
};

const EFSFuelCardsModelColumn efsFuelCardsModelColumns[] = {
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Card #"), "", 100, 1, SqlTableColumn::None, 2, "cardNumber",
        EFSFuelCardsModelAs::Text },
    { "Transaction Date", "transactionDate", 130, 132, SqlTableColumn::Date, 2, "transactionDate",
        EFSFuelCardsModelAs::Date },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Invoice"), "", 100, 1, SqlTableColumn::None, 2, "invoice",
        EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Unit"), "", 50, 1, SqlTableColumn::None, 2, "unit",
        EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Driver Name"), "", 250, 1, SqlTableColumn::None, 2,
        "driverName", EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Location Name"), "", 250, 1, SqlTableColumn::None, 2,
        "locationName", EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "City"), "", 100, 1, SqlTableColumn::None, 2, "city",
        EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "State"), "", 100, 1, SqlTableColumn::None, 2, "state",
        EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Fees"), "", 100, 2, SqlTableColumn::Money, 2, "fees",
        EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Item"), "", 50, 1, SqlTableColumn::None, 2, "item",
        EFSFuelCardsModelAs::Text },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Unit Price"), "", 100, 1, SqlTableColumn::None, 2, "unitPrice",
        EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Quantity"), "", 100, 2, SqlTableColumn::Double, 3, "quantity",
        EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Amount"), "", 100, 2, SqlTableColumn::Money, 2, "amount",
        EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Retail Unit Price"), "", 130, 1, SqlTableColumn::None, 2,
        "retailUnitPrice", EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Discount"), "", 100, 2, SqlTableColumn::Money, 2, "discount",
        EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Retail Amount"), "", 120, 2, SqlTableColumn::Money, 2,
        "retailAmount", EFSFuelCardsModelAs::Number },
    { QT_TRANSLATE_NOOP("EFSFuelCardsModel", "Refused because"), "", 300, 1, SqlTableColumn::None, 2,
        "importRefusal", EFSFuelCardsModelAs::Text },
};

// What a transaction cannot go without: a row cut short lacks them.
constexpr const char *efsFuelCardsModelRequired[] = { "transactionDate", "item", "quantity", "amount" };
} // namespace

EFSFuelCardsModel::EFSFuelCardsModel(QObject *parent)
    : ImportFuelCardsModel(FuelCardsProvidersModel::EfsIMAP, parent)
    , m_columns(new ColumnsModel(this))
{
    for (const EFSFuelCardsModelColumn &column : efsFuelCardsModelColumns) {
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
    row.reserve(std::size(efsFuelCardsModelColumns) + 1);
    for (const EFSFuelCardsModelColumn &column : efsFuelCardsModelColumns) {
        const QVariant value = transaction.value(QLatin1StringView(column.field));
        switch (column.as) {
        case EFSFuelCardsModelAs::Text:
            row.append(ImportValues::raw(value));
            break;
        case EFSFuelCardsModelAs::Date:
            row.append(ImportValues::date(value));
            break;
        case EFSFuelCardsModelAs::Number:
            row.append(ImportValues::number(value));
            break;
        }
    }
    return row;
}

QString EFSFuelCardsModel::refusal(const QVariantMap &transaction) const
{
    QStringList missing;
    for (const char *field : efsFuelCardsModelRequired) {
        const QVariant value = transaction.value(QLatin1StringView(field));
        if (!ImportValues::simplified(value).isEmpty())
            continue;
        for (const EFSFuelCardsModelColumn &column : efsFuelCardsModelColumns)
            if (qstrcmp(column.field, field) == 0)
                missing.append(column.key[0] ? QString::fromLatin1(column.title)
                                             : QCoreApplication::translate("EFSFuelCardsModel", column.title));
    }
    if (missing.isEmpty())
        return {};
    return tr("the row is cut short: no %1").arg(missing.join(QStringLiteral(", ")));
}

int EFSFuelCardsModel::refusalCell() const
{
    return int(std::size(efsFuelCardsModelColumns)) - 1;
}

#include "moc_EFSFuelCardsModel.cpp"
