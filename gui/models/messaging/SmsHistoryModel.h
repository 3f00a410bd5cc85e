/*
 * Exposes one stored text message to QML as properties over private fields. The properties share
 * the signal dataChanged, so a change to one field makes QML read the bindings on the others again
 * as well. A load fills the fields through applyRecord, while the setters go through write, which
 * signals real changes.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>

// One text message of the company's message history, shown read-only: who
// sent it to which number, its body, delivery status and error, price and
// time stamps. The client never changes a message: a save ends at once.
class SmsHistoryModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString apiVersion READ apiVersion WRITE setApiVersion NOTIFY dataChanged)
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY dataChanged)
    Q_PROPERTY(QString errorCode READ errorCode WRITE setErrorCode NOTIFY dataChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY dataChanged)
    Q_PROPERTY(QString from READ from WRITE setFrom NOTIFY dataChanged)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY dataChanged)
    Q_PROPERTY(QString priceUnit READ priceUnit WRITE setPriceUnit NOTIFY dataChanged)
    Q_PROPERTY(QString id READ id WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(QString to READ to WRITE setTo NOTIFY dataChanged)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateCreated READ dateCreated WRITE setDateCreated NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateSent READ dateSent WRITE setDateSent NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateUpdated READ dateUpdated WRITE setDateUpdated NOTIFY dataChanged)
    Q_PROPERTY(QDateTime userCreatedDate READ userCreatedDate WRITE setUserCreatedDate NOTIFY dataChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY dataChanged)

public:
    explicit SmsHistoryModel(QObject *parent = nullptr);

    // The getters return what is held locally and start no request; until a record is applied or a
    // setter called, the texts are empty and the dates invalid.
    QString apiVersion() const { return m_apiVersion; }
    QString direction() const { return m_direction; }
    QString errorCode() const { return m_errorCode; }
    QString errorMessage() const { return m_errorMessage; }
    QString from() const { return m_from; }
    QString price() const { return m_price; }
    QString priceUnit() const { return m_priceUnit; }
    // The sending user's id; the message's own is the frame's itemId.
    QString id() const { return m_userId.toString(); }
    QString status() const { return m_status; }
    QString to() const { return m_to; }
    QString user() const { return m_user; }
    QDateTime dateCreated() const { return m_dateCreated; }
    QDateTime dateSent() const { return m_dateSent; }
    QDateTime dateUpdated() const { return m_dateUpdated; }
    QDateTime userCreatedDate() const { return m_userCreatedDate; }
    QString body() const { return m_body; }

    // The setters touch this object alone: a value written here stays until the next load replaces
    // it and does not reach the service.
    void setApiVersion(const QString &value);
    void setDirection(const QString &value);
    void setErrorCode(const QString &value);
    void setErrorMessage(const QString &value);
    void setFrom(const QString &value);
    void setPrice(const QString &value);
    void setPriceUnit(const QString &value);
    void setUserId(const QString &value);
    void setStatus(const QString &value);
    void setTo(const QString &value);
    void setUser(const QString &value);
    void setDateCreated(const QDateTime &value);
    void setDateSent(const QDateTime &value);
    void setDateUpdated(const QDateTime &value);
    void setUserCreatedDate(const QDateTime &value);
    void setBody(const QString &value);

public Q_SLOTS:
    // Reads the message again.
    void updateData();

protected Q_SLOTS:
    // Reads the record named by itemId(); updateData runs the same load again.
    void loadExisting() override;
    // Emits saved(true) without a request, so whoever waits for the end of a save is answered.
    void saveModel() override;

private:
    // Defined in the .cpp file, so it can be used from there alone.
    template<typename T> void write(T &field, const T &value);
    // Expects recordValues to hold the record, so it runs as the callback of readRecord.
    void applyRecord();

    QString m_apiVersion;
    QString m_direction;
    QString m_errorCode;
    QString m_errorMessage;
    // Kept as the text the service gave, with no conversion to a number; an absent price stays an
    // empty text.
    QString m_from;
    QString m_price;
    QString m_priceUnit;
    // Held as a key type, not a text: setUserId and applyRecord convert into it, id() converts
    // back.
    DB::ForeignKey m_userId;
    QString m_status;
    QString m_to;
    // The user's name, or the user's id when the record carries no name.
    QString m_user;
    QDateTime m_dateCreated;
    QDateTime m_dateSent;
    QDateTime m_dateUpdated;
    // Filled from the record's "dateUserCreated", a separate value from "dateCreated".
    QDateTime m_userCreatedDate;
    QString m_body;
};
