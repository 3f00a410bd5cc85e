#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>

// The rows of a flat list model that a subclass accepts, in the source's
// order: a table's shown columns and its search bar's columns. Every table
// model holds two of these over its column list; they follow the source as
// a filter proxy would (rows inserted and removed as they come in and out,
// data changes passed on, a move or layout change as a layout change), but
// connect to it through the signals' functions: Qt's proxies connect by
// signal names, which normalises every signature at each connection.
class ColumnFilterModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ColumnFilterModel(QObject *parent = nullptr);

    QAbstractItemModel *sourceModel() const { return m_source; }
    void setSourceModel(QAbstractItemModel *source);

    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex &sourceIndex) const;
    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    virtual bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const = 0;
    // Asks every row again within a reset of this model that the subclass
    // makes, after a change of what it accepts.
    void refilterWithinReset();

private:
    QList<int> acceptedRows() const;
    // Brings the rows to those accepted, by removals and then insertions.
    void moveTo();
    // One run of rows removed or inserted towards `rows` (ascending source
    // rows); false when the rows are `rows`.
    bool stepTowards(const QList<int> &rows);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    // The accepted source rows, ascending.
    QList<int> m_rows;
    // Rows of a removal under way, the first and last index in m_rows.
    int m_removingFirst = -1;
    int m_removingLast = -1;
    // The source rows of the persistent indexes across a layout change.
    QList<QPersistentModelIndex> m_layoutSources;
    QModelIndexList m_layoutIndexes;
};
