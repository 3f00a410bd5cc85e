#pragma once

#include "models/tables/SqlTableColumn.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <span>

class ColumnsModel;
class HttpResult;
class QObject;

// The preview of a record import described as data: per cell its column,
// the reply field it is read from, how the value is cleaned and under which
// key the saved record carries it. Cells after the shown columns (`title`
// null) have no column; the row number of the preview sits between the two.
namespace ImportFieldTable {

enum class Read {
    Text,       // simplified, upper case, cut to `length` (0: no limit)
    TextAsIs,   // simplified, case kept, cut to `length`
    Raw,        // as text, unchanged
    RawOrNull,  // as text, unchanged; null when no record has the field
    Bool,       // `fallback` "1": true when no record has the field
    Integer,    // 0 when it does not read
    Identifier, // a whole number; null when no record has the field
    Number,
    Date,
    DateTime,
    Phone,          // E.164 or empty
    Email,          // kept when valid and at most `length` long, else empty
    Choice,         // simplified; `fallback` when no record has the field
    WholeChoice,    // a whole number; `fallback` when no record has the field
    AsGiven,        // unchanged; empty text when no record has the field
    PhoneOrRaw,     // E.164 when valid, else the text as it came
    IntegerOrNull,  // a whole number; null when the row has no value
    RawOrNullValue, // as text, unchanged; null when the row has no value
};

enum class Save {
    Plain,       // the cell as it is
    UnlessEmpty, // the text, left out when empty
    AsText,      // the whole number as decimal text
    Eld,         // inside the object "eld"
    Not,         // shown only
};

struct Cell
{
    const char *title; // null: no column
    int width;
    int alignment; // 1 left, 2 right, 132 centre
    SqlTableColumn::Type type;
    int precision;
    const char *field; // reply field, also the saved key unless `key` is set
    Read read;
    int length = 0;
    const char *fallback = nullptr;
    Save save = Save::Plain;
    const char *key = nullptr;
    const char *columnKey = nullptr; // the column's key (a default sort names it)
};

// The columns of the shown cells, translated in `context`.
ColumnsModel *columns(std::span<const Cell> cells, const char *context, QObject *parent);
// Per cell whether any row of the reply carries its field.
QList<bool> knownFields(std::span<const Cell> cells, const HttpResult &result);
// One preview row from one reply row: the shown cells (all before the
// hidden ones), a slot for the row number at `numberCell` (the number of
// shown cells), then the hidden cells. A value that does not convert takes
// the empty value of its cell; no row is refused here.
QList<QVariant> previewRow(
    std::span<const Cell> cells, const QVariantMap &row, const QList<bool> &known, int numberCell);
// The saved record of a preview row.
QVariantMap record(std::span<const Cell> cells, const QList<QVariant> &previewRow, int numberCell);

} // namespace ImportFieldTable
