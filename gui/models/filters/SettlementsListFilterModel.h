#pragma once

#include "SearchFilterModel.h"

// The search over the payees of a pay run: a payee shows when its name
// starts with the search text ignoring case, or its id starts with the text
// as typed. An unchanged text is ignored.
class SettlementsListFilterModel : public SearchFilterModel
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    explicit SettlementsListFilterModel(QObject *parent = nullptr);

    void setSearchText(const QString &text);

    // The row of the payee list that a shown row stands for; -1 for a row
    // that is not shown.
    Q_INVOKABLE int originalIndex(int row) const;
    // The shown row of a row of the payee list; -1 for a row the search
    // hides or that the list does not hold.
    Q_INVOKABLE int shownRow(int sourceRow) const;

Q_SIGNALS:
    void searchTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
