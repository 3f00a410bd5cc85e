#pragma once

#include "models/tables/WholeListTableModel.h"
#include "tools/db/ForeignKey.h"

class ColumnsModel;

// The movements one saved settlement of a driver pays, all in one request;
// an owner's settlement lists the movements of the driver settlement it is
// paired with, at the owner's pay value. Rows hold seventeen values in the
// order of columnSet().
class OrdersTableModel : public WholeListTableModel
{
    Q_OBJECT

public:
    OrdersTableModel(const QString &settlementId, const QString &pairedSettlementId, const QString &driverId,
        bool ownerSettlement, double payValueOwner, QObject *parent = nullptr);

    // The columns that match the rows, for the settlement that owns the table.
    static ColumnsModel *columnSet(QObject *parent);
    // How the owner's pay value travels: the shortest exact decimal.
    static QString payValueText(double value);

public Q_SLOTS:
    // Without a settlement to list nothing is sent and the rows stay. The
    // rows change only when the answer of the latest call comes.
    void select() override;

protected:
    QList<QVariant> rowFrom(const QVariantMap &item) const override;

private:
    const DB::ForeignKey m_settlementId;
    const DB::ForeignKey m_pairedSettlementId;
    const DB::ForeignKey m_driverId;
    const bool m_ownerSettlement;
    const double m_payValueOwner;
};
