#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class ActiveColumnsModel;

// The header row of a table view: one row with one cell per shown column.
// Every read and write goes straight through to the active columns, so a
// width dragged in the header or a column hidden from its menu changes the
// column model itself.
class HeaderTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(ActiveColumnsModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit HeaderTableModel(QObject *parent = nullptr);

    ActiveColumnsModel *model() const;
    void setModel(ActiveColumnsModel *model);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<ActiveColumnsModel> m_model;
};
