/*
 * Declares an editable engine-hours reading whose hours and date live here, while the trailer key
 * is held by the ReadingModel base and reached through its accessors.
 */
#pragma once

#include "ReadingModel.h"

#include <QDateTime>

// An engine-hour reading of a reefer trailer's unit
// ("trailers/<id>/engine-hours").
class TrailerEngineHourModel : public ReadingModel
{
    Q_OBJECT
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(int hours READ hours WRITE setHours NOTIFY dataChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)

public:
    explicit TrailerEngineHourModel(QObject *parent = nullptr);

    QString trailerId() const { return ownerKey(); }
    void setTrailerId(const QString &id) { setOwnerKey(id); }
    int hours() const { return m_hours; }
    void setHours(int hours);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);

protected:
    // Called from ReadingModel::loadNew; it must not emit, as the caller does so afterwards.
    void resetNew() override;
    HttpParams body() const override;
    QString noOwnerText() const override { return tr("The reading has no trailer."); }

private:
    int m_hours = 0;
    // Null until loadNew or the setter fills it.
    QDateTime m_date;
};
