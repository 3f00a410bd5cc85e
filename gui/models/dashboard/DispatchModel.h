#pragma once

#include "WidgetDataListModel.h"

// The dispatch figures of the dashboard (dispatched, in transit, delivered,
// late ...) of today or of the last week, by pickup or by delivery date,
// as the two switches of its header choose.
class DispatchModel : public WidgetDataListModel
{
    Q_OBJECT
    Q_PROPERTY(bool calcByPickup READ calcByPickup WRITE setCalcByPickup)
    Q_PROPERTY(bool calcPerDay READ calcPerDay WRITE setCalcPerDay)

public:
    explicit DispatchModel(QObject *parent = nullptr);

    bool calcByPickup() const { return m_calcByPickup; }
    void setCalcByPickup(bool byPickup);
    bool calcPerDay() const { return m_calcPerDay; }
    void setCalcPerDay(bool perDay);

    QUrlQuery extraQueryParameters() const override;

private:
    bool m_calcByPickup = true;
    bool m_calcPerDay = true;
};
