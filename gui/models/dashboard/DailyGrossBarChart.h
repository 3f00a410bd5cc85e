#pragma once

#include "WidgetBarChartModel.h"

// The gross of the company's orders by pickup or delivery date: this and
// last week day by day (two sets of seven bars), or the last eight weeks.
class DailyGrossBarChart : public WidgetBarChartModel
{
    Q_OBJECT
    Q_PROPERTY(bool calcByPickup READ calcByPickup WRITE setCalcByPickup)
    Q_PROPERTY(bool calcPerDay READ calcPerDay WRITE setCalcPerDay)

public:
    explicit DailyGrossBarChart(QObject *parent = nullptr);

    Q_INVOKABLE void load() override;
    QUrlQuery extraQueryParameters() const override;

    bool calcByPickup() const { return m_calcByPickup; }
    void setCalcByPickup(bool byPickup);
    bool calcPerDay() const { return m_calcPerDay; }
    void setCalcPerDay(bool perDay);

private:
    void handleReply(const HttpResult &result);

    bool m_calcByPickup = true;
    bool m_calcPerDay = true;
};
