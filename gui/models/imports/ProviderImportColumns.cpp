#include "ProviderImportColumns.h"

#include "ImportValues.h"

#include "models/tables/ColumnsModel.h"

#include <QCoreApplication>
#include <QStringList>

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

// Whether a given value of the column's kind reads as none.
bool providerImportColumnsUnreadable(As as, const QVariant &value)
{
    const QString given = ImportValues::simplified(value);
    if (given.isEmpty())
        return false;
    switch (as) {
    case As::DateTime:
        return !ImportValues::dateTime(value).isValid();
    case As::Date:
        return !ImportValues::date(value).isValid();
    case As::Number:
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            given.toDouble(&ok);
            return !ok;
        }
        return !value.canConvert<double>();
    default:
        return false;
    }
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
    model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID,
        QCoreApplication::translate("ProviderImportColumns", "Refused because"), QString(), 420,
        SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault, Qt::AlignLeft, SqlTableColumn::None, 2));
    return model;
}

QList<QVariant> row(std::span<const Column> columns, const QVariantMap &record)
{
    QList<QVariant> cells;
    cells.reserve(qsizetype(columns.size()) + 1);
    for (const Column &column : columns)
        cells.append(cell(column.as, record.value(QLatin1StringView(column.field))));
    cells.append(QString());
    return cells;
}

QString refusal(std::span<const Column> columns, const QVariantMap &record,
    std::span<const char *const> required, const char *context)
{
    QStringList missing;
    for (const char *field : required) {
        if (!ImportValues::simplified(record.value(QLatin1StringView(field))).isEmpty())
            continue;
        for (const Column &column : columns) {
            if (qstrcmp(column.field, field) == 0)
                missing.append(providerImportColumnsTitle(column, context));
        }
    }
    QStringList reasons;
    if (!missing.isEmpty())
        reasons.append(QCoreApplication::translate("ProviderImportColumns", "the row is cut short: no %1")
                           .arg(missing.join(QStringLiteral(", "))));
    for (const Column &column : columns) {
        const QVariant value = record.value(QLatin1StringView(column.field));
        if (!providerImportColumnsUnreadable(column.as, value))
            continue;
        const QString given = ImportValues::simplified(value);
        const char *why = column.as == As::Number ? QT_TRANSLATE_NOOP("ProviderImportColumns", "%1 \"%2\" is not a number")
                                                  : QT_TRANSLATE_NOOP("ProviderImportColumns", "%1 \"%2\" is not a date");
        reasons.append(QCoreApplication::translate("ProviderImportColumns", why)
                           .arg(providerImportColumnsTitle(column, context), given));
    }
    return reasons.join(QStringLiteral("; "));
}

} // namespace ProviderImportColumns
