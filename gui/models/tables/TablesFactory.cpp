/*
 * Answers every table name with null, so callers must cope with getting no model.
 */
#include "TablesFactory.h"

#include "models/tables/TableFilterModel.h"

TablesFactory::TablesFactory(QObject *parent)
    : QObject(parent)
{ }

QObject *TablesFactory::model(const QString &name, TableFilterModel *filterModel) const
{
    Q_UNUSED(name)
    Q_UNUSED(filterModel)
    return nullptr;
}
