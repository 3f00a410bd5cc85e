/*
 * Declares an odometer reading as properties for the edit page: date, odometer and comment are
 * kept here, while the truck's id is kept by the ReadingModel base. The four share one notify
 * signal, so a change to one makes bindings on the others evaluate again.
 */
#pragma once

#include "ReadingModel.h"

#include <QDateTime>

// An odometer reading of a truck ("trucks/<id>/odometers").
class TruckOdometerModel : public ReadingModel
{
    Q_OBJECT
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(int odometer READ odometer WRITE setOdometer NOTIFY dataChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY dataChanged)

public:
    explicit TruckOdometerModel(QObject *parent = nullptr);

    // Another name for the base's owner key, the same value that body() sends as "truckId".
    QString truckId() const { return ownerKey(); }
    void setTruckId(const QString &id) { setOwnerKey(id); }
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    int odometer() const { return m_odometer; }
    void setOdometer(int odometer);
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);

protected:
    void resetNew() override;
    HttpParams body() const override;
    QString noOwnerText() const override { return tr("The reading has no truck."); }

private:
    QDateTime m_date;
    int m_odometer = 0;
    QString m_comment;
};
