#include "FuelCardTransactionModel.h"

FuelCardTransactionModel::FuelCardTransactionModel(const QString &viewSource, QObject *parent)
    : EditModel(viewSource, parent)
{ }

void FuelCardTransactionModel::write(double &field, double value)
{
    // A NaN never equals: writing one always stores it.
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void FuelCardTransactionModel::setAmount(double value)
{
    write(m_amount, value);
}

void FuelCardTransactionModel::setDiscount(double value)
{
    write(m_discount, value);
}

void FuelCardTransactionModel::setQuantity(double value)
{
    write(m_quantity, value);
}
