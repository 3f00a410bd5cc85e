#pragma once

#include <QSortFilterProxyModel>

// Shows a rights tree without the items its model marks not visible; an item
// that is hidden takes its children with it.
class UserRightsTreeFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit UserRightsTreeFilterModel(QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);

Q_SIGNALS:
    void modelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QAbstractItemModel *m_model = nullptr;
};
