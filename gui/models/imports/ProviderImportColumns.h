#pragma once

#include "models/tables/SqlTableColumn.h"

#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <span>

class ColumnsModel;
class QObject;

// The preview of a provider's file described as data: per column its look,
// the reply field its cell is read from and how the value is converted.
// The records themselves are saved as the service parsed them; the cells
// are for the eye only.
namespace ProviderImportColumns {

enum class As {
    Text,     // as text, unchanged; empty when missing
    DateTime, // a date-time; invalid when missing or unreadable
    Date,     // a date; invalid when missing or unreadable
    Number,   // a double; 0 when missing or not a number
    Whole,    // a 64-bit whole number; 0 when missing or not a number
    Whole32,  // a 32-bit whole number; 0 when missing, not a number or too large
    Bool,     // false when missing
};

struct Column
{
    const char *title;
    int width;
    int alignment; // 1 left, 2 right, 132 centre
    SqlTableColumn::Type type;
    int precision;
    const char *field;
    As as;
    bool translated = true; // false: the title reads the same in every language
    const char *key = "";   // the column's key (the sorted date's)
};

// The columns, their titles translated in `context` where they are.
ColumnsModel *columns(std::span<const Column> columns, const char *context, QObject *parent);
// The preview cells of one parsed record, in column order. A value that
// does not convert takes the empty value of its cell's kind; no record is
// refused here: what the service cannot store, its bulk answer names.
QList<QVariant> row(std::span<const Column> columns, const QVariantMap &record);

} // namespace ProviderImportColumns
