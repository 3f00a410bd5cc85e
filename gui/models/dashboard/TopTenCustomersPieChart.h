#pragma once

#include "WidgetPieChartModel.h"
#include "models/lists/CustomPeriodListModel.h"

// The period's ten customers with the most gross, a slice and a colour
// each; a grey slice stands for a period without orders.
class TopTenCustomersPieChart : public WidgetPieChartModel
{
    Q_OBJECT
    Q_PROPERTY(int calcByPeriod READ calcByPeriod WRITE setCalcByPeriod)
    Q_PROPERTY(CustomPeriodListModel *periodFilterModel READ periodFilterModel CONSTANT)

public:
    explicit TopTenCustomersPieChart(QObject *parent = nullptr);

    Q_INVOKABLE void load() override;
    // Reloads with the dates written into the period model.
    Q_INVOKABLE void calcByCustomPeriod();
    QUrlQuery extraQueryParameters() const override;

    int calcByPeriod() const { return m_calcByPeriod; }
    void setCalcByPeriod(int period);
    CustomPeriodListModel *periodFilterModel() const { return m_periods; }

private Q_SLOTS:
    void updateCustomSelector();

private:
    void handleReply(const HttpResult &result);

    CustomPeriodListModel *m_periods = nullptr;
    int m_calcByPeriod = 2;
};
