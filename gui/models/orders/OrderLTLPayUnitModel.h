#pragma once

#include <QAbstractListModel>
#include <QList>

// The pay units of the LTL orders carried on an order's last drop, one row
// per LTL order: the dispatch list fills it from the service with each
// order's maximum and the dispatcher edits the pay unit of each row. The
// dispatch list hands it to QML as an OrderLTLPayUnitModel* in a variant.
class OrderLTLPayUnitModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        OrderIdRole = Qt::UserRole + 1,
        PayUnitRole,
    };

    explicit OrderLTLPayUnitModel(QObject *parent = nullptr)
        : QAbstractListModel(parent)
    { }
    ~OrderLTLPayUnitModel() override = default;

    int rowCount(const QModelIndex & = QModelIndex()) const override { return int(rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
            return {};
        if (role == OrderIdRole)
            return rows.at(index.row()).orderId;
        if (role == PayUnitRole)
            return rows.at(index.row()).payUnit;
        return {};
    }

    // Only the pay unit can be edited; every write is announced, also an
    // unchanged one, so the field and the row never disagree.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != PayUnitRole || index.row() < 0 || index.row() >= rows.size())
            return false;
        rows[index.row()].payUnit = value.toDouble();
        Q_EMIT dataChanged(index, index, { PayUnitRole });
        return true;
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return { { OrderIdRole, "orderId" }, { PayUnitRole, "payUnit" } };
    }

    void addPayUnit(quint32 orderId, double payUnit)
    {
        const int n = int(rows.size());
        beginInsertRows(QModelIndex(), n, n);
        rows.append({ orderId, payUnit });
        endInsertRows();
    }

private:
    struct Row
    {
        quint32 orderId = 0;
        double payUnit = 0;
    };
    QList<Row> rows;
};
