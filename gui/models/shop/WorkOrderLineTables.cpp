/*
 * Builds the column sets of the part and service tables of a work order. Both public functions
 * describe their columns in a static array and hand it to one shared helper. The helper walks the
 * array in order, leaves out the price entries when the caller wants none, and gives the result to
 * the table under a name that differs for parts and services.
 */
#include "WorkOrderLineTables.h"

#include "WorkOrderModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

namespace workorderlines {
namespace {

using C = SqlTableColumn;

struct WorkOrderLineTablesColumn
{
    // Untranslated source text: QT_TRANSLATE_NOOP only marks it for the translation files, and
    // setColumns looks it up in the WorkOrderModel context on each call.
    const char *title;
    const char *key;
    int width;
    Qt::AlignmentFlag align;
    C::Type type;
    int precision;
    // True for a column that is left out entirely, not blanked, when the table is built without
    // prices.
    bool price;
};

void setColumns(TableModel *table, const WorkOrderLineTablesColumn *first,
    const WorkOrderLineTablesColumn *last, bool withPrices, const QString &name)
{
    auto *columns = new ColumnsModel(table);
    for (const WorkOrderLineTablesColumn *column = first; column != last; ++column) {
        // Skipping an entry moves the later ones forward: without prices, Technician in the
        // service table goes from index 4 to index 2, so a column's index depends on withPrices.
        if (column->price && !withPrices)
            continue;
        columns->addColumn(
            new C(C::AUTO_ID, WorkOrderModel::tr(column->title), QString::fromLatin1(column->key),
                column->width, C::VisibleByDefault, column->align, column->type, column->precision));
    }
    table->setColumns(columns, name, true);
}

} // namespace

// Nine columns with prices, five without: Item Price, Margin, Sale Price and Amount drop out, and
// Quantity becomes the last one.
void setPartColumns(TableModel *table, bool withPrices)
{
    static const WorkOrderLineTablesColumn columns[] = {
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Name"), "name", 150, Qt::AlignLeft, C::None, 2, false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Make"), "", 150, Qt::AlignLeft, C::None, 2, false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Part Number"), "", 150, Qt::AlignLeft, C::None, 2, false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Serial Number"), "SerialNumber", 150, Qt::AlignLeft, C::None,
            2, false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Quantity"), "Quantity", 80, Qt::AlignRight, C::Double, 3,
            false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Item Price"), "Price", 85, Qt::AlignRight, C::Money, 2, true },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Margin"), "", 100, Qt::AlignLeft, C::None, 2, true },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Sale Price"), "", 85, Qt::AlignRight, C::Money, 2, true },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Amount"), "", 80, Qt::AlignRight, C::Money, 2, true },
    };
    setColumns(table, std::begin(columns), std::end(columns), withPrices, QStringLiteral("work_order_parts"));
}

void setServiceColumns(TableModel *table, bool withPrices)
{
    static const WorkOrderLineTablesColumn columns[] = {
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Name"), "name", 150, Qt::AlignLeft, C::None, 2, false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Quantity"), "Quantity", 80, Qt::AlignRight, C::Double, 3,
            false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Price"), "Price", 80, Qt::AlignRight, C::Money, 2, true },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Amount"), "", 80, Qt::AlignRight, C::Money, 2, true },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Technician"), "Technician", 250, Qt::AlignLeft, C::None, 2,
            false },
        { QT_TRANSLATE_NOOP("WorkOrderModel", "Description"), "Description", 550, Qt::AlignLeft, C::None, 2,
            false },
    };
    setColumns(
        table, std::begin(columns), std::end(columns), withPrices, QStringLiteral("work_order_services"));
}

} // namespace workorderlines

#include "moc_WorkOrderLineTables.cpp"
