/*
 * Narrows the "parts" list by a warehouse and a part category. Both setters ignore an unchanged
 * value; otherwise they store it, signal the change and only then call select(), so a query built
 * from there on carries the new value.
 */
#include "StockPartsListModel.h"

StockPartsListModel::StockPartsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("parts"), parent)
{ }

void StockPartsListModel::setCategoryId(const QString &id)
{
    if (m_categoryId == id)
        return;
    m_categoryId = id;
    Q_EMIT categoryIdChanged();
    select();
}

void StockPartsListModel::setWarehouseId(uint id)
{
    if (m_warehouseId == id)
        return;
    m_warehouseId = id;
    Q_EMIT warehouseIdChanged();
    select();
}

QUrlQuery StockPartsListModel::extraQueryParameters() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("warehouseId"), QString::number(m_warehouseId));
    query.addQueryItem(QStringLiteral("categoryId"), m_categoryId);
    return query;
}

#include "moc_StockPartsListModel.cpp"
