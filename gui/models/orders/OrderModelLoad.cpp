#include "OrderModel.h"

void OrderModel::loadNew()
{
    Q_EMIT loaded(false);
}

void OrderModel::loadExisting()
{
    Q_EMIT loaded(false);
}

void OrderModel::loadTables()
{ }
