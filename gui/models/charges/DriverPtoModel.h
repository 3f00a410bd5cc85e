/*
 * Offers the fields of a time-off period to QML. All four properties share the inherited
 * dataChanged, so one change makes bindings read every field again.
 */
#pragma once

#include "ChargeEditModel.h"

#include <QDate>

// One paid-time-off period of a driver ("drivers/<id>/pto"): its first and
// last day and a comment.
class DriverPtoModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QDate from READ from WRITE setFrom NOTIFY dataChanged)
    Q_PROPERTY(QDate to READ to WRITE setTo NOTIFY dataChanged)

public:
    explicit DriverPtoModel(QObject *parent = nullptr);

    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QDate from() const { return m_from; }
    void setFrom(const QDate &date);
    QDate to() const { return m_to; }
    void setTo(const QDate &date);

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Shared by loadExisting and saveModel, so both refusals read the same.
    QString noDriverText() const { return tr("The period has no driver."); }

    QString m_comments;
    // Exposed as text but kept as a key; loadExisting and saveModel refuse while it is invalid.
    DB::ForeignKey m_driverId;
    QDate m_from;
    QDate m_to;
};
