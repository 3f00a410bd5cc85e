#pragma once

#include "models/tables/HttpTableListModel.h"

class TableFilterModel;
class TableModel;

// The EDI load tenders the service holds for the company, of one state
// (TenderFilters; -1 before one is chosen): each state is a set of list
// conditions and the "status" item of every list request. Beside the list,
// buttonsModel holds one accept/reject cell per row, enabled only while the
// list shows the Available tenders. updateData() first has the service
// retrieve the partners' new tenders, then reads the list again.
class TendersListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *buttonsModel READ buttonsModel CONSTANT)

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
    TableModel *buttonsModel() const { return m_buttonsModel; }

    // The conditions of the current state, in a new model the caller takes
    // (named apart from the installed filterModel() it replaces).
    TableFilterModel *stateFilterModel() const;

    // Retrieves the partners' new tenders, then reads the list: startUpdating
    // once the request is out, finishUpdating after its answer (a failure is
    // reported through error), then the list's reset.
    Q_INVOKABLE void updateData();

    QUrlQuery extraQueryParameters() const override;
    QStringList extraFields() const override;
    // Rebuilds the buttons from a successful reply, then lets the list take it.
    void handleResult(const HttpResult &result) override;

Q_SIGNALS:
    void tendersFilterChanged();
    void startUpdating();
    void finishUpdating();

private:
    void onFilterChanged();

    TableModel *m_buttonsModel = nullptr;
    int m_tendersFilter = -1;
};
