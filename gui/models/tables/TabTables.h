#pragma once

#include "models/tables/SqlTableColumn.h"

#include <initializer_list>

class ColumnsModel;
class HttpTableListModel;

// The tables a record model lists in its tabs, written as data: each column
// with its title (translated in the record model's context), service key,
// width, attribute flags, alignment and type.
namespace TabTables {

struct Column
{
    const char *title;
    const char *key;
    int width;
    int attributes;
    Qt::Alignment alignment;
    SqlTableColumn::Type type;
};

struct Table
{
    HttpTableListModel *table;
    const char *stateKey;
    const char *tableName;
    const char *sortKey;
    std::initializer_list<Column> columns;
};

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment right = Qt::AlignRight;
constexpr Qt::Alignment centre = Qt::AlignCenter;

ColumnsModel *columns(const char *context, std::initializer_list<Column> list);

// The decimals a column of the type shows: 3 for a number (Double), 2 for
// every other type that has decimals.
int decimalsOf(SqlTableColumn::Type type);

// The table's columns under its state key, newest first by its sort key,
// 25 rows a page.
void configure(const char *context, const Table &table);

} // namespace TabTables
