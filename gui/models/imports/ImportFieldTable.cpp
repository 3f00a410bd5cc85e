/*
 * Takes records through an import by one list of cells: columns() makes the headings,
 * knownFields() notes which fields a reply has, previewRow() cleans a reply row into cells, and
 * record() makes the saved object from those. The last two place values by the same position(), so
 * they need the same cells and the same `numberCell`, or values end up under wrong keys.
 */
#include "ImportFieldTable.h"

#include "ImportValues.h"

#include "models/tables/ColumnsModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>

namespace ImportFieldTable {
namespace {

bool importFieldTableShown(const Cell &cell)
{
    return cell.title != nullptr;
}

// The position of a cell in the preview row: hidden cells come after the
// row number.
int position(std::size_t index, int numberCell)
{
    // With twelve shown cells `numberCell` is 12: cells 0 to 11 keep their index, slot 12 is the
    // row number's, and cell 12, the first hidden one, goes to slot 13.
    return int(index) < numberCell ? int(index) : int(index) + 1;
}

// `known` speaks for the whole reply and `value` for this row. A field that is known but blank in
// this row is converted like any other value and doesn't take the fallback.
QVariant readCell(const Cell &cell, const QVariant &value, bool known)
{
    using namespace ImportValues;
    switch (cell.read) {
    case Read::Text:
        return text(value, cell.length, true);
    case Read::TextAsIs:
        return text(value, cell.length, false);
    case Read::Raw:
        return raw(value);
    case Read::RawOrNull:
        return known ? QVariant(raw(value)) : QVariant();
    case Read::Bool:
        // With a fallback of "1", a file that has no such column at all reads true.
        return known || !cell.fallback ? boolean(value) : qstrcmp(cell.fallback, "1") == 0;
    case Read::Integer:
        return integer(value);
    case Read::Identifier:
        return known ? QVariant(integer(value)) : QVariant();
    case Read::Number:
        return number(value);
    case Read::Date:
        return date(value);
    case Read::DateTime:
        return dateTime(value);
    case Read::Phone:
        return phone(value);
    case Read::Email:
        return email(value, cell.length);
    case Read::Choice:
        return known ? simplified(value) : QString::fromLatin1(cell.fallback); // a key text, not translated
    case Read::WholeChoice:
        // The fallback is decimal text: "1" gives 1, and a null or unreadable one gives 0.
        return known ? integer(value) : QString::fromLatin1(cell.fallback).toLongLong();
    case Read::AsGiven:
        return known ? value : QVariant(QString());
    case Read::PhoneOrRaw: {
        const QString e164 = phone(value);
        return e164.isEmpty() ? raw(value) : e164;
    }
    // Goes by this row's value and not by `known`, so one row can be null where others have a
    // number.
    case Read::IntegerOrNull:
        return value.isNull() ? QVariant() : QVariant(integer(value));
    case Read::RawOrNullValue:
        return value.isNull() ? QVariant() : QVariant(raw(value));
    }
    return {};
}

} // namespace

ColumnsModel *columns(std::span<const Cell> cells, const char *context, QObject *parent)
{
    auto *model = new ColumnsModel(parent);
    for (const Cell &cell : cells) {
        // As the shown cells come first, leaving out the hidden ones keeps column n over cell n.
        if (!importFieldTableShown(cell))
            continue;
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID,
            QCoreApplication::translate(context, cell.title), QString::fromLatin1(cell.columnKey), cell.width,
            SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault, Qt::Alignment(cell.alignment),
            cell.type, cell.precision));
    }
    return model;
}

QList<bool> knownFields(std::span<const Cell> cells, const HttpResult &result)
{
    QList<bool> known;
    known.reserve(qsizetype(cells.size()));
    for (const Cell &cell : cells)
        known.append(result.parser && result.parser->fields.contains(QLatin1StringView(cell.field)));
    return known;
}

QList<QVariant> previewRow(
    std::span<const Cell> cells, const QVariantMap &row, const QList<bool> &known, int numberCell)
{
    // One slot more than there are cells; the one at `numberCell` stays null here.
    QList<QVariant> out(qsizetype(cells.size()) + 1);
    for (std::size_t i = 0; i < cells.size(); ++i)
        out[position(i, numberCell)]
            = readCell(cells[i], row.value(QLatin1StringView(cells[i].field)), known.value(qsizetype(i)));
    return out;
}

QVariantMap record(std::span<const Cell> cells, const QList<QVariant> &previewRow, int numberCell)
{
    QVariantMap out;
    QVariantMap eld;
    bool hasEld = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells[i];
        const int at = position(i, numberCell);
        // A row shorter than the cells gives null for the rest instead of a read past its end.
        const QVariant value = at < previewRow.size() ? previewRow.at(at) : QVariant();
        QString key = QString::fromLatin1(cell.key ? cell.key : cell.field);
        switch (cell.save) {
        case Save::Plain:
            out.insert(key, value);
            break;
        case Save::UnlessEmpty:
            if (!value.toString().isEmpty())
                out.insert(key, value.toString());
            break;
        // A value that doesn't read as a whole number, null included, is saved as "0".
        case Save::AsText:
            out.insert(key, QString::number(value.toLongLong()));
            break;
        case Save::Eld:
            hasEld = true;
            eld.insert(key, value);
            break;
        case Save::Not:
            break;
        }
    }
    // Cells without Save::Eld in their list leave the key "eld" out altogether, rather than
    // sending an empty object.
    if (hasEld)
        out.insert(QStringLiteral("eld"), eld);
    return out;
}

} // namespace ImportFieldTable
