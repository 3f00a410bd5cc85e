#pragma once

#include "WidgetBarChartModel.h"
#include "models/lists/CustomPeriodListModel.h"

// The period's ten lanes with the most orders ("Chicago, IL - Dallas, TX"),
// one bar each; the enlarged chart also takes a From/To of the user's.
class TopTenRoutesBarChart : public WidgetBarChartModel
{
    Q_OBJECT
    Q_PROPERTY(int calcByPeriod READ calcByPeriod WRITE setCalcByPeriod)
    Q_PROPERTY(CustomPeriodListModel *periodFilterModel READ periodFilterModel CONSTANT)

public:
    explicit TopTenRoutesBarChart(QObject *parent = nullptr);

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
