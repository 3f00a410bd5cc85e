#include "ProviderImportColumns.h"

#include "ImportValues.h"

#include "models/tables/ColumnsModel.h"

#include <QCoreApplication>

#include <limits>

namespace ProviderImportColumns {
namespace {

QVariant cell(As as, const QVariant &value)
{
    switch (as) {
    case As::Text:
        return ImportValues::raw(value);
    case As::DateTime:
        return ImportValues::dateTime(value);
    case As::Date:
        return ImportValues::date(value);
    case As::Number:
        return ImportValues::number(value);
    case As::Whole:
        return ImportValues::integer(value);
    case As::Whole32: {
        const qint64 whole = ImportValues::integer(value);
        const bool fits
            = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
        return fits ? int(whole) : 0;
    }
    case As::Bool:
        return ImportValues::boolean(value);
    }
    return {};
}

QString providerImportColumnsTitle(const Column &column, const char *context)
{
    return column.translated ? QCoreApplication::translate(context, column.title)
                             : QString::fromLatin1(column.title);
}

} // namespace

ColumnsModel *columns(std::span<const Column> columns, const char *context, QObject *parent)
{
    auto *model = new ColumnsModel(parent);
    for (const Column &column : columns) {
        const QString title = providerImportColumnsTitle(column, context);
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, QString::fromLatin1(column.key),
            column.width, SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault,
            Qt::Alignment(column.alignment), column.type, column.precision));
    }
    return model;
}

QList<QVariant> row(std::span<const Column> columns, const QVariantMap &record)
{
    QList<QVariant> cells;
    cells.reserve(qsizetype(columns.size()));
    for (const Column &column : columns)
        cells.append(cell(column.as, record.value(QLatin1StringView(column.field))));
    return cells;
}

} // namespace ProviderImportColumns
