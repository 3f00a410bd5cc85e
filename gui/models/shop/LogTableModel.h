#pragma once

#include "models/tables/WholeListTableModel.h"
#include "tools/db/ForeignKey.h"

// A shop part's usage log: one row per work or stock order line that moved
// the part, newest first, all of it in one request. Each row also knows its
// order and the order's kind, so the page can open it.
class LogTableModel : public WholeListTableModel
{
    Q_OBJECT

public:
    enum LogOrderType {
        None = 0,
        WorkOrder = 1,
        StockOrder = 2,
    };
    Q_ENUM(LogOrderType)

    explicit LogTableModel(QObject *parent = nullptr);

    // "" and "0" are no part; loads nothing.
    void setPartId(const QString &id);
    QString partId() const { return m_partId.toString(); }

    // The row's order id; empty for a row out of range.
    Q_INVOKABLE QString orderId(int row) const;
    // The row's order kind; -1 for a kind the client does not know, None
    // for a row out of range.
    Q_INVOKABLE LogTableModel::LogOrderType orderType(int row) const;

public Q_SLOTS:
    // Loads the part's log; without a part nothing is sent and the rows
    // stay. The rows change only when the answer of the latest call comes.
    void select() override;

protected:
    QStringList rowFields() const override;

private:
    DB::ForeignKey m_partId;
};
