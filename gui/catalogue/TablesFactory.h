#pragma once

#include <QObject>
#include <QString>

class HttpTableListModel;
class TableFilterModel;
class TableModel;

// Turns a list-table id ("orders", "drivers") into a ready server-paged
// list model: its columns, active-only switch, default filter, service path,
// page size and export mode, as the catalogue describes the table. Holds no
// state; every call builds a new model, and columns that depend on a right
// or a configuration value are decided at that moment.
class TablesFactory : public QObject
{
    Q_OBJECT

public:
    explicit TablesFactory(QObject *parent = nullptr);

    // The table `name` with the caller's filter model, path (empty: the
    // table's own) and parent; null for an id outside the catalogue,
    // compared exactly.
    Q_INVOKABLE static TableModel *model(const QString &name, TableFilterModel *filterModel = nullptr,
        const QString &path = QString(), QObject *parent = nullptr);
    // Whether `name` is a table of the catalogue, whose model `model()` makes.
    Q_INVOKABLE static bool hasModel(const QString &name);
    // Whether the model of `name` with `filterModel` would have the
    // active-only switch: the table has one, and the filter model does not
    // filter on "active" itself. Asked without making the model.
    Q_INVOKABLE static bool hasActiveOnlyFilter(const QString &name, TableFilterModel *filterModel = nullptr);
    // For model classes: the table with its own path and no filter model.
    static TableModel *model(const QString &name, QObject *parent);

    static HttpTableListModel *getHttpModel(
        const QString &name, TableFilterModel *filterModel, const QString &path, QObject *parent);
};
