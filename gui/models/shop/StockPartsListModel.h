#pragma once

#include "models/tables/HttpTableListModel.h"

// The stock of parts, of one warehouse and part category or of all (0 and
// empty). A new warehouse or category selects again.
class StockPartsListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(uint warehouseId READ warehouseId WRITE setWarehouseId NOTIFY warehouseIdChanged)

public:
    explicit StockPartsListModel(QObject *parent = nullptr);

    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &id);
    uint warehouseId() const { return m_warehouseId; }
    void setWarehouseId(uint id);

    QUrlQuery extraQueryParameters() const override;

Q_SIGNALS:
    void categoryIdChanged();
    void warehouseIdChanged();

private:
    QString m_categoryId;
    uint m_warehouseId = 0;
};
