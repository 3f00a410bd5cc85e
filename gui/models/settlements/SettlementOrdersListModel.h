#pragma once

#include "SettlementItemsListModel.h"

// A driver's movements in a pay run: besides the paid mark, an order not
// billed yet and an order on hold show red, with the reason of the hold in
// the tool tip.
class SettlementOrdersListModel : public SettlementItemsListModel
{
    Q_OBJECT

public:
    explicit SettlementOrdersListModel(QObject *parent = nullptr);

    int appendRow(const QList<QVariant> &row, bool paid, bool unbilled, bool hold, const QString &holdReason);
    Q_INVOKABLE void clear();

public Q_SLOTS:
    QString rowColor(int row) const override;
    QString rowToolTip(int row) const override;

private:
    QHash<int, bool> m_unbilled;
    QHash<int, QString> m_holdReasons;
};
