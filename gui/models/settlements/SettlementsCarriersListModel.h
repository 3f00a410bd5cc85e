#pragma once

#include "SettlementsItemsListModel.h"

class HttpResult;

// The carriers of a carrier pay run: those with unsettled movements or
// charges up to the cutoff date for the invoicing company, each approved or
// not. A run prepares and posts one approved carrier after the other with
// SettlementsCarrierModel.
class SettlementsCarriersListModel : public SettlementsItemsListModel
{
    Q_OBJECT

public:
    explicit SettlementsCarriersListModel(QObject *parent = nullptr);

    Q_INVOKABLE void addItem(const QString &id, const QString &name, bool settlementApproved);

public Q_SLOTS:
    void addAll() override;
    void process(const QString &id = QString()) override;
    void refresh(int currentIndex) override;
    void initModel(int row) override;

private:
    void handleList(const HttpResult &result);
    void handleRefresh(const HttpResult &result, const QString &currentId);

    quint64 m_listGeneration = 0;
};
