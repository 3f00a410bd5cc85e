#pragma once

#include "ColumnFilterModel.h"
#include <QString>

// The columns a table's search bar offers: the searchable shown columns,
// and a hidden searchable one while it is the initial search column.
class SearchColumnsModel : public ColumnFilterModel
{
    Q_OBJECT
    Q_PROPERTY(QString searchName READ searchName WRITE setSearchName)
    Q_PROPERTY(QString initialSearchName READ initialSearchName WRITE setInitialSearchName)

public:
    explicit SearchColumnsModel(QObject *parent = nullptr);

    QString searchName() const { return m_searchName; }
    void setSearchName(const QString &name);
    QString initialSearchName() const { return m_initialSearchName; }
    void setInitialSearchName(const QString &name);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_searchName;
    QString m_initialSearchName;
};
