/*
 * Sets up a paged table in its constructor: five columns, the default sort, the page size and the
 * table name. Besides the columns it requests one extra field, which is read back by row number.
 * No path is set here, so the owner has to supply one before there is anything to fetch.
 */
#include "CarrierSettlementsListModel.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

CarrierSettlementsListModel::CarrierSettlementsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("carrier_settlements"), parent)
{
    using T = SqlTableColumn;
    struct Column
    {
        const char *title;
        const char *key;
        int width;
        // Kept as a plain number in the list and turned into the attribute flags by fromInt()
        // below.
        int attributes;
        Qt::Alignment alignment;
        T::Type type;
    };
    // QT_TR_NOOP only marks the titles for translation; tr() looks them up when the constructor
    // runs.
    const Column list[] = {
        { QT_TR_NOOP("ID"), "id", 50, 13, Qt::AlignLeft, T::None },
        { QT_TR_NOOP("Date"), "date", 130, 9, Qt::AlignCenter, T::Date },
        { QT_TR_NOOP("Cutoff Date"), "cutoffDate", 100, 9, Qt::AlignCenter, T::Date },
        { QT_TR_NOOP("Date Submitted"), "emailSentDate", 130, 9, Qt::AlignCenter, T::DateTime },
        { QT_TR_NOOP("Total"), "total", 110, 9, Qt::AlignCenter, T::Money },
    };
    auto *columns = new ColumnsModel;
    for (const Column &c : list)
        columns->addColumn(
            new SqlTableColumn(SqlTableColumn::AUTO_ID, tr(c.title), QString::fromLatin1(c.key), c.width,
                QFlags<SqlTableColumn::Attribute>::fromInt(c.attributes), c.alignment, c.type, 2));
    setColumns(columns, QStringLiteral("carrier_settlements"), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    setTable(QStringLiteral("settlements"));
    setLimitCount(25);
}

QStringList CarrierSettlementsListModel::extraFields() const
{
    return { QStringLiteral("invoicingCompanyId") };
}

int CarrierSettlementsListModel::invoicingCompanyId(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    // The 0 is the field's position in extraFields(), so a field put in front of it there would
    // shift this index.
    return extraData(row, 0).toInt();
}

#include "moc_CarrierSettlementsListModel.cpp"
