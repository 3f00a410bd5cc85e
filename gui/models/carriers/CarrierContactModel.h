/*
 * Declares the form state of one carrier contact and exposes it to QML as properties over private
 * members. All the properties share the notify signal dataChanged, so one emission makes QML read
 * each bound value again. The base class's clear, load and save steps are overridden to work on
 * these same members.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

// A contact person of an outside carrier ("carriers/<id>/contacts"); the
// carrier page sets carrierId before it loads one. At most one contact of a
// carrier is its primary contact: the service clears the others.
class CarrierContactModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY dataChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY dataChanged)
    Q_PROPERTY(QString fax READ fax WRITE setFax NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY dataChanged)
    Q_PROPERTY(QString tollFreeNumber READ tollFreeNumber WRITE setTollFreeNumber NOTIFY dataChanged)
    Q_PROPERTY(QString afterHoursNumber READ afterHoursNumber WRITE setAfterHoursNumber NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(bool primary READ primary WRITE setPrimary NOTIFY dataChanged)

public:
    // The parent takes ownership in the usual QObject way.
    explicit CarrierContactModel(QObject *parent = nullptr);

    // The key is held as DB::ForeignKey but crosses into QML as text, in both directions.
    QString carrierId() const { return m_carrierId.toString(); }
    void setCarrierId(const QString &id);
    QString name() const { return m_name; }
    void setName(const QString &value);
    QString title() const { return m_title; }
    void setTitle(const QString &value);
    QString phone() const { return m_phone; }
    void setPhone(const QString &value);
    QString fax() const { return m_fax; }
    void setFax(const QString &value);
    QString email() const { return m_email; }
    void setEmail(const QString &value);
    QString tollFreeNumber() const { return m_tollFreeNumber; }
    void setTollFreeNumber(const QString &value);
    QString afterHoursNumber() const { return m_afterHoursNumber; }
    void setAfterHoursNumber(const QString &value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    bool primary() const { return m_primary; }
    // Changes only this object; nothing is sent before saveModel.
    void setPrimary(bool value);

protected Q_SLOTS:
    // Blanks the contact's own fields and keeps the carrier id.
    void clear() override;
    // Needs carrierId and the item id, as both are part of the path it reads.
    void loadExisting() override;
    // Chooses between creating and updating by isNew().
    void saveModel() override;

private:
    // Set only through setCarrierId; neither clear nor a loaded record touches it.
    DB::ForeignKey m_carrierId;
    QString m_name, m_title, m_phone, m_fax, m_email, m_tollFreeNumber, m_afterHoursNumber, m_comments;
    // Starts false, the same value clear restores.
    bool m_primary = false;
};
