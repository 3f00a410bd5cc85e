#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QString>

// The search over the company choice: a company shows when the search text,
// ignoring case, occurs anywhere in its name or its id; all show for an
// empty search.
class TenantsFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText)

public:
    explicit TenantsFilterModel(QObject *parent = nullptr);

    QAbstractListModel *model() const { return m_model; }
    void setModel(QAbstractListModel *model);

    QString searchText() const { return m_searchText; }
    // Every write tests all rows again, also when the text is unchanged.
    void setSearchText(const QString &text);

Q_SIGNALS:
    void modelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QAbstractListModel *m_model = nullptr;
    QString m_searchText;
};
