#pragma once

#include "models/tables/HttpTableListModel.h"

// Load tenders received through EDI, of one state (tendersFilter) or of all
// (-1).
class TendersListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(int tendersFilter READ tendersFilter WRITE setTendersFilter NOTIFY tendersFilterChanged)

public:
    enum TenderFilters {
        Available = 0,
        Canceled = 1,
        Accepted = 2,
        Rejected = 3,
        Updated = 4,
        Expired = 5,
    };
    Q_ENUM(TenderFilters)

    explicit TendersListModel(QObject *parent = nullptr);

    int tendersFilter() const { return m_tendersFilter; }
    void setTendersFilter(int filter);

    QUrlQuery extraQueryParameters() const override;
    QStringList extraFields() const override;

Q_SIGNALS:
    void tendersFilterChanged();

private:
    int m_tendersFilter = -1;
};
