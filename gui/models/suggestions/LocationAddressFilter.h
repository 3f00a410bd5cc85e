#pragma once

#include <QSortFilterProxyModel>

// Hides location suggestions without any address part when the company
// requires an address on its locations. Never sorts.
class LocationAddressFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit LocationAddressFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_addressRequired = false;
};
