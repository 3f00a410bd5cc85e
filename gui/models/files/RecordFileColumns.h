#pragma once

#include "models/tables/SqlTableColumn.h"

#include <initializer_list>

class ColumnsModel;

// One column of a record's files tab: its title (a translatable text of
// `context`), key, width, attribute bits, alignment and cell type.
struct RecordFileColumn
{
    const char *title;
    const char *key;
    int width;
    int attributes;
    Qt::Alignment alignment;
    SqlTableColumn::Type type;
};

// The columns of a files tab in the order given, numbered automatically,
// with precision 2 and no tool tip.
ColumnsModel *recordFileColumns(const char *context, std::initializer_list<RecordFileColumn> columns);
