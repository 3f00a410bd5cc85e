#pragma once

#include "SearchFilterModel.h"

// The search over the trucks of the map page: a truck shows when its text
// contains the search text, ignoring case. An unchanged text is ignored.
class TruckMapListFilterModel : public SearchFilterModel
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    explicit TruckMapListFilterModel(QObject *parent = nullptr);

    void setSearchText(const QString &text);

Q_SIGNALS:
    void searchTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
