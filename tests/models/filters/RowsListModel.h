#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// A list of rows given as role-to-value maps: the source of the proxies
// under test, with just the roles each of them reads.
class RowsListModel : public QAbstractListModel
{
public:
    using Row = QHash<int, QVariant>;

    explicit RowsListModel(const QList<Row> &rows, QObject *parent = nullptr)
        : QAbstractListModel(parent)
        , m_rows(rows)
    { }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        return m_rows.at(index.row()).value(role);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        m_rows[index.row()][role] = value;
        Q_EMIT dataChanged(index, index, { role });
        return true;
    }

private:
    QList<Row> m_rows;
};
