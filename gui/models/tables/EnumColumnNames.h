#pragma once

#include "SqlTableColumn.h"

#include <QString>

// The display names of enumeration columns. Such a column holds the key of
// an enumerator ("Administrator"); the class that declares the enumeration
// names its values. One table maps a column type to that enumeration and
// name function; a type whose class is not in the program yet is not in it.
class EnumColumnNames
{
public:
    EnumColumnNames() = delete;

    // Whether the table knows the type.
    static bool has(SqlTableColumn::Type type);
    // The name the owning class gives the key's value; a key that names no
    // enumerator gives what the class gives for -1. A type the table does
    // not know gives the key as it came.
    static QString name(SqlTableColumn::Type type, const QString &key);
};
