#pragma once

#include <QObject>
#include <QString>

class TableFilterModel;

// Makes the list model of a list window by table name. The list models come
// with the list catalogue; until then no name has one, and the window
// factory opens no list window.
class TablesFactory : public QObject
{
    Q_OBJECT

public:
    explicit TablesFactory(QObject *parent = nullptr);

    // A new list model for the table with the filter's extra conditions,
    // owned by the caller; null for a table without a model.
    Q_INVOKABLE QObject *model(const QString &name, TableFilterModel *filterModel = nullptr) const;
};
