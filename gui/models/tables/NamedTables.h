#pragma once

#include <QString>

class QObject;
class TableModel;

// The list tables a model builds by id ("orders_planning", "edi_tenders"),
// as the program's catalogue describes them. The catalogue builds models by
// name and so stands above them: it hands its maker in at start-up. Without
// a maker no table is made.
class NamedTables
{
public:
    using Maker = TableModel *(*)(const QString &name, QObject *parent);

    static void install(Maker maker);
    // The table `name` with its own path and no filter model; null for an
    // id the catalogue does not know, or when no maker is installed.
    static TableModel *model(const QString &name, QObject *parent);
};
